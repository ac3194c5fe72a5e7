// The Necromancer's raise clock: ten turns, then a raise, a knight's jump and his spikes set again.
#include "core/bosses/halbrand.hpp"
#include "core/bosses/necromancer.hpp"
#include "core/rules/events/necromancer_events.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

// Nothing ticks once the run is over or his body is gone. Otherwise an event goes out on each
// call: a clock at 1 drops to 0, fires, and is reported as 10 with the fired flag set.
void Necromancer::tick_clock(Run& run, Array& events) {
  if (run.over || !enemy(run)) return;
  clock -= 1;
  const bool fired = clock <= 0;
  if (fired) {
    // The raise comes before the jump, so the summons rise around the cell he is leaving, and the
    // jump then skips the cells they took.
    raise(run, events);
    knight_jump(run, events);
    // Holes stay holes.
    Turn::rearm_hazards(run, events, true);
    clock = CLOCK;
  }
  events.push_back(necro_clock_event(enemy_id, clock, fired, false));
}

void Necromancer::knight_jump(Run& run, Array& events) {
  Enemy* body = enemy(run);
  if (!body) return;
  const CellSet lanes = lane_cells(run);
  Array off_lanes;
  Array on_lanes;
  for (Point offset : Halbrand::KNIGHT) {
    const Point cell{body->at.x + offset.x, body->at.y + offset.y};
    if (!run.maze.in_bounds(cell) || !is_free(run, cell, run.hero.at)) continue;
    (lanes.contains(run.maze.idx(cell)) ? on_lanes : off_lanes).emplace_back(cell);
  }
  // Lane cells serve only when no free cell off the lanes is in reach.
  const Array& options = off_lanes.empty() ? on_lanes : off_lanes;
  if (options.empty()) return;
  size_t chosen = 0;
  // A lone landing is taken without a draw.
  if (options.size() > 1) chosen = static_cast<size_t>(run.pick("necro_jump", options));
  const Point from = body->at;
  body->at = options[chosen].as_point();
  events.push_back(necro_jump_event(enemy_id, foe(), from, body->at));
}

}  // namespace game
