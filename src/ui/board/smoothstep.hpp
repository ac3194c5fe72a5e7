#pragma once

#include <concepts>

namespace game {

// Hermite ease from 0 to 1: flat at both ends, so glides, fades and noise start and stop without a jolt.
template <std::floating_point T>
constexpr T smoothstep(T k) {
  return k * k * (T{3} - T{2} * k);
}

}  // namespace game
