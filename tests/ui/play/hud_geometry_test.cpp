/*
 * Checks fixed HUD geometry without a scene tree or a run: where the buttons sit when lifted over
 * the boss strip, and the exact edges of the pause button's touch area.
 */
#include <gtest/gtest.h>

#include "ui/play/hud.hpp"
#include "ui/play/null_hud.hpp"

namespace game {
namespace {

TEST(HudGeometry, TheBossLiftPutsTheButtonMarginOnTheStripsTop) {
  EXPECT_EQ(Hud::boss_button_lift(), -16.0f);
  NullHud hud;
  hud.set_button_lift(Hud::boss_button_lift());
  const RectF skill = hud.skill_rect();
  EXPECT_EQ(skill, (RectF{6.0f, 266.0f, 32.0f, 32.0f}));
  // 266 + 32 + the margin of 4 gives 302, the strip's top.
  EXPECT_EQ(skill.y + skill.h + Hud::BUTTON_HIT_GROW, Hud::BOARD_BOTTOM - Hud::BOSS_STRIP_H);
  EXPECT_EQ(hud.switch_rect(), (RectF{130.0f, 254.0f, 16.0f, 16.0f}));
  EXPECT_EQ(hud.buttons_top(), 250.0f);
}

TEST(HudGeometry, ThePauseButtonHitsWithinItsMargin) {
  EXPECT_TRUE(Hud::pause_hit({151.0f, 4.0f}));
  EXPECT_TRUE(Hud::pause_hit({172.9f, 25.9f}));
  // The right edge is exclusive.
  EXPECT_FALSE(Hud::pause_hit({173.0f, 10.0f}));
  EXPECT_FALSE(Hud::pause_hit({150.9f, 10.0f}));
}

}  // namespace
}  // namespace game
