#pragma once

#include <SDL.h>

#include "platform/key.hpp"

namespace game {

// The game's key of an SDL key code (logical) and of an SDL scan code (physical); None for others.
Key key_from_sdl_keycode(SDL_Keycode code);
Key key_from_sdl_scancode(SDL_Scancode code);
// The SDL key code of one of the game's keys; SDLK_UNKNOWN for None.
SDL_Keycode sdl_keycode_of(Key key);

}  // namespace game
