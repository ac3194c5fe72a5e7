#pragma once

#include <cstdint>
#include <vector>

#include "base/point.hpp"
#include "core/bosses/wizard.hpp"
#include "core/floors/maze.hpp"
#include "core/rules/enemy.hpp"
#include "core/rules/thing_map.hpp"
#include "core/rules/wall_trap.hpp"

namespace game {

// One interior as Interior::build makes it, fields in the record's key order.
struct InteriorBuild {
  Maze maze;
  // The contents of the fill and the chests.
  ThingMap things;
  // The wizard's body last.
  std::vector<Enemy> enemies;
  std::vector<WallTrap> traps;
  // The wizard of the elite room.
  std::vector<Wizard> elites;
  // The maze's start.
  Point arrive_at;
  // The second room's id, -1 with the elite room alone.
  int32_t second = -1;
  // Chest cells in placement order.
  std::vector<Point> chests;
};

}  // namespace game
