#include "core/floors/cracks.hpp"

#include <algorithm>

#include "core/floors/cut_cells.hpp"
#include "core/rules/run.hpp"
#include "core/rules/thing.hpp"

namespace game {
namespace {

// One placing call: what a crack may not take, and the cracks it has placed so far. Before each pick one pass over
// the floor finds the cells whose loss would cut it apart, instead of one search per candidate.
struct Cracking {
  // The wizard cells are one mark per cell index, or none at all.
  Cracking(const Maze& maze, ThingMap& things, const CellSet& taken, const std::vector<uint8_t>& wizard_cells)
      : maze(maze),
        things(things),
        taken(taken),
        wizard_rooms(std::find(wizard_cells.begin(), wizard_cells.end(), 1) != wizard_cells.end()) {
    const size_t cells = static_cast<size_t>(maze.cell_count());
    cracked.assign(cells, 0);
    member.assign(cells, 0);
    if (wizard_rooms) free = maze.reach_marks(maze.start, wizard_cells);
  }

  // The floor's cells that are not cracked stay one piece without the candidate; and with wizard rooms, so do
  // the cells reached from the start without entering one.
  void survey() {
    for (int32_t i = 0; i < maze.cell_count(); ++i) member[i] = maze.is_active(i) && cracked[i] == 0;
    floor_cuts.survey(maze, member);
    if (!wizard_rooms) return;
    for (int32_t i = 0; i < maze.cell_count(); ++i) member[i] = free[i] != 0 && cracked[i] == 0;
    free_cuts.survey(maze, member);
  }

  bool qualifies(Point cell) const {
    if (!maze.in_bounds(cell)) return false;
    const int32_t index = maze.idx(cell);
    if (!maze.is_active(index) || maze.room_of(cell) >= 0 || things.contains(index) || taken.contains(index) ||
        cracked[index] != 0) {
      return false;
    }
    if (cell == maze.start || cell == maze.key || cell == maze.stairs || maze.openings(cell) < 2) return false;
    for (int32_t d : DIRECTIONS) {
      if (maze.has_neighbor(cell, d) && cracked[maze.idx(maze.neighbor_cell(cell, d))] != 0) return false;
    }
    if (!floor_cuts.one_piece_without(index)) return false;
    return !wizard_rooms || free_cuts.one_piece_without(index);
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
    cracked[maze.idx(cell)] = 1;
    return cell;
  }

  const Maze& maze;
  ThingMap& things;
  const CellSet& taken;
  const bool wizard_rooms;
  // By cell index: the cracks placed so far, the cells reached from the start without entering a wizard room,
  // and the part of the floor a survey looks at.
  std::vector<uint8_t> cracked;
  std::vector<uint8_t> free;
  std::vector<uint8_t> member;
  CutCells floor_cuts;
  CutCells free_cuts;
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
  maze.each_open_neighbor(maze.start, [&](Point cell) { taken.insert(maze.idx(cell)); });
  Cracking cracking(maze, things, taken, maze.wizard_marks());

  const std::vector<Point> on_route = route(maze);
  const std::vector<Point> everywhere = maze.active_cells();
  for (int32_t i = 0; i < n; ++i) {
    cracking.survey();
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
  Cracking cracking(maze, things, taken, {});
  for (int32_t i = 0; i < n; ++i) {
    cracking.survey();
    const std::vector<Point> pool = cracking.qualifying(cells);
    if (pool.empty()) break;
    placed.push_back(cracking.crack(rng, pool));
  }
  return placed;
}

}  // namespace game
