// The floor intro's texts, its wrapping in the small font, and its arming on the intro's own clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/packaged_data.hpp"
#include "platform/recording_canvas.hpp"
#include "platform/scene_tree.hpp"
#include "ui/board/art.hpp"
#include "ui/play/floor_intro.hpp"
#include "ui/play/transition.hpp"

namespace game {
namespace {

using Lines = std::vector<std::string>;

// Art's data and the Transition state are static and outlive a test, so both are set up before
// each test and cleared after it.
class FloorIntroTest : public ::testing::Test {
 protected:
  FloorIntroTest() : intro(tree.root().add<FloorIntro>()) {
    Art::use_data(PackagedData::beside_executable());
    Transition::reset();
  }
  ~FloorIntroTest() override {
    Transition::reset();
    Art::clear_cache();
  }

  SceneTree tree;
  // The tree owns the node. It is declared first because the constructor adds the intro to it.
  FloorIntro& intro;
};

TEST_F(FloorIntroTest, AFloorShowsItsNameInCapitalsOrItsNumberOverTheFloorLine) {
  intro.show_floor("Halbrand", "Halbrand waits below.", 4, 6);
  EXPECT_EQ(intro.title, "HALBRAND");
  EXPECT_EQ(intro.sub, "FLOOR 4 / 6");
  EXPECT_EQ(intro.lines, Lines{"Halbrand waits below."});
  EXPECT_EQ(intro.close_text, "TAP TO START");
  // Shown a second time, the intro must replace all it held: an empty name gives the number as
  // title, and an empty hint leaves no lines.
  intro.show_floor("", "", 3, 5);
  EXPECT_EQ(intro.title, "FLOOR 3");
  EXPECT_TRUE(intro.lines.empty());
  // The prompt is trimmed, and it clears the title and floor line left by the call before.
  intro.show_prompt("  Swipe to walk.  ");
  EXPECT_EQ(intro.title, "");
  EXPECT_EQ(intro.sub, "");
  EXPECT_EQ(intro.lines, Lines{"Swipe to walk."});
  EXPECT_EQ(intro.close_text, "TAP TO GO ON");
}

TEST_F(FloorIntroTest, WrappingFillsLinesGreedilyKeepsSixAndLeavesAWideWordWhole) {
  const std::string wide(40, 'W');
  ASSERT_GT(Art::text_width("font_sm", wide), FloorIntro::TEXT_W);
  EXPECT_EQ(FloorIntro::wrap_text("go " + wide + " on", FloorIntro::TEXT_W), (Lines{"go", wide, "on"}));
  // No two pieces fit side by side, so the eight would take eight lines. The limit of six drops
  // "D" and the last wide word.
  const Lines eight = FloorIntro::wrap_text("A " + wide + " B " + wide + " C " + wide + " D " + wide, 140);
  EXPECT_EQ(eight, (Lines{"A", wide, "B", wide, "C", wide}));
  EXPECT_EQ(FloorIntro::wrap_text("one  two", 10000), Lines{"one two"}) << "empty pieces are dropped";

  // Each line holds as many words as fit: the next word would overflow it.
  const std::string hint = "the stair lies past the sleeping warden, and the door is locked from the other side";
  const Lines wrapped = FloorIntro::wrap_text(hint, FloorIntro::TEXT_W);
  ASSERT_GT(wrapped.size(), 1u);
  // The last line is left out because no word follows it. When the next line is a single word,
  // find gives npos and substr returns it whole.
  for (size_t i = 0; i + 1 < wrapped.size(); ++i) {
    EXPECT_LE(Art::text_width("font_sm", wrapped[i]), FloorIntro::TEXT_W);
    const std::string next_word = wrapped[i + 1].substr(0, wrapped[i + 1].find(' '));
    EXPECT_GT(Art::text_width("font_sm", wrapped[i] + " " + next_word), FloorIntro::TEXT_W) << wrapped[i];
  }
}

TEST_F(FloorIntroTest, ItArmsAfterThreeTenthsAndBlinksItsCloseTextFromThen) {
  intro.show_floor("Zerie", "Zerie waits below.", 4, 6);
  // After 0.2 the intro is visible but cannot be closed yet. The next 0.1 completes the 0.3 it
  // needs.
  tree.frame(0.2);
  EXPECT_TRUE(intro.visible());
  EXPECT_FALSE(intro.ready_to_close());
  tree.frame(0.1);
  EXPECT_TRUE(intro.ready_to_close());
  intro.hide();
  EXPECT_FALSE(intro.ready_to_close());
}

TEST_F(FloorIntroTest, TheCloseTextShowsOnceArmedThenBlinksEveryHalfSecond) {
  const auto close_text_drawn = [this] {
    RecordingCanvas canvas;
    tree.draw(canvas);
    // The close text is recognised by its row alone, y 176.
    return std::any_of(canvas.calls().begin(), canvas.calls().end(), [](const auto& call) {
      return call.kind == RecordingCanvas::Call::Kind::Texture && call.destination.y == 176.0f;
    });
  };
  intro.show_floor("Zerie", "Zerie waits below.", 4, 6);
  // The times fit half-second phases counted from the showing: at 0.30 the text is armed and in
  // the first phase, 0.55 falls in the second and is dark, 1.05 in the third and is lit again.
  tree.frame(0.25);
  EXPECT_FALSE(close_text_drawn());
  tree.frame(0.05);
  EXPECT_TRUE(close_text_drawn());
  tree.frame(0.25);
  EXPECT_FALSE(close_text_drawn());
  tree.frame(0.5);
  EXPECT_TRUE(close_text_drawn());
}

TEST_F(FloorIntroTest, ShownDuringATransitionItArmsOnlyAfterTheTransitionHasEnded) {
  Transition::instant = true;
  // Even an instant transition stays in progress until uncover, so the whole second that passes
  // meanwhile does not count towards arming.
  Transition::cover("iris", Transition::VIEW_CENTRE, [] {}, nullptr);
  intro.show_floor("A", "b", 4, 6);
  tree.frame(1.0);
  EXPECT_FALSE(intro.ready_to_close());
  Transition::uncover(Transition::VIEW_CENTRE);
  // The 0.3 is counted from the uncover: 0.25 is too early, and 0.05 more arms it.
  tree.frame(0.25);
  EXPECT_FALSE(intro.ready_to_close());
  tree.frame(0.05);
  EXPECT_TRUE(intro.ready_to_close());
}

}  // namespace
}  // namespace game
