#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/key.hpp"

namespace game {

// The named input actions and the keys bound to them: one table for every screen and both builds. Keys
// are matched by their place on the keyboard (the physical key), so that WASD stays under the left hand
// on any layout.
class KeyMap {
 public:
  struct Binding {
    std::string_view action;
    Key key;
  };

  static std::span<const Binding> bindings();
  static bool binds(std::string_view action, Key physical);
  // The actions bound to the key, in table order.
  static std::vector<std::string_view> actions_of(Key physical);
};

}  // namespace game
