// The challenge box: where it stands beside the hero, its gauge geometry, its grade colours, and what it draws
// for the tell's arrows, the lock's clock and the enemy's grade tag.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/packaged_data.hpp"
#include "platform/recording_canvas.hpp"
#include "platform/scene_tree.hpp"
#include "scripted_rng.hpp"
#include "ui/board/art.hpp"
#include "ui/play/qte_overlay.hpp"

namespace game {
namespace {

// Checks the challenge box in two ways: the static helpers for placement, colours and gauge
// geometry are called directly with tables of numbers, and the drawing is checked through a
// fixture. The fixture puts an overlay in a scene tree, starts a challenge and moves its clock by
// hand. It then draws the tree on a recording canvas and searches the recorded calls for exact
// rectangles and tints. A test that starts a second challenge first advances past the end of the
// one before.
constexpr double NO_LIMIT = std::numeric_limits<double>::infinity();

// The box is centred on the anchor with a gap of 2 pixels. For the anchor at 74, 150 with size 32
// the centre is 90, so a box 100 wide starts at 40, and one 26 high stands at 150 - 26 - 2 = 122,
// or at 150 + 32 + 2 = 184 when below.
TEST(QteBox, TheBoxStandsOverTheHeroUnlessAskedOrPushedBelowAndStaysOnTheBoard) {
  struct Case {
    const char* name;
    std::string_view kind;
    RectF anchor;
    bool below;
    double clear_y;
    RectF box;
  };
  // The rows show a board from 0 to 180 across and 32 to 320 down. With the anchor at y 40 the box
  // would stand at 12, above the board, so it flips to 74. If both sides fail, it is clamped on
  // the asked side: a tell 46 high ends at 320 and starts at 274. A clear_y of 130 replaces the
  // anchor's top, giving 130 - 26 - 2 = 102.
  for (const Case& c : std::vector<Case>{
           {"over the hero", "strike", {74, 150, 32, 32}, false, NO_LIMIT, {40, 122, 100, 26}},
           {"over the northern enemy", "strike", {74, 150, 32, 32}, false, 130.0, {40, 102, 100, 26}},
           {"below when asked", "parry", {74, 150, 32, 32}, true, NO_LIMIT, {40, 184, 100, 26}},
           {"a tell is taller", "tell", {74, 150, 32, 32}, false, NO_LIMIT, {45, 102, 90, 46}},
           {"top row: under", "strike", {74, 40, 32, 32}, false, NO_LIMIT, {40, 74, 100, 26}},
           {"bottom, asked below: over", "swing", {74, 280, 32, 32}, true, NO_LIMIT, {40, 252, 100, 26}},
           {"neither fits: clamped on the asked side", "tell", {74, 40, 32, 260}, true, NO_LIMIT, {45, 274, 90, 46}},
           {"neither fits, over asked", "tell", {74, 40, 32, 260}, false, NO_LIMIT, {45, 32, 90, 46}},
           {"left edge", "lock", {-10, 150, 32, 32}, false, NO_LIMIT, {0, 122, 100, 26}},
           {"right edge", "lock", {160, 150, 32, 32}, false, NO_LIMIT, {80, 122, 100, 26}},
           {"right edge, tell", "tell", {160, 150, 32, 32}, false, NO_LIMIT, {90, 102, 90, 46}},
           {"zoomed, fractional", "strike", {70.5f, 150.5f, 48, 48}, false, NO_LIMIT, {44, 122, 100, 26}},
       }) {
    EXPECT_EQ(QteOverlay::box_for(c.kind, c.anchor, c.below, c.clear_y), c.box) << c.name;
  }
}

TEST(QteBox, GradeColoursRunFromRedThroughBoneAndGreenToGoldAtEachKindsBest) {
  const Color R = QteOverlay::RED;
  const Color B = Art::BONE;
  const Color G = QteOverlay::GREEN;
  const Color Y = QteOverlay::GOLD;
  struct Case {
    std::string_view kind;
    std::vector<Color> by_grade;
  };
  // The kinds have different numbers of grades, so one grade number can have different colours: 2
  // is gold for a strike or a lock but green for a swing.
  for (const Case& c : std::vector<Case>{{"strike", {R, G, Y}},
                                         {"overdrive", {R, B, G, Y}},
                                         {"swing", {R, B, G, Y}},
                                         {"lock", {R, B, Y}},
                                         {"parry", {R, B, G, Y}},
                                         {"tell", {R, B, G, Y}}}) {
    for (size_t grade = 0; grade < c.by_grade.size(); ++grade) {
      EXPECT_EQ(QteOverlay::grade_color(c.kind, static_cast<int64_t>(grade)), c.by_grade[grade]) << c.kind << grade;
    }
  }
  // A negative grade gets the colour of the worst grade.
  EXPECT_EQ(QteOverlay::grade_color("strike", -1), R);
}

TEST(QteBox, SpansStayOnTheBarAndAreNeverNarrowerThanAPixel) {
  // The bar is inset 3 pixels on each side, 100 - 6 = 94, and starts 12 below the top of the box.
  const RectF bar = QteOverlay::bar_rect({40, 100, 100, 26});
  EXPECT_EQ(bar, (RectF{43, 112, 94, 11}));
  // The ends are 43 + 0.11 * 94 = 53.34 and 43 + 0.33 * 94 = 74.02, which become 53 and 74, so the
  // width is 21.
  EXPECT_EQ(QteOverlay::span_rect(bar, 0.22 - 0.11, 0.22 + 0.11), (RectF{53, 112, 21, 11}));
  EXPECT_EQ(QteOverlay::span_rect(bar, -0.5, 1.5), (RectF{43, 112, 94, 11}));
  // Both ends land on pixel 90, and the width of 0 is raised to 1 so that the span stays visible.
  EXPECT_EQ(QteOverlay::span_rect(bar, 0.5, 0.501), (RectF{90, 112, 1, 11}));
  EXPECT_EQ(QteOverlay::tick_rect(bar, 0.5, 2.0f, 1.0f), (RectF{89, 111, 2, 13}));
  // The position is clamped to 1, the bar's right end at 137, and the tick is centred there: 137 -
  // 2 = 135. The last argument is how far it sticks out above and below.
  EXPECT_EQ(QteOverlay::tick_rect(bar, 2.0, 4.0f, 2.0f), (RectF{135, 110, 4, 15}));
  EXPECT_DOUBLE_EQ(QteOverlay::parry_needle(30.0), 0.0);
  EXPECT_DOUBLE_EQ(QteOverlay::parry_needle(0.0), 1.0);
}

// An overlay in a tree, its zones scripted and its clock moved by the test, drawn on a recording canvas.
class QteBoxDrawTest : public ::testing::Test {
 protected:
  // The tree owns the overlay and the fixture keeps a plain pointer to it. With auto_advance off,
  // the clock moves only through advance, so drawing at a given time is repeatable.
  QteBoxDrawTest() {
    Art::use_data(PackagedData::beside_executable());
    overlay = &tree.root().add<QteOverlay>(std::make_unique<testkit::ScriptedRng>());
    overlay->auto_advance = false;
  }
  // Art keeps its data outside the fixture, so its cache is cleared here for the tests that
  // follow.
  ~QteBoxDrawTest() override { Art::clear_cache(); }

