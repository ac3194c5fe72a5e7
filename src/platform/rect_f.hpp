#pragma once

#include <algorithm>

namespace game {

// A rectangle on a canvas in pixels: its top-left corner and its size.
struct RectF {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  friend constexpr bool operator==(const RectF&, const RectF&) = default;
};

// The smallest rectangle that covers both.
constexpr RectF united(RectF a, RectF b) {
  const float left = std::min(a.x, b.x);
  const float top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

}  // namespace game
