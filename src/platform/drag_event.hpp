#pragma once

#include <cstdint>

#include "platform/input_event.hpp"
#include "platform/vec2.hpp"

namespace game {

// A finger that is down moved to a point of the logical view; the mouse moving with its left button held
// is finger 0.
struct DragEvent : InputEvent {
  DragEvent(int32_t finger, Vec2 position) : finger(finger), position(position) {}

  int32_t finger;
  Vec2 position;
};

}  // namespace game
