#pragma once

#include <cstdint>
#include <string>

#include "base/value.hpp"

namespace game {

// One slot of the hero's bag: an item name and its uses. An empty slot has the empty name and 0 uses.
struct BagSlot {
  std::string item;
  int64_t uses = 0;

  // The record events carry.
  Dict to_dict() const { return Dict{{"item", item}, {"uses", uses}}; }

  friend bool operator==(const BagSlot&, const BagSlot&) = default;
};

}  // namespace game
