#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/bosses/wizard.hpp"
#include "core/floors/fog.hpp"
#include "core/floors/maze.hpp"
#include "core/rules/enemy.hpp"
#include "core/rules/thing_map.hpp"
#include "core/rules/wall_trap.hpp"

namespace game {

// One level of a medallion floor while the hero is on another: the very fields the run holds for the level
// it is on.
struct LevelState {
  Maze maze;
  Fog fog{0, 0};
  std::vector<Enemy> enemies;
  std::vector<WallTrap> traps;
  ThingMap things;
  std::vector<Wizard> elites;
  int64_t floor_seen = 0;
  // The level's floor hash, kept from the state hash's first need of it while the level is stashed: play changes
  // only the level the hero is on.
  mutable std::optional<uint32_t> floor_hash;
};

}  // namespace game
