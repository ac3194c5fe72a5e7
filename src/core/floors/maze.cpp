/*
 * Stores a grid as one byte of wall bits per cell and answers questions about rooms, openings and
 * routes. The rules for walking sit in one breadth-first search, steps_from, on which the
 * distance, reach, connectivity and path queries all rest. A grid begins with every wall closed;
 * open_wall clears the bits on both sides and works only between active cells, so cells have to be
 * activated before their walls are opened. Room queries accept ids outside the tables, which lets
 * cells without a room go through the same calls.
 */
#include "core/floors/maze.hpp"

#include <algorithm>
#include <cstddef>

namespace game {
namespace {

// Steps from `from` to every cell by index, -1 where unreachable, never entering a cell whose index `blocked`
// accepts. The start is taken as it is: callers decide what a blocked start means. With a goal index the search
// ends as soon as it queues the goal; every cell nearer than the goal has its final count by then.
template <typename Blocked>
std::vector<int32_t> steps_from(const Maze& maze, Point from, Blocked blocked, int32_t goal = -1) {
  std::vector<int32_t> steps(static_cast<size_t>(maze.cell_count()), -1);
  if (!maze.in_bounds(from)) return steps;
  std::vector<int32_t> queue;
  queue.reserve(static_cast<size_t>(maze.cell_count()));
  queue.push_back(maze.idx(from));
  steps[static_cast<size_t>(queue.front())] = 0;
  // The vector is a queue that never drops its front: head moves on while cells are appended. Each
  // cell is appended at most once, and cells come out in order of distance, so the first number
  // written is the shortest.
  for (size_t head = 0; head < queue.size(); ++head) {
    const int32_t cell = queue[head];
    const int32_t next_step = steps[static_cast<size_t>(cell)] + 1;
    const uint8_t walls = maze.walls[static_cast<size_t>(cell)];
    const std::array<int32_t, 4> neighbors = maze.neighbor_indices(cell);
    for (int32_t d : DIRECTIONS) {
      const int32_t index = neighbors[static_cast<size_t>(d)];
      // Only the wall bit of the cell being left is read, which relies on both sides of a wall
      // agreeing.
      if ((walls & Maze::dir_bit(d)) != 0 || index < 0) continue;
      if (steps[static_cast<size_t>(index)] >= 0 || blocked(index)) continue;
      steps[static_cast<size_t>(index)] = next_step;
      // With the default goal of -1 this never matches, as index is not negative here.
      if (index == goal) return steps;
      queue.push_back(index);
    }
  }
  return steps;
}

// Hands each index reached from the cell without entering a blocked one to the visit, in index order; a blocked
// start reaches only itself.
template <typename Blocked, typename Visit>
void reach_from(const Maze& maze, Point from, Blocked blocked, Visit visit) {
  // A start off the grid visits nothing; the test also has to precede idx(from).
  if (!maze.in_bounds(from)) return;
  if (blocked(maze.idx(from))) {
    visit(maze.idx(from));
    return;
  }
  const std::vector<int32_t> steps = steps_from(maze, from, blocked);
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    if (steps[static_cast<size_t>(i)] >= 0) visit(i);
  }
}

// A room without an entry in room_kind reads as ROOM_NORMAL and is passed over.
template <typename Visit>
void each_wizard_cell(const Maze& maze, Visit visit) {
  for (int32_t room_id = 0; room_id < static_cast<int64_t>(maze.rooms.size()); ++room_id) {
    if (maze.kind_of_room(room_id) == Maze::ROOM_WIZARD) maze.each_room_cell(room_id, visit);
  }
}

}  // namespace

Maze::Maze() : Maze(6, 8) {}

Maze::Maze(int32_t width, int32_t height) { resize(width, height); }

// The sizes are set first because cell_count() is read for the wall table. Negative sizes become
// 0. The active and room tables are emptied, not refilled, and rooms and room_kind are left as
// they were.
void Maze::resize(int32_t new_width, int32_t new_height) {
  width = std::max(0, new_width);
  height = std::max(0, new_height);
  walls.assign(static_cast<size_t>(cell_count()), ALL_WALLS);
  active.clear();
  room.clear();
}

