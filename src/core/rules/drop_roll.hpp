#pragma once

#include <cstdint>
#include <string_view>

#include "base/value.hpp"

namespace game {

// One drawn drop. Its callers apply it: coins, health and armour at once, a potion or an elixir into the bag
// or onto the floor, a goblin out of the crate.
struct DropRoll {
  std::string_view what;  // "coin", "health", "armor", "potion", "elixir" or "goblin"
  int64_t amount = 0;

  Dict to_dict() const { return Dict{{"what", what}, {"amount", amount}}; }

  friend bool operator==(const DropRoll&, const DropRoll&) = default;
};

}  // namespace game
