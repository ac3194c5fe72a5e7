#pragma once

#include <cstdint>
#include <vector>

#include "base/point.hpp"
#include "core/floors/maze.hpp"

namespace game {

// The rooms a floor asks for. Sizes are (width, height).
struct RoomPlan {
  int32_t count = 0;                    // room slots
  std::vector<Point> sizes;             // sizes a normal room may take
  int32_t special = Maze::ROOM_NORMAL;  // the kind of slot 0, when it is not normal
  std::vector<Point> doors;             // one planned size per door room

  bool has_special() const { return special != Maze::ROOM_NORMAL; }
};

}  // namespace game
