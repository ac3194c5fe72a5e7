#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/value.hpp"

namespace game {

// Checked readers for values that come from outside (parsed JSON, stored records). None for a value of
// the wrong kind; never an exception, a crash or undefined behaviour.

// An Int, or a finite whole Real (JSON readers hand back 5.0 for 5), saturated to the target range.
std::optional<int64_t> read_int(const Value& value);
std::optional<int32_t> read_int32(const Value& value);
// A whole number written in decimal with an optional minus sign and nothing else around it ("12", "-3"); none
// for any other text and for one beyond the int64 range.
std::optional<int64_t> read_int_text(std::string_view text);
// A finite Real, or an Int as a real. NaN and the infinities are refused.
std::optional<double> read_real(const Value& value);
std::optional<std::string> read_text(const Value& value);
std::optional<bool> read_bool(const Value& value);
// A grid point, or an array of exactly two integers [x, y] as files hold it.
std::optional<Point> read_point(const Value& value);
const Array* read_array(const Value& value);
const Dict* read_dict(const Value& value);

}  // namespace game
