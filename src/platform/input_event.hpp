#pragma once

#include <string_view>

namespace game {

// One input event on its way through the scene tree (touch_event.hpp, drag_event.hpp,
// mouse_button_event.hpp and key_event.hpp hold the kinds). What every event has is whether a node has
// already taken it, and the queries of the named input actions of the key map.
struct InputEvent {
  virtual ~InputEvent() = default;

  // A node that consumes the event sets this; nodes below it then never see the event.
  bool handled = false;
  void mark_handled() { handled = true; }

  // A press (its echoes too) or a release of a key that the key map binds to the action.
  virtual bool presses(std::string_view /*action*/) const { return false; }
  virtual bool releases(std::string_view /*action*/) const { return false; }
};

}  // namespace game
