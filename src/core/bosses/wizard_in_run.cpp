// The Wizard on the run's current level: its arena laid into the run, its body, and the fairness test of a
// pattern of marked cells.
#include <algorithm>
#include <utility>

#include "core/bosses/wizard.hpp"
#include "core/bosses/wizard_arena.hpp"
#include "core/rules/run.hpp"

namespace game {
namespace {

bool holds(const std::vector<Point>& cells, Point cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

Wizard Wizard::build(Run& run, Rng& rng, int64_t first_id) {
  WizardArena arena = _arena(rng, first_id, run.is_tutorial());
  run.maze = std::move(arena.maze);
  // Must follow the move above, which replaces the whole maze, its seed included.
  run.maze.seed_value = run.seed_value;
  run.things = std::move(arena.things);
  run.traps.clear();
  run.enemies = std::move(arena.enemies);
  run.elites = {arena.elite};
  return arena.elite;
}

bool Wizard::blocked(const Run& run, Point cell) {
  const Thing* thing = run.thing_at(cell);
  // A thing that does not block leaves the cell free to walk through.
  return (thing && thing->blocks()) || run.enemy_at(cell) != nullptr;
}

// Breadth-first search from the hero's cell over open walls, ending at the first cell that is in
// neither list. The hero's own cell counts with 0 steps, so a pattern that misses the hero is fair
// at once unless that cell is unsafe.
bool Wizard::escapable(const Run& run, const std::vector<Point>& marked, const std::vector<Point>& unsafe) {
  const Maze& maze = run.maze;
  struct Reach {
    Point cell;
    int64_t steps;
  };
  std::vector<Reach> queue{{run.hero.at, 0}};
  CellSet seen{maze.idx(run.hero.at)};
  for (size_t head = 0; head < queue.size(); ++head) {
    // A copy, because pushing to the queue below may move its elements.
    const Reach reach = queue[head];
    if (!holds(marked, reach.cell) && !holds(unsafe, reach.cell)) return true;
    // Cells two steps away are still tested above, but the search does not go on from them.
    if (reach.steps >= WARN_TURNS) continue;
    maze.each_open_neighbor(reach.cell, [&](Point next) {
      if (seen.contains(maze.idx(next)) || blocked(run, next)) return;
      seen.insert(maze.idx(next));
      queue.push_back({next, reach.steps + 1});
    });
  }
  return false;
}

const Enemy* Wizard::enemy(const Run& run) const { return run.enemy_by_id(enemy_id); }

Enemy* Wizard::enemy(Run& run) const { return run.enemy_by_id(enemy_id); }

// room_id means something only in ROOM mode, so the other forms never compare it.
bool Wizard::hero_inside(const Run& run) const { return mode != ROOM || run.maze.room_of(run.hero.at) == room_id; }

}  // namespace game
