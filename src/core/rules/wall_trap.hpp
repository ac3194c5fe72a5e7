#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/point.hpp"
#include "base/text_out.hpp"
#include "core/floors/direction.hpp"

namespace game {

// The arrow trap of a room: the lane of cells its arrows cross, in flight order, and the way they fly.
class WallTrap {
 public:
  // The damage an arrow does to the hero standing in the lane when the trap fires.
  static constexpr int32_t DAMAGE = 1;

  static WallTrap make(int32_t room, int32_t dir, std::vector<Point> lane);

  bool in_lane(Point cell) const;
  // The text the floor hash is built from.
  std::string signature() const;
  void write_signature(TextOut& out) const;

  int32_t room = -1;
  int32_t dir = DIR_NONE;
  std::vector<Point> lane;
};

}  // namespace game
