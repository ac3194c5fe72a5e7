#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

#include "base/point.hpp"
#include "base/rect.hpp"
#include "core/floors/direction.hpp"
#include "core/floors/peek_map.hpp"

namespace game {

// Cell indices, kept sorted so that walking the set always goes in index order.
using CellSet = std::set<int32_t>;

// One floor's grid: cells (x, y) with y growing downward and index y * width + x, four closed-wall bits per
// cell, the cells that belong to the floor, rectangular rooms with their kinds, the markers and door cells.
// Plain data with queries: builders write the fields and keep the invariants below.
//
// Invariants: `walls` (and `active` and `room` when not empty) hold one entry per cell; a wall between two
// neighbours is open on both sides or on neither; an inactive cell has every wall closed; `room` agrees with
// `rooms`.
class Maze {
 public:
  // The directions of direction.hpp, for code that names them through the grid.
  static constexpr int32_t DIR_N = game::DIR_N;
  static constexpr int32_t DIR_E = game::DIR_E;
  static constexpr int32_t DIR_S = game::DIR_S;
  static constexpr int32_t DIR_W = game::DIR_W;
  static constexpr int32_t DIR_NONE = game::DIR_NONE;
  static constexpr std::array<Point, 4> DELTA = game::DELTA;

  static constexpr int32_t ROOM_NORMAL = 0;
  static constexpr int32_t ROOM_WIZARD = 1;  // a caster's room
  static constexpr int32_t ROOM_ARROW = 2;   // a room whose wall trap fires arrows
  static constexpr int32_t LARGE_ROOM_CELLS = 12;

  int32_t width = 6;
  int32_t height = 8;
  int64_t seed_value = 0;  // the run's seed; decoration picks read it
  std::vector<uint8_t> walls;
  std::vector<uint8_t> active;  // empty: every cell is active
  std::vector<int32_t> room;    // empty: no room table
  std::vector<Rect> rooms;      // a room's id is its index
  std::vector<int32_t> room_kind;
  Point start;
  Point stairs;
  Point key;
  std::vector<Point> doors;
  PeekMap peeks;

  Maze();
  Maze(int32_t width, int32_t height);
  // Takes the new size with every wall closed; the mask and the room table become empty. A negative size
  // counts as 0.
  void resize(int32_t width, int32_t height);

  static int32_t dir_bit(int32_t d);  // 0 for a direction outside 0..3
  static int32_t dir_opposite(int32_t d);
  static std::string_view dir_name(int32_t d);
  static int32_t dir_between(Point a, Point b);

  Point size() const { return {width, height}; }
  int32_t cell_count() const { return width * height; }
  // Neither checks bounds.
  int32_t idx(Point cell) const { return cell.y * width + cell.x; }
  Point cell_at(int32_t index) const { return {index % width, index / width}; }
  bool in_bounds(Point cell) const;
  // The cell one step in d; the cell itself for a direction outside 0..3.
  Point neighbor_cell(Point cell, int32_t d) const;
  bool has_neighbor(Point cell, int32_t d) const;
  // The indices of the neighbours of the cell with that index in N, E, S, W order, -1 off the grid: what a
  // search by index works out once per cell it visits.
  std::array<int32_t, 4> neighbor_indices(int32_t index) const;

  bool is_active(int32_t index) const;
  bool is_active(Point cell) const;
  int32_t active_count() const;
  std::vector<Point> active_cells() const;

  int32_t room_of(Point cell) const;
  int32_t kind_of_room(int32_t room_id) const;
  // At least LARGE_ROOM_CELLS cells, or an arrow room.
  bool is_large_room(int32_t room_id) const;
  int32_t large_room_of(Point cell) const;
  bool in_wizard_room(Point cell) const;
  // The cells of the room's rectangle that lie on the grid, row by row, active or not; wizard_cells and sight
  // take a room's cells from here.
  std::vector<Point> room_cells(int32_t room_id) const;
  // Visits the cells room_cells lists, in its order, without building the list.
  template <typename Visit>
  void each_room_cell(int32_t room_id, Visit visit) const;
  CellSet wizard_cells() const;
  // The same cells as one mark per cell index.
  std::vector<uint8_t> wizard_marks() const;

  // Reads the cell's own byte only; a wall toward the edge is never open.
  bool is_open(Point cell, int32_t d) const;
  // Opens both sides; nothing across the edge or into or out of an inactive cell.
  void open_wall(Point cell, int32_t d);
  int32_t openings(Point cell) const;
  std::vector<Point> open_neighbors(Point cell) const;
  // Visits the cells open_neighbors lists, in its order, without building the list.
  template <typename Visit>
  void each_open_neighbor(Point cell, Visit visit) const;
  // The same for a cell on the grid, handing each neighbour to the visit with its index: what a search over the
  // cells asks at every step.
  template <typename Visit>
  void each_open_neighbor_with_index(Point cell, Visit visit) const;
  bool connected(Point a, Point b) const;
  // The cells passed going straight from the cell while the wall ahead is open, the cell itself excluded.
  std::vector<Point> line(Point cell, int32_t d) const;

