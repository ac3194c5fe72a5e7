#pragma once

#include <string_view>

namespace game {

// Sets the system clipboard through SDL; needs SDL's video to be open.
void sdl_clipboard_write(std::string_view text);

}  // namespace game
