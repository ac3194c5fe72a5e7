#pragma once

#include "platform/input_event.hpp"
#include "platform/key.hpp"

namespace game {

// A key pressed, repeated while held (echo) or released, with its logical and physical key.
struct KeyEvent : InputEvent {
  KeyEvent(Key key, Key physical, bool pressed, bool echo)
      : key(key), physical(physical), pressed(pressed), echo(echo) {}

  Key key;
  Key physical;
  bool pressed;
  bool echo;

  bool presses(std::string_view action) const override;
  bool releases(std::string_view action) const override;
};

}  // namespace game
