#pragma once

#include <string>
#include <string_view>

namespace game {

// The run's record of accepted actions, one letter each, oldest first. A replay is a seed, the start settings
// and these letters, so the alphabet is a stored format.
using InputLetters = std::string;

// The letter at index d is the action in direction d, or for slot d.
inline constexpr std::string_view MOVE_LETTERS = "NESW";
inline constexpr std::string_view THROW_LETTERS = "nesw";
inline constexpr std::string_view SWAP_LETTERS = "XYZ";
inline constexpr std::string_view ATTACK_LETTER = "A";
inline constexpr std::string_view SKILL_LETTER = "K";
inline constexpr std::string_view ITEM_LETTER = "U";
inline constexpr std::string_view CYCLE_LETTER = "C";
inline constexpr std::string_view EDIT_LETTER = "D";
// A timing challenge's grade is written as its decimal digit.

}  // namespace game
