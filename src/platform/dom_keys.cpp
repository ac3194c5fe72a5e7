/*
 * Maps the browser's names for a key to the game's keys, once by the character typed and once by
 * the place on the keyboard. Letters and digits go through letter_or_digit_key, the rest through
 * one shared table.
 */
#include "platform/dom_keys.hpp"

#include <array>

namespace game {

namespace {

struct NamedKey {
  Key key;
  std::string_view dom_key;
  std::string_view dom_code;
};

// The space bar is the one entry whose two names differ: " " as a key, "Space" as a code.
constexpr std::array<NamedKey, 7> NAMED_KEYS = {{
    {Key::Up, "ArrowUp", "ArrowUp"},
    {Key::Right, "ArrowRight", "ArrowRight"},
    {Key::Down, "ArrowDown", "ArrowDown"},
    {Key::Left, "ArrowLeft", "ArrowLeft"},
    {Key::Enter, "Enter", "Enter"},
    {Key::Escape, "Escape", "Escape"},
    {Key::Space, " ", "Space"},
}};

// "KeyA" and "Digit7" name a letter or a digit by their last character.
Key key_of_code_prefix(std::string_view code, std::string_view prefix, bool digit) {
  // Exactly one character must follow the prefix, so "KeyA" goes on and "Key" or "KeyAB" does not.
  if (code.size() != prefix.size() + 1 || !code.starts_with(prefix)) return Key::None;
  const char c = code.back();
  if (digit ? (c < '0' || c > '9') : (c < 'A' || c > 'Z')) return Key::None;
  return letter_or_digit_key(c);
}

}  // namespace

Key key_from_dom_key(std::string_view key) {
  // Space is one character too, but has to reach the table below.
  if (key.size() == 1 && key != " ") return letter_or_digit_key(key.front());
  for (const NamedKey& named : NAMED_KEYS) {
    if (named.dom_key == key) return named.key;
  }
  return Key::None;
}

Key key_from_dom_code(std::string_view code) {
  if (const Key letter = key_of_code_prefix(code, "Key", false); letter != Key::None) return letter;
  if (const Key digit = key_of_code_prefix(code, "Digit", true); digit != Key::None) return digit;
  for (const NamedKey& named : NAMED_KEYS) {
    if (named.dom_code == code) return named.key;
  }
  return Key::None;
}

}  // namespace game
