#pragma once

#include "platform/vec2.hpp"

namespace game {

// A 2D affine map: p -> (a * x + c * y + tx, b * x + d * y + ty).
struct Transform {
  float a = 1.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 1.0f;
  float tx = 0.0f;
  float ty = 0.0f;

  static constexpr Transform translation(float x, float y) { return {1.0f, 0.0f, 0.0f, 1.0f, x, y}; }
  static constexpr Transform scaling(float sx, float sy) { return {sx, 0.0f, 0.0f, sy, 0.0f, 0.0f}; }
  // Turns by whole quarter turns, clockwise on a y-down canvas; exact, unlike a rotation by an angle.
  static constexpr Transform quarter_turns(int turns) {
    switch (((turns % 4) + 4) % 4) {
      case 1:
        return {0.0f, 1.0f, -1.0f, 0.0f, 0.0f, 0.0f};
      case 2:
        return {-1.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f};
      case 3:
        return {0.0f, -1.0f, 1.0f, 0.0f, 0.0f, 0.0f};
      default:
        return {};
    }
  }

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  // The map that applies `inner` first and then `outer`.
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            outer.a * inner.tx + outer.c * inner.ty + outer.tx,
            outer.b * inner.tx + outer.d * inner.ty + outer.ty};
  }

  friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

}  // namespace game
