#pragma once

#include "platform/rect_f.hpp"
#include "platform/vec2.hpp"

namespace game {

// The heads-up display's fixed geometry, in pixels of the 180 x 320 view. The board view and the play scene fit
// themselves around it; the drawn HUD reads the same numbers.
class Hud {
 public:
  static constexpr float VIEW_W = 180.0f;
  // The top bar ends and the board begins here; the board runs down to the bottom edge.
  static constexpr float BOARD_TOP = 32.0f;
  static constexpr float BOARD_BOTTOM = 320.0f;
  // The top of the button row before any lift.
  static constexpr float BUTTON_ROW_TOP = 266.0f;

  static constexpr RectF SKILL_RECT = {6.0f, 282.0f, 32.0f, 32.0f};
  static constexpr RectF USE_RECT = {142.0f, 282.0f, 32.0f, 32.0f};
  static constexpr RectF SWITCH_RECT = {130.0f, 270.0f, 16.0f, 16.0f};
  static constexpr RectF PAUSE = {153.0f, 6.0f, 18.0f, 18.0f};
  // Hit margins: the three round buttons, and the pause button (the score card's buttons too).
  static constexpr float BUTTON_HIT_GROW = 4.0f;
  static constexpr float HIT_GROW = 2.0f;
  static constexpr float BOSS_STRIP_H = 18.0f;

  // The lift that puts the buttons and their hit margin just above the boss strip: -16.
  static constexpr float boss_button_lift() {
    return (BOARD_BOTTOM - BOSS_STRIP_H) - BUTTON_HIT_GROW - (SKILL_RECT.y + SKILL_RECT.h);
  }
  static constexpr float buttons_top(float lift) { return BUTTON_ROW_TOP + lift; }
  static constexpr RectF lifted(RectF rect, float lift) { return {rect.x, rect.y + lift, rect.w, rect.h}; }
  static constexpr RectF grown(RectF rect, float g) { return {rect.x - g, rect.y - g, rect.w + 2 * g, rect.h + 2 * g}; }
  // Left and top edges inside, right and bottom edges outside.
  static constexpr bool contains(RectF rect, Vec2 point) {
    return point.x >= rect.x && point.x < rect.x + rect.w && point.y >= rect.y && point.y < rect.y + rect.h;
  }
  static constexpr bool pause_hit(Vec2 point) { return contains(grown(PAUSE, HIT_GROW), point); }
};

}  // namespace game
