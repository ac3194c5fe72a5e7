#pragma once

#include <cstdint>
#include <string_view>

#include "core/floors/maze.hpp"

namespace game {

class Run;

// The third boss, in his crypt.
class Necromancer {
 public:
  // The name the narration calls him by.
  static constexpr std::string_view SHORT = "Zerie";
  // The side of the crypt; also the area of a wizard he summons.
  static constexpr int32_t SIZE = 9;
  // Sight steps that cover the whole crypt.
  static constexpr int32_t SIGHT_ALL = SIZE * SIZE;
  // A raised skelly chases a hero within this many steps, for at most CHASE_TURNS steps at a time.
  static constexpr int64_t CHASE_RANGE = 4;
  static constexpr int64_t CHASE_TURNS = 5;
  // Turns on his clock.
  static constexpr int64_t CLOCK = 10;
  // A slain summon's reward, as shares out of 100: health, armour, a potion, coins.
  static constexpr int64_t REWARD_HEART = 25;
  static constexpr int64_t REWARD_SHIELD = 25;
  static constexpr int64_t REWARD_POTION = 5;
  static constexpr int64_t REWARD_COINS = 45;
  // The most summon rewards a descent floor gives.
  static constexpr int64_t DESCENT_REWARDS = 6;

  // Every cell of every wall-trap lane of the run's level.
  static CellSet lane_cells(const Run& run);
};

}  // namespace game
