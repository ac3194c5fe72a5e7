// The crypt's arrow lanes: their four-step cycle of warning, warning, firing and rest, and the look ahead a
// summoned wizard takes of it.
#include <fmt/format.h>

#include "core/bosses/necromancer.hpp"
#include "core/rules/events/hazard_events.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

namespace {

constexpr int64_t STEPS = static_cast<int64_t>(Necromancer::TRAP_CYCLE.size());

std::string_view step_at(int64_t index) {
  // The index may be negative: with the cycle's four steps, -1 becomes -1 + 4 = 3, the last one.
  // reshow_traps relies on this when trap_step is 0.
  return Necromancer::TRAP_CYCLE[static_cast<size_t>(((index % STEPS) + STEPS) % STEPS)];
}

// Lane steps from this one to the next firing, this one counted as 0.
int64_t steps_to_fire(int64_t index) {
  // The search ends only because the cycle contains a firing step. For warning, warning, firing,
  // rest, index 0 gives 2 and index 1 gives 1.
  int64_t left = 0;
  while (step_at(index + left) != Necromancer::TRAP_FIRE) ++left;
  return left;
}

std::vector<std::vector<Point>> all_lanes(const Run& run) {
  std::vector<std::vector<Point>> lanes;
  for (const WallTrap& trap : run.traps) lanes.push_back(trap.lane);
  return lanes;
}

}  // namespace

CellSet Necromancer::lane_cells(const Run& run) {
  CellSet cells;
  for (const WallTrap& trap : run.traps) {
    for (Point cell : trap.lane) cells.insert(run.maze.idx(cell));
  }
  return cells;
}

void Necromancer::tick_traps(Run& run, Array& events) {
  if (run.over || !enemy(run)) return;
  const int64_t index = trap_step;
  const std::string_view step = step_at(index);
  // The clock moves on even when the crypt has no traps. The events below use the index from
  // before the move.
  trap_step = (trap_step + 1) % STEPS;
  if (run.traps.empty()) return;
  if (run.trace) run.trace->decide("wall_traps", step, "trap_clock");
  if (step == TRAP_WARN) {
    events.push_back(lane_warn_event(all_lanes(run), steps_to_fire(index)));
  } else if (step == TRAP_FIRE) {
    Turn::fire_wall_traps(run, events);
  }
}

void Necromancer::reshow_traps(Run& run, Array& events) const {
  if (run.over || !enemy(run) || run.traps.empty()) return;
  // trap_step already points at the coming step, so the one last played is one behind. The warning
  // shown again thus has the same count as in tick_traps.
  const int64_t last = trap_step - 1;
  if (step_at(last) == TRAP_WARN) events.push_back(lane_warn_event(all_lanes(run), steps_to_fire(last)));
}

// n = 1 means the next tick, which plays trap_step itself. With trap_step at 1 and the firing at
// index 2, the answer is true for n = 2. Zero and negative n give false.
bool Necromancer::fires_in(int64_t n) const { return n >= 1 && step_at(trap_step + n - 1) == TRAP_FIRE; }

std::vector<std::vector<Point>> Necromancer::lanes_firing_in(const Run& run, int64_t n) const {
  if (!fires_in(n)) return {};
  return all_lanes(run);
}

}  // namespace game
