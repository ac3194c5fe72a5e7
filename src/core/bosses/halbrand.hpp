#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/point.hpp"
#include "base/rng.hpp"
#include "base/value.hpp"
#include "core/bosses/boss.hpp"

namespace game {

class Maze;

// One lane of a volley: the way the arrows fly and the cells they cross, in flight order.
struct BossLane {
  int32_t dir = 0;
  std::vector<Point> cells;

  // {"dir", "cells"}: the option a volley's pick hands over.
  Value to_value() const;
  // With "from" and "to", the first and last cells, as events carry it.
  Value event_form() const;
  bool holds(Point cell) const;
  // The same cells, whatever the way.
  bool same_cells(const BossLane& other) const;
};

// The Vanguard Captain: exchanges of blows on a small arena with five pillars, arrow volleys along its lanes,
// kiting from his second phase on, and a leap or a shove after every exchange.
class Halbrand : public Boss {
 public:
  static constexpr int32_t SIZE = 7;
  static constexpr std::array<Point, 5> PILLARS = {{{1, 1}, {5, 1}, {1, 5}, {5, 5}, {3, 3}}};
  static constexpr Point START = {3, 6};
  static constexpr Point SPAWN = {3, 1};
  // On descent floors only.
  static constexpr Point STAIRS = {3, 0};
  static constexpr int64_t HP = 8;
  static constexpr int64_t HIT_CAP = 1;
  // His hit points when a fight starts in phase 1, 2 or 3.
  static constexpr std::array<int64_t, 3> PHASE_HP = {8, 6, 3};
  static constexpr int64_t WARN_TURNS = 2;
  static constexpr int64_t REST_TURNS = 1;
  static constexpr int64_t FIRST_REST = 2;
  // Lanes per volley in phase 1, 2 and 3.
  static constexpr std::array<int64_t, 3> LANES = {1, 2, 3};
  static constexpr int64_t SHOVE = 2;
  static constexpr int64_t LEAP_MIN_MANHATTAN = 3;
  // A phase-3 blade lock: what a won lock takes from him, and what a lost one takes from the hero by his grade.
  static constexpr int64_t LOCK_WIN_DAMAGE = 1;
  static constexpr std::array<int64_t, 3> LOCK_LOSE_DAMAGE = {1, 1, 2};
  static constexpr std::string_view NAME = "Halbrand, Vanguard Captain";
  static constexpr int64_t VOLLEY_DAMAGE = 1;
  // He steps away from a hero at most this many steps off.
  static constexpr int64_t KITE_STEPS = 2;
  // The timing-challenge slots of a boss exchange; the Warden's exchanges use them too.
  static constexpr std::string_view SLOT_ATTACK = "boss_attack";
  static constexpr std::string_view SLOT_DEFEND = "boss_defend";
  static constexpr std::string_view SLOT_LOCK = "boss_lock";
  static constexpr std::string_view SLOT_SKILL = "boss_skill";
  static constexpr std::string_view CADENCE_REST = "rest";
  static constexpr std::string_view CADENCE_WARN = "warn";
  // Leap offsets, in the order they are tried.
  static constexpr std::array<Point, 8> KNIGHT = {
      {{1, -2}, {2, -1}, {2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}}};

  // Lays the arena out on the run and makes him its boss, starting in the phase given (clamped to 1..3); the
  // generator is not drawn on. A descent floor has stairs.
  static Halbrand& build(Run& run, Rng& rng, int64_t first_id, int64_t phase, bool descent_floor = false);

  Halbrand() { hp = HP; }

  int64_t phase_of(int64_t value) const override;
  // His phase rule, which the Warden shares: 7 or more 1, 4 to 6 2, below 4 3.
  static int64_t phase_for(int64_t value);
  // His skill rule, which the Warden shares: "no_duel" unless the boss stands next to the hero with an open side
  // between them, then "boss_lock" in the last phase, else allowed.
  static std::string refusal_next_to(const Run& run, const Boss& boss);
  std::string foe() const override { return "halbrand"; }
  void write_signature(TextOut& out) const override;
  std::string skill_refusal(const Run& run) const override;
  bool exchange_boss() const override { return true; }
  void engage(int32_t dir) override { engage_dir = dir; }
  std::vector<std::string> invariants(const Run& run) const override;

  // A positive amount strikes the body first; then his hit points follow the body's, and a new phase or his
  // death is announced. True when he is dead.
  bool take_hit(Run& run, Array& events, int64_t amount, bool crit = false);
  // His turn: the volley's cadence, then kiting. True only when the volley killed the hero.
  bool act(Run& run, Array& events);
  // After an exchange: a knight's jump away from the hero. True when he leapt.
  bool leap(Run& run, Array& events);
  // After an exchange he could not leap from: the hero pushed away from him; the cells pushed.
  int64_t shove(Run& run, Array& events);

  // The arena's lanes: E along rows 0 to 6, then W along rows, S down columns, N up columns.
  static std::vector<BossLane> all_lanes(const Maze& maze);
  // The lane of a direction and line; empty for a line or direction outside the board or an inactive start.
  static std::vector<Point> lane_cells(const Maze& maze, int32_t dir, int32_t line);

  int32_t engage_dir = -1;
  std::string cadence = std::string(CADENCE_REST);
  int64_t wait = FIRST_REST;
  std::vector<BossLane> lanes;
  bool kited = false;
  // A boss floor of a run rather than a fight: stairs stand in the arena.
  bool descent = false;

 private:
  Array _lane_events() const;
  void _call_volley(Run& run, Array& events);
  // True when the hero died.
  bool _fire(Run& run, Array& events);
  void _kite(Run& run, Array& events);
};

}  // namespace game
