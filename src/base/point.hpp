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

// Steps between two cells along the grid, diagonals not allowed; wide enough for any two int32 cells.
constexpr int64_t manhattan(Point a, Point b) {
  const int64_t dx = int64_t{a.x} - b.x;
  const int64_t dy = int64_t{a.y} - b.y;
  return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
}

}  // namespace game
