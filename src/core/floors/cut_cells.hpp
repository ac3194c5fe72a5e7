#pragma once

#include <cstdint>
#include <vector>

#include "core/floors/maze.hpp"

namespace game {

// The pieces of a part of a maze (given cells joined by open walls) and its cut cells, those whose loss splits
// their piece: one depth-first pass answers, for every cell at once, whether the part stays one piece without
// it. The arrays are kept across passes, so a pass allocates nothing once they have grown to the maze.
class CutCells {
 public:
  // The part is the cells whose entry in `member` is not 0, one entry per cell of the maze.
  void survey(const Maze& maze, const std::vector<uint8_t>& member);
  // The part is the given cells inside the maze that are not taken.
  void survey_cells(const Maze& maze, const std::vector<Point>& cells, const std::vector<Point>& taken);
  // Whether the part without the cell is one piece or empty; a cell outside the part leaves the part as it is.
  bool one_piece_without(int32_t index) const;

 private:
  // The next neighbour through an open wall into the part that the search has not reached, -1 once the cell has
  // tried every direction; reached neighbours other than the parent lower the cell's low link on the way.
  int32_t _next_unreached(const Maze& maze, const std::vector<uint8_t>& member, int32_t cell);

  std::vector<int32_t> order_;
  std::vector<int32_t> low_;
  std::vector<int32_t> parent_;
  std::vector<int32_t> tried_;
  std::vector<int32_t> piece_;
  std::vector<int32_t> piece_size_;
  std::vector<uint8_t> cut_;
  std::vector<int32_t> stack_;
  std::vector<uint8_t> member_;
  int32_t pieces_ = 0;
};

}  // namespace game