  // Breadth-first searches through open walls. Replays repeat their orders: a first-in first-out queue, a cell
  // marked when it is queued, neighbours tried N, E, S, W.
  // The cells with exactly one opening, in index order.
  std::vector<Point> dead_ends() const;
  // Steps from the cell per cell index, -1 where unreachable.
  std::vector<int32_t> distances(Point from) const;
  // As distances, never entering the cell with the blocked index: -1 everywhere when the start has it.
  std::vector<int32_t> distances_except(Point from, int32_t blocked) const;
  // Whether the active cells outside the blocked set form one piece.
  bool connected_except(const CellSet& blocked) const;
  // The indices reached without entering a blocked cell; the start's own index is always among them.
  CellSet reach_except(Point from, const CellSet& blocked) const;
  // The same with the blocked cells and the answer as one mark per cell index.
  std::vector<uint8_t> reach_marks(Point from, const std::vector<uint8_t>& blocked) const;
  // One shortest route, without a and ending with b; at every step the first of N, E, S, W that gets nearer.
  std::vector<Point> path(Point a, Point b) const;
};

// Inline: every search over the grid and every placing pass ask these at each step.
inline int32_t Maze::dir_bit(int32_t d) { return is_direction(d) ? 1 << d : 0; }

inline bool Maze::in_bounds(Point cell) const {
  return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height;
}

inline Point Maze::neighbor_cell(Point cell, int32_t d) const {
  return is_direction(d) ? cell + DELTA[static_cast<size_t>(d)] : cell;
}

inline bool Maze::has_neighbor(Point cell, int32_t d) const {
  return is_direction(d) && in_bounds(neighbor_cell(cell, d));
}

inline std::array<int32_t, 4> Maze::neighbor_indices(int32_t index) const {
  const int32_t x = index % width;
  return {index >= width ? index - width : -1, x + 1 < width ? index + 1 : -1,
          index + width < cell_count() ? index + width : -1, x > 0 ? index - 1 : -1};
}

inline bool Maze::is_active(int32_t index) const {
  if (index < 0 || index >= cell_count()) return false;
  return active.empty() || active[static_cast<size_t>(index)] != 0;
}

inline bool Maze::is_active(Point cell) const { return in_bounds(cell) && is_active(idx(cell)); }

inline int32_t Maze::room_of(Point cell) const {
  if (room.empty() || !in_bounds(cell)) return -1;
  return room[static_cast<size_t>(idx(cell))];
}

inline bool Maze::is_open(Point cell, int32_t d) const {
  if (!in_bounds(cell) || !has_neighbor(cell, d)) return false;
  return (walls[static_cast<size_t>(idx(cell))] & dir_bit(d)) == 0;
}

template <typename Visit>
void Maze::each_room_cell(int32_t room_id, Visit visit) const {
  if (room_id < 0 || room_id >= static_cast<int64_t>(rooms.size())) return;
  // The rectangle clipped to the grid in 64 bits: a room past an edge or an int32 extreme costs no more than the grid.
  const Rect& rect = rooms[static_cast<size_t>(room_id)];
  const int64_t x_end = std::min<int64_t>(int64_t{rect.x} + rect.w, width);
  const int64_t y_end = std::min<int64_t>(int64_t{rect.y} + rect.h, height);
  for (int64_t y = std::max(rect.y, 0); y < y_end; ++y) {
    for (int64_t x = std::max(rect.x, 0); x < x_end; ++x)
      visit(Point{static_cast<int32_t>(x), static_cast<int32_t>(y)});
  }
}

template <typename Visit>
void Maze::each_open_neighbor(Point cell, Visit visit) const {
  if (!in_bounds(cell)) return;
  each_open_neighbor_with_index(cell, [&visit](Point neighbor, int32_t) { visit(neighbor); });
}

template <typename Visit>
void Maze::each_open_neighbor_with_index(Point cell, Visit visit) const {
  const int32_t index = idx(cell);
  const uint8_t closed = walls[static_cast<size_t>(index)];
  if ((closed & WALL_N) == 0 && cell.y > 0) visit(Point{cell.x, cell.y - 1}, index - width);
  if ((closed & WALL_E) == 0 && cell.x + 1 < width) visit(Point{cell.x + 1, cell.y}, index + 1);
  if ((closed & WALL_S) == 0 && cell.y + 1 < height) visit(Point{cell.x, cell.y + 1}, index + width);
  if ((closed & WALL_W) == 0 && cell.x > 0) visit(Point{cell.x - 1, cell.y}, index - 1);
}

}  // namespace game