// Directions run N, E, S, W from 0, so the opposite is two further round: W is 3, and (3 + 2) % 4
// = 1 is E.
int32_t Maze::dir_opposite(int32_t d) { return is_direction(d) ? (d + 2) % 4 : DIR_NONE; }

std::string_view Maze::dir_name(int32_t d) {
  static constexpr std::array<std::string_view, 4> NAMES = {"N", "E", "S", "W"};
  return is_direction(d) ? NAMES[d] : "-";
}

// The differences are taken in 64 bits so that far-apart coordinates cannot overflow. Equal,
// diagonal or more distant cells match no unit step and give DIR_NONE.
int32_t Maze::dir_between(Point a, Point b) {
  const int64_t dx = int64_t{b.x} - a.x;
  const int64_t dy = int64_t{b.y} - a.y;
  for (int32_t d : DIRECTIONS) {
    if (DELTA[d].x == dx && DELTA[d].y == dy) return d;
  }
  return DIR_NONE;
}

int32_t Maze::active_count() const {
  int32_t count = 0;
  for (int32_t i = 0; i < cell_count(); ++i) count += is_active(i) ? 1 : 0;
  return count;
}

std::vector<Point> Maze::active_cells() const {
  std::vector<Point> cells;
  for (int32_t i = 0; i < cell_count(); ++i) {
    if (is_active(i)) cells.push_back(cell_at(i));
  }
  return cells;
}

// The fallback matters to callers that pass room_of's answer straight in, such as in_wizard_room:
// a cell outside rooms counts as normal.
int32_t Maze::kind_of_room(int32_t room_id) const {
  if (room_id < 0 || room_id >= static_cast<int64_t>(room_kind.size())) return ROOM_NORMAL;
  return room_kind[room_id];
}

bool Maze::is_large_room(int32_t room_id) const {
  if (room_id < 0 || room_id >= static_cast<int64_t>(rooms.size())) return false;
  const Rect& rect = rooms[room_id];
  // An arrow room is large whatever its area. The product is widened so that it cannot overflow 32
  // bits.
  return int64_t{rect.w} * rect.h >= LARGE_ROOM_CELLS || kind_of_room(room_id) == ROOM_ARROW;
}

int32_t Maze::large_room_of(Point cell) const {
  const int32_t room_id = room_of(cell);
  return is_large_room(room_id) ? room_id : -1;
}

bool Maze::in_wizard_room(Point cell) const { return kind_of_room(room_of(cell)) == ROOM_WIZARD; }

std::vector<Point> Maze::room_cells(int32_t room_id) const {
  std::vector<Point> cells;
  each_room_cell(room_id, [&cells](Point cell) { cells.push_back(cell); });
  return cells;
}

CellSet Maze::wizard_cells() const {
  CellSet cells;
  each_wizard_cell(*this, [&](Point cell) { cells.insert(idx(cell)); });
  return cells;
}

// The same cells as wizard_cells, but as one byte per cell, the form that reach_marks takes for
// its blocked cells.
std::vector<uint8_t> Maze::wizard_marks() const {
  std::vector<uint8_t> marks(static_cast<size_t>(cell_count()), 0);
  each_wizard_cell(*this, [&](Point cell) { marks[idx(cell)] = 1; });
  return marks;
}

// Does nothing, without a report, when the neighbour is off the grid or either cell is inactive.
void Maze::open_wall(Point cell, int32_t d) {
  if (!has_neighbor(cell, d)) return;
  const Point neighbor = neighbor_cell(cell, d);
  if (!is_active(cell) || !is_active(neighbor)) return;
  walls[idx(cell)] &= static_cast<uint8_t>(~dir_bit(d));
  // The neighbour holds its own bit for the same wall: opening E here clears W there. With one
  // side left closed, a walk would pass in one direction only.
  walls[idx(neighbor)] &= static_cast<uint8_t>(~dir_bit(dir_opposite(d)));
}

int32_t Maze::openings(Point cell) const {
  int32_t count = 0;
  for (int32_t d : DIRECTIONS) count += is_open(cell, d) ? 1 : 0;
  return count;
}

std::vector<Point> Maze::open_neighbors(Point cell) const {
  std::vector<Point> cells;
  each_open_neighbor(cell, [&cells](Point neighbor) { cells.push_back(neighbor); });
  return cells;
}

