#pragma once

#include <cstdint>

namespace game {

// The elite caster. So far only the side of its square room, which the floor generator reserves.
class Wizard {
 public:
  static constexpr int32_t SIZE = 5;
};

}  // namespace game
