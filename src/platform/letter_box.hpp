#pragma once

#include <cstdint>

#include "base/rect.hpp"
#include "platform/vec2.hpp"

namespace game {

// Where the game's logical view lands on a screen: scaled by the largest whole factor that fits (at
// least 1), centred, with bars around it.
struct LetterBox {
  static constexpr int32_t VIEW_W = 180;
  static constexpr int32_t VIEW_H = 320;

  int32_t scale = 1;
  Rect area;  // in screen pixels, y downward

  static LetterBox fit(int32_t screen_w, int32_t screen_h);

  // The point of the logical view shown at a screen pixel; points on the bars lie outside the view.
  Vec2 to_view(Vec2 screen) const;
};

}  // namespace game
