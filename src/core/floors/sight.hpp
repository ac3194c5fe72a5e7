#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/point.hpp"
#include "core/floors/maze.hpp"

namespace game {

// The sight rule over arrays kept from one look to the next: once they have grown to the floor, a look allocates
// nothing. Whoever looks often keeps one.
class Sight {
 public:
  // The cells seen from a cell: the cell, its room, the room it peeks into, then `steps` rings of open
  // neighbours. Off-grid cells are never seen. The cells stay valid until the next look.
  std::span<const Point> from(const Maze& maze, Point cell, int32_t steps);
  // The cells seen from any of the cells, each once, in one look: a ring around all of them at once holds what
  // the rings around each of them hold.
  std::span<const Point> from_any(const Maze& maze, std::span<const Point> cells, int32_t steps);

 private:
  void _see(Point at, int32_t index);
  void _see_room(const Maze& maze, int32_t room_id);

  std::vector<Point> seen_;
  // Per cell index, set while a look runs and cleared before it returns.
  std::vector<uint8_t> marked_;
};

}  // namespace game
