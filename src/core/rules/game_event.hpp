#pragma once

#include <string_view>

#include "base/value.hpp"

namespace game {

// One thing an action caused, as the board, the narration, the game log and the tools read it: a dictionary
// whose first key is "kind", followed by that kind's keys in a fixed order. The builders in rules/events
// make every kind; the order is visible in game-log JSON, so nothing else puts keys into an event.
using GameEvent = Dict;

// An event's "kind"; empty for anything else.
inline std::string_view event_kind(const Value& event) {
  const Dict* record = event.if_dict();
  return record ? record->get_text_view("kind") : std::string_view();
}

}  // namespace game
