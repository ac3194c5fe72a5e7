#pragma once

#include <cstdint>

#include "base/value.hpp"

namespace game {

// The fixed hash of the board's looks: decor, wall variants, hole frames and crack pieces all read it, so the
// same floor looks the same on every build and every launch. Changing it changes every floor's look.
uint32_t array_hash(const Array& list);

// The hash of the list modulo n; 0 when n is 1 or less.
int64_t array_hash_mod(const Array& list, int64_t n);

}  // namespace game
