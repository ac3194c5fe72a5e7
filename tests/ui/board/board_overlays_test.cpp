/*
 * Draws the board's overlays and its wipe into a recording canvas and checks the recorded calls.
 * There is no scene tree here, so time passes just when a test writes to the board's clock or sets
 * a start time such as _fade_t0 by hand. The art data is static state shared between tests, so it
 * is loaded before the board is bound and dropped again after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/packaged_data.hpp"
#include "core/rules/run.hpp"
#include "platform/recording_canvas.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {
namespace {

using Call = RecordingCanvas::Call;

class BoardOverlaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Art::use_data(PackagedData::beside_executable());
    board.bind(run, false);
  }
  void TearDown() override { Art::clear_cache(); }

  std::vector<Call> overlays() {
    // A new canvas for each call, so the result holds the draws of the present clock time and none
    // from an earlier look.
    RecordingCanvas canvas;
    board._draw_overlays(canvas);
    return canvas.calls();
  }
  std::vector<Call> wipe(double e, bool closing) {
    RecordingCanvas canvas;
    board._draw_wipe(canvas, e, closing);
    return canvas.calls();
  }
  static size_t count(const std::vector<Call>& calls, Call::Kind kind) {
    return static_cast<size_t>(
        std::count_if(calls.begin(), calls.end(), [kind](const Call& c) { return c.kind == kind; }));
  }

  game::Run run{21};
  BoardRenderer board;
};

TEST_F(BoardOverlaysTest, ASecondBannerReplacesTheTextAndRestartsItsTime) {
  board.show_banner("elite");
  board.now += 1.0;
  board.show_banner("memory off");
  // The second banner is now 1.0 s old and the first would be 2.0 s old. At 1.2 s nothing is drawn
  // any more, so without the restart the banner would already be gone here.
  board.now += 1.0;
  EXPECT_EQ(board._banner, "memory off");
  EXPECT_FALSE(overlays().empty());
  board.now += 0.2;
  EXPECT_TRUE(overlays().empty());
  board.show_banner("elite");
  // An empty text takes a banner down at once, without waiting for its time to pass.
  board.show_banner("");
  EXPECT_TRUE(overlays().empty());
}

TEST_F(BoardOverlaysTest, CyclingTheMemoryModeWrapsAndNamesTheNewModeOnTheBanner) {
  board.set_memory_mode("off");
  board.cycle_memory_mode();
  EXPECT_EQ(board.memory_mode(), "on");
  EXPECT_EQ(board._banner, "memory on");
  board.cycle_memory_mode();
  EXPECT_EQ(board.memory_mode(), "off");
  EXPECT_EQ(board._banner, "memory off");
}

TEST_F(BoardOverlaysTest, WipeChunksStartOneDiagonalAfterAnotherAndEndInInkWhenClosing) {
  const ArtEntry& entry = Art::entry("hud.transition");
  const double d = Art::duration(entry);
  // The cases below count on chunks being caught mid-animation, which an animation of no length
  // could not give.
  ASSERT_GT(d, 0.0);
  const auto n = static_cast<float>(Art::frames(entry));
  struct Case {
    double e;
    bool closing;
    size_t frames;
    size_t inked;
  };
  // The view is 180 by 288 pixels, so chunks of 30 by 32 make 6 columns and 9 rows: 54 chunks on
  // 14 diagonals, each starting 0.03 s after the one before. The last starts at 0.39 s, so at d +
  // 0.4 all are done. At d + 0.3 the diagonals that started at 0.33, 0.36 and 0.39 s still run,
  // with 3 + 2 + 1 chunks.
  const std::vector<Case> cases = {
      // Opening: only chunk (0, 0) has started; every other chunk is still ink.
      {0.0, false, 1, 53},
      {0.0, true, 1, 0},
      // The two chunks of the second diagonal join a stagger later.
      {0.03, false, 3, 51},
      // At the swap the last three diagonals (six chunks) have not finished closing.
      {d + 0.3, true, 6, 48},
      {d + 0.3, false, 6, 0},
      {d + 0.4, true, 0, 54},
  };
  for (const Case& c : cases) {
    // The tiny step past the boundary keeps rounding from deciding whether a chunk that starts or
    // ends exactly at this time counts as started or ended.
    const std::vector<Call> calls = wipe(c.e + 1e-9, c.closing);
    EXPECT_EQ(count(calls, Call::Kind::Texture), c.frames) << c.e << c.closing;
    EXPECT_EQ(count(calls, Call::Kind::Fill), c.inked) << c.e << c.closing;
  }
  const std::vector<Call> first = wipe(d / 2.0, true);
  ASSERT_FALSE(first.empty());
  // Half the duration gives the middle frame. Closing takes its frames from the row at y 64 of the
  // picture and opening from the row at 96.
  EXPECT_EQ(first[0].source, (RectF{30.0f * std::floor(n / 2.0f), 64.0f, 30.0f, 32.0f}));
  EXPECT_EQ(wipe(d / 2.0, false)[0].source.y, 96.0f);
}

TEST_F(BoardOverlaysTest, TheLevelFadeAndTheDeathFadeReachEightPixelsPastTheViewAndTheDeathFadeStays) {
  board.now = 5.0;
  board._fade_t0 = board.now;
  board.now += BoardRenderer::FADE / 2.0;
  std::vector<Call> calls = overlays();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].destination, (RectF{-8.0f, -8.0f, 196.0f, 304.0f}));
  EXPECT_EQ(calls[0].color, Art::INK);

  // Puts the level fade out of the way, so that the calls counted below belong to the death fade
  // alone.
  board._fade_t0 = BoardRenderer::PAST;
  board._death_t0 = board.now;
  board.now += 100.0;
  calls = overlays();
  ASSERT_EQ(calls.size(), 70u);
  const ArtEntry& fade = Art::entry("hud.death_fade");
  const Point size = Art::size(fade);
  EXPECT_EQ(calls.front().destination.x, -8.0f);
  EXPECT_EQ(calls.front().destination.y, -8.0f);
  // The fade is laid in tiles from (-8, -8), and the last tile must reach 8 pixels past the view:
  // 180 + 8 across and 288 + 8 down.
  EXPECT_GE(calls.back().destination.x + static_cast<float>(size.x), 188.0f);
  EXPECT_GE(calls.back().destination.y + static_cast<float>(size.y), 296.0f);
  const Rect last = Art::frame_rect(fade, Art::frames(fade) - 1);
  EXPECT_EQ(calls.back().source.x, static_cast<float>(last.x));
}

TEST_F(BoardOverlaysTest, AFloaterRisesForItsFirstTwelfthOfASecondAndAWordIsKeptOnePixelInside) {
  board._screen_word("explored", 0.0);
  // Centred on x = 2 the word would stick out on the left. The board is expected to move its
  // centre to half the width plus 1, which leaves one pixel free.
  board._floaters.back().pos = {2.0f, 56.0f};
  const float half = static_cast<float>(Art::text_width("font_black", "explored")) / 2.0f;
  struct Case {
    double t;
    float top;
  };
  const double start = board.now;
  for (const Case& c : std::vector<Case>{{0.0, 56.0f}, {0.06, 53.0f}, {0.5, 50.0f}}) {
    board.now = start + c.t;
    // The expected glyph places come from the same text call the art offers, so no glyph widths
    // are written into the test. The top goes from 56 to 53 and comes to rest at 50.
    RecordingCanvas expected;
    Art::text_centered(expected, "font_black", "explored", half + 1.0f, c.top);
    const std::vector<Call> calls = overlays();
    ASSERT_EQ(calls.size(), expected.calls().size()) << c.t;
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].destination, expected.calls()[i].destination) << c.t;
  }
}

TEST_F(BoardOverlaysTest, TheCombatAlertShowsForItsAnimationAndAHoldAfterIt) {
  const double d = Art::duration(Art::entry("hud.combat_alert"));
  board._alert_t0 = board.now;
  const double start = board.now;
  for (const double t : {0.0, d + BoardRenderer::ALERT_HOLD - 0.01}) {
    board.now = start + t;
    const std::vector<Call> calls = overlays();
    ASSERT_EQ(calls.size(), 1u) << t;
    EXPECT_EQ(calls[0].destination.x, 40.0f);
    EXPECT_EQ(calls[0].destination.y, 6.0f);
  }
  // The end itself is already outside: 0.01 s earlier the alert was still drawn.
  board.now = start + d + BoardRenderer::ALERT_HOLD;
  EXPECT_TRUE(overlays().empty());
}

}  // namespace
}  // namespace game
