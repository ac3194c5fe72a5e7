/*
 * Names the differing value on standard error, then aborts without unwinding the stack.
 */
#include "base/cache_check.hpp"

#include <fmt/format.h>

#include <cstdlib>

namespace game {

void kept_value_differs(std::string_view what) {
  fmt::print(stderr, "kept value differs from its recomputation: {}\n", what);
  std::abort();
}

}  // namespace game
