
/*
 * Answers questions about the shape of the wizard's area: which side a cell lies on, which cells
 * make up a side, where a room's doors are, and whether the free cells still hang together.
 * Nothing here changes the run or the controller; the results depend on the arguments alone.
 * side_of and side_cells work on relative cells, the maze functions on absolute ones.
 */
#include "core/bosses/wizard.hpp"
#include "core/floors/cut_cells.hpp"
#include "core/floors/maze.hpp"

namespace game {

// In a 5 x 5 area (4, 0) is TOP, (4, 4) is RIGHT, (0, 4) is BOTTOM, and (2, 2) is on no side.
int32_t Wizard::side_of(Point rel, int32_t size) {
  const bool across = rel.x >= 0 && rel.x < size;
  const bool down = rel.y >= 0 && rel.y < size;
  if (across && rel.y == 0) return TOP;
  if (down && rel.x == size - 1) return RIGHT;
  if (across && rel.y == size - 1) return BOTTOM;
  if (down && rel.x == 0) return LEFT;
  return -1;
}

// Both corners belong to each side, so a corner turns up under two sides. A number outside TOP to
// LEFT gives no cells.
std::vector<Point> Wizard::side_cells(int32_t side, int32_t size) {
  std::vector<Point> cells;
  if (side < TOP || side > LEFT) return cells;
  for (int32_t i = 0; i < size; ++i) {
    switch (side) {
      case TOP:
        cells.push_back({i, 0});
        break;
      case RIGHT:
        cells.push_back({size - 1, i});
        break;
      case BOTTOM:
        cells.push_back({i, size - 1});
        break;
      default:
        cells.push_back({0, i});
    }
  }
  return cells;
}

std::vector<Point> Wizard::door_cells(const Maze& maze, int32_t room_id) {
  std::vector<Point> doors;
  maze.each_room_cell(room_id, [&](Point cell) {
    for (int32_t d : DIRECTIONS) {
      if (maze.is_open(cell, d) && maze.room_of(maze.neighbor_cell(cell, d)) != room_id) {
        doors.push_back(cell);
        // Leaves only the callback for this cell, so a cell with two ways out is listed once.
        return;
      }
    }
  });
  return doors;
}

bool Wizard::_connected_without(const Maze& maze, const std::vector<Point>& cells, const std::vector<Point>& taken,
                                Point extra) {
  CutCells cuts;
  cuts.survey_cells(maze, cells, taken);
  return cuts.one_piece_without(maze.in_bounds(extra) ? maze.idx(extra) : -1);
}

bool Wizard::_touches(Point a, Point b) { return manhattan(a, b) == 1; }

}  // namespace game
