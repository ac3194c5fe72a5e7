/*
 * Converts keys to names and characters to keys by arithmetic on the enumerators, so A to Z and
 * Digit0 to Digit9 must each stay consecutive in Key.
 */
#include "platform/key.hpp"

#include <array>
#include <utility>

namespace game {

namespace {

constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view DIGITS = "0123456789";

constexpr std::array<std::pair<Key, std::string_view>, 8> NAMED_KEYS = {{
    {Key::None, "None"},
    {Key::Up, "Up"},
    {Key::Right, "Right"},
    {Key::Down, "Down"},
    {Key::Left, "Left"},
    {Key::Enter, "Enter"},
    {Key::Escape, "Escape"},
    {Key::Space, "Space"},
}};

int32_t offset(Key key, Key first) { return static_cast<int32_t>(key) - static_cast<int32_t>(first); }

Key shifted(Key first, int32_t by) { return static_cast<Key>(static_cast<int32_t>(first) + by); }

}  // namespace

// The result points into static literals, so it outlives the call. A key 2 past Key::A gives
// LETTERS.substr(2, 1), "C".
std::string_view key_name(Key key) {
  if (key >= Key::A && key <= Key::Z) return LETTERS.substr(offset(key, Key::A), 1);
  if (key >= Key::Digit0 && key <= Key::Digit9) return DIGITS.substr(offset(key, Key::Digit0), 1);
  for (const auto& [named, name] : NAMED_KEYS) {
    if (named == key) return name;
  }
  // A key missing from the table reads the same as Key::None.
  return "None";
}

// Case is dropped: 'c' and 'C' both land 2 past Key::A.
Key letter_or_digit_key(char c) {
  if (c >= 'a' && c <= 'z') return shifted(Key::A, c - 'a');
  if (c >= 'A' && c <= 'Z') return shifted(Key::A, c - 'A');
  if (c >= '0' && c <= '9') return shifted(Key::Digit0, c - '0');
  return Key::None;
}

}  // namespace game
