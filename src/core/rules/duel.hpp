#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/rng.hpp"
#include "base/value.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/clash_roll.hpp"
#include "core/rules/drop_roll.hpp"
#include "core/rules/duel_result.hpp"
#include "core/rules/enemy.hpp"
#include "core/rules/game_event.hpp"
#include "core/rules/hero.hpp"
#include "core/rules/hero_hit.hpp"
#include "core/rules/life.hpp"

namespace game {

// One row of a timing outcome table: what a grade does, and how much.
struct OutcomeRow {
  std::string_view name;
  int64_t amount = 0;

  friend bool operator==(const OutcomeRow&, const OutcomeRow&) = default;
};

// The rows of one challenge kind by grade; a nameless row ends the list.
struct KindOutcomes {
  std::string_view kind;
  std::array<OutcomeRow, 4> rows;
};

// The static combat rules of one blow between the hero and one enemy: timing rows, clashes of dice, luck,
// harm to the hero, strikes on the enemy, blade locks and the drop tables. Every draw is on the generator
// passed in, and with a trace every draw is logged; the trace never changes what is drawn.
class Duel {
 public:
  // Clash margins: HEAVY_MARGIN or more is heavy, from HIT_MARGIN a hit, above COUNTER_MARGIN a dodge.
  static constexpr int64_t HEAVY_MARGIN = 5;
  static constexpr int64_t HIT_MARGIN = 1;
  static constexpr int64_t COUNTER_MARGIN = -3;
  static constexpr int64_t HEAVY_DAMAGE = 2;
  static constexpr int64_t HIT_DAMAGE = 1;
  static constexpr int64_t COUNTER_DAMAGE = 1;
  // A flinch against a strike of this grade or more is heavy.
  static constexpr int64_t FLINCH_HEAVY_GRADE = 2;

  static constexpr std::string_view BAND_HEAVY = "heavy";
  static constexpr std::string_view BAND_HIT = "hit";
  static constexpr std::string_view BAND_DODGE = "dodge";
  static constexpr std::string_view BAND_COUNTER = "counter";
  static constexpr std::string_view BAND_MISS = "miss";
  static constexpr std::string_view BAND_RIPOSTE = "riposte";
  static constexpr std::string_view BAND_TAKE = "take";
  static constexpr std::string_view BAND_BLOCK = "block";
  static constexpr std::string_view BAND_WHIFF = "whiff";

  static constexpr std::string_view QTE_STRIKE = "strike";
  static constexpr std::string_view QTE_OVERDRIVE = "overdrive";
  static constexpr std::string_view QTE_SWING = "swing";
  static constexpr std::string_view QTE_LOCK = "lock";
  static constexpr std::string_view QTE_PARRY = "parry";
  static constexpr std::string_view QTE_TELL = "tell";
  // The number of grades of each kind; grades run from 0, the worst, to that number less 1.
  static constexpr std::array<std::pair<std::string_view, int64_t>, 6> QTE_GRADES = {{
      {QTE_STRIKE, 3},
      {QTE_OVERDRIVE, 4},
      {QTE_SWING, 4},
      {QTE_LOCK, 3},
      {QTE_PARRY, 4},
      {QTE_TELL, 4},
  }};
  // The narration's name of each grade.
  static constexpr std::array<std::pair<std::string_view, std::array<std::string_view, 4>>, 6> GRADE_NAMES = {{
      {QTE_STRIKE, {"MISS", "GOOD", "PERFECT"}},
      {QTE_OVERDRIVE, {"OVERCHARGE", "WEAK", "CHARGED", "OVERDRIVE"}},
      {QTE_SWING, {"TERRIBLE", "BAD", "GOOD", "PERFECT"}},
      {QTE_LOCK, {"LOSE", "DRAW", "WIN"}},
      {QTE_PARRY, {"FLINCH", "LATE", "GOOD", "PERFECT"}},
      {QTE_TELL, {"0/3", "1/3", "2/3", "3/3"}},
  }};
  // A tell's grade is the number of beats read.
  static constexpr int64_t TELL_BEATS = 3;
  // The kinds the skill slot may take, in the order a random skill picks from.
  static constexpr std::array<std::string_view, 4> SKILL_QTES = {QTE_STRIKE, QTE_OVERDRIVE, QTE_SWING, QTE_LOCK};

  static constexpr std::string_view OUT_HEAVY = "heavy";
  static constexpr std::string_view OUT_ROLL = "roll";
  static constexpr std::string_view OUT_MISS = "miss_counter";
  static constexpr OutcomeRow ROLLED = {OUT_ROLL, 0};
  // The player's strike. A heavy row's amount is not used: heavy strikes have their own amount.
  static constexpr std::array<KindOutcomes, 3> ATTACK_OUTCOMES = {{
      {QTE_SWING, {{{OUT_MISS, 1}, ROLLED, {BAND_HIT, 1}, {OUT_HEAVY, 2}}}},
      {QTE_STRIKE, {{ROLLED, {BAND_HIT, 1}, {OUT_HEAVY, 2}, {}}}},
      {QTE_OVERDRIVE, {{{OUT_MISS, 1}, ROLLED, {BAND_HIT, 1}, {OUT_HEAVY, 2}}}},
  }};
  // The player's skill; a lock skill is a blade lock and has no rows.
  static constexpr std::array<KindOutcomes, 3> SKILL_OUTCOMES = {{
      {QTE_OVERDRIVE, {{{BAND_WHIFF, 0}, ROLLED, {BAND_HIT, 2}, {OUT_HEAVY, 3}}}},
      {QTE_STRIKE, {{ROLLED, {BAND_HIT, 2}, {OUT_HEAVY, 3}, {}}}},
      {QTE_SWING, {{{BAND_WHIFF, 0}, ROLLED, {BAND_HIT, 2}, {OUT_HEAVY, 3}}}},
  }};
  // The parry of an enemy's strike.
  static constexpr KindOutcomes PARRY_OUTCOMES = {QTE_PARRY,
                                                  {{{BAND_TAKE, 1}, ROLLED, {BAND_BLOCK, 0}, {BAND_RIPOSTE, 1}}}};

