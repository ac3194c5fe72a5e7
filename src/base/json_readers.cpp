/*
 * Turns a loosely typed Value into one C++ type, testing its kind before taking its content, and
 * answers a mismatch with an empty optional or a null pointer. The integer readers form a chain:
 * read_point takes its coordinates through read_int32, which narrows what read_int accepts.
 */
#include "base/json_readers.hpp"

#include "base/number_forms.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game {

std::optional<int64_t> read_int(const Value& value) {
  if (value.is_int()) return value.as_int();
  if (!value.is_real()) return std::nullopt;
  double d = value.as_real();
  // Infinity equals its own floor, so it needs the finite test; 5.5 fails because its floor is 5.
  if (!std::isfinite(d) || std::floor(d) != d) return std::nullopt;
  return nearest_int(d);
}

std::optional<int32_t> read_int32(const Value& value) {
  std::optional<int64_t> i = read_int(value);
  if (!i) return std::nullopt;
  // Clamped before the cast, 3000000000 becomes 2147483647 instead of wrapping to a negative
  // number.
  return static_cast<int32_t>(std::clamp<int64_t>(*i, INT32_MIN, INT32_MAX));
}

std::optional<int64_t> read_int_text(std::string_view text) {
  int64_t number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars stops at the first character it cannot use: "12a" yields 12 with stop short of end,
  // and is refused.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

std::optional<double> read_real(const Value& value) {
  if (value.is_int()) return static_cast<double>(value.as_int());
  if (!value.is_real() || !std::isfinite(value.as_real())) return std::nullopt;
  return value.as_real();
}

std::optional<std::string> read_text(const Value& value) {
  if (const std::string* text = value.if_text()) return *text;
  return std::nullopt;
}

std::optional<bool> read_bool(const Value& value) {
  if (!value.is_bool()) return std::nullopt;
  return value.as_bool();
}

std::optional<Point> read_point(const Value& value) {
  if (value.is_point()) return value.as_point();
  const Array* items = value.if_array();
  if (!items || items->size() != 2) return std::nullopt;
  // Whole reals pass here, so [1.0, 2.0] is a point and [1, 2.5] is none.
  std::optional<int32_t> x = read_int32((*items)[0]);
  std::optional<int32_t> y = read_int32((*items)[1]);
  if (!x || !y) return std::nullopt;
  return Point{*x, *y};
}

const Array* read_array(const Value& value) { return value.if_array(); }

const Dict* read_dict(const Value& value) { return value.if_dict(); }

}  // namespace game
