#pragma once

#include <cstdint>

namespace game {

// A grid cell: x grows to the right, y grows downward.
struct Point {
  int32_t x = 0;
  int32_t y = 0;

  friend constexpr bool operator==(const Point&, const Point&) = default;
  // A cell moved by a step.
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
};

}  // namespace game
