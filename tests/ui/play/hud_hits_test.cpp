// What a finger touches on the HUD at the 180 x 320 view: the three buttons with their margins, the picker's
// bubbles and the floor bubble.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "hud_fixture.hpp"

namespace game {
namespace {

// A touch point and the name of the button that must answer; an empty name means no button does.
struct Hit {
  Vec2 at;
  std::string button;
};

using HudHitsTest = testkit::HudFixture;

std::string where(Vec2 at) { return fmt::format("({}, {})", at.x, at.y); }

// Checks every row and goes on after a failure, naming the point, so one wrong edge does not hide
// the others.
void expect_hits(const Hud& hud, const std::vector<Hit>& table) {
  for (const Hit& hit : table) EXPECT_EQ(hud.button_at(hit.at), hit.button) << where(hit.at);
}

TEST_F(HudHitsTest, EveryButtonAnswersWithinItsMarginAndThePlateWinsOverTheSwitch) {
  show_every_button();
  // Margins include their left and top edges and exclude the right and bottom ones: 2 hits the
  // skill and 42 does not. Where areas overlap, the round plate is asked first, then the switch,
  // then the use square. (147, 289) lies about 14 px from the plate's centre and is "use",
  // although the switch's margin covers it too. (145, 285) is about 18 px away and falls to the
  // switch.
  expect_hits(hud, {
                       // The skill, 6..38 x 282..314, grown by 4.
                       {{20.0f, 298.0f}, "skill"},
                       {{2.0f, 278.0f}, "skill"},
                       {{41.9f, 317.9f}, "skill"},
                       {{1.9f, 298.0f}, ""},
                       {{42.0f, 298.0f}, ""},
                       {{20.0f, 277.9f}, ""},
                       // The use plate, 16 px round its centre (158, 298), wins over the switch's margin.
                       {{150.0f, 292.0f}, "use"},
                       {{158.0f, 282.0f}, "use"},
                       {{147.0f, 289.0f}, "use"},
                       {{145.0f, 285.0f}, "switch"},
                       // The switch, 130..146 x 270..286, grown by 4, wins over the use square's corners.
                       {{126.0f, 266.0f}, "switch"},
                       {{139.0f, 279.0f}, "switch"},
                       {{125.9f, 270.0f}, ""},
                       {{138.0f, 265.9f}, ""},
                       // The use square, 142..174 x 282..314, grown by 4.
                       {{139.0f, 317.0f}, "use"},
                       {{177.9f, 317.9f}, "use"},
                       {{178.0f, 300.0f}, ""},
                       {{158.0f, 318.0f}, ""},
                       {{90.0f, 200.0f}, ""},
                   });
}

TEST_F(HudHitsTest, OnABossFloorTheLiftedMarginEndsAtTheStripsTop) {
  show_every_button();
  hud.set_button_lift(Hud::boss_button_lift());
  EXPECT_EQ(hud.skill_rect(), (RectF{6.0f, 266.0f, 32.0f, 32.0f}));
  // The skill now spans y 266 to 298, so its margin ends at 302, where the strip begins. That edge
  // is exclusive: 301.9 hits and 302 does not.
  expect_hits(hud, {
                       {{20.0f, 262.0f}, "skill"},
                       {{20.0f, 301.9f}, "skill"},
                       {{20.0f, 302.0f}, ""},
                       {{158.0f, 282.0f}, "use"},
                       {{158.0f, 301.9f}, "use"},
                       {{158.0f, 302.0f}, ""},
                       {{138.0f, 254.0f}, "switch"},
                   });
}

TEST_F(HudHitsTest, WhatHidesEachButton) {
  struct Case {
    const char* state;
    // A plain function pointer, so the lambdas in the table must not capture; they get the HUD and
    // the run as arguments.
    void (*set)(Hud&, game::Run&);
    bool skill, use, switch_;
  };
  // Each row changes one thing from the state with every button shown. Rows that call sync_all
  // turn the duel on again afterwards, in the same order as show_every_button, so the named state
  // stays the only cause. "Run over" changes only the run and needs no sync, which shows that the
  // HUD reads that flag live.
  const std::vector<Case> cases = {
      {"every button shown", [](Hud&, game::Run&) {}, true, true, true},
      {"paused", [](Hud& h, game::Run&) { h.set_paused(true); }, false, false, false},
      {"watching", [](Hud& h, game::Run&) { h.set_watch({{"i", 1}, {"n", 4}, {"paused", false}}); }, false, false, false},
      {"run over", [](Hud&, game::Run& r) { r.over = true; }, false, false, false},
      {"challenge up", [](Hud& h, game::Run&) { h.set_qte_up(true); }, false, true, true},
      {"picker open", [](Hud& h, game::Run&) { h.set_radial_open(true); }, false, true, false},
      {"duel over", [](Hud& h, game::Run&) { h.set_duel(false); }, false, true, true},
      {"hand empty", [](Hud& h, game::Run& r) { r.hero.slots[0] = {}; h.sync_all(); h.set_duel(true); }, true, false, true},
      {"spare empty", [](Hud& h, game::Run& r) { r.hero.slots[1] = {}; h.sync_all(); h.set_duel(true); }, true, true, false},
      {"skill locked", [](Hud& h, game::Run& r) { r.hero.infinite_skill = false; r.hero.skill_unlocked = false; h.sync_all(); h.set_duel(true); },
       false, true, true},
  };
  for (const Case& c : cases) {
    // The HUD is shared by all rows, so flags left by the previous row are cleared before a new
    // run is shown and the buttons are set up again.
    hud.set_paused(false);
    hud.set_watch({});
    hud.set_qte_up(false);
    hud.set_radial_open(false);
    show(std::make_unique<game::Run>(5));
    show_every_button();
    c.set(hud, *run);
    EXPECT_EQ(hud.skill_visible(), c.skill) << c.state;
    EXPECT_EQ(hud.use_visible(), c.use) << c.state;
    EXPECT_EQ(hud.switch_visible(), c.switch_) << c.state;
    // The point is the middle of the skill button. Touch must agree with visibility, so a hidden
    // button does not answer.
    EXPECT_EQ(hud.button_at({20.0f, 298.0f}) == "skill", c.skill && !hud.radial_open()) << c.state;
  }
}

TEST_F(HudHitsTest, AnElixirInHandWhileTheSkillIsReadyShowsDimmedAndStillAnswers) {
  show_every_button();
  // Puts the elixir in the hand slot, the first of the list, in place of the potion.
  hold({{"elixir", 1}, {"potion", 1}});
  EXPECT_TRUE(hud.use_visible());
  EXPECT_FALSE(hud.use_lit());
  // Dimming affects only the look; the touch still arrives as "use".
  EXPECT_EQ(hud.button_at({158.0f, 298.0f}), "use");
}

TEST_F(HudHitsTest, TheArcWidensUntilItsBubblesClearEachOtherAndTheUseButton) {
  const Vec2 use_centre = Hud::centre(Hud::USE_RECT);
  EXPECT_TRUE(Hud::arc_rects(0, use_centre).empty());
  // The arc's centre is the middle of the use button, (158, 298). A single bubble sits 40 px to
  // its left, centred at (118, 298), and a second one 40 px above it, at (158, 258).
  EXPECT_EQ(Hud::arc_rects(1, use_centre), (std::vector<RectF>{{106.0f, 286.0f, 24.0f, 24.0f}}));
  EXPECT_EQ(Hud::arc_rects(2, use_centre),
            (std::vector<RectF>{{106.0f, 286.0f, 24.0f, 24.0f}, {146.0f, 246.0f, 24.0f, 24.0f}}));
  const RectF keepout = Hud::USE_RECT;
  // For three or more bubbles the exact places are left open and only the spacing is checked: each
  // bubble with its touch margin must clear the use button and every other bubble.
  for (int32_t n = 3; n <= 6; ++n) {
    const std::vector<RectF> bubbles = Hud::arc_rects(n, use_centre);
    ASSERT_EQ(bubbles.size(), static_cast<size_t>(n));
    for (size_t i = 0; i < bubbles.size(); ++i) {
      const RectF grown = Hud::grown(bubbles[i], Hud::BUBBLE_HIT_GROW);
      EXPECT_FALSE(Hud::overlaps(grown, keepout)) << n << " bubbles, bubble " << i;
      // Starting at i + 1 compares each pair once and never a bubble with itself.
      for (size_t j = i + 1; j < bubbles.size(); ++j) {
        EXPECT_FALSE(Hud::overlaps(grown, Hud::grown(bubbles[j], Hud::BUBBLE_HIT_GROW))) << n << ": " << i << ", " << j;
      }
    }
  }
}

TEST_F(HudHitsTest, ThePickerAnswersByBubbleAndOnlyFilledSlotsArePickableWithoutAFloorItem) {
  show_every_button();
  // The potion is in hand as slot 0, the elixir is slot 1 and slot 2 is empty. Only the two slots
  // outside the hand get bubbles.
  hold({{"potion", 1}, {"elixir", 2}, {}});
  hud.set_radial_open(true);
  EXPECT_EQ(hud.bubble_rects(), (std::vector<RectF>{{106.0f, 286.0f, 24.0f, 24.0f}, {146.0f, 246.0f, 24.0f, 24.0f}}));
  // The margin round a bubble is 2 px, so the first one answers from x 104. The empty slot 2 still
  // answers to touch but cannot be picked. The use button, the floor bubble's place and the skill
  // button are silent while the picker is open.
  expect_hits(hud, {
                       {{118.0f, 298.0f}, "slot_1"},
                       {{104.0f, 284.0f}, "slot_1"},
                       {{103.9f, 298.0f}, ""},
                       {{158.0f, 258.0f}, "slot_2"},
                       {{158.0f, 298.0f}, ""},
                       {{78.0f, 298.0f}, ""},
                       {{20.0f, 298.0f}, ""},
                   });
  EXPECT_TRUE(hud.pickable("slot_1"));
  EXPECT_FALSE(hud.pickable("slot_2"));
  EXPECT_FALSE(hud.pickable("floor"));
  // Pickable depends on the picker being open as well as on the slot's content.
  hud.set_radial_open(false);
  EXPECT_FALSE(hud.pickable("slot_1"));
}

TEST_F(HudHitsTest, WithAFloorItemOfferedTheFloorBubbleAndEverySlotArePickable) {
  show_every_button();
  hold({{"potion", 1}, {"elixir", 2}, {}});
  offer_floor_potion();
  // The rows below rest on the swap being offered, so the test stops here if it is not.
  ASSERT_TRUE(hud.swap_mode());
  hud.set_radial_open(true);
  // With a swap on offer, two more places answer: the floor bubble centred at (78, 298) and the
  // hand, slot 0, where the use button sits.
  expect_hits(hud, {
                       {{78.0f, 298.0f}, "floor"},
                       {{64.0f, 284.0f}, "floor"},
                       {{63.9f, 298.0f}, ""},
                       {{158.0f, 298.0f}, "slot_0"},
                       {{158.0f, 258.0f}, "slot_2"},
                   });
  // The empty slot 2 is pickable now, since it can receive the floor item; slot 3 does not exist
  // in a bag of three.
  for (const char* name : {"floor", "slot_0", "slot_1", "slot_2"}) EXPECT_TRUE(hud.pickable(name)) << name;
  EXPECT_FALSE(hud.pickable("slot_3"));
}

TEST_F(HudHitsTest, ABadgeNearTheRightEdgeStaysOnTheView) {
  // The centre lies 4 px from the right edge and 6 px from the bottom, so the badge has to be
  // moved inward to stay on the 180 x 320 view. The two-digit count also checks that it is at
  // least as wide as it is high.
  const RectF badge = Hud::badge_rect({176.0f, 314.0f}, Hud::USE_FACE_R, 12);
  EXPECT_LE(badge.x + badge.w, Hud::VIEW_W);
  EXPECT_LE(badge.y + badge.h, Hud::VIEW_H);
  EXPECT_GE(badge.w, static_cast<float>(Hud::BADGE_H));
  EXPECT_EQ(badge.h, static_cast<float>(Hud::BADGE_H));
}

}  // namespace
}  // namespace game
