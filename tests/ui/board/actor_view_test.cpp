/*
 * Checks how ActorView answers questions about a given time: where the actor stands in pixels,
 * which pose it shows, and whether it is visible, gliding or flashing. A test first sets up
 * glides, motions or windows with their own start times, then asks about chosen moments, with no
 * real clock involved. The time windows tested include their start and leave out their end. Cells
 * are 32 px wide, so cell {1, 1} lies at {32, 32}.
 */
#include <gtest/gtest.h>

#include "ui/board/actor_view.hpp"

namespace game {
namespace {

TEST(ActorView, AGlideWaitsForItsStartThenEasesInAndOut) {
  ActorView view(0, "fighter", {1, 1}, 0.0);
  // Starts at 0.3 and lasts 1.0, so it ends at 1.3. At 0.55 the eased share is 0.15625, or 5 px,
  // which gives 32 + 5 = 37.
  view.glide_to({2, 1}, 0.3, 1.0);
  EXPECT_FALSE(view.gliding(0.29));
  EXPECT_EQ(view.world_px(0.29), (Point{32, 32}));
  EXPECT_TRUE(view.gliding(0.3));
  // Smoothstep: a quarter of the time covers 15.625 % of the 32 px, half the time half the way.
  EXPECT_EQ(view.world_px(0.55), (Point{37, 32}));
  EXPECT_EQ(view.world_px(0.8), (Point{48, 32}));
  EXPECT_FALSE(view.gliding(1.3));
  EXPECT_EQ(view.world_px(1.3), (Point{64, 32}));
  // Snapping also cancels the glide, whatever time is asked about next.
  view.snap_to({0, 3});
  EXPECT_EQ(view.world_px(0.0), (Point{0, 96}));
  EXPECT_FALSE(view.gliding(0.0));
}

TEST(ActorView, OnlyTheLatestStartedMotionMovesTheActor) {
  ActorView view(0, "fighter", {0, 0}, 0.0);
  view.motion({8.0f, 0.0f}, 0.0, 1.0);
  // Runs from 0.25 to 0.75. At 0.5 its sine is at its peak, so the full -4 px shows and the first
  // motion adds nothing.
  view.motion({0.0f, -4.0f}, 0.25, 0.5);
  EXPECT_EQ(view.world_px(0.5), (Point{0, -4}));
  // Once the later one has ended, the earlier one counts again: sin(pi * 0.8) of 8 px.
  EXPECT_EQ(view.world_px(0.8), (Point{5, 0}));
  // The motion that ended at 0.75 has been dropped from the list.
  EXPECT_EQ(view.motions.size(), 1u);
  // Halves of a pixel go away from zero.
  view.motion({-2.5f, 0.0f}, 1.0, 2.0);
  EXPECT_EQ(view.world_px(2.0), (Point{-3, 0}));
}

TEST(ActorView, ANinthMotionPushesOutTheFirst) {
  ActorView view(0, "fighter", {0, 0}, 0.0);
  for (int i = 0; i < 9; ++i) view.motion({static_cast<float>(i), 0.0f}, 0.0, 10.0);
  // Stops here on a wrong size, since front() on an empty list is undefined.
  ASSERT_EQ(view.motions.size(), ActorView::MAX_MOTIONS);
  EXPECT_EQ(view.motions.front().vec.x, 1.0f);
}

// The start is moved back by 0.13 s times the id modulo 4: actor 4 gets 0, actor 3 gets 0.39, and
// actor 5 shares the phase of actor 1.
TEST(ActorView, IdleLoopsOfNeighboursAreOutOfStep) {
  const double phase[] = {ActorView(4, "goblin", {}, 1.0).anim_t0, ActorView(1, "goblin", {}, 1.0).anim_t0,
                          ActorView(2, "goblin", {}, 1.0).anim_t0, ActorView(3, "goblin", {}, 1.0).anim_t0};
  EXPECT_DOUBLE_EQ(1.0 - phase[0], 0.0);
  EXPECT_DOUBLE_EQ(1.0 - phase[1], 0.13);
  EXPECT_DOUBLE_EQ(1.0 - phase[2], 0.26);
  EXPECT_DOUBLE_EQ(1.0 - phase[3], 0.39);
  EXPECT_EQ(ActorView(5, "goblin", {}, 1.0).anim_t0, phase[1]);
}

TEST(ActorView, VisibleFromAppearanceUntilRemovalOutsideTheHiddenWindow) {
  ActorView view(0, "fighter", {0, 0}, 0.0);
  EXPECT_TRUE(view.visible_at(0.0));
  view.appear_t = 2.0;
  view.remove_t = 5.0;
  view.hide_between(3.0, 3.5);
  EXPECT_FALSE(view.visible_at(1.99));
  EXPECT_TRUE(view.visible_at(2.0));
  EXPECT_FALSE(view.visible_at(3.0));
  EXPECT_TRUE(view.visible_at(3.5));
  EXPECT_FALSE(view.visible_at(5.0));
}

TEST(ActorView, AOneShotPoseShowsForItsWindowAndALaterOneReplacesIt) {
  ActorView view(0, "fighter", {0, 0}, 0.0);
  view.play_once("attack", 1.0, 0.5);
  EXPECT_EQ(view.once_at(0.9), "");
  EXPECT_EQ(view.once_at(1.0), "attack");
  EXPECT_EQ(view.once_at(1.5), "");
  view.play_once("hurt", 1.2, 0.1);
  EXPECT_EQ(view.once_at(1.25), "hurt");
  // The attack would have lasted until 1.5, so an empty pose at 1.4 shows that it was replaced and
  // not merely covered.
  EXPECT_EQ(view.once_at(1.4), "");
  view.flash_until = 2.0;
  EXPECT_TRUE(view.flashing(1.99));
  EXPECT_FALSE(view.flashing(2.0));
}

}  // namespace
}  // namespace game
