#pragma once

#include "platform/input_event.hpp"
#include "platform/vec2.hpp"

namespace game {

// The left button arrives as finger 0 of the touch events instead; a wheel notch is a press of its own.
enum class MouseButton { Right, Middle, WheelUp, WheelDown };

// A mouse button pressed or released, or the wheel turned, with the pointer at a point of the logical
// view.
struct MouseButtonEvent : InputEvent {
  MouseButtonEvent(MouseButton button, Vec2 position, bool pressed)
      : button(button), position(position), pressed(pressed) {}

  MouseButton button;
  Vec2 position;
  bool pressed;
};

}  // namespace game
