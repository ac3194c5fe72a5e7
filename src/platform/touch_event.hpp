#pragma once

#include <cstdint>

#include "platform/input_event.hpp"
#include "platform/vec2.hpp"

namespace game {

// A finger put on the screen or lifted from it, at a point of the logical view (it may lie outside the
// view, on the bars around it). Each finger keeps its index while it is down; the mouse's left button is
// finger 0.
struct TouchEvent : InputEvent {
  TouchEvent(int32_t finger, Vec2 position, bool pressed) : finger(finger), position(position), pressed(pressed) {}

  int32_t finger;
  Vec2 position;
  bool pressed;
};

}  // namespace game
