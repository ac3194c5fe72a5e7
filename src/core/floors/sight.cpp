/*
 * Collects the cells seen from one or more cells by appending each to seen_ once: first the cells
 * with their rooms and peeked rooms, then ring after ring of open neighbours, with marked_ keeping
 * out repeats.
 */
#include "core/floors/sight.hpp"

#include <algorithm>

namespace game {

std::span<const Point> Sight::from(const Maze& maze, Point cell, int32_t steps) {
  return from_any(maze, {&cell, 1}, steps);
}

std::span<const Point> Sight::from_any(const Maze& maze, std::span<const Point> cells, int32_t steps) {
  seen_.clear();
  marked_.resize(std::max(marked_.size(), static_cast<size_t>(maze.cell_count())), 0);

  for (Point cell : cells) {
    if (!maze.in_bounds(cell)) continue;
    _see(cell, maze.idx(cell));
    _see_room(maze, maze.room_of(cell));
    if (const auto peeked = maze.peeks.room_seen_from(cell)) _see_room(maze, *peeked);
  }

  // Each ring is the stretch of seen_ the ring before it appended.
  size_t ring_begin = 0;
  for (int32_t ring = 0; ring < steps && ring_begin < seen_.size(); ++ring) {
    // Fixed before the loop because _see appends to seen_ while it runs; cells found now wait for
    // the next ring.
    const size_t ring_end = seen_.size();
    for (size_t i = ring_begin; i < ring_end; ++i) {
      maze.each_open_neighbor_with_index(seen_[i], [this](Point next, int32_t index) { _see(next, index); });
    }
    ring_begin = ring_end;
  }

  // Unmarks only what was seen, so the next look starts from all zeros without sweeping the floor.
  for (Point at : seen_) marked_[static_cast<size_t>(maze.idx(at))] = 0;
  return seen_;
}

void Sight::_see(Point at, int32_t index) {
  uint8_t& mark = marked_[static_cast<size_t>(index)];
  if (mark != 0) return;
  mark = 1;
  seen_.push_back(at);
}

void Sight::_see_room(const Maze& maze, int32_t room_id) {
  maze.each_room_cell(room_id, [&](Point at) { _see(at, maze.idx(at)); });
}

}  // namespace game
