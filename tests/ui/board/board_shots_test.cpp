/*
 * Checks how arrows, bombs and bolts are launched, where they are at a given time and when fog
 * hides them. A launch adds a Shot to the board's list, and drawing works out its place from the
 * clock, its start time and its duration, so tests move the clock and draw again. Positions are
 * those of a cell's top left corner in world pixels, 32 to a cell. The board must be bound before
 * its fog can be asked about a cell.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/packaged_data.hpp"
#include "core/rules/run.hpp"
#include "platform/recording_canvas.hpp"
#include "platform/scene_tree.hpp"
#include "play_doubles.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {
namespace {

using Call = RecordingCanvas::Call;

class BoardShotsTest : public ::testing::Test {
 protected:
  BoardShotsTest() : sfx(tree.root().add<testkit::RecordingSfx>()), board(tree.root().add<BoardRenderer>()) {
    Art::use_data(PackagedData::beside_executable());
  }
  ~BoardShotsTest() override { Art::clear_cache(); }

  // Takes hidden active cells in the maze's order, up to n of them. There may be fewer, so the
  // caller has to check the size, and they need not lie next to each other.
  std::vector<Point> unseen_cells(size_t n) const {
    std::vector<Point> out;
    for (const Point cell : run.maze.active_cells()) {
      if (!board.fog->is_visible(cell) && out.size() < n) out.push_back(cell);
    }
    return out;
  }
  // The draws of one frame of the board's shots, under the world transform as the live pass has it.
  std::vector<Call> shot_draws() {
    RecordingCanvas canvas;
    // Comes before the draws, because each recorded call keeps the transform in force when it was
    // made, and tests read it back.
    board._world_xf(canvas);
    board._draw_shots(canvas, {});
    return canvas.calls();
  }

  SceneTree tree;
  testkit::RecordingSfx& sfx;
  BoardRenderer& board;
  game::Run run{21};
};

TEST_F(BoardShotsTest, ALaneArrowFliesFromBehindTheWallToPastTheEndAndTellsWhenItReachesTheHero) {
  board.reveal_all = true;
  board.bind(run, false);
  const Point h = run.hero.at;
  const std::vector<Point> lane = {{h.x - 2, h.y}, {h.x - 1, h.y}, h, {h.x + 1, h.y}};
  // The arrow starts half a cell before the lane and the hero stands two cells in, so it has 2.5
  // cells to go at 0.08 s each: 0.2 s. The delay of 0.5 is not part of the answer, which counts
  // from the launch.
  EXPECT_DOUBLE_EQ(board._arrow_lane(lane, DIR_E, lane.front(), lane.back(), 0.5, true), 0.08 * 2.5);
  ASSERT_EQ(board._shots.size(), 1u);
  const Shot& shot = board._shots[0];
  EXPECT_EQ(shot.from, (Vec2{32.0f * lane.front().x - 16.0f, 32.0f * h.y}));
  EXPECT_EQ(shot.to, (Vec2{32.0f * lane.back().x + 16.0f, 32.0f * h.y}));
  EXPECT_DOUBLE_EQ(shot.t0, board.now + 0.5);
  // From 16 pixels before the first corner to 16 past the last corner is 3 * 32 + 32 = 128 pixels,
  // four cells' worth.
  EXPECT_DOUBLE_EQ(shot.dur, 0.08 * 4);
  EXPECT_TRUE(shot.wall);
  EXPECT_EQ(shot.n, 4);

  const std::vector<Point> beside = {{h.x, h.y + 1}, {h.x, h.y + 2}};
  // A lane that misses the hero answers -1 but still launches its arrow.
  EXPECT_EQ(board._arrow_lane(beside, DIR_S, beside.front(), beside.back(), 0.0, false), -1.0);
  EXPECT_EQ(board._shots.size(), 2u);
  // By now both launch times have passed, yet one dart sounds: the second lane was launched with
  // false as its last argument.
  tree.frame(0.6);
  EXPECT_EQ(sfx.calls, (std::vector<std::string>{"play dart"}));
}

TEST_F(BoardShotsTest, ALaneArrowCoversACellEveryEightyMillisecondsAndIsDrawnEightPixelsAboveTheCentre) {
  board.reveal_all = true;
  board.bind(run, false);
  const Point h = run.hero.at;
  const std::vector<Point> lane = {{h.x, h.y - 1}, h, {h.x, h.y + 1}};
  board._arrow_lane(lane, DIR_S, lane.front(), lane.back(), 0.0, false);
  struct Case {
    double t;
    float down;
    Point over;
  };
  // From half a cell behind the first cell's corner, 32 px per 0.08 s.
  const std::vector<Case> cases = {{0.0, -16.0f, lane[0]}, {0.08, 16.0f, lane[1]}, {0.16, 48.0f, lane[2]}};
  const double start = board.now;
  for (const Case& c : cases) {
    board.now = start + c.t;
    const Shot& shot = board._shots.front();
    // The share of the flight done. For three cells the duration is 0.24 s, so 0.08 s is a third
    // of the 96 pixels: 32 on from -16, which gives 16.
    const float k = static_cast<float>(c.t / shot.dur);
    const Vec2 at{shot.from.x + (shot.to.x - shot.from.x) * k, shot.from.y + (shot.to.y - shot.from.y) * k};
    EXPECT_NEAR(at.y, 32.0f * lane[0].y + c.down, 0.01f) << c.t;
    EXPECT_EQ(BoardRenderer::wall_shot_cell(shot, at), c.over) << c.t;
    const std::vector<Call> draws = shot_draws();
    ASSERT_EQ(draws.size(), 1u) << c.t;
    const auto z = static_cast<float>(board.zoom);
    EXPECT_EQ(draws[0].transform.tx, std::floor(32.0f * h.x + 16.0f) * z) << c.t;
    // The cell's centre would be 16 below its corner, and the arrow is drawn 8 higher, which
    // leaves + 8. Rounding down comes before the zoom, so the arrow sits on a whole unzoomed
    // pixel.
    EXPECT_EQ(draws[0].transform.ty, std::floor(32.0f * lane[0].y + c.down + 8.0f) * z) << c.t;
  }
}

TEST_F(BoardShotsTest, ALaneOutOfSightLaunchesNothingAndStaysSilent) {
  board.bind(run, false);
  const std::vector<Point> lane = unseen_cells(3);
  ASSERT_EQ(lane.size(), 3u);
  EXPECT_EQ(board._arrow_lane(lane, DIR_E, lane.front(), lane.back(), 0.0, true), -1.0);
  EXPECT_TRUE(board._shots.empty());
  // Gives a sound due at once the chance to play, without which the silence would prove nothing.
  tree.frame(0.1);
  EXPECT_TRUE(sfx.calls.empty());
}

TEST_F(BoardShotsTest, AShotIsOverTheLaneCellItHasReachedOrElseTheCellUnderItsCentre) {
  Shot lane;
  lane.from = {32.0f * 2 - 16.0f, 64.0f};
  lane.dir = DIR_E;
  lane.wall = true;
  lane.lane0 = {2, 2};
  lane.n = 3;
  struct Case {
    float x;
    Point cell;
  };
  // The lane cell is the distance from the start in whole cells: 79 - 48 = 31 is still cell 0, and
  // 80 - 48 = 32 is cell 1. At 200 it would be cell 4, which is held to the last of the three.
  for (const Case& c : std::vector<Case>{{48.0f, {2, 2}}, {79.0f, {2, 2}}, {80.0f, {3, 2}}, {200.0f, {4, 2}}}) {
    EXPECT_EQ(BoardRenderer::wall_shot_cell(lane, {c.x, 64.0f}), c.cell) << c.x;
  }
  Shot archer;
  // Without a lane, half a cell is added to find the centre: 47 + 16 = 63 lies in column 1, 48 +
  // 16 = 64 in column 2.
  EXPECT_EQ(BoardRenderer::wall_shot_cell(archer, {47.0f, 15.0f}), (Point{1, 0}));
  EXPECT_EQ(BoardRenderer::wall_shot_cell(archer, {48.0f, 16.0f}), (Point{2, 1}));
}

TEST_F(BoardShotsTest, ALobbedBombRisesTwentyFourPixelsAtMidFlightAndLiesOnTheLineAtBothEnds) {
  board.reveal_all = true;
  board.bind(run, false);
  board._lob_shot({1, 4}, {3, 4}, 0.0);
  const Point offset = Art::offset(Art::entry("objects.bomb"));
  struct Case {
    double t;
    float x;
    float y;
  };
  const double d = BoardRenderer::WD_LOB_TIME;
  const double start = board.now;
  // Both ends lie at y = 4 * 32 = 128, and the middle is 24 higher, at 104. The last time is a
  // little short of d, with the bomb still in flight at x = 95.9, within the pixel allowed for
  // rounding.
  for (const Case& c : std::vector<Case>{{0.0, 32.0f, 128.0f}, {d / 2.0, 64.0f, 104.0f}, {d * 0.999, 95.0f, 128.0f}}) {
    board.now = start + c.t;
    const std::vector<Call> draws = shot_draws();
    ASSERT_EQ(draws.size(), 1u) << c.t;
    EXPECT_NEAR(draws[0].destination.x, c.x + static_cast<float>(offset.x), 1.0f) << c.t;
    EXPECT_NEAR(draws[0].destination.y, c.y + static_cast<float>(offset.y), 1.0f) << c.t;
  }
}

TEST_F(BoardShotsTest, AWallArrowHidesOverFoggedLaneCellsWhileAnArchersArrowAlwaysShows) {
  board.bind(run, false);
  const auto seen = [&](Point cell) { return board.fog->is_visible(cell); };
  // Keeps the last hidden cell found. If NO_CELL is still here after the loop, the floor has no
  // hidden cell and the test stops.
  Point unseen = BoardRenderer::NO_CELL;
  for (const Point cell : run.maze.active_cells()) {
    if (!seen(cell)) unseen = cell;
  }
  ASSERT_NE(unseen, BoardRenderer::NO_CELL);
  Shot wall;
  wall.from = {32.0f * unseen.x - 16.0f, 32.0f * unseen.y};
  wall.to = {32.0f * unseen.x + 16.0f, 32.0f * unseen.y};
  // Starting right now puts the arrow at its start, over the lane's one cell, which is in fog.
  wall.t0 = board.now;
  wall.dur = 1.0;
  wall.dir = DIR_E;
  wall.wall = true;
  wall.lane0 = unseen;
  wall.n = 1;
  board._shots = {wall};
  EXPECT_TRUE(shot_draws().empty());
  // The same flight at the same time over the same hidden cell, so the wall flag alone makes the
  // difference.
  Shot archer = wall;
  archer.wall = false;
  board._shots = {archer};
  const std::vector<Call> draws = shot_draws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].kind, Call::Kind::Texture);
  // Turned a quarter clockwise to fly east.
  EXPECT_EQ(draws[0].transform.b, 1.0f);
  EXPECT_EQ(draws[0].transform.c, -1.0f);
}

TEST_F(BoardShotsTest, ABoltIsAnInkSquareUnderABoneOneEightPixelsAboveItsCellsCentre) {
  board.reveal_all = true;
  board.bind(run, false);
  board._bolt_shot({64.0f, 64.0f}, {128.0f, 64.0f}, 0.0, 1.0);
  const std::vector<Call> draws = shot_draws();
  ASSERT_EQ(draws.size(), 2u);
  // No time has passed, so the bolt is at its start: the centre of that cell is (80, 80), and 8
  // higher is (80, 72). A square of 6 around it begins at (77, 69) and one of 4 at (78, 70).
  EXPECT_EQ(draws[0].destination, (RectF{77.0f, 69.0f, 6.0f, 6.0f}));
  EXPECT_EQ(draws[0].color, Art::INK);
  EXPECT_EQ(draws[1].destination, (RectF{78.0f, 70.0f, 4.0f, 4.0f}));
  EXPECT_EQ(draws[1].color, Art::BONE);
}

}  // namespace
}  // namespace game
