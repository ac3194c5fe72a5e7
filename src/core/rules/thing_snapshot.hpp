#pragma once

#include "base/value.hpp"

namespace game {

// What sight remembers of a cell: the thing's "kind" name, then "sprung" for a trap, then "value" where the
// kind's number matters. An empty dictionary when nothing lay there.
using ThingSnapshot = Dict;

}  // namespace game
