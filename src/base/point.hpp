#pragma once

#include <cstdint>

namespace game {

// A grid cell: x grows to the right, y grows downward.
struct Point {
  int32_t x = 0;
  int32_t y = 0;

  friend constexpr bool operator==(const Point&, const Point&) = default;
};

}  // namespace game
