// Where a hero falling through a crack lands.
#include "core/floors/cracks.hpp"
#include "core/rules/run.hpp"

namespace game {
namespace {

// The wall toward the side is open and the cell beyond holds no enemy, no blocking thing and no crack.
bool lands_beyond(const Run& run, Point at, int32_t d) {
  if (!run.maze.is_open(at, d)) return false;
  const Point beyond = run.maze.neighbor_cell(at, d);
  if (run.enemy_at(beyond)) return false;
  const Thing* thing = run.thing_at(beyond);
  return !thing || (!thing->blocks() && thing->kind != Thing::CRACK);
}

}  // namespace

Point Cracks::landing(Run& run, Point at, Point from, int32_t dir) {
  if (lands_beyond(run, at, dir)) return run.maze.neighbor_cell(at, dir);
  const int32_t clockwise = (dir + 1) % 4;
  const int32_t counter = (dir + 3) % 4;
  const bool clockwise_free = lands_beyond(run, at, clockwise);
  const bool counter_free = lands_beyond(run, at, counter);
  const Point clockwise_cell = run.maze.neighbor_cell(at, clockwise);
  const Point counter_cell = run.maze.neighbor_cell(at, counter);
  if (clockwise_free && counter_free) {
    return run.pick("fall_side", Array{Value(clockwise_cell), Value(counter_cell)}) == 0 ? clockwise_cell
                                                                                         : counter_cell;
  }
  if (clockwise_free) return clockwise_cell;
  if (counter_free) return counter_cell;
  return from;
}

}  // namespace game
