// The HUD's shown copies: held until the board view's timeline reaches their step, the heart pops, the HUD clock,
// and the texts of the top bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/error_log.hpp"
#include "board/drawn_art.hpp"
#include "core/replay/replay.hpp"
#include "hud_fixture.hpp"
#include "platform/recording_canvas.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {
namespace {

// Builds a life list in the form sync_life takes, one dictionary per heart. A fill of 2 is a full
// heart, 1 a half and 0 an empty one; the armoured flag applies to every heart in the list.
Array life(const std::vector<int32_t>& fills, bool armored = false) {
  Array hearts;
  for (const int32_t fill : fills) hearts.emplace_back(Dict{{"fill", fill}, {"armored", armored}});
  return hearts;
}

// Joins the HUD to a board view in the same tree, so that board events reach the HUD's copies at
// their time on the board's timeline.
class HudOnTheBoardTest : public testkit::HudFixture {
 protected:
  // The base fixture is built first, so the tree and the HUD already exist when the board is added
  // and linked to them.
  HudOnTheBoardTest() : board(tree.root().add<BoardRenderer>()) { board.hud = &hud; }
  // Replaces the base SetUp and does not call it, because the art must come from the timing
  // fixture. The enemies are removed before the board binds the run, and t0 is taken after one
  // second has passed, so later times count from a settled board.
  void SetUp() override {
    Art::use_data(PackagedData(GAME_FIXTURES "/board_timing"));
    run->enemies.clear();
    board.bind(*run, false);
    hud.bind(run.get());
    frame(1.0);
    t0 = board.now;
  }
  // Advances to t seconds after t0 in frames of at most 1/60 s, with the last one shortened to
  // land on t. The 1e-9 slack keeps rounding from adding another tiny frame. A time already passed
  // does nothing.
  void until(double t) {
    while (board.now < t0 + t - 1e-9) frame(std::min(1.0 / 60.0, t0 + t - board.now));
  }
  // A cell given as an offset from the hero; (0, -1) is the one above him.
  Point beside(int32_t dx, int32_t dy) const { return {run->hero.at.x + dx, run->hero.at.y + dy}; }

