/*
 * Translates SDL key codes and scan codes into Key, and Key back into key codes. Letters and
 * digits go by their offset in a range, which needs A to Z and Digit0 to Digit9 to stay unbroken
 * and ascending in Key; the rest are looked up in NAMED_KEYS.
 */
#include "platform/sdl/sdl_keys.hpp"

#include <array>

namespace game {

namespace {

struct NamedKey {
  Key key;
  SDL_Keycode keycode;
  SDL_Scancode scancode;
};

// All three lookups search this table, so a new named key needs one row here and a larger array
// size.
constexpr std::array<NamedKey, 7> NAMED_KEYS = {{
    {Key::Up, SDLK_UP, SDL_SCANCODE_UP},
    {Key::Right, SDLK_RIGHT, SDL_SCANCODE_RIGHT},
    {Key::Down, SDLK_DOWN, SDL_SCANCODE_DOWN},
    {Key::Left, SDLK_LEFT, SDL_SCANCODE_LEFT},
    {Key::Enter, SDLK_RETURN, SDL_SCANCODE_RETURN},
    {Key::Escape, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE},
    {Key::Space, SDLK_SPACE, SDL_SCANCODE_SPACE},
}};

Key shifted(Key first, int32_t by) { return static_cast<Key>(static_cast<int32_t>(first) + by); }

}  // namespace

Key key_from_sdl_keycode(SDL_Keycode code) {
  // Letter and digit key codes are their lower-case characters.
  if ((code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9)) {
    return letter_or_digit_key(static_cast<char>(code));
  }
  for (const NamedKey& named : NAMED_KEYS) {
    if (named.keycode == code) return named.key;
  }
  return Key::None;
}

Key key_from_sdl_scancode(SDL_Scancode code) {
  // SDL_SCANCODE_C lies 2 past SDL_SCANCODE_A, so it gives the key 2 past Key::A.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return shifted(Key::A, code - SDL_SCANCODE_A);
  // The digit row's scan codes run from 1 to 9, then 0.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return shifted(Key::Digit1, code - SDL_SCANCODE_1);
  if (code == SDL_SCANCODE_0) return Key::Digit0;
  for (const NamedKey& named : NAMED_KEYS) {
    if (named.scancode == code) return named.key;
  }
  return Key::None;
}

SDL_Keycode sdl_keycode_of(Key key) {
  if (key >= Key::A && key <= Key::Z) return SDLK_a + (static_cast<int32_t>(key) - static_cast<int32_t>(Key::A));
  // Key::Digit7 lies 7 past Key::Digit0, which gives SDLK_7.
  if (key >= Key::Digit0 && key <= Key::Digit9) {
    return SDLK_0 + (static_cast<int32_t>(key) - static_cast<int32_t>(Key::Digit0));
  }
  for (const NamedKey& named : NAMED_KEYS) {
    if (named.key == key) return named.keycode;
  }
  return SDLK_UNKNOWN;
}

}  // namespace game
