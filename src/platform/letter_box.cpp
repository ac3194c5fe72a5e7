#include "platform/letter_box.hpp"

#include <algorithm>

namespace game {

LetterBox LetterBox::fit(int32_t screen_w, int32_t screen_h) {
  const int32_t scale = std::max(1, std::min(screen_w / VIEW_W, screen_h / VIEW_H));
  const int32_t w = VIEW_W * scale;
  const int32_t h = VIEW_H * scale;
  // Halving the free space: a screen smaller than the view crops it evenly on both sides.
  return {scale, {(screen_w - w) / 2, (screen_h - h) / 2, w, h}};
}

Vec2 LetterBox::to_view(Vec2 screen) const {
  const float factor = static_cast<float>(scale);
  return {(screen.x - static_cast<float>(area.x)) / factor, (screen.y - static_cast<float>(area.y)) / factor};
}

}  // namespace game
