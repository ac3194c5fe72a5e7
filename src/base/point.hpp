#pragma once

#include <cstdint>
#include <limits>

namespace game {

// A coordinate summed in 64 bits, held to the int32 range: the end it stops at lies off every grid.
constexpr int32_t held_coordinate(int64_t v) {
  constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
  constexpr int64_t highest = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v < lowest ? lowest : (v > highest ? highest : v));
}

// A grid cell: x grows to the right, y grows downward.
struct Point {
  int32_t x = 0;
  int32_t y = 0;

  friend constexpr bool operator==(const Point&, const Point&) = default;
  // A cell moved by a step; a step past an int32 extreme stays on the extreme, off the grid.
  friend constexpr Point operator+(Point a, Point b) {
    return {held_coordinate(int64_t{a.x} + b.x), held_coordinate(int64_t{a.y} + b.y)};
  }
};

// Steps between two cells along the grid, diagonals not allowed; wide enough for any two int32 cells.
constexpr int64_t manhattan(Point a, Point b) {
  const int64_t dx = int64_t{a.x} - b.x;
  const int64_t dy = int64_t{a.y} - b.y;
  return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
}

}  // namespace game
