#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

// Numbers the fingers on a touch screen as the game sees them: a finger put down takes the lowest index
// no other finger holds and keeps it until it is lifted. Ids are whatever the window system uses.
class FingerIndices {
 public:
  // The finger's index; a finger already down keeps its own.
  int32_t press(int64_t id);
  std::optional<int32_t> find(int64_t id) const;
  // The index the finger held, now free again; none for a finger that was not down.
  std::optional<int32_t> release(int64_t id);

 private:
  std::vector<std::optional<int64_t>> held_;  // by index
};

}  // namespace game
