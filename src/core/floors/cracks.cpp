#include "core/floors/cracks.hpp"

#include <algorithm>

#include "core/rules/run.hpp"
#include "core/rules/thing.hpp"

namespace game {
namespace {

// One placing call: what a crack may not take, and the cracks it has placed so far.
struct Cracking {
  const Maze& maze;
  ThingMap& things;
  const CellSet& taken;
  CellSet cracks;
  // The wizard rooms' cells (none among given cells), and the cells reached from the start without entering one.
  CellSet wizard_cells;
  CellSet free;

  bool qualifies(Point cell) const {
    if (!maze.in_bounds(cell)) return false;
    const int32_t index = maze.idx(cell);
    if (!maze.is_active(index) || maze.room_of(cell) >= 0 || things.contains(index) || taken.contains(index) ||
        cracks.contains(index)) {
      return false;
    }
    if (cell == maze.start || cell == maze.key || cell == maze.stairs || maze.openings(cell) < 2) return false;
    for (int32_t d : DIRECTIONS) {
      if (maze.has_neighbor(cell, d) && cracks.contains(maze.idx(maze.neighbor_cell(cell, d)))) return false;
    }
    CellSet without = cracks;
    without.insert(index);
    if (!maze.connected_except(without)) return false;
    if (wizard_cells.empty()) return true;
    // Every cell reachable without crossing a wizard room stays reachable without crossing a crack.
    const size_t still_free = static_cast<size_t>(std::count_if(
        free.begin(), free.end(), [&without](int32_t free_cell) { return !without.contains(free_cell); }));
    without.insert(wizard_cells.begin(), wizard_cells.end());
    return maze.reach_except(maze.start, without).size() == still_free;
  }

  std::vector<Point> qualifying(const std::vector<Point>& cells) const {
    std::vector<Point> pool;
    std::copy_if(cells.begin(), cells.end(), std::back_inserter(pool), [this](Point cell) { return qualifies(cell); });
    return pool;
  }

  Point crack(Rng& rng, const std::vector<Point>& pool) {
    const int64_t chosen = rng.range(0, static_cast<int64_t>(pool.size()) - 1);
    const Point cell = pool[static_cast<size_t>(chosen)];
    things[maze.idx(cell)] = Thing::make(Thing::CRACK, cell);
    cracks.insert(maze.idx(cell));
    return cell;
  }
};

// From the start to the key (the start left out), then on to the stairs without repeating a cell.
std::vector<Point> route(const Maze& maze) {
  std::vector<Point> cells = maze.path(maze.start, maze.key);
  for (Point cell : maze.path(maze.key, maze.stairs)) {
    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
  }
  return cells;
}

}  // namespace

int32_t Cracks::count_for(int64_t depth) {
  if (depth < 5 || depth % Run::ELITE_EVERY == 0) return 0;
  return static_cast<int32_t>(std::min<int64_t>(MAX_COUNT, (depth - 1) / Run::ELITE_EVERY));
}

std::vector<Point> Cracks::place(Rng& rng, const Maze& maze, ThingMap& things, const std::vector<Enemy>& enemies,
                                 int64_t depth) {
  std::vector<Point> placed;
  const int32_t n = count_for(depth);
  if (n == 0) return placed;
  CellSet taken;
  for (const Enemy& enemy : enemies) {
    if (maze.in_bounds(enemy.at)) taken.insert(maze.idx(enemy.at));
  }
  for (Point cell : maze.open_neighbors(maze.start)) taken.insert(maze.idx(cell));
  Cracking cracking{maze, things, taken, {}, maze.wizard_cells(), {}};
  if (!cracking.wizard_cells.empty()) cracking.free = maze.reach_except(maze.start, cracking.wizard_cells);

  const std::vector<Point> on_route = route(maze);
  const std::vector<Point> everywhere = maze.active_cells();
  for (int32_t i = 0; i < n; ++i) {
    std::vector<Point> pool = cracking.qualifying(on_route);
    if (pool.empty()) pool = cracking.qualifying(everywhere);
    if (pool.empty()) break;
    placed.push_back(cracking.crack(rng, pool));
  }
  return placed;
}

std::vector<Point> Cracks::place_among(Rng& rng, const Maze& maze, ThingMap& things, const CellSet& taken,
                                       const std::vector<Point>& cells, int32_t n) {
  std::vector<Point> placed;
  Cracking cracking{maze, things, taken, {}, {}, {}};
  for (int32_t i = 0; i < n; ++i) {
    const std::vector<Point> pool = cracking.qualifying(cells);
    if (pool.empty()) break;
    placed.push_back(cracking.crack(rng, pool));
  }
  return placed;
}

}  // namespace game
