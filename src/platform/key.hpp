#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The keys the game tells apart, whichever keyboard they come from. A key event carries two of them: the
// logical key (what the keyboard's layout prints on it) and the physical key (its place, named as on a
// US layout). Other keys are None.
// clang-format off
enum class Key : int32_t {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Up, Right, Down, Left,
  Enter, Escape, Space,
};
// clang-format on

// "A", "7", "Up", "Enter", ... and "None".
std::string_view key_name(Key key);
// The letter key of 'a' to 'z' or 'A' to 'Z', the digit key of '0' to '9'; None for anything else.
Key letter_or_digit_key(char c);

}  // namespace game