  // The tree owns the board; this is only a reference into it.
  BoardRenderer& board;
  double t0 = 0.0;
  // The timing fixture's manifest holds no HUD art.
  ErrorLogCapture log;
};

TEST_F(HudOnTheBoardTest, GoldTheRunHasCountedShowsOnlyWhenTheCoinIsTakenOnScreen) {
  // The run's gold is raised after the HUD was bound, so the HUD's copy stays at 0 until the coin
  // event is reached, between 0.59 and 0.61 s.
  run->hero.gold = 4;
  board.play({
      GameEvent{{"kind", "chest_open"}, {"at", beside(0, -1)}},
      GameEvent{{"kind", "drop"}, {"at", beside(0, -1)}, {"what", "coin"}},
      GameEvent{{"kind", "coin"}, {"at", beside(0, -1)}, {"amount", 4}, {"gold", 4}},
  });
  EXPECT_EQ(hud.gold(), 0);
  until(0.59);
  EXPECT_EQ(hud.gold(), 0);
  until(0.61);
  EXPECT_EQ(hud.gold(), 4);
}

TEST_F(HudOnTheBoardTest, HeartsEmptyWhenTheBlowLands) {
  // A copy, so it still holds the old hearts when the HUD's own list changes.
  const std::vector<HeartView> before = hud.hearts();
  // The blow is scheduled 0.3 s ahead and carries the life that results from it. The checks at
  // 0.29 and 0.31 s bracket that moment.
  board._hit(GameEvent{{"target", "player"}, {"source", "enemy"}, {"lost", 1}, {"armor_lost", 0}, {"life", life({2, 1})}},
             0.3);
  until(0.29);
  EXPECT_EQ(hud.hearts(), before);
  until(0.31);
  EXPECT_EQ(hud.hearts(), (std::vector<HeartView>{{2, false}, {1, false}}));
}

using HudCopiesTest = testkit::HudFixture;

TEST_F(HudCopiesTest, AHeartPopLandsOnTheHeartThatChanged) {
  struct Case {
    const char* kind;
    Array before, after;
    float x;
  };
  // Hearts stand 12 px apart from x 8, so the first, second and third are at 8, 20 and 32. In the
  // first case the second heart drops from 1 to 0, which puts the pop at 20. In the last case the
  // second heart is gone, so the pop falls back to the first at 8.
  const std::vector<Case> cases = {
      {"hp_loss", life({2, 1}), life({2, 0}), 20.0f},
      {"hp_gain", life({2, 0}), life({2, 1}), 20.0f},
      {"armor_loss", life({2, 2}, true), life({2, 2}), 20.0f},
      {"armor_gain", life({2, 2}), life({2, 2}, true), 20.0f},
      {"hp_loss", life({1, 0, 0}), life({0, 0, 0}), 8.0f},
      {"hp_gain", life({2, 2, 1}), life({2, 2, 2}), 32.0f},
      // A loss past the last heart stays on the hearts shown.
      {"hp_loss", life({2, 2}), life({2}), 8.0f},
  };
  for (const Case& c : cases) {
    hud.bind(run.get());
    // An empty kind sets the hearts without a pop, so the single pop counted below comes from the
    // second call.
    hud.sync_life("", c.before);
    hud.sync_life(c.kind, c.after);
    ASSERT_EQ(hud.pops().size(), 1u) << c.kind;
    EXPECT_EQ(hud.pops().front().entry, std::string("effects.hud_") + c.kind);
    EXPECT_EQ(hud.pops().front().at, (Vec2{c.x, 4.0f})) << c.kind << " to x " << c.x;
  }
}

TEST_F(HudCopiesTest, PopsStandStillWhilePausedAndGoOnceTheirArtHasPlayed) {
  hud.sync_life("hp_loss", life({1}));
  const double length = Art::duration(Art::entry("effects.hud_hp_loss"));
  // With a length of zero the waits below would prove nothing.
  ASSERT_GT(length, 0.0);
  hud.set_paused(true);
  // Longer than the whole pop, yet the HUD clock does not move while paused, so the pop stays.
  frame(length + 1.0);
  EXPECT_EQ(hud.clock(), 0.0);
  EXPECT_EQ(hud.pops().size(), 1u);
  hud.set_paused(false);
  frame(length * 0.5);
  EXPECT_EQ(hud.pops().size(), 1u);
  // Together with the half before it this makes one and a half lengths, past the end of the art.
  frame(length);
  EXPECT_TRUE(hud.pops().empty());
}

TEST_F(HudCopiesTest, AGainedItemPopsOnTheUseButtonAndHidesWithIt) {
  hold({{"potion", 1}});
  hud.sync_item(true);
  ASSERT_EQ(hud.pops().size(), 1u);
  EXPECT_EQ(hud.pops().front().at, hud.item_pop_pos("effects.hud_item_gain"));
  // Marks the pop as belonging to the use button, so it disappears when the pause hides that
  // button.
  EXPECT_TRUE(hud.pops().front().on_use);
  RecordingCanvas shown;
  tree.draw(shown);
  hud.set_paused(true);
  RecordingCanvas hidden;
  tree.draw(hidden);
  const auto count = [](const RecordingCanvas& canvas) {
    const std::vector<std::string> drawn = testkit::drawn_art(canvas, {"effects.hud_item_gain"});
    return std::count_if(drawn.begin(), drawn.end(), [](const std::string& d) { return d.starts_with("effects."); });
  };
  EXPECT_EQ(count(shown), 1);
  EXPECT_EQ(count(hidden), 0);
}

TEST_F(HudCopiesTest, TheLastHalfHeartBlinksUnlessArmoured) {
  // Counts the heart fills that reach the canvas in one fresh draw, which shows whether the blink
  // has them on or off at that moment.
  const auto fills_drawn = [this] {
    RecordingCanvas canvas;
    tree.draw(canvas);
    const std::vector<std::string> drawn = testkit::drawn_art(canvas, {"hud.hearts.half", "hud.hearts.armored"});
    return std::count_if(drawn.begin(), drawn.end(), [](const std::string& d) { return d.starts_with("hud.hearts"); });
  };
  hud.sync_life("", life({1, 0}));
  EXPECT_TRUE(hud.low_hp());
  frame(0.1);
  EXPECT_EQ(fills_drawn(), 1);
  // The checks fall at 0.1, 0.3 and 0.55 s in total: fill shown, hidden, shown again.
  frame(0.2);
  EXPECT_EQ(fills_drawn(), 0);
  frame(0.25);
  EXPECT_EQ(fills_drawn(), 1);
  // Armour on the same half heart ends the low state, so the fill is drawn steadily together with
  // the armour art.
  hud.sync_life("", life({1, 0}, true));
  EXPECT_FALSE(hud.low_hp());
  frame(0.25);
  EXPECT_EQ(fills_drawn(), 2);
}

TEST_F(HudCopiesTest, TheSeedLineGivesWayToTheReplayCounterThatFitsBesideTheHearts) {
  // The line starts 12 px plus 12 per heart from the left and ends at 108 in both cases: 48 + 60
  // and 72 + 36. More hearts leave less room for the text.
  EXPECT_EQ(Hud::seed_pos(3), 48.0f);
  EXPECT_EQ(Hud::seed_room(3), 60.0f);
  EXPECT_EQ(Hud::seed_pos(5), 72.0f);
  EXPECT_EQ(Hud::seed_room(5), 36.0f);
  EXPECT_EQ(hud.seed_text(), Replay::to_b36(run->seed_value));
  struct Case {
    int32_t hearts;
    int64_t i, n;
    const char* shown;
  };
  // "1234/5678" fits the 60 px beside three hearts but not the 36 px beside five, where only the
  // current step is shown. The shorter "12/40" still fits there in full.
  for (const Case& c : std::vector<Case>{{3, 1234, 5678, "1234/5678"}, {5, 1234, 5678, "1234"}, {5, 12, 40, "12/40"}}) {
    hud.sync_life("", life(std::vector<int32_t>(static_cast<size_t>(c.hearts), 2)));
    hud.set_watch({{"i", c.i}, {"n", c.n}, {"paused", false}});
    EXPECT_EQ(hud.seed_text(), c.shown) << c.hearts << " hearts";
  }
}

TEST_F(HudCopiesTest, TheFloorReadsAgainstTheAdventuresLengthOrAsTwoDigits) {
  EXPECT_EQ(hud.floor_text(), "F01");
  // An adventure run begun on floor 3, whose length the text gives as 6. The fixture's endless run
  // has no length to read against, hence the two digits above.
  show(std::make_unique<game::Run>(5, true, std::vector<FloorData>{}, "", 3, true, Dict{}, Dict{}, "adventure", "halbrand"));
  EXPECT_EQ(hud.floor_text(), "F3/6");
}

TEST_F(HudCopiesTest, TheMedallionShowsWhatTheFloorNeedsAndTheKeyShowsOffItsLook) {
  EXPECT_EQ(hud.medallion_icon(), "") << "the key, not the medallion";
  show(std::make_unique<game::Run>(5, true));
  ASSERT_FALSE(run->medallion_floor());
  EXPECT_EQ(hud.medallion_icon(), "dark");
  // The HUD shows its own copy, so a change made directly on the run appears only after sync_all.
  run->hero.has_key = true;
  hud.sync_all();
  EXPECT_EQ(hud.medallion_icon(), "whole") << "a held key off a medallion floor";

  show(std::make_unique<game::Run>(5, true, std::vector<FloorData>{}, "", Run::INTERIORS_FROM));
  ASSERT_TRUE(run->medallion_floor());
  // If one piece were enough, the medallion would go from dark to whole and the half state could
  // not be seen.
  ASSERT_GT(run->pieces_needed, 1);
  EXPECT_EQ(hud.medallion_icon(), "dark");
  hud.set_pieces(1);
  EXPECT_EQ(hud.medallion_icon(), "half");
  hud.set_pieces(run->pieces_needed);
  EXPECT_EQ(hud.medallion_icon(), "whole");
}

}  // namespace
}  // namespace game
