#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/value.hpp"

namespace game {

// The deepest nesting of arrays and objects a JSON text may have; outside text can be far deeper.
inline constexpr int JSON_MAX_DEPTH = 64;

// Reads a JSON text into a Value: objects become dictionaries in their key order (a repeated key keeps
// its first place and its last value), integers become Int, other numbers Real (so does an integer
// beyond the int64 range). None for text that is not JSON (a real beyond the double range included) or
// nests deeper than JSON_MAX_DEPTH.
std::optional<Value> parse_json(std::string_view text);

// Writers in insertion order. Grid points and rectangles become arrays of their numbers, Int values
// integers and Real values reals; null stands for NaN and the infinities, which JSON cannot hold.
// Invalid UTF-8 is written as U+FFFD.
std::string write_json(const Value& value);
std::string write_json_indented(const Value& value);  // one tab per level
// Compact, with the keys of every dictionary sorted by character code.
std::string write_json_sorted(const Value& value);

}  // namespace game
