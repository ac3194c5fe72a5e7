#pragma once

#include <cstdint>

namespace game {

// A rectangle of cells: its top-left cell and its size.
struct Rect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace game
