#pragma once

#include <cstddef>
#include <ostream>
#include <vector>

#include "base/text_form.hpp"
#include "core/floors/maze.hpp"

namespace game {

// Failures name cells as the game writes them: (x, y).
inline void PrintTo(const Point& cell, std::ostream* out) { *out << text_form(Value(cell)); }

namespace testkit {

// A w by h grid with every inner wall open.
inline Maze open_maze(int32_t width, int32_t height) {
  Maze maze(width, height);
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    maze.open_wall(maze.cell_at(i), DIR_E);
    maze.open_wall(maze.cell_at(i), DIR_S);
  }
  return maze;
}

// Closes the wall between a cell and its neighbour in d on both sides.
inline void close_wall(Maze& maze, Point cell, int32_t d) {
  maze.walls[maze.idx(cell)] |= static_cast<uint8_t>(Maze::dir_bit(d));
  maze.walls[maze.idx(maze.neighbor_cell(cell, d))] |= static_cast<uint8_t>(Maze::dir_bit(Maze::dir_opposite(d)));
}

// Opens the walls between consecutive cells of a route of neighbours.
inline void open_route(Maze& maze, const std::vector<Point>& route) {
  for (size_t i = 1; i < route.size(); ++i) maze.open_wall(route[i - 1], Maze::dir_between(route[i - 1], route[i]));
}

}  // namespace testkit
}  // namespace game
