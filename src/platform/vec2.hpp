#pragma once

namespace game {

// A position on a canvas in pixels, x to the right and y downward.
struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr bool operator==(const Vec2&, const Vec2&) = default;
};

}  // namespace game
