#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// The nearest integer, halves away from zero, saturated to the int64 range. None for NaN.
std::optional<int64_t> nearest_int(double x);

// The nearest multiple of 1/per (per = 100 for hundredths), halves upward. Dividing by the integer keeps
// 0.35 at 0.35 where multiplying by 0.01 would not.
double snap_to(double x, int64_t per);

// A real with exactly `decimals` digits after the point, rounded as printf rounds (0.0625 gives 0.062).
std::string with_decimals(double x, int decimals);

// The approximate equality of reals: |a - b| <= 1e-5 * max(1, |a|, |b|).
bool approx_equal(double a, double b);

}  // namespace game
