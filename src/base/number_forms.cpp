/*
 * Rounds, snaps, prints and compares doubles in functions that share no state.
 */
#include "base/number_forms.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

std::optional<int64_t> nearest_int(double x) {
  if (std::isnan(x)) return std::nullopt;
  constexpr double TWO_TO_63 = 9223372036854775808.0;
  double r = std::round(x);
  // 2^63 is exact as a double but one past the largest int64, so it must saturate here: casting it
  // would be undefined.
  if (r >= TWO_TO_63) return std::numeric_limits<int64_t>::max();
  if (r < -TWO_TO_63) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(r);
}

double snap_to(double x, int64_t per) {
  double n = static_cast<double>(per);
  // With per 100, 0.125 becomes floor(13.0) / 100 = 0.13, and -0.125 becomes -0.12.
  return std::floor(x * n + 0.5) / n;
}

std::string with_decimals(double x, int decimals) {
  if (std::isnan(x)) return "nan";
  return fmt::format("{:.{}f}", x, decimals);
}

bool approx_equal(double a, double b) { return std::fabs(a - b) <= 1e-5 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

}  // namespace game
