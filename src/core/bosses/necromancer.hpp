#pragma once

#include <cstdint>

namespace game {

// The boss of the crypt.
class Necromancer {
 public:
  // Sight steps that cover the whole crypt.
  static constexpr int32_t SIGHT_ALL = 81;
};

}  // namespace game
