/*
 * Checks the toast strip: which messages it keeps, which it shows at a given time, how a long text
 * is cut into two lines and how a plate is drawn. A toast is pushed with its start time,
 * prune(now) drops the ones that are over or too many, and shown(now) gives the visible ones with
 * their places. Times are passed in by hand, so no clock runs. The wrapping test brings its own
 * character widths, while the drawing test uses the real font and compares against calls recorded
 * on a second canvas.
 */
#include "ui/board/toast_strip.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/packaged_data.hpp"
#include "platform/recording_canvas.hpp"
#include "ui/board/art.hpp"

namespace game {
namespace {

using Lines = std::vector<std::string>;

// Six pixels a character, so 29 characters fit the 178 px and 30 do not; the letter O is twelve wide.
int32_t fixed_width(std::string_view text) {
  int32_t width = 0;
  for (const char c : text) width += c == 'O' ? 12 : 6;
  return width;
}

std::vector<double> starts(const std::vector<ToastStrip::Shown>& shown, const ToastStrip& strip) {
  std::vector<double> out;
  for (const ToastStrip::Shown& toast : shown) {
    // A shown toast is traced back to its start time by its text, so the texts in one test must
    // differ.
    for (const ToastStrip::Toast& kept : strip.toasts()) {
      if (kept.text == toast.text) out.push_back(kept.t0);
    }
  }
  return out;
}

TEST(ToastStrip, ThreeToastsOfOneBatchKeepTheNewestTwoStacked) {
  ToastStrip strip;
  strip.push("first", 0.0);
  // Pushed out of time order on purpose: the strip goes by start time, so the toast of 0.6 comes
  // first and the one of 0.0 is dropped.
  strip.push("third", 0.6);
  strip.push("second", 0.3);
  strip.prune(0.6);
  ASSERT_EQ(strip.toasts().size(), 2u);
  const std::vector<ToastStrip::Shown> shown = strip.shown(0.6);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "third");
  EXPECT_EQ(shown[0].rect, (Rect{0, 0, 180, 12}));
  EXPECT_EQ(shown[1].text, "second");
  // A one-line plate is 12 high and a one-pixel gap follows, so the second begins at y 13.
  EXPECT_EQ(shown[1].rect, (Rect{0, 13, 180, 12}));
  EXPECT_EQ(starts(shown, strip), (std::vector<double>{0.6, 0.3}));
}

TEST(ToastStrip, AToastAheadOfTimeSurvivesEveryPruneAndShowsOnlyFromItsStart) {
  ToastStrip strip;
  strip.push("early a", 0.0);
  strip.push("early b", 0.1);
  strip.push("early c", 0.2);
  strip.push("later", 1.5);
  // The three early toasts exceed the limit of two, yet pruning must not drop the one that has not
  // begun.
  for (double now = 0.0; now < 1.5; now += 0.25) {
    strip.prune(now);
    EXPECT_EQ(strip.toasts().back().text, "later") << now;
    for (const ToastStrip::Shown& toast : strip.shown(now)) EXPECT_NE(toast.text, "later") << now;
  }
  strip.prune(1.5);
  // The start time itself already counts as shown. Two seconds later, at 3.5, the toast is gone.
  EXPECT_EQ(strip.shown(1.5).front().text, "later");
  strip.prune(3.5);
  EXPECT_TRUE(strip.toasts().empty());
}

TEST(ToastStrip, WhileZoomedOnlyTheNewestShowsAndTheOtherComesBackAfter) {
  ToastStrip strip;
  strip.push("older", 0.0);
  strip.push("newer", 0.5);
  strip.prune(1.0);
  // The limit applies to this query only and removes nothing from the strip, so both toasts show
  // again at 1.2.
  const std::vector<ToastStrip::Shown> zoomed = strip.shown(1.0, ToastStrip::ZOOMED_MAX);
  ASSERT_EQ(zoomed.size(), 1u);
  EXPECT_EQ(zoomed[0].text, "newer");
  EXPECT_EQ(strip.shown(1.2).size(), 2u);
  // The older toast has run out by 2.0, and shown() leaves it out without another prune.
  EXPECT_EQ(strip.shown(2.0).size(), 1u);
}

TEST(ToastStrip, WrappingTakesTheFirstGroupThatGivesTwoFittingLines) {
  struct Row {
    const char* name;
    std::string text;
    Lines lines;
  };
  // In the row cut at a space, the first six words are 29 characters, 174 px, but 180 with the
  // space after them, so the cut moves back one word. In the row of zeros, 25 characters at 6 px
  // would fit in 150, but 14 zeros at 12 px make 234, so the text is cut.
  const std::vector<Row> rows = {
      {"a text that fits is one line", "Goblin hits you for two", {"Goblin hits you for two"}},
      {"a clause beats a later comma",
       "Goblin strikes: you dodge, then swing",
       {"Goblin strikes:", "you dodge, then swing"}},
      {"an exclamation cuts like a colon",
       "Perfect parry! The goblin reels back",
       {"Perfect parry!", "The goblin reels back"}},
      {"the rightmost comma whose halves fit",
       "One two three, four five, six seven eight",
       {"One two three, four five,", "six seven eight"}},
      {"a space when nothing else cuts, measured with the space",
       "aaaa bbbb cccc dddd eeee ffff gggg",
       {"aaaa bbbb cccc dddd eeee", "ffff gggg"}},
      {"a clause whose tail is too long gives way to a comma",
       "Hit: " + std::string(21, 'a') + ", " + std::string(24, 'b'),
       {"Hit: " + std::string(21, 'a') + ",", std::string(24, 'b')}},
      {"no group fits both: the first group's cut stands",
       "Hit: aaaa " + std::string(35, 'b'),
       {"Hit:", "aaaa " + std::string(35, 'b')}},
      {"no separator stays one overlong line", std::string(40, 'x'), {std::string(40, 'x')}},
      {"a separator at the very start does not count", " " + std::string(35, 'y'), {" " + std::string(35, 'y')}},
      {"zeros are measured as the letter O", "Lost 00000000000000 coins", {"Lost", "00000000000000 coins"}},
  };
  for (const Row& row : rows) EXPECT_EQ(ToastStrip::wrap_lines(row.text, fixed_width), row.lines) << row.name;
}

TEST(ToastStrip, PlainZeroDrawsTheLetterOForEveryZeroDigit) {
  EXPECT_EQ(ToastStrip::plain_zero("10 of 200"), "1O of 2OO");
  EXPECT_EQ(ToastStrip::plain_zero("none"), "none");
}

TEST(ToastStrip, ATwoLinePlateHoldsItsLinesTenPixelsApartFromItsTopPlusOneWithZerosAsO) {
  // The data must be set before the push, because the toast already holds its wrapped lines
  // afterwards.
  Art::use_data(PackagedData::beside_executable());
  ToastStrip strip;
  strip.push("You found 10 coins on the floor: the purse now holds 200", 0.0);
  const Lines lines = strip.toasts().front().lines;
  ASSERT_EQ(lines.size(), 2u);
  RecordingCanvas canvas;
  strip.draw(canvas, 0.5);
  RecordingCanvas expected;
  // The second line adds 10 to the one-line height of 12. The texts are centred on x 90, half of
  // the plate's 180.
  Art::draw_plate(expected, {0, 0, 180, 22});
  Art::text_centered(expected, ToastStrip::FONT, ToastStrip::plain_zero(lines[0]), 90.0f, 1.0f);
  Art::text_centered(expected, ToastStrip::FONT, ToastStrip::plain_zero(lines[1]), 90.0f, 11.0f);
  ASSERT_EQ(canvas.calls().size(), expected.calls().size());
  for (size_t i = 0; i < canvas.calls().size(); ++i) {
    EXPECT_EQ(canvas.calls()[i].destination, expected.calls()[i].destination) << i;
    EXPECT_EQ(canvas.calls()[i].source, expected.calls()[i].source) << i;
  }
  // There is no fixture here, so the test clears the shared cache itself.
  Art::clear_cache();
}

TEST(ToastStrip, TheTextServicesAreTheGameLogsWording) {
  // Compared with LogText's own results and not with fixed words, so a change of wording there
  // does not break this test.
  EXPECT_EQ(ToastStrip::enemy_name("goblin"), LogText::enemy_name("goblin"));
  EXPECT_EQ(ToastStrip::_head("strike", 2, "attack"), LogText::grade_head("strike", 2, "attack"));
  EXPECT_TRUE(ToastStrip::exchange_toasts({}, [](int64_t) { return std::string("x"); }).empty());
}

}  // namespace
}  // namespace game
