#include "platform/recording_canvas.hpp"

namespace game {

void RecordingCanvas::draw_texture(const Texture& texture, RectF source, RectF destination, Color tint) {
  calls_.push_back({Call::Kind::Texture, texture, source, destination, tint, transform(), {}});
}

void RecordingCanvas::fill_rect(RectF rect, Color color) {
  calls_.push_back({Call::Kind::Fill, {}, {}, rect, color, transform(), {}});
}

void RecordingCanvas::push_target(const Texture& target) {
  calls_.push_back({Call::Kind::PushTarget, target, {}, {}, {}, transform(), {}});
}

void RecordingCanvas::pop_target() { calls_.push_back({Call::Kind::PopTarget, {}, {}, {}, {}, transform(), {}}); }

void RecordingCanvas::clear(Color color) { calls_.push_back({Call::Kind::Clear, {}, {}, {}, color, transform(), {}}); }

void RecordingCanvas::push_clip(RectF rect) { calls_.push_back({Call::Kind::PushClip, {}, {}, rect, {}, transform(), {}}); }

void RecordingCanvas::pop_clip() { calls_.push_back({Call::Kind::PopClip, {}, {}, {}, {}, transform(), {}}); }

void RecordingCanvas::push_material(const Material& material) {
  calls_.push_back({Call::Kind::PushMaterial, {}, {}, {}, {}, transform(), material});
}

void RecordingCanvas::pop_material() { calls_.push_back({Call::Kind::PopMaterial, {}, {}, {}, {}, transform(), {}}); }

}  // namespace game
