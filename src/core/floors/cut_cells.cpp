#include "core/floors/cut_cells.hpp"

#include <algorithm>

#include "core/floors/direction.hpp"

namespace game {

void CutCells::survey(const Maze& maze, const std::vector<uint8_t>& member) {
  const size_t cells = static_cast<size_t>(maze.cell_count());
  order_.assign(cells, -1);
  low_.assign(cells, -1);
  parent_.assign(cells, -1);
  tried_.assign(cells, 0);
  piece_.assign(cells, -1);
  piece_size_.assign(cells, 0);
  cut_.assign(cells, 0);
  stack_.clear();
  pieces_ = 0;
  int32_t next_number = 0;
  for (int32_t root = 0; root < maze.cell_count(); ++root) {
    if (member[root] == 0 || order_[root] >= 0) continue;
    const int32_t piece = pieces_++;
    int32_t root_children = 0;
    order_[root] = low_[root] = next_number++;
    piece_[root] = piece;
    stack_.push_back(root);
    while (!stack_.empty()) {
      const int32_t top = stack_.back();
      if (tried_[top] < 4) {
        const int32_t d = tried_[top]++;
        // The wall first: most are closed, and the cell's place is worked out only behind an open one.
        if ((maze.walls[static_cast<size_t>(top)] & (1 << d)) != 0) continue;
        const Point to = maze.cell_at(top) + DELTA[static_cast<size_t>(d)];
        if (to.x < 0 || to.x >= maze.width || to.y < 0 || to.y >= maze.height) continue;
        const int32_t next = maze.idx(to);
        if (member[next] == 0) continue;
        if (order_[next] < 0) {
          parent_[next] = top;
          order_[next] = low_[next] = next_number++;
          piece_[next] = piece;
          if (top == root) ++root_children;
          stack_.push_back(next);
        } else if (next != parent_[top]) {
          low_[top] = std::min(low_[top], order_[next]);
        }
        continue;
      }
      stack_.pop_back();
      ++piece_size_[piece];
      const int32_t parent = parent_[top];
      if (parent < 0) continue;
      low_[parent] = std::min(low_[parent], low_[top]);
      if (parent != root && low_[top] >= order_[parent]) cut_[parent] = 1;
    }
    if (root_children > 1) cut_[root] = 1;
  }
}

void CutCells::survey_cells(const Maze& maze, const std::vector<Point>& cells, const std::vector<Point>& taken) {
  member_.assign(static_cast<size_t>(maze.cell_count()), 0);
  for (Point cell : cells) {
    if (maze.in_bounds(cell)) member_[maze.idx(cell)] = 1;
  }
  for (Point cell : taken) {
    if (maze.in_bounds(cell)) member_[maze.idx(cell)] = 0;
  }
  survey(maze, member_);
}

bool CutCells::one_piece_without(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(piece_.size()) || piece_[index] < 0) return pieces_ <= 1;
  if (pieces_ == 1) return cut_[index] == 0;
  // Two pieces become one only when the cell is a piece of its own.
  return pieces_ == 2 && piece_size_[piece_[index]] == 1;
}

}  // namespace game
