/*
 * Each call appends one entry through record, which stamps its kind and the transform in force,
 * and the caller then fills in just the fields that kind uses. The other fields keep their
 * defaults, so a reader has to check the kind first. Pushes and pops are logged as they come,
 * without being matched up.
 */
#include "platform/recording_canvas.hpp"

namespace game {

// The reference points into calls_, so it holds only until the next record or forget; each caller
// finishes with it at once.
RecordingCanvas::Call& RecordingCanvas::record(Call::Kind kind) {
  Call& call = calls_.emplace_back();
  call.kind = kind;
  call.transform = transform();
  return call;
}

void RecordingCanvas::draw_texture(const Texture& texture, RectF source, RectF destination, Color tint) {
  Call& call = record(Call::Kind::Texture);
  call.texture = texture;
  call.source = source;
  call.destination = destination;
  call.color = tint;
}

void RecordingCanvas::fill_rect(RectF rect, Color color) {
  Call& call = record(Call::Kind::Fill);
  call.destination = rect;
  call.color = color;
}

void RecordingCanvas::fill_polygon(std::span<const Vec2> points, Color color) {
  Call& call = record(Call::Kind::Polygon);
  // The span only views the caller's points, so they are copied to outlive the call.
  call.points.assign(points.begin(), points.end());
  call.color = color;
}

void RecordingCanvas::polyline(std::span<const Vec2> points, Color color, float width) {
  Call& call = record(Call::Kind::Polyline);
  call.points.assign(points.begin(), points.end());
  call.color = color;
  call.width = width;
}

void RecordingCanvas::push_target(const Texture& target) { record(Call::Kind::PushTarget).texture = target; }

void RecordingCanvas::pop_target() { record(Call::Kind::PopTarget); }

void RecordingCanvas::clear(Color color) { record(Call::Kind::Clear).color = color; }

void RecordingCanvas::push_clip(RectF rect) { record(Call::Kind::PushClip).destination = rect; }

void RecordingCanvas::pop_clip() { record(Call::Kind::PopClip); }

void RecordingCanvas::push_material(const Material& material) { record(Call::Kind::PushMaterial).material = material; }

void RecordingCanvas::pop_material() { record(Call::Kind::PopMaterial); }

}  // namespace game
