/*
 * Checks how the board warns of coming danger: where a lane of cells is cut, which way it points,
 * when a warned cell is lit and what is drawn for it. The lane and glyph helpers are called
 * directly on a hand-built maze or image. The other tests use a BoardRenderer bound to a Run and
 * set board.now by hand, so no frame has to pass. Warnings enter through _warn_add and
 * _warn_lane_add, _warn_t0 says when they start, and marks() records one drawing pass whose calls
 * are then compared by position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/packaged_data.hpp"
#include "core/rules/run.hpp"
#include "platform/recording_canvas.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/board/lane_images.hpp"

namespace game {
namespace {

using Call = RecordingCanvas::Call;

// An open 4 x 3 floor, every cell active: a lane may be cut by closing one wall.
Maze open_floor() {
  Maze maze(4, 3);
  for (int32_t y = 0; y < 3; ++y) {
    for (int32_t x = 0; x < 4; ++x) {
      // Each inner wall is opened once, from the cell to its west or north. The two bounds keep
      // the last column and the last row from opening outwards.
      if (x < 3) maze.open_wall({x, y}, DIR_E);
      if (y < 2) maze.open_wall({x, y}, DIR_S);
    }
  }
  return maze;
}

// The image as rows of '#' and '.'.
std::vector<std::string> pixels_of(const Image& image) {
  std::vector<std::string> rows;
  for (int32_t y = 0; y < image.height(); ++y) {
    std::string row;
    // Alpha alone decides, so shapes compare equal whatever their colour.
    for (int32_t x = 0; x < image.width(); ++x) row += image.pixel(x, y).a > 0 ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

class BoardWarningsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Art::use_data(PackagedData::beside_executable());
    // Everything is revealed so that sight does not decide what is drawn. The test about sight
    // turns this off and binds again.
    board.reveal_all = true;
    board.bind(run, false);
  }
  void TearDown() override { Art::clear_cache(); }

  // The hazard-marks step of one frame at the board's origin.
  std::vector<Call> marks() {
    // A fresh canvas for each pass keeps earlier calls out, so indexes start at 0 each time.
    RecordingCanvas canvas;
    board._draw_hazard_marks(canvas, {});
    return canvas.calls();
  }

  // The board reads this run after bind, so it is declared first and destroyed last. The name is
  // qualified because testing::Test has a member of its own called Run.
  game::Run run{21};
  BoardRenderer board;
};

TEST_F(BoardWarningsTest, ALaneIsCutAtItsFirstClosedWallAndIsEmptyFromAnInactiveCellOrWithoutADirection) {
  Maze maze = open_floor();
  const std::vector<Point> row = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};
  EXPECT_EQ(BoardRenderer::lane_cut(&maze, row, DIR_E), row);
  EXPECT_TRUE(BoardRenderer::lane_cut(&maze, row, DIR_NONE).empty());
  EXPECT_TRUE(BoardRenderer::lane_cut(nullptr, row, DIR_E).empty());
  // The wall stands on the east side of (1, 1), so that cell is still reached and the lane loses
  // only (2, 1) and (3, 1).
  maze.walls[static_cast<size_t>(maze.idx({1, 1}))] |= WALL_E;
  EXPECT_EQ(BoardRenderer::lane_cut(&maze, row, DIR_E), (std::vector<Point>{{0, 1}, {1, 1}}));
  // A gap in the cells ends the lane too.
  EXPECT_EQ(BoardRenderer::lane_cut(&maze, {{2, 0}, {2, 2}}, DIR_S), (std::vector<Point>{{2, 0}}));
  // The mask is written out with one entry per cell before one is switched off. The inactive cell
  // is the lane's first, so nothing of the lane is left.
  maze.active.assign(static_cast<size_t>(maze.cell_count()), 1);
  maze.active[static_cast<size_t>(maze.idx({0, 1}))] = 0;
  EXPECT_TRUE(BoardRenderer::lane_cut(&maze, row, DIR_E).empty());
}

TEST_F(BoardWarningsTest, ALanesDirectionIsItsTrapsElseFromItsFirstTwoCellsElseEast) {
  run.traps = {WallTrap::make(0, DIR_W, {{5, 2}, {4, 2}, {3, 2}})};
  struct Case {
    std::vector<Point> lane;
    int32_t dir;
  };
  // The second lane keeps the trap's first and last cells and its length but not its middle. It
  // still goes west, which the jump from (5, 2) to (9, 9) would not give. The vertical pairs match
  // no trap: growing y is south, shrinking y is north.
  const std::vector<Case> cases = {
      {{{5, 2}, {4, 2}, {3, 2}}, DIR_W},
      {{{5, 2}, {9, 9}, {3, 2}}, DIR_W},
      {{{5, 2}, {4, 2}}, DIR_W},
      {{{3, 2}, {3, 3}}, DIR_S},
      {{{3, 3}, {3, 2}}, DIR_N},
      {{{3, 2}}, DIR_E},
      {{}, DIR_E},
  };
  for (const Case& c : cases) EXPECT_EQ(board._lane_dir(c.lane), c.dir) << c.lane.size();
}

TEST_F(BoardWarningsTest, AWarningStartsUnlitAndBlinksEveryEighthOrSixteenthWhenFast) {
  const Point cell = run.hero.at;
  board._warn_t0 = board.now;
  struct Case {
    double t;
    bool fast;
    bool lit;
  };
  // The lit state follows whole periods since _warn_t0, odd ones being lit. At the slow rate 0.124
  // is in period 0, 0.125 and 0.249 in period 1, and 0.25 in period 2. At the fast rate 0.1875 /
  // 0.0625 = 3, so it is lit.
  const std::vector<Case> cases = {
      {0.0, false, false}, {0.124, false, false}, {0.125, false, true}, {0.249, false, true}, {0.25, false, false},
      {0.0, true, false},  {0.0624, true, false}, {0.0625, true, true}, {0.125, true, false}, {0.1875, true, true},
  };
  const double start = board.now;
  for (const Case& c : cases) {
    board._warn_fast = c.fast;
    board.now = start + c.t;
    EXPECT_EQ(board.warn_on_at(cell), c.lit) << c.t << (c.fast ? " fast" : "");
  }
  // The lane's own speed wins over _warn_fast: 0.0625 would be lit at the fast rate but is still
  // in the first slow period.
  board._warn_lane_add({cell}, DIR_E, false);
  board._warn_fast = true;
  board.now = start + 0.0625;
  EXPECT_FALSE(board.warn_on_at(cell));
}

TEST_F(BoardWarningsTest, TheLaneGlyphIsTheEastArrowMirroredOrTurnedForEachDirection) {
  const std::vector<std::string> east = {
      "......#....", "......##...", "......###..", "#########..", "##########.",
      "#########..", "......###..", "......##...", "......#....",
  };
  EXPECT_EQ(pixels_of(LaneImages::glyph_image(DIR_E)), east);
  const std::vector<std::string> west = pixels_of(LaneImages::glyph_image(DIR_W));
  const std::vector<std::string> south = pixels_of(LaneImages::glyph_image(DIR_S));
  const std::vector<std::string> north = pixels_of(LaneImages::glyph_image(DIR_N));
  // The turned images are 9 wide and 11 high. Their row counts are asserted first because the loop
  // below indexes rows up to 10.
  ASSERT_EQ(south.size(), 11u);
  ASSERT_EQ(north.size(), 11u);
  for (int32_t y = 0; y < 9; ++y) {
    for (int32_t x = 0; x < 11; ++x) {
      // For example the arrow's tip, x 9 and y 4 in the east image, lands in west row 4 column 1,
      // south row 9 column 4 and north row 1 column 4.
      const char p = east[static_cast<size_t>(y)][static_cast<size_t>(x)];
      EXPECT_EQ(west[static_cast<size_t>(y)][static_cast<size_t>(10 - x)], p);
      EXPECT_EQ(south[static_cast<size_t>(x)][static_cast<size_t>(y)], p);
      EXPECT_EQ(north[static_cast<size_t>(10 - x)][static_cast<size_t>(y)], p);
    }
  }
  const std::vector<std::string> hatch = pixels_of(LaneImages::hatch_image());
  // Both rows fit diagonal stripes set where (x + y) % 6 < 2: row 0 sets x 0, 1, 6 and 7, and row
  // 5 sets x 1, 2 and 7.
  EXPECT_EQ(hatch[0].substr(0, 8), "##....##");
  EXPECT_EQ(hatch[5].substr(0, 8), ".##....#");
}

TEST_F(BoardWarningsTest, ALaunchGlyphSitsAgainstItsWallAndOthersAreCentred) {
  struct Case {
    int32_t dir;
    bool launch;
    Vec2 at;
  };
  // A launch glyph is moved against its arrow, towards the wall it leaves: east sits at x 7
  // instead of the centred 10, north at y 13 instead of 10. The distance differs by direction, so
  // each one has its own case.
  const std::vector<Case> cases = {
      {DIR_E, false, {10.0f, 11.0f}}, {DIR_N, false, {11.0f, 10.0f}}, {DIR_E, true, {7.0f, 11.0f}},
      {DIR_W, true, {14.0f, 11.0f}},  {DIR_S, true, {11.0f, 2.0f}},   {DIR_N, true, {11.0f, 13.0f}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoardRenderer::lane_glyph_at({64.0f, 32.0f}, c.dir, c.launch), (Vec2{64.0f + c.at.x, 32.0f + c.at.y}))
        << c.dir << c.launch;
  }
}

TEST_F(BoardWarningsTest, ACellOfTwoLanesShowsBothGlyphsOnceAndAStruckCellItsFillAndFrame) {
  const Point h = run.hero.at;
  board._warn_t0 = board.now;
  // The cell is entered twice on purpose: as a lane cell it must still get one hatch and one set
  // of glyphs.
  board._warn_add({h, h});
  board._warn_lane_add({h}, DIR_E, false);
  board._warn_lane_add({h}, DIR_S, false);
  std::vector<Call> calls = marks();
  // Hatch, then each glyph's four outline copies and the glyph itself.
  ASSERT_EQ(calls.size(), 1u + 2u * 5u);
  EXPECT_EQ(calls[0].texture, LaneImages::hatch());
  EXPECT_EQ(calls[0].color, BoardRenderer::LANE_TINT.with_alpha(BoardRenderer::LANE_HATCH_OFF));
  // By that order 1 to 4 are the east outline, 5 the east glyph, 6 to 9 the south outline and 10
  // the south glyph.
  EXPECT_EQ(calls[5].texture, LaneImages::glyph(DIR_E));
  EXPECT_EQ(calls[5].color, BoardRenderer::LANE_GLYPH_OFF);
  EXPECT_EQ(calls[10].texture, LaneImages::glyph(DIR_S));
  EXPECT_EQ(calls[4].color, Art::UI_BLACK);

  // Without its lane entries the same cell counts as struck. Both lane tables are emptied
  // together, and 0.125 later the first lit period begins.
  board._warn_lane_dirs.clear();
  board._warn_lane_fast.clear();
  board.now += 0.125;
  calls = marks();
  // Here each of the two entries draws its own fill and four frame edges.
  ASSERT_EQ(calls.size(), 2u * 5u);
  const auto side = static_cast<float>(BoardRenderer::CELL);
  EXPECT_EQ(calls[0].destination, (RectF{side * h.x, side * h.y, side, side}));
  EXPECT_EQ(calls[0].color, BoardRenderer::WARN_FILL.with_alpha(BoardRenderer::WARN_FILL_ON));
  // The top edge lies one pixel inside the cell, so it is 32 - 2 = 30 long.
  EXPECT_EQ(calls[1].destination, (RectF{side * h.x + 1.0f, side * h.y + 1.0f, 30.0f, 1.0f}));
  EXPECT_EQ(calls[1].color, BoardRenderer::WARN_EDGE);
}

TEST_F(BoardWarningsTest, AWarningNotYetStartedOrOutOfSightDrawsNothing) {
  board.reveal_all = false;
  board.bind(run, false);
  Point unseen = BoardRenderer::NO_CELL;
  // The last hidden cell found is the one kept.
  for (const Point cell : run.maze.active_cells()) {
    if (!board.fog->is_visible(cell)) unseen = cell;
  }
  board._warn_t0 = board.now;
  board._warn_add({unseen});
  EXPECT_TRUE(marks().empty());
  // The hero's cell is in sight, so now the start time alone decides. Once it has come, the five
  // calls are that one cell's, and the hidden cell still adds none.
  board._warn_add({run.hero.at});
  board._warn_t0 = board.now + 0.1;
  EXPECT_TRUE(marks().empty());
  board._warn_t0 = board.now;
  EXPECT_EQ(marks().size(), 5u);
}

}  // namespace
}  // namespace game
