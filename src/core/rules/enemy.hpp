#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/point.hpp"
#include "base/rng.hpp"
#include "base/text_out.hpp"
#include "core/floors/direction.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/life.hpp"

namespace game {

class Maze;

// Weights in percent of the attack grades +0, +1 and +2.
using AtkProfile = std::array<int64_t, 3>;

// One creature that opposes the hero: a duelling goblin or skelly, an archer, or the body of the Wizard or of a
// boss. What it does is decided by the turn rules and the bosses; here are its state, its strength by depth and
// its part of the state hash.
class Enemy {
 public:
  // Kind numbers are stored in lab replays; the names are used in events and floor files.
  static constexpr int32_t GOBLIN = 0;
  static constexpr int32_t SKELLY = 1;
  static constexpr int32_t ARCHER = 2;
  static constexpr int32_t WIZARD = 3;
  static constexpr int32_t HALBRAND = 4;
  static constexpr int32_t NECROMANCER = 5;
  static constexpr int32_t WARDEN = 6;
  static constexpr std::array<std::string_view, 7> KIND_NAMES = {"goblin",   "skelly",      "archer", "wizard",
                                                                 "halbrand", "necromancer", "warden"};
  static constexpr std::array<std::string_view, 3> BOSS_KINDS = {"halbrand", "necromancer", "warden"};
  // An archer's repositions.
  static constexpr int64_t MAX_REPOSITIONS = 2;

  // Depths from this one on are band 1, shallower ones band 0.
  static constexpr int64_t BAND_EDGE = 4;
  struct Tuning {
    int64_t hp = 0;
    AtkProfile profile{};

    friend bool operator==(const Tuning&, const Tuning&) = default;
  };
  struct KindTuning {
    int32_t kind;
    std::array<Tuning, 2> by_band;
  };
  static constexpr std::array<KindTuning, 2> TUNING = {{
      {GOBLIN, {{{2, {50, 40, 10}}, {3, {0, 80, 20}}}}},
      {SKELLY, {{{2, {30, 50, 20}}, {4, {0, 70, 30}}}}},
  }};
  // The kinds without tuning that strike harder than the plain profile.
  static constexpr std::array<std::pair<int32_t, AtkProfile>, 2> ATK_PROFILES = {{
      {HALBRAND, {20, 50, 30}},
      {WARDEN, {20, 50, 30}},
  }};
  static constexpr AtkProfile ATK_PROFILE_PLAIN = {100, 0, 0};
  // Replaces an enemy's own profile once it is graded.
  static constexpr AtkProfile ATK_PROFILE_GRADED = {0, 70, 30};
  // The life of a summoned enemy by kind; any other kind gets SUMMON_HP_OTHER.
  static constexpr std::array<std::pair<int32_t, int64_t>, 2> SUMMON_HP = {{{SKELLY, 2}, {WIZARD, 4}}};
  static constexpr int64_t SUMMON_HP_OTHER = 2;
  static constexpr int64_t ARCHER_HP = 1;

  static int32_t band(int64_t depth);
  // None for a kind without tuning.
  static std::optional<Tuning> tuning(int32_t kind, int64_t depth);
  static AtkProfile profile_for(int32_t kind, int64_t depth);

  static Enemy make_goblin(int64_t id, Point cell, int64_t depth = 1);
  // Armoured one time in three: one draw 0..2, and on a 0 one more to choose the heart.
  static Enemy make_skelly(int64_t id, Point cell, Rng& rng, int64_t depth = 1);
  // Any kind with its standard life and no draw; a number that is no other kind gives a skelly.
  static Enemy make_plain(int32_t kind, int64_t id, Point cell, int64_t depth = 1);
  // A summoned skelly or wizard: a small armoured life; a skelly faces its first open side.
  static Enemy make_summon(int32_t kind, int64_t id, Point cell, const Maze& maze);
  static Enemy make_archer(int64_t id, Point cell);

  // Empty for a number that is no kind.
  std::string_view kind_name() const;
  // "goblin:3": the actor of the trace's decisions.
  std::string trace_name() const;
  bool is_melee() const;
  AtkProfile atk_profile() const;
  // One draw 0..99 walked through the profile's weights.
  int64_t roll_grade(Rng& rng, Trace* trace) const;
  // The heart views that hold something; none for a boss, whose life the screens show apart.
  std::vector<HeartView> pips() const;
  // The enemy's part of the run's state hash.
  std::string signature() const;
  void write_signature(TextOut& out) const;

  int64_t id = 0;
  int32_t kind = GOBLIN;
  Point at;
  Life life{0, 0};
  int32_t dir = DIR_E;
  bool moved_this_turn = false;
  // Archers only.
  bool alert = false;
  int64_t repositions = MAX_REPOSITIONS;
  // Raised by the Necromancer; the chase fields below belong to summoned skellies.
  bool summoned = false;
  int64_t chase_turns = 0;
  bool chase_armed = true;
  bool graded = false;
  // The depth its tuning and profile were taken for.
  int64_t depth = 1;
};

}  // namespace game
