#pragma once

#include "base/value.hpp"

namespace game {

// One thing an action caused, as the board, the narration, the game log and the tools read it: a dictionary
// whose first key is "kind", followed by that kind's keys in a fixed order. The builders in rules/events
// make every kind; the order is visible in game-log JSON, so nothing else puts keys into an event.
using GameEvent = Dict;

}  // namespace game
