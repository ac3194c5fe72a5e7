#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/point.hpp"
#include "base/value.hpp"
#include "core/rules/attributes.hpp"
#include "core/rules/drop_roll.hpp"
#include "core/rules/game_event.hpp"
#include "core/rules/pending_qte.hpp"

namespace game {

class Enemy;
class Run;
class Thing;
class Warden;

// Where a resolved timing challenge goes on.
enum class Resume : int32_t {
  NONE,
  TELL,
  ATTACK_CLASH1,
  SKILL_CLASH1,
  LOCK,
  CLASH2,
  BOSS_ATTACK,
  BOSS_DEFEND,
  BOSS_LOCK,
  BOSS_SKILL,
  EDGE,
};

// The turn rules: what one accepted action does to a run, as the ordered list of its events. The run's door calls
// exactly one entry per action; each entry begins with the run's refusal and its own, so a refused action is one
// "rejected" event and changes nothing. No state of its own: everything lives on the run. The underscored
// operations are the rules' own steps, shared between the entries and open to the bosses and to tests.
class Turn {
 public:
  static constexpr std::array<std::string_view, 4> DIR_NAMES = {"N", "E", "S", "W"};
  // The move stages a move goes on from; a pending tell stores one, and it enters the state hash.
  static constexpr int64_t MOVE_ENEMIES = 2;
  static constexpr int64_t MOVE_SAME_TILE = 3;
  static constexpr int64_t MOVE_TAIL = 4;

  static constexpr int64_t ARROW_DAMAGE = 1;
  // King steps N, NE, E, SE, S, SW, W, NW: an archer's repositioning moves, tried in this order.
  static constexpr std::array<Point, 8> KING = {{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

  // A thrown rock; rocks are not items, so throws are unlimited.
  static constexpr int64_t THROW_DAMAGE = 1;
  // The coins of every opened chest besides its rolled drop.
  static constexpr int64_t CHEST_COINS = 5;
  // The words of a debug edit's change list, by stat key.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 19> EDIT_WORDS = {{
      {"potion_heal", "potion"},         {"tell_time", "tell time"},       {"env_dmg", "env dmg"},
      {"heavy_bonus", "heavy"},          {"swing_zone", "swing"},          {"parry_zone", "parry"},
      {"overdrive_zone", "overdrive"},   {"skill_unlocked", "skill"},      {"skill_uses", "skill uses"},
      {"elixir_unlocked", "elixir"},     {"trail_len", "trail"},           {"sight_steps", "sight"},
      {"start_key", "start key"},        {"start_potion", "start potion"}, {"start_elixir", "start elixir"},
      {"roll_attack", "roll attack"},    {"roll_defend", "roll defend"},   {"luck_heavy", "lucky heavy"},
      {"luck_counter", "lucky counter"},
  }};

  // ---- The entries. ----

  static Array move(Run& run, int64_t dir);
  // dir -1 throws the way the hero faces.
  static Array throw_rock(Run& run, int64_t dir);
  static Array attack(Run& run);
  static Array skill(Run& run);
  static Array resolve_qte(Run& run, int64_t grade);
  static Array use_item(Run& run);
  static Array cycle_item(Run& run);
  static Array swap(Run& run, int64_t slot);
  static Array debug_edit(Run& run, const StatSet& stats, bool immortal, bool infinite_skill);
  static Array lab_respawn(Run& run, int32_t kind, Point cell);

  // ---- Used beside the entries: the door, the replay, the bosses and the game log. ----

  static GameEvent reject(std::string_view action, std::string_view reason);
  static Resume resume_point(std::string_view kind, std::string_view slot);
  // The change texts between two stat sets, in stat order.
  static std::vector<std::string> edit_changes(const StatSet& before, const StatSet& after);
  // Every lane shoots; true when the run is over afterwards.
  static bool fire_wall_traps(Run& run, Array& events);
  // Re-arms sprung traps and, unless traps_only, turns holes back into cracks; the hero's cell is skipped.
  static void rearm_hazards(Run& run, Array& events, bool traps_only);
  // Applies a drop at once: coins, health, armour and potions; anything else is placed by the caller.
  static void _auto_pick(Run& run, const DropRoll& drop, Point cell, Array& events);
  // As _auto_pick, but a potion or an elixir lies on the cell.
  static void _place_drop(Run& run, const DropRoll& drop, Point cell, Array& events);
  // The direction of a clear shot from one cell to another for that shooter, or -1.
  static int32_t _clear_line(const Run& run, Point from, Point to, const Enemy& shooter);

  // ---- The move stages, which throws, tells and lost turns reuse. ----

  // From a stage on: the skellies, the cell underfoot when the hero moved, then the tail.
  static void _move_from(Run& run, Array& events, int64_t stage, bool moved, bool tick = true);
  // The world's answer to a move, a throw or a lost turn, always in the same order.
  static void _move_tail(Run& run, Array& events, bool tick = true);
  // What the hero finds on its cell: "", "tell", "clear", "descend" or "level".
  static std::string _same_tile(Run& run, Array& events);
  // True when a duel began.
  static bool _scan(Run& run, Array& events);
  // Every Wizard of the level takes its turn: in the tail, and on an interior's arrival cell before the hero leaves.
  static void _elite_act(Run& run, Array& events);
  // A fight against the Wizard is won once its first Wizard has no life left.
  static void _fight_won_check(Run& run, Array& events);

  // Moving.
  // The stairs' cell by value: a descend replaces the things of the level.
  static std::string _stairs(Run& run, Array& events, Point stairs);
  static void _descend(Run& run, Array& events);
  static void _clear_moved(Run& run);
  static void _count_turn(Run& run);

