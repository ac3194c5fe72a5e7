#pragma once

#include <cstdint>
#include <vector>

#include "base/point.hpp"

namespace game {

// The buffers of the searches the enemies run every turn (a skelly's chase, an archer's way to a line), kept by
// the run so that once they have grown to the floor a turn allocates nothing for them. No such search runs
// inside another.
struct TurnScratch {
  std::vector<int32_t> distances;  // per cell index, -1 where not reached
  std::vector<Point> queue;

  // Every cell of a floor of that many cells unreached, the queue empty.
  void start(int32_t cells) {
    distances.assign(static_cast<size_t>(cells), -1);
    queue.clear();
  }
};

}  // namespace game
