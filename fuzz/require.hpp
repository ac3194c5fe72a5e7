#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace game::fuzz {

// A broken property: said on stderr, then an abort, which libFuzzer reports as a crash and keeps the input of.
[[noreturn]] inline void fail(std::string_view broken) {
  std::fprintf(stderr, "Property broken: %.*s\n", static_cast<int>(broken.size()), broken.data());
  std::abort();
}

inline void require(bool holds, std::string_view broken) {
  if (!holds) fail(broken);
}

}  // namespace game::fuzz
