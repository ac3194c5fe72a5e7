#pragma once

#include <cstdint>

namespace game {

// The state of one run. So far only the spacing of elite floors, which the floor generator reads.
class Run {
 public:
  static constexpr int32_t ELITE_EVERY = 4;
};

}  // namespace game
