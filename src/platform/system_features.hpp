#pragma once

#include <string_view>

namespace game {

// What the program was built as: "web" in the browser build, "debug" in a build with assertions on, "demo" in
// a demo build (none is made yet).
bool has_feature(std::string_view name);
// No display to show a window on (and so no system clipboard either).
bool display_headless();

}  // namespace game
