#pragma once

#include <cstdint>
#include <string>

#include "base/point.hpp"
#include "base/value.hpp"

namespace game {

// The stack underfoot that a swap can take into the bag.
struct FloorItem {
  // "potion", "elixir" or "key".
  std::string item;
  int64_t uses = 0;
  Point at;

  Dict to_dict() const { return {{"item", item}, {"uses", uses}, {"at", at}}; }

  friend bool operator==(const FloorItem&, const FloorItem&) = default;
};

}  // namespace game
