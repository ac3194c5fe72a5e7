#pragma once

#include <cstdint>
#include <map>

#include "core/rules/thing.hpp"

namespace game {

// The things of one level, each filed under the index of its own cell: at most one per cell, and walking the
// map goes in index order, as the floor hash and every scan over things expect.
using ThingMap = std::map<int32_t, Thing>;

}  // namespace game
