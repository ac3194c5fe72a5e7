#pragma once

#include <cstdint>

namespace game {

// The base of the three bosses.
class Boss {
 public:
  // A boss's full life, in half-hearts.
  static constexpr int64_t HP = 8;
  // No single hit takes more than this from a boss.
  static constexpr int64_t HIT_CAP = 1;
};

}  // namespace game
