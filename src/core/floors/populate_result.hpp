#pragma once

#include <cstdint>
#include <vector>

#include "core/bosses/wizard.hpp"
#include "core/rules/enemy.hpp"
#include "core/rules/thing_map.hpp"
#include "core/rules/wall_trap.hpp"

namespace game {

// What Populate::fill put on a floor.
struct PopulateResult {
  // Every thing placed, at most one per cell.
  ThingMap things;
  // In creation order, wizard bodies included.
  std::vector<Enemy> enemies;
  // One per large room that got one, in room order.
  std::vector<WallTrap> traps;
  // Crate rolls that became coins because the crate cap was reached.
  int64_t crates_capped = 0;
  // The cell index of the guaranteed crate, -1 when none was added.
  int32_t crate_added = -1;
  // Crates put on arrow-room lanes, by cell index.
  std::vector<int32_t> lane_crates;
  // One per wizard room, in room order, each with its body detached.
  std::vector<Wizard> elites;
};

}  // namespace game
