#pragma once

namespace game {

// One input event on its way through the scene tree. The kinds of events (touches, keys, actions) come
// with the screens that read them; what every event has is whether a node has already taken it.
struct InputEvent {
  virtual ~InputEvent() = default;

  // A node that consumes the event sets this; nodes below it then never see the event.
  bool handled = false;
};

}  // namespace game
