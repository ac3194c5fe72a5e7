#pragma once

#include <cstdint>

namespace game {

// The state of one run and its only door for actions.
class Run {
 public:
  // The period of elite and boss depths and of banking checkpoints.
  static constexpr int64_t ELITE_EVERY = 4;
};

}  // namespace game
