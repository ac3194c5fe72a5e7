// What the floor's arrow lanes schedule: the warnings of wall traps and of Halbrand's volleys with their lane
// marks, and the arrows that fly down them, holding the batch only for an arrow that reaches the hero.
#include <algorithm>
#include <array>
#include <vector>

#include "ui/board/batch.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {

namespace {

using B = BoardRenderer;

// Lane marks blink fast in the last turn before the arrows fly.
bool last_turn(const GameEvent& e) { return e.get_int("left") <= 1; }

void lane_warn(B& b, const GameEvent& e, Batch& batch) {
  b._warn_t0 = b.now + batch.settled();
  const Array* lanes = e.get("lanes").if_array();
  if (lanes == nullptr) return;
  for (const Value& lane : *lanes) {
    const std::vector<Point> cells = B::_cells_of(lane);
    b._warn_add(cells);
    if (e.contains("left")) b._warn_lane_add(cells, b._lane_dir(cells), last_turn(e));
  }
}

void wall_arrow(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  const auto dir = static_cast<int32_t>(e.get_int("dir", DIR_NONE));
  const double arrival =
      b._arrow_lane(B::_cells_of(e.get("lane")), dir, e.get_point("from"), e.get_point("to"), t, true);
  if (arrival >= 0.0) batch.t += arrival;
}

void volley_warn(B& b, const GameEvent& e, Batch& batch) {
  const double v = batch.settled();
  const bool fast = last_turn(e);
  b._warn_t0 = b.now + v;
  b._warn_fast = fast;
  if (const Array* lanes = e.get("lanes").if_array()) {
    for (const Value& lane : *lanes) {
      const std::vector<Point> cut = b.volley_cells(lane);
      if (cut.empty()) continue;
      b._warn_add(cut);
      b._warn_lane_add(cut, static_cast<int32_t>(lane.if_dict()->get_int("dir", DIR_NONE)), fast);
    }
  }
  if (!e.get_bool("call")) return;
  if (ActorView* boss = b._view_of(e.get_int("id"))) boss->play_once("summon", b.now + v, B::SUMMON_HOLD);
  b._sound_at(v, "elite_warn");
}

// Every lane that still runs shoots at once; the dart sounds for the first of them, seen or not.
void volley(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  const Array* lanes = e.get("lanes").if_array();
  if (lanes == nullptr) return;
  bool first = true;
  double earliest = -1.0;
  for (const Value& lane : *lanes) {
    const std::vector<Point> cut = b.volley_cells(lane);
    if (cut.empty()) continue;
    const auto dir = static_cast<int32_t>(lane.if_dict()->get_int("dir", DIR_NONE));
    const double arrival = b._arrow_lane(cut, dir, cut.front(), cut.back(), t, first);
    first = false;
    if (arrival >= 0.0 && (earliest < 0.0 || arrival < earliest)) earliest = arrival;
  }
  if (earliest >= 0.0) batch.t += earliest;
}

constexpr std::array<KindRules, 4> RULES{{
    {"lane_warn", lane_warn},
    {"wall_arrow", wall_arrow},
    {"volley_warn", volley_warn},
    {"volley", volley},
}};

}  // namespace

std::span<const KindRules> hazard_rules() { return RULES; }

}  // namespace game
