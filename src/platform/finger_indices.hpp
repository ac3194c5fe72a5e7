#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/platform_event.hpp"
#include "platform/vec2.hpp"

namespace game {

enum class FingerChange { Down, Move, Up };

// Numbers the fingers on a touch screen as the game sees them: a finger put down takes the lowest index
// no other finger holds and keeps it until it is lifted. Ids are whatever the window system uses.
class FingerIndices {
 public:
  // The finger's index; a finger already down keeps its own.
  int32_t press(int64_t id);
  std::optional<int32_t> find(int64_t id) const;
  // The index the finger held, now free again; none for a finger that was not down.
  std::optional<int32_t> release(int64_t id);
  // What a finger's change at a view point gives: a touch with the finger's index when it goes down or
  // up, a drag while it is down; none for a finger that was never down.
  std::optional<PlatformEvent> event(FingerChange change, int64_t id, Vec2 at);

 private:
  std::vector<std::optional<int64_t>> held_;  // by index
};

}  // namespace game
