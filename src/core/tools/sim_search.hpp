#pragma once

#include <cstdint>
#include <vector>

#include "base/point.hpp"
#include "core/floors/direction.hpp"
#include "core/floors/maze.hpp"

namespace game {

class Run;

// A set of cells of one maze, a byte per cell, kept between searches so that filling it again allocates nothing.
class CellMarks {
 public:
  // Empties the set and sizes it to the maze.
  void reset(const Maze& maze);
  void add(Point cell);
  bool has(Point cell) const;

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<uint8_t> marks_;
};

// The simulator bot's searches over a floor: breadth first over open sides, neighbours N, E, S, W, each answering
// the first step of the way it found, or the start when it found none. The buffers stay between searches.
class SimSearch {
 public:
  // The first step toward the first cell reached, other than the start, that is a goal; cells that may not be
  // entered are never reached.
  template <typename Enter, typename Goal>
  Point first_step(const Maze& maze, Point from, Enter enter, Goal goal);

  // Toward the target, never onto a crack or a hole, nor onto a door, an arrival cell or a chest but the target,
  // nor, with avoid_traps, onto an unsprung trap the hero has seen unless it is the target.
  Point plain_step(const Run& run, Point from, Point target, bool avoid_traps);
  // The plain step around traps, else over them.
  Point safe_step(const Run& run, Point from, Point target);
  // Toward the nearest goal, never onto an avoided cell, an enemy, rubble, an arrival cell, a door or a chest.
  Point goal_step(const Run& run, Point from, const CellMarks& goals, const CellMarks& avoid);
  // The goal step in the crypt: also never onto a crack, a hole or a blocking thing, nor with no_spikes onto an
  // unsprung trap; through lets it pass the summoned enemies.
  Point necromancer_step(const Run& run, Point from, const CellMarks& goals, const CellMarks& avoid, bool no_spikes,
                         bool through);

  // The first of N, E, S, W whose side is closed, else DIR_NONE.
  static int32_t first_closed_side(const Maze& maze, Point cell);

 private:
  std::vector<int32_t> first_;
  std::vector<int32_t> queue_;
};

template <typename Enter, typename Goal>
Point SimSearch::first_step(const Maze& maze, Point from, Enter enter, Goal goal) {
  if (!maze.in_bounds(from)) return from;
  const size_t cells = static_cast<size_t>(maze.cell_count());
  first_.assign(cells, -1);
  queue_.clear();
  queue_.reserve(cells);
  const int32_t start = maze.idx(from);
  first_[static_cast<size_t>(start)] = start;
  queue_.push_back(start);
  for (size_t head = 0; head < queue_.size(); ++head) {
    const int32_t index = queue_[head];
    const Point cell = maze.cell_at(index);
    for (int32_t d : DIRECTIONS) {
      if (!maze.is_open(cell, d)) continue;
      const Point next = maze.neighbor_cell(cell, d);
      const int32_t reached = maze.idx(next);
      int32_t& first = first_[static_cast<size_t>(reached)];
      if (first != -1 || !enter(next)) continue;
      first = index == start ? reached : first_[static_cast<size_t>(index)];
      if (goal(next)) return maze.cell_at(first);
      queue_.push_back(reached);
    }
  }
  return from;
}

}  // namespace game