  void start(std::string_view kind, GameEvent ev = {}) { overlay->start(kind, ev, RectF{74, 150, 32, 32}); }
  // Turns an absolute challenge time into the difference that advance takes, so it needs a started
  // challenge.
  void at(double t) { overlay->advance(t - overlay->challenge().t); }
  std::vector<RecordingCanvas::Call> fills() {
    RecordingCanvas canvas;
    tree.draw(canvas);
    std::vector<RecordingCanvas::Call> found;
    for (const auto& call : canvas.calls()) {
      if (call.kind == RecordingCanvas::Call::Kind::Fill) found.push_back(call);
    }
    return found;
  }
  // Looks for an exact match anywhere in the recording. The order is ignored, so a fill that is
  // later painted over still counts.
  bool filled(const std::vector<RecordingCanvas::Call>& drawn, RectF rect, Color color) {
    return std::any_of(drawn.begin(), drawn.end(),
                       [&](const auto& call) { return call.destination == rect && call.color == color; });
  }
  // The colours of the three arrow cells, left to right.
  std::vector<Color> cells() {
    std::vector<Color> found;
    for (const auto& call : fills()) {
      // The cells are recognised by their size alone, and their left to right order is the order
      // in which they were drawn.
      if (call.destination.w == QteOverlay::TELL_CELL && call.destination.h == QteOverlay::TELL_CELL) {
        found.push_back(call.color);
      }
    }
    return found;
  }

