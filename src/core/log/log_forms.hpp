#pragma once

#include <string>

#include "base/value.hpp"

// The number, time and mode words of the game log's texts.
namespace game::log_forms {

// Whole values with their sign always shown (+3, -2, +0); others to the nearest 0.001, "+" before 0 and above.
std::string signed_form(double value);
// "-" for a missing value (or one that is no number), else the value to the nearest 0.001 as a real.
std::string num(const Value& value);
// "-" for a missing value, else its text form.
std::string val(const Value& value);
// Minutes, two-digit seconds and three-digit milliseconds: 83456 gives 1:23.456.
std::string clock(double ms);

// The chain id of a header: "tutorial", else the older "adventure"; empty when neither is text.
std::string chain_id(const Dict& header);
// The header's mode, with the older names read as today's.
std::string mode_word(const Dict& header);

}  // namespace game::log_forms
