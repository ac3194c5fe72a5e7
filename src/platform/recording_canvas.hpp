#pragma once

#include <vector>

#include "platform/canvas.hpp"

namespace game {

// A canvas that draws nothing and keeps every call as it was made, for tests to read.
class RecordingCanvas : public Canvas {
 public:
  struct Call {
    enum class Kind { Texture, Fill, Polygon, Polyline, PushTarget, PopTarget, Clear, PushClip, PopClip, PushMaterial, PopMaterial };

    Kind kind = Kind::Texture;
    Texture texture;      // the drawn texture or the pushed target
    RectF source;         // texture draws
    RectF destination;    // texture draws, fills and clips, as given
    Color color;          // the tint, the fill colour or the clear colour
    Transform transform;  // the transform in force
    Material material;    // pushed materials
    std::vector<Vec2> points;  // polygons and polylines, as given
    float width = 0.0f;        // polylines
  };

  void draw_texture(const Texture& texture, RectF source, RectF destination, Color tint) override;
  void fill_rect(RectF rect, Color color) override;
  void fill_polygon(std::span<const Vec2> points, Color color) override;
  void polyline(std::span<const Vec2> points, Color color, float width = 1.0f) override;
  void push_target(const Texture& target) override;
  void pop_target() override;
  void clear(Color color) override;
  void push_clip(RectF rect) override;
  void pop_clip() override;
  void push_material(const Material& material) override;
  void pop_material() override;

  const std::vector<Call>& calls() const { return calls_; }
  void forget() { calls_.clear(); }

 private:
  Call& record(Call::Kind kind);

  std::vector<Call> calls_;
};

}  // namespace game
