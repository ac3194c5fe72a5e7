/*
 * Checks how the board mirrors the Warden's bombs, cracks and pools and turns them into floor
 * marks, bomb tints and pool art. bind copies the hazards from the run into the board's _wd_
 * members. Most tests then overwrite those members to stage an exact case, which has to happen
 * after bind. Blinking is measured from _wd_t0, so a test picks a moment by setting board.now.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "base/packaged_data.hpp"
#include "base/rng.hpp"
#include "core/bosses/warden.hpp"
#include "core/rules/run.hpp"
#include "platform/recording_canvas.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {
namespace {

using Call = RecordingCanvas::Call;

class BoardWardenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Art::use_data(PackagedData::beside_executable());
    Rng rng(1);
    // build comes first because the hero's place and the size of the fog are then taken from
    // run.maze. Later tests change the hazards through the pointer kept here.
    warden = &Warden::build(run, rng, 1, 1);
    run.hero.at = run.maze.start;
    run.fog = run.new_fog(run.maze.width, run.maze.height);
    run.refresh_fog();
    board.reveal_all = true;
  }
  void TearDown() override { Art::clear_cache(); }

  // The fills of the hazard-marks step that frame a cell, with whether each is lit.
  std::map<Point, bool, ByColumn> marked() {
    RecordingCanvas canvas;
    board._draw_hazard_marks(canvas, {});
    std::map<Point, bool, ByColumn> out;
    for (const Call& call : canvas.calls()) {
      // Only fills 32 pixels wide stand for a cell; other calls of this step are passed over.
      if (call.kind != Call::Kind::Fill || call.destination.w != 32.0f) continue;
      // The marks are drawn from a zero origin, so dividing by 32 gives the cell back: (160, 96)
      // is the cell (5, 3).
      const Point cell{static_cast<int32_t>(call.destination.x) / 32, static_cast<int32_t>(call.destination.y) / 32};
      out[cell] = call.color == BoardRenderer::WARN_FILL.with_alpha(BoardRenderer::WARN_FILL_ON);
    }
    return out;
  }
  // The bomb's tint and where it is drawn.
  Call bomb_draw(Point cell) {
    RecordingCanvas canvas;
    board._draw_bomb(canvas, cell, {});
    EXPECT_EQ(canvas.calls().size(), 2u);
    return canvas.calls().back();
  }

  // run is declared before board and so is destroyed after it, which keeps what the board points
  // to alive.
  game::Run run{3};
  Warden* warden = nullptr;
  BoardRenderer board;
};

TEST_F(BoardWardenTest, TheMarksAreCopiedFromTheWardenAndANewCrackCountsThreeTurns) {
  const Point bomb{4, 5};
  warden->bombs = {{bomb, 2}};
  warden->cracks = {{{0, 3}, 1}};
  warden->new_cracks = {{0, 5}};
  board.bind(run, false);
  ASSERT_EQ(board._wd_bombs.size(), 1u);
  const ShownBomb& shown = board._wd_bombs.at(run.maze.idx(bomb));
  EXPECT_EQ(shown.left, 2);
  EXPECT_EQ(shown.cells, warden->blast_cells(run, bomb));
  EXPECT_LE(shown.t0, board.now);
  // The older crack keeps its own count of 1, while a cell from new_cracks enters the same map
  // with 3.
  EXPECT_EQ(board._wd_cracks, (std::map<int32_t, int64_t>{{run.maze.idx({0, 3}), 1}, {run.maze.idx({0, 5}), 3}}));
  EXPECT_EQ(board._wd_pools, warden->pools);

  // Binding a run without a Warden has to empty the copies, or the old marks would stay on the new
  // floor.
  game::Run plain(3);
  board.bind(plain, false);
  EXPECT_TRUE(board._wd_bombs.empty() && board._wd_cracks.empty() && board._wd_pools.empty());
}

TEST_F(BoardWardenTest, ACellTakesTheLeastTurnsOfItsBombsAndABombInTheAirMarksNothing) {
  board.bind(run, false);
  const Point a{3, 5};
  const Point b{5, 5};
  // An entry holds the turns left, the cells struck and the landing time, with PAST for a bomb
  // already down. Cell b is struck by both landed bombs and takes the smaller of 2 and 1. The
  // third lands half a second from now.
  board._wd_bombs = {{run.maze.idx(a), {2, {a, b}, BoardRenderer::PAST}},
                     {run.maze.idx(b), {1, {b}, BoardRenderer::PAST}},
                     {run.maze.idx({6, 4}), {1, {{6, 4}, {6, 5}}, board.now + 0.5}}};
  EXPECT_EQ(board.wd_marks(), (std::map<int32_t, int64_t>{{run.maze.idx(a), 2}, {run.maze.idx(b), 1}}));
  EXPECT_EQ(board.wd_bombs_shown(), (std::vector<Point>{a, b}));
  // The clock now equals the landing time, which already counts as landed, so the two cells of the
  // third bomb join a and b.
  board.now += 0.5;
  EXPECT_EQ(board.wd_marks().size(), 4u);
  EXPECT_EQ(board.wd_mark_on({0, 0}), -1);
}

TEST_F(BoardWardenTest, ACrackIsMarkedOnlyInItsLastTurnAndUnderABombFollowsTheBombsBlink) {
  board.bind(run, false);
  // The cracks with 3 and 2 turns left stay unmarked. The one at (5, 4) is in its last turn, but
  // the bomb below also strikes that cell.
  board._wd_cracks = {
      {run.maze.idx({0, 3}), 3}, {run.maze.idx({0, 4}), 2}, {run.maze.idx({0, 5}), 1}, {run.maze.idx({5, 4}), 1}};
  board._wd_bombs = {{run.maze.idx({5, 5}), {2, {{5, 4}, {5, 5}}, BoardRenderer::PAST}}};
  const double start = board._wd_t0;
  struct Case {
    double t;
    bool crack_lit;
    bool bomb_lit;
  };
  // The failing crack blinks fast; the bomb with two turns left blinks slowly.
  for (const Case& c : std::vector<Case>{{0.0, false, false}, {0.0625, true, false}, {0.125, false, true}}) {
    board.now = start + c.t;
    const auto cells = marked();
    EXPECT_EQ(cells.size(), 3u) << c.t;
    EXPECT_FALSE(cells.contains({0, 3}));
    EXPECT_FALSE(cells.contains({0, 4}));
    EXPECT_EQ(cells.at({0, 5}), c.crack_lit) << c.t;
    EXPECT_EQ(cells.at({5, 4}), c.bomb_lit) << c.t;
    EXPECT_EQ(cells.at({5, 5}), c.bomb_lit) << c.t;
  }
}

TEST_F(BoardWardenTest, ABombInItsLastTurnFlashesAndShakesSixteenTimesASecondAndOneWithTwoTurnsHoldsStill) {
  board.bind(run, false);
  const Point loud{5, 5};
  const Point calm{3, 5};
  board._wd_bombs = {{run.maze.idx(loud), {1, {loud}, BoardRenderer::PAST}},
                     {run.maze.idx(calm), {2, {calm}, BoardRenderer::PAST}}};
  const Point offset = Art::offset(Art::entry("objects.bomb"));
  struct Case {
    double t;
    Color tint;
    Point jitter;
  };
  // The tint alternates at each sixteenth of a second, while the shake steps through four offsets.
  // At 0.125 the tint is the first one again but the offset is not.
  const std::vector<Case> cases = {{0.0, BoardRenderer::WD_BOMB_FLASH_OFF, {1, 0}},
                                   {0.0625, BoardRenderer::WD_BOMB_FLASH_ON, {-1, -1}},
                                   {0.125, BoardRenderer::WD_BOMB_FLASH_OFF, {-1, 0}},
                                   {0.1875, BoardRenderer::WD_BOMB_FLASH_ON, {1, -1}}};
  const double start = board._wd_t0;
  for (const Case& c : cases) {
    board.now = start + c.t;
    const Call draw = bomb_draw(loud);
    EXPECT_EQ(draw.color, c.tint) << c.t;
    EXPECT_EQ(draw.destination.x, static_cast<float>(32 * loud.x + offset.x + c.jitter.x)) << c.t;
    EXPECT_EQ(draw.destination.y, static_cast<float>(32 * loud.y + offset.y + c.jitter.y)) << c.t;
    // The calm bomb is drawn at the same moments, so its white tint and fixed x show that the
    // flash depends on the turns left.
    const Call still = bomb_draw(calm);
    EXPECT_EQ(still.color, WHITE);
    EXPECT_EQ(still.destination.x, static_cast<float>(32 * calm.x + offset.x));
  }
}

TEST_F(BoardWardenTest, APoolShowsItsTopEdgeUnlessThePoolGoesOnNorthOfIt) {
  board.bind(run, false);
  board._wd_pools = {{2, 2}, {2, 3}};
  EXPECT_EQ(board.wd_pool_art({2, 2}), "objects.poison.top");
  // (2, 2) is a pool directly north of this cell, so the plain art is used; a cell without a pool
  // gives an empty name.
  EXPECT_EQ(board.wd_pool_art({2, 3}), "objects.poison");
  EXPECT_EQ(board.wd_pool_art({3, 3}), "");
}

TEST_F(BoardWardenTest, AFallenCellLosesItsCrackPoolAndFallTimeAndTheListedBombsGo) {
  board.bind(run, false);
  const Point cell{0, 4};
  board._wd_cracks = {{run.maze.idx(cell), 1}};
  board._wd_pools = {cell, {2, 2}};
  board._wd_fall_t = {{run.maze.idx(cell), board.now + 1.0}};
  board._wd_bombs = {{run.maze.idx({5, 5}), {1, {{5, 5}}, BoardRenderer::PAST}}};
  // The bomb at (5, 5) does not stand on the fallen cell, so it goes because of the second list
  // alone. The pool at (2, 2) shows that other cells keep theirs.
  board._wd_fallen({cell}, {{5, 5}});
  EXPECT_TRUE(board._wd_cracks.empty());
  EXPECT_TRUE(board._wd_fall_t.empty());
  EXPECT_TRUE(board._wd_bombs.empty());
  EXPECT_EQ(board._wd_pools, (std::vector<Point>{{2, 2}}));
}

}  // namespace
}  // namespace game
