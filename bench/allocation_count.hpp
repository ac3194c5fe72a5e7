#pragma once

#include <cstdint>

namespace game::bench {

// Every operator new of the program so far: the benchmark programs replace it with one that counts.
int64_t allocations();

}  // namespace game::bench
