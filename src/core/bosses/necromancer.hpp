#pragma once

#include <cstdint>

namespace game {

// The third boss, in his crypt.
class Necromancer {
 public:
  // The side of the crypt; also the area of a wizard he summons.
  static constexpr int32_t SIZE = 9;
  // Sight steps that cover the whole crypt.
  static constexpr int32_t SIGHT_ALL = SIZE * SIZE;
};

}  // namespace game
