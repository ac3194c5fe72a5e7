#pragma once

#include <cstdint>

namespace game {

// The boss of the shrinking hall.
class Warden {
 public:
  // Sight steps that cover the whole hall.
  static constexpr int32_t SIGHT_ALL = 81;
};

}  // namespace game
