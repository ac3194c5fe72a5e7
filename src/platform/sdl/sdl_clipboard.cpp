/*
 * Copies the view into a std::string because SDL needs null-terminated text.
 */
#include "platform/sdl/sdl_clipboard.hpp"

#include <SDL.h>

#include <string>

namespace game {

void sdl_clipboard_write(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

}  // namespace game
