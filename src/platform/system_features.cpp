/*
 * Answers questions about the build from constants fixed by the preprocessor, and about the
 * display from the environment.
 */
#include "platform/system_features.hpp"

#include <cstdlib>

namespace game {

namespace {

#ifdef __EMSCRIPTEN__
constexpr bool WEB = true;
#else
constexpr bool WEB = false;
#endif
#ifdef NDEBUG
constexpr bool DEBUG = false;
#else
constexpr bool DEBUG = true;
#endif
// No demo build is made yet.
constexpr bool DEMO = false;

bool set(const char* variable) {
  const char* value = std::getenv(variable);
  // A variable that is set but empty counts as unset.
  return value != nullptr && value[0] != '\0';
}

}  // namespace

bool has_feature(std::string_view name) {
  if (name == "web") return WEB;
  if (name == "debug") return DEBUG;
  if (name == "demo") return DEMO;
  return false;
}

bool display_headless() {
  // The browser build answers before looking at variables that describe a desktop session.
  if (WEB) return false;
  return !set("DISPLAY") && !set("WAYLAND_DISPLAY");
}

}  // namespace game
