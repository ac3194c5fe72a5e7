#pragma once

#include <string_view>

namespace game {

// The checking build (the dev preset) recomputes every kept value at each use and stops at the first that differs:
// then the random play and replay tests exercise each cache.
#ifdef GAME_CHECK_CACHES
inline constexpr bool CHECK_CACHES = true;
#else
inline constexpr bool CHECK_CACHES = false;
#endif

// Stops the program with what was kept wrongly.
[[noreturn]] void kept_value_differs(std::string_view what);

}  // namespace game