  SceneTree tree;
  QteOverlay* overlay = nullptr;
};

TEST_F(QteBoxDrawTest, TellCellsShowTheWantedArrowsAndTurnGreenGoldOrRedAsTheyAreRead) {
  start("tell", {{"dirs", Array{1, 2, 3}}});
  const RectF box = overlay->challenge().box;
  ASSERT_EQ(box, (RectF{45, 102, 90, 46}));
  // Each arrow's tip is lit and the pixels beside the tip are not: east, south, west.
  const std::vector<RecordingCanvas::Call> drawn = fills();
  struct Tip {
    Vec2 lit;
    Vec2 dark_a;
    Vec2 dark_b;
  };
  const std::vector<Tip> tips{{{6, 3}, {6, 2}, {6, 4}}, {{3, 6}, {2, 6}, {4, 6}}, {{0, 3}, {0, 2}, {0, 4}}};
  for (size_t i = 0; i < tips.size(); ++i) {
    // Cells are 29 pixels apart, and a glyph pixel covers 2 by 2. For the first cell the glyph
    // starts at 45 + 4 + 5 = 54 and 102 + 15 + 5 = 122, so the east tip at 6, 3 is the square at
    // 66, 128.
    const Vec2 cell{box.x + 4.0f + 29.0f * static_cast<float>(i) + 5.0f, box.y + 15.0f + 5.0f};
    const auto pixel = [&](Vec2 glyph) { return RectF{cell.x + glyph.x * 2, cell.y + glyph.y * 2, 2, 2}; };
    EXPECT_TRUE(filled(drawn, pixel(tips[i].lit), Art::BONE)) << i;
    EXPECT_FALSE(filled(drawn, pixel(tips[i].dark_a), Art::BONE)) << i;
    EXPECT_FALSE(filled(drawn, pixel(tips[i].dark_b), Art::BONE)) << i;
  }
  EXPECT_TRUE(filled(drawn, {box.x + 4 + 3, box.y + 15 + 25, 18, 1}, Art::UI_GOLD)) << "the first beat is marked";
  EXPECT_EQ(cells(), (std::vector<Color>{Art::BONE, Art::BONE, Art::BONE}));

  at(0.2);
  overlay->arrow(1);
  EXPECT_EQ(cells(), (std::vector<Color>{QteOverlay::GREEN, Art::BONE, Art::BONE}));
  // North is wrong where south was wanted, and this one miss grades the tell, leaving the third
  // cell untouched.
  overlay->arrow(0);
  EXPECT_EQ(cells(), (std::vector<Color>{QteOverlay::GREEN, QteOverlay::RED, Art::BONE}));
  // This is the second cell, where the miss happened.
  EXPECT_FALSE(filled(fills(), {box.x + 4 + 29 + 3, box.y + 15 + 25, 18, 1}, Art::UI_GOLD))
      << "a graded tell marks no beat";

  // The graded box stays up for a while; this step outlasts it so that the next start begins from
  // an inactive overlay.
  overlay->advance(1.0);
  ASSERT_FALSE(overlay->is_active());
  start("tell", {{"dirs", Array{1, 2, 3}}});
  at(0.2);
  for (const int64_t dir : {1, 2, 3}) overlay->arrow(dir);
  EXPECT_EQ(cells(), (std::vector<Color>{QteOverlay::GOLD, QteOverlay::GOLD, QteOverlay::GOLD}));
}

TEST_F(QteBoxDrawTest, TheLocksClockLineShrinksAndGoesOnceGraded) {
  start("lock");
  const RectF bar = QteOverlay::bar_rect(overlay->challenge().box);
  EXPECT_TRUE(filled(fills(), {bar.x, bar.y + bar.h + 1, 94, 1}, Art::UI_GOLD));
  // A lock without a grade lasts 2.2 seconds, so half the time is left and the line is 94 / 2 = 47
  // wide.
  at(1.1);
  EXPECT_TRUE(filled(fills(), {bar.x, bar.y + bar.h + 1, 47, 1}, Art::UI_GOLD));
  // No time passes between the presses, so nothing drains the marker and twenty are more than
  // enough to win.
  for (int i = 0; i < 20; ++i) overlay->press();
  ASSERT_GE(overlay->grade(), 0);
  // Any gold fill on that row fails the test, whatever its width, so a shortened line would be
  // found too.
  for (const auto& call : fills()) {
    EXPECT_FALSE(call.destination.y == bar.y + bar.h + 1 && call.color == Art::UI_GOLD) << "no clock line once graded";
  }
}

TEST_F(QteBoxDrawTest, TheEnemysGradeTagIsTintedByThatGradeAndALockWithoutOneShowsNone) {
  // The glyphs drawn at the top line's left in a tint.
  const auto tag_glyphs = [this](Color tint) {
    RectF box = overlay->challenge().box;
    RecordingCanvas canvas;
    tree.draw(canvas);
    // The window is 17 pixels wide at the left of the top line, which keeps other text in the same
    // tint out of the count. Two glyphs are expected, the sign and the digit.
    return std::count_if(canvas.calls().begin(), canvas.calls().end(), [&](const auto& call) {
      return call.kind == RecordingCanvas::Call::Kind::Texture && call.color == tint &&
             call.destination.x >= box.x + 3 && call.destination.x < box.x + 20 && call.destination.y == box.y + 2;
    });
  };
  start("parry");
  EXPECT_EQ(tag_glyphs(Art::BONE), 2) << "+0";
  // The first step runs the parry out and grades it; the second outlasts the graded box.
  overlay->advance(5.0);
  overlay->advance(1.0);
  start("parry", {{"grade", 2}});
  EXPECT_EQ(tag_glyphs(QteOverlay::GOLD), 2) << "+2";
  overlay->advance(5.0);
  overlay->advance(1.0);
  start("lock");
  EXPECT_EQ(tag_glyphs(Art::BONE) + tag_glyphs(QteOverlay::GREEN) + tag_glyphs(QteOverlay::GOLD), 0);
}

}  // namespace
}  // namespace game
