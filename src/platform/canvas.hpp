#pragma once

#include <span>
#include <vector>

#include "platform/color.hpp"
#include "platform/material.hpp"
#include "platform/rect_f.hpp"
#include "platform/texture.hpp"
#include "platform/transform.hpp"

namespace game {

// A drawing surface: the screen's logical view or a render target. Every position goes through the
// current transform. Drawing is in call order; later draws cover earlier ones (alpha blended).
class Canvas {
 public:
  virtual ~Canvas() = default;

  // Draws the source rectangle of the texture (texels) into the destination, multiplied by the tint,
  // sampled nearest. A negative destination width or height mirrors the image inside the same
  // rectangle: (x, y, -w, h) covers what (x, y, w, h) covers, flipped left to right.
  virtual void draw_texture(const Texture& texture, RectF source, RectF destination, Color tint) = 0;
  // Fills the rectangle; nothing for a width or height of 0 or less.
  virtual void fill_rect(RectF rect, Color color) = 0;
  // Fills the polygon as a fan of triangles from its first point: any convex polygon, or one whose every
  // edge the first point sees. Nothing for fewer than three points.
  virtual void fill_polygon(std::span<const Vec2> points, Color color) = 0;
  // Draws the open line through the points, each segment a band of the width centred on it; nothing for
  // fewer than two points.
  virtual void polyline(std::span<const Vec2> points, Color color, float width = 1.0f) = 0;

  // Draws into the render target until the matching pop_target; targets nest.
  virtual void push_target(const Texture& target) = 0;
  virtual void pop_target() = 0;
  // Replaces every pixel of the present target (inside the clip).
  virtual void clear(Color color) = 0;
  // Draws into the present target only inside the rectangle, as the current transform places it, and inside
  // every clip pushed before it on that target, until the matching pop_clip.
  virtual void push_clip(RectF rect) = 0;
  virtual void pop_clip() = 0;
  // Draws through the material until the matching pop_material; the innermost material is the one in force.
  virtual void push_material(const Material& material) = 0;
  virtual void pop_material() = 0;

  // Transforms compose: a pushed transform applies inside the ones already pushed.
  void push_transform(const Transform& transform);
  void pop_transform();
  const Transform& transform() const { return transforms_.empty() ? IDENTITY : transforms_.back(); }

 private:
  static constexpr Transform IDENTITY{};
  std::vector<Transform> transforms_;
};

// The rectangle that a destination covers, with its mirroring taken out: a negative size moves the
// covered span back to start at the given corner.
struct CoveredRect {
  RectF rect;
  bool mirror_x = false;
  bool mirror_y = false;

  static CoveredRect of(RectF destination);
};

}  // namespace game
