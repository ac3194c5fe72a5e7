#pragma once

#include <fmt/format.h>

#include <string>

#include "core/floors/maze.hpp"

namespace game {

// A cell as the floor checks write it: "(x,y)", without a space.
inline std::string cell_text(Point cell) { return fmt::format("({},{})", cell.x, cell.y); }

// Whether a room has both sides of at least 1 and lies wholly on the grid.
inline bool room_on_grid(const Maze& maze, const Rect& r) {
  return r.w >= 1 && r.h >= 1 && r.x >= 0 && r.y >= 0 && int64_t{r.x} + r.w <= maze.width &&
         int64_t{r.y} + r.h <= maze.height;
}

}  // namespace game
