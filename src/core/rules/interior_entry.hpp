#pragma once

#include <cstdint>

#include "base/point.hpp"

namespace game {

// One interior of a medallion floor, behind door `id` of the main level.
struct InteriorEntry {
  int64_t id = 0;
  // id + 1.
  int64_t level = 0;
  // The door cell on the main level.
  Point door_at;
  // Where the hero arrives inside, which also leads back out.
  Point arrive_at;
  // A second room follows the elite room.
  bool two_rooms = false;
  // Its Wizard carries a medallion piece.
  bool elite_piece = false;
  // The hero has entered it.
  bool visited = false;
};

}  // namespace game
