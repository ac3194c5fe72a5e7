#pragma once

#include <string>
#include <vector>

#include "base/value.hpp"
#include "core/floors/maze.hpp"
#include "core/rules/enemy.hpp"
#include "core/rules/thing_map.hpp"
#include "core/rules/wall_trap.hpp"

namespace game {

// One complete floor held apart from any run: a hand-made tutorial floor, a floor of a replay record or the lab's
// room. A run never plays it directly: it copies it in when it builds that depth.
struct FloorData {
  std::string id;
  std::string name;
  std::string hint;
  // Free-form provenance.
  Dict origin;
  Maze maze;
  ThingMap things;
  std::vector<Enemy> enemies;
  std::vector<WallTrap> traps;
};

}  // namespace game
