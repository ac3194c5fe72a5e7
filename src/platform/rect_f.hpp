#pragma once

namespace game {

// A rectangle on a canvas in pixels: its top-left corner and its size.
struct RectF {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  friend constexpr bool operator==(const RectF&, const RectF&) = default;
};

}  // namespace game