  // Duel exchanges.
  // The skill's challenge: the skill slot's kind, or for "random" one of the four drawn on dice.
  static std::string _skill_kind(Run& run);
  static void _pend(Run& run, Array& events, std::string_view kind, std::string_view slot, int64_t grade = -1);
  static void _clash1(Run& run, Array& events, std::string_view kind, int64_t grade);
  static void _defend(Run& run, Array& events);
  static void _clash2(Run& run, Array& events, int64_t attack_grade, int64_t parry_grade);
  static void _blade_lock(Run& run, Array& events, int64_t grade);
  static void _skill_clash(Run& run, Array& events, std::string_view kind, int64_t grade);
  static void _finish_exchange(Run& run, Array& events);
  static void _tail(Run& run, Array& events);
  static void _kill_and_rescan(Run& run, Array& events);
  // in_duel: false for a kill outside a duel (a thrown rock).
  static void _kill(Run& run, Array& events, int64_t enemy_id, bool in_duel);

  // Boss exchanges and the boss's turn. The exchange opens by a bump in direction dir, or by the skill.
  static void _boss_bump(Run& run, Array& events, int32_t dir);
  static void _boss_skill_open(Run& run, Array& events);
  // The boss's attack grade, drawn on dice from his body's profile.
  static int64_t _boss_grade(Run& run, const Enemy& body);
  static void _pend_boss(Run& run, Array& events, std::string_view kind, std::string_view slot, int64_t grade = -1);
  static void _boss_clash1(Run& run, Array& events, std::string_view kind, int64_t grade);
  static void _boss_defend(Run& run, Array& events);
  static void _boss_clash2(Run& run, Array& events, int64_t attack_grade, int64_t parry_grade);
  // boss_grade: the grade stored when the lock was called.
  static void _boss_lock(Run& run, Array& events, int64_t boss_grade, int64_t grade);
  static void _boss_skill_clash(Run& run, Array& events, std::string_view kind, int64_t grade);
  // The boss takes over his body's hit points; true when that was his death, which is then settled.
  static bool _boss_phase_check(Run& run, Array& events);
  static void _boss_dead(Run& run, Array& events);
  static void _boss_after(Run& run, Array& events, bool lock_won);
  static void _boss_act(Run& run, Array& events);
  // The enemy kind the boss's events carry: empty for Halbrand.
  static std::string _boss_tag(const Run& run);
  // The Necromancer struck by "bump" or "throw"; true when that was his death, which is then settled.
  static bool _necro_strike(Run& run, Array& events, std::string_view by);
  static void _necro_dead(Run& run, Array& events);

  // The Warden: the end of his exchange, the hall's turn, the edge the hero hangs from and the turns lost to it.
  static void _warden_after(Run& run, Array& events, Warden& warden, bool lock_won);
  static void _warden_turn(Run& run, Array& events, Warden& warden, bool boss_acts);
  // After the hall's turn: the edge's tell, else a lost turn when one is owed.
  static void _warden_next(Run& run, Array& events, Warden& warden);
  static void _pend_edge(Run& run, Array& events, Warden& warden);
  static void _resolve_edge(Run& run, Array& events, const PendingQte& pending, int64_t grade);
  static void _lost_turn(Run& run, Array& events, const Warden& warden);

  // Enemy turns.
  static void _enemies_act(Run& run, Array& events);
  // True when an archer killed the hero.
  static bool _archers_act(Run& run, Array& events);

  // Hazards.
  static void _fall(Run& run, Array& events, Point crack, Point from, int32_t dir);
  static void _pend_tell(Run& run, Array& events, Point cell, std::string_view source, int64_t stage);
  static void _resolve_tell(Run& run, Array& events, const PendingQte& pending, int64_t grade);
  static bool _wall_traps_act(Run& run, Array& events, bool grace);
  // In the practice lab: everything sprung or broken is set again.
  static void _lab_rearm(Run& run, Array& events);

  // Crates and chests, bumped in direction dir.
  static void _break_crate(Run& run, Array& events, Point crate, int32_t dir);
  static void _open_chest(Run& run, Array& events, Point chest, int32_t dir);
  // A chest's or a room Wizard's reward: one elite drop on the cell and the coins, both from the source.
  static void _prize(Run& run, Array& events, Point cell, std::string_view source, int64_t coins);
  static bool _large_room_has_melee(const Run& run, Point cell);

  // Banking and death.
  static void _bank(Run& run, Array& events, std::string_view reason);
  static void _die(Run& run, Array& events, std::string_view cause);

  // The trace records, written only while a trace is attached.
  static void _trace_exchange(Run& run, std::string_view action);
  static void _trace_exchange_end(Run& run, std::string_view end);
  static void _trace_duel(Run& run, const Enemy& chosen, const std::vector<const Enemy*>& candidates);
  static void _trace_duel_end(Run& run, int64_t enemy_id, std::string_view reason);
  static void _trace_grade(Run& run, const Enemy& enemy, int64_t grade, std::string_view reason);
};

// The entries a run's door calls, as a table that a test can fill with its own.
struct TurnEntries {
  Array (*move)(Run&, int64_t) = Turn::move;
  Array (*throw_rock)(Run&, int64_t) = Turn::throw_rock;
  Array (*attack)(Run&) = Turn::attack;
  Array (*skill)(Run&) = Turn::skill;
  Array (*resolve_qte)(Run&, int64_t) = Turn::resolve_qte;
  Array (*use_item)(Run&) = Turn::use_item;
  Array (*cycle_item)(Run&) = Turn::cycle_item;
  Array (*swap)(Run&, int64_t) = Turn::swap;
  Array (*debug_edit)(Run&, const StatSet&, bool, bool) = Turn::debug_edit;
  Array (*lab_respawn)(Run&, int32_t, Point) = Turn::lab_respawn;
};

}  // namespace game
