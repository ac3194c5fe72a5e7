#pragma once

#include <cstdint>

namespace game {

// The elite caster.
class Wizard {
 public:
  // The arena wizard's full life, in half-hearts.
  static constexpr int64_t HP = 4;
  // The side of the square room it holds on generated floors.
  static constexpr int32_t SIZE = 5;
};

}  // namespace game