bool Maze::connected(Point a, Point b) const {
  const int32_t d = dir_between(a, b);
  return d != DIR_NONE && is_open(a, d);
}

// The starting cell is not part of the result, and a closed wall in direction d gives an empty
// line.
std::vector<Point> Maze::line(Point cell, int32_t d) const {
  std::vector<Point> cells;
  for (Point at = cell; is_open(at, d);) {
    at = neighbor_cell(at, d);
    cells.push_back(at);
  }
  return cells;
}

std::vector<Point> Maze::dead_ends() const {
  std::vector<Point> cells;
  for (int32_t i = 0; i < cell_count(); ++i) {
    if (openings(cell_at(i)) == 1) cells.push_back(cell_at(i));
  }
  return cells;
}

std::vector<int32_t> Maze::distances(Point from) const { return distances_except(from, -1); }

// Unlike reach_from, a blocked start reaches nothing here, not even itself. It needs its own test
// because steps_from never asks about the start.
std::vector<int32_t> Maze::distances_except(Point from, int32_t blocked) const {
  if (in_bounds(from) && idx(from) == blocked) return std::vector<int32_t>(static_cast<size_t>(cell_count()), -1);
  return steps_from(*this, from, [blocked](int32_t index) { return index == blocked; });
}

// Floods from the first free active cell and compares counts. In a corridor of three cells with
// the middle one blocked, two cells are free but the flood finds one, so the answer is false. With
// no free cell at all the answer is true.
bool Maze::connected_except(const CellSet& blocked) const {
  int32_t free_count = 0;
  int32_t first_free = -1;
  for (int32_t i = 0; i < cell_count(); ++i) {
    if (!is_active(i) || blocked.contains(i)) continue;
    if (first_free < 0) first_free = i;
    ++free_count;
  }
  if (free_count == 0) return true;
  const std::vector<int32_t> steps =
      steps_from(*this, cell_at(first_free), [&blocked](int32_t index) { return blocked.contains(index); });
  return std::count_if(steps.begin(), steps.end(), [](int32_t step) { return step >= 0; }) == free_count;
}

CellSet Maze::reach_except(Point from, const CellSet& blocked) const {
  CellSet reached;
  reach_from(*this, from, [&blocked](int32_t index) { return blocked.contains(index); },
             [&reached](int32_t index) { reached.insert(index); });
  return reached;
}

// blocked is read by cell index without a size test, so it needs an entry for every cell.
std::vector<uint8_t> Maze::reach_marks(Point from, const std::vector<uint8_t>& blocked) const {
  std::vector<uint8_t> reached(static_cast<size_t>(cell_count()), 0);
  reach_from(*this, from, [&blocked](int32_t index) { return blocked[static_cast<size_t>(index)] != 0; },
             [&reached](int32_t index) { reached[static_cast<size_t>(index)] = 1; });
  return reached;
}

// The route leaves out a and ends with b. It is empty when the two are equal, when a is off the
// grid, or when no way exists.
std::vector<Point> Maze::path(Point a, Point b) const {
  std::vector<Point> route;
  if (a == b || !in_bounds(a)) return route;
  // The walk reads only cells nearer to b than a, so the search from b may end where it reaches a.
  const std::vector<int32_t> to_b = steps_from(*this, b, [](int32_t) { return false; }, idx(a));
  // This also catches b off the grid, for which the search returns only -1.
  if (to_b[idx(a)] < 0) return route;
  // Walks from a, taking at every cell the first direction whose open neighbour is one step nearer to b.
  Point at = a;
  while (at != b) {
    // From a distance of 3 the walk looks for a neighbour at 2, then 1, then 0, which is b. Among
    // equal neighbours the order N, E, S, W decides, so the same maze always gives the same route.
    const int32_t nearer = to_b[idx(at)] - 1;
    int32_t taken = DIR_NONE;
    for (int32_t d : DIRECTIONS) {
      if (is_open(at, d) && to_b[idx(neighbor_cell(at, d))] == nearer) {
        taken = d;
        break;
      }
    }
    // The search read each wall from b's side, the walk reads it from a's. If the two ever
    // disagree there may be no nearer neighbour, and the loop must end rather than spin.
    if (taken == DIR_NONE) break;
    at = neighbor_cell(at, taken);
    route.push_back(at);
  }
  return route;
}

}  // namespace game
