/*
 * Finds which cells of a set hold it together, using one depth-first search over open walls
 * instead of a separate search per cell. A survey numbers the cells, splits them into connected
 * pieces and marks the cut cells; one_piece_without then answers from those tables in constant
 * time. The answers describe the maze and set as surveyed, so a change to either calls for a new
 * survey.
 */
#include "core/floors/cut_cells.hpp"

#include <algorithm>
#include <array>


namespace game {

// The search keeps its own stack, so its depth is not bound by the call stack. low_ holds the
// earliest visit number that a cell or its descendants can get back to without using the tree link
// to its parent.
void CutCells::survey(const Maze& maze, const std::vector<uint8_t>& member) {
  const size_t cells = static_cast<size_t>(maze.cell_count());
  // What is read before a cell is reached starts afresh; the rest is written when the search reaches the cell.
  order_.assign(cells, -1);
  piece_.assign(cells, -1);
  cut_.assign(cells, 0);
  low_.resize(cells);
  parent_.resize(cells);
  tried_.resize(cells);
  piece_size_.clear();
  stack_.clear();
  int32_t next_number = 0;
  for (int32_t root = 0; root < maze.cell_count(); ++root) {
    if (member[root] == 0 || order_[root] >= 0) continue;
    const int32_t piece = static_cast<int32_t>(piece_size_.size());
    piece_size_.push_back(0);
    const auto reach = [&](int32_t cell, int32_t parent) {
      order_[cell] = low_[cell] = next_number++;
      parent_[cell] = parent;
      tried_[cell] = 0;
      piece_[cell] = piece;
      stack_.push_back(cell);
    };
    int32_t root_children = 0;
    reach(root, -1);
    while (!stack_.empty()) {
      const int32_t top = stack_.back();
      const int32_t next = _next_unreached(maze, member, top);
      if (next >= 0) {
        if (top == root) ++root_children;
        reach(next, top);
        continue;
      }
      stack_.pop_back();
      ++piece_size_[static_cast<size_t>(piece)];
      const int32_t parent = parent_[top];
      if (parent < 0) continue;
      low_[parent] = std::min(low_[parent], low_[top]);
      // A child that cannot get back above its parent is lost without it. In a corridor numbered
      // 0, 1, 2, cell 2 ends with low 2, which is at least 1, so cell 1 is a cut.
      if (parent != root && low_[top] >= order_[parent]) cut_[parent] = 1;
    }
    // The root has nothing above it, so the test above cannot judge it; it is a cut only when
    // separate branches hang from it.
    if (root_children > 1) cut_[root] = 1;
  }
  pieces_ = static_cast<int32_t>(piece_size_.size());
}

// tried_ remembers the next direction, so a cell that returns to the top of the stack resumes
// where it stopped and looks at each side once.
int32_t CutCells::_next_unreached(const Maze& maze, const std::vector<uint8_t>& member, int32_t cell) {
  const std::array<int32_t, 4> neighbors = maze.neighbor_indices(cell);
  const uint8_t walls = maze.walls[static_cast<size_t>(cell)];
  while (tried_[cell] < 4) {
    const int32_t d = tried_[cell]++;
    const int32_t next = neighbors[static_cast<size_t>(d)];
    if ((walls & (1 << d)) != 0 || next < 0 || member[next] == 0) continue;
    if (order_[next] < 0) return next;
    if (next != parent_[cell]) low_[cell] = std::min(low_[cell], order_[next]);
  }
  return -1;
}

void CutCells::survey_cells(const Maze& maze, const std::vector<Point>& cells, const std::vector<Point>& taken) {
  member_.assign(static_cast<size_t>(maze.cell_count()), 0);
  for (Point cell : cells) {
    if (maze.in_bounds(cell)) member_[maze.idx(cell)] = 1;
  }
  // Runs after the first loop so that a cell in both lists ends up left out.
  for (Point cell : taken) {
    if (maze.in_bounds(cell)) member_[maze.idx(cell)] = 0;
  }
  survey(maze, member_);
}

bool CutCells::one_piece_without(int32_t index) const {
  // A cell outside the surveyed set takes nothing away, so the answer is whether the set is
  // already in one piece; an empty set counts as one.
  if (index < 0 || index >= static_cast<int32_t>(piece_.size()) || piece_[index] < 0) return pieces_ <= 1;
  if (pieces_ == 1) return cut_[index] == 0;
  // Two pieces become one only when the cell is a piece of its own.
  return pieces_ == 2 && piece_size_[piece_[index]] == 1;
}

}  // namespace game
