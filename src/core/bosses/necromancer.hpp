#pragma once

#include <cstdint>
#include <string_view>

namespace game {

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
};

}  // namespace game