  // Hit points of one heart; a health drop heals this much.
  static constexpr int64_t HEART = 2;
  // The highest enemy-drop value, of 0 to 15, that gives a heart.
  static constexpr int64_t HEART_DROP_MAX = 3;
  static constexpr int64_t LOCK_DAMAGE = 2;
  // The lock's outcome by grade.
  static constexpr std::array<std::string_view, 3> LOCK_OUTCOMES = {"lose", "draw", "win"};

  static bool qte_valid(std::string_view kind, int64_t grade);
  // The kind's best grade; 0 for a kind that is not listed.
  static int64_t qte_best(std::string_view kind);
  // Empty for a kind or grade that has no name.
  static std::string_view grade_name(std::string_view kind, int64_t grade);
  // The row of a slot ("attack", "skill" or "defend") for a kind and grade, or ROLLED.
  static OutcomeRow outcome(std::string_view slot, std::string_view kind, int64_t grade);
  // No timing challenge was played.
  static bool no_qte(std::string_view kind, int64_t grade);

  // One draw 0..99 when the percent is above 0, none otherwise.
  static bool lucky(Rng& rng, int64_t percent, Trace* trace, std::string_view label = "luck");
  static std::string_view classify(int64_t margin);
  // Four dice in the order attacker first, attacker second, defender first, defender second.
  static ClashRoll clash(Rng& rng, int64_t a_mod, int64_t d_mod, Trace* trace, std::string_view label = "clash");
  // The exact chance of each band, keyed heavy, hit, dodge, counter in that order.
  static Dict band_odds(int64_t a_mod, int64_t d_mod);
  static GameEvent clash_event(std::string_view by, int64_t id, const ClashRoll& roll);
  static GameEvent sure_event(std::string_view by, int64_t id, std::string_view qte, int64_t grade,
                              std::string_view band, int64_t damage, bool lucky = false);

  // The hero's strike; an empty kind and grade -1 when no challenge was played. guard: the enemy's defence
  // when none was.
  static DuelResult player_attack(Rng& rng, Hero& hero, Enemy& enemy, std::string_view kind = "", int64_t grade = -1,
                                  Trace* trace = nullptr, int64_t guard = 0);
  // The hero's skill, other than a lock. It never hurts the hero.
  static DuelResult player_skill(Rng& rng, Enemy& enemy, std::string_view kind, int64_t grade, Trace* trace);
  // The enemy's strike of an attack grade; parry -1 when none was played. strike: the enemy's bonus when none
  // was.
  static DuelResult enemy_attack(Rng& rng, Enemy& enemy, Hero& hero, int64_t grade, int64_t parry = -1,
                                 Trace* trace = nullptr, int64_t strike = 0);

  // The one door through which harm reaches the hero; an immortal hero keeps one point.
  static HeroHit damage_hero(Hero& hero, int64_t amount, bool critical, std::string_view source, int64_t source_id = 0);
  // As damage_hero, but every point lands whatever the armour; never critical.
  static HeroHit pierce_hero(Hero& hero, int64_t amount, std::string_view source, int64_t source_id = 0);
  // The points a heavy strike with that bonus takes from that life.
  static int64_t heavy_amount(const Life& life, int64_t bonus);
  // A lock of blades settled by its grade alone: no draw.
  static DuelResult blade_lock(Hero& hero, Enemy& enemy, int64_t grade, int64_t win_damage = LOCK_DAMAGE,
                               int64_t lose_damage = LOCK_DAMAGE);

  // The drop tables: one ranged draw each, annotated with what it gives and that result's chance.
  static DropRoll roll_enemy_drop(Rng& rng, Trace* trace);
  static DropRoll roll_elite_drop(Rng& rng, Trace* trace, bool elixir = true);
  static DropRoll roll_restock_drop(Rng& rng, Trace* trace);
  static DropRoll roll_crate_drop(Rng& rng, Trace* trace, bool elixir = true);

 private:
  // What a blow did to an enemy, with its "hit" event.
  struct EnemyStrike {
    int64_t damage = 0;
    LifeHit hit;
    GameEvent event;
  };

  static DuelResult _result(std::string_view by, const Enemy& enemy);
  // The plain strike: the amount capped by the enemy's hit cap.
  static EnemyStrike _strike(Enemy& enemy, int64_t amount, bool critical);
  static EnemyStrike _heavy_strike(Enemy& enemy, int64_t bonus);
  // The strike that took the hit from the enemy's life, with its event.
  static EnemyStrike _struck(const Enemy& enemy, int64_t damage, bool critical, LifeHit hit);
  // The strike as the result of a player blow.
  static void _land(DuelResult& result, EnemyStrike strike);
  // The enemy answers a player blow: an ordinary hit on the hero.
  static void _strike_back(DuelResult& result, Hero& hero, const Enemy& enemy, int64_t amount);
  static HeroHit _harm_hero(Hero& hero, LifeHit hit, int64_t amount, bool critical, bool pierce,
                            std::string_view source, int64_t source_id);
  // Replaces band `from` with `into`; true when it did.
  static bool _fold(ClashRoll& roll, std::string_view from, std::string_view into);
  // Re-annotates the clash's last die with `into` and the chance of both bands.
  static void _annotate_folded(Trace* trace, const ClashRoll& roll, std::string_view from, std::string_view into);
};

}  // namespace game
