/*
 * Pins the board's walls from a single junction up to a whole drawn board. A Maze is read into
 * arms, the arms choose the kinds for a junction's four slots, and WallPieces turns segments into
 * placed pieces. The BoardRenderer tests then check fades, bridges and drawing through a
 * RecordingCanvas. Fades run on board.now: _walls_fade_sync sets the targets and starts the
 * change, and wall_alpha reads the value for the current moment, so the tests sync first and move
 * the clock afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/rules/run.hpp"
#include "base/hash.hpp"
#include "base/text_form.hpp"
#include "platform/recording_canvas.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/board/wall_geometry.hpp"
#include "ui/board/wall_pieces.hpp"

namespace game {
namespace {

// Slot owners and kinds as the table writes them: "-" for an empty slot, else "<arm> <kind>".
std::string written(const WallJunctionKinds& kinds) {
  std::string out;
  for (const WallSlotKind& slot : kinds) {
    if (!out.empty()) out += " | ";
    // ARM_NONE is tested first because any other owner is used as an index into the arm names. A
    // slot owned by the right arm with the kind cap is written as "R cap".
    out += slot.owner == ARM_NONE ? std::string("-")
                                  : std::string(1, WALL_ARM_NAMES[static_cast<size_t>(slot.owner)]) + " " +
                                        std::string(slot.kind);
  }
  return out;
}

// A 4 x 4 floor open everywhere but the walls meeting at the junction (2, 2) that the row asks for.
Maze junction_maze(bool up, bool down, bool left, bool right) {
  Maze maze(4, 4);
  for (int32_t y = 0; y < 4; ++y) {
    for (int32_t x = 0; x < 4; ++x) {
      // The last column and row are left out because they have no neighbour to open towards, so
      // the outer walls stay shut.
      if (x < 3) maze.open_wall({x, y}, DIR_E);
      if (y < 3) maze.open_wall({x, y}, DIR_S);
    }
  }
  const auto close = [&](Point a, Point b) {
    // A wall is stored as a bit in both cells it separates, so both sides are set. Setting one
    // alone would leave the two cells disagreeing about the same wall.
    maze.walls[static_cast<size_t>(maze.idx(a))] |= static_cast<uint8_t>(Maze::dir_bit(Maze::dir_between(a, b)));
    maze.walls[static_cast<size_t>(maze.idx(b))] |= static_cast<uint8_t>(Maze::dir_bit(Maze::dir_between(b, a)));
  };
  // The junction (2, 2) is the corner shared by the cells (1, 1), (2, 1), (1, 2) and (2, 2). The
  // up arm is the wall between the upper two, the left arm the wall between the left two.
  if (up) close({1, 1}, {2, 1});
  if (down) close({1, 2}, {2, 2});
  if (left) close({1, 1}, {1, 2});
  if (right) close({2, 1}, {2, 2});
  return maze;
}

TEST(WallJunction, EveryRowOfTheTableFromARealJunction) {
  // The row number is the arms read as bits: up 8, down 4, left 2, right 1. Row 6 is therefore
  // down and left. The last four rows are equal because with both up and down present, neither
  // side arm owns a slot.
  const std::vector<std::string> rows = {
      "- | - | - | -",
      "- | R cap_end_w | - | R face_end_w",
      "L cap_end_e | - | L face_end_e | -",
      "L cap | R cap | L face | R face",
      "- | - | D top_v_n | D top_v_n",
      "R cap_end_w | R cap | D top_v | D top_v",
      "L cap | L cap_end_e | D top_v | D top_v",
      "L cap | R cap | D top_v | D top_v",
      "U top_v_s | U top_v_s | U face_end_w | U face_end_e",
      "U top_v_s | U top_v_s | U face_end_w | R face",
      "U top_v_s | U top_v_s | L face | U face_end_e",
      "U top_v_s | U top_v_s | L face | R face",
      "U top_v | U top_v | D top_v | D top_v",
      "U top_v | U top_v | D top_v | D top_v",
      "U top_v | U top_v | D top_v | D top_v",
      "U top_v | U top_v | D top_v | D top_v",
  };
  for (size_t row = 0; row < rows.size(); ++row) {
    const bool up = (row & 8u) != 0;
    const bool down = (row & 4u) != 0;
    const bool left = (row & 2u) != 0;
    const bool right = (row & 1u) != 0;
    const Maze maze = junction_maze(up, down, left, right);
    const WallArms arms = wall_arms(&maze, {2, 2});
    // The arms are checked before the kinds, so a failure shows whether reading the maze or
    // choosing the pieces went wrong.
    EXPECT_EQ(arms, (WallArms{up, down, left, right})) << row;
    EXPECT_EQ(written(wall_junction_kinds(arms)), rows[row]) << row;
  }
}

TEST(WallJunction, TheOuterSouthWallIsNeverAnArm) {
  const Maze maze(2, 2);
  EXPECT_TRUE(wall_seg_exists(&maze, {0, 1, 0}));
  EXPECT_TRUE(wall_seg_low(&maze, {0, 1, 0}));
  // The junction (1, 2) lies on the bottom edge of the 2 x 2 floor. The outer wall runs through it
  // to both sides, yet only the wall between (0, 1) and (1, 1) counts, as the up arm.
  EXPECT_EQ(wall_arms(&maze, {1, 2}), (WallArms{true, false, false, false}));
  // Both cells lie outside the maze, and no wall exists between two such cells.
  EXPECT_FALSE(wall_exists(&maze, {-1, -1}, {0, -1}));
}

class BoardWallsTest : public ::testing::Test {
 protected:
  void SetUp() override { Art::use_data(PackagedData::beside_executable()); }
  void TearDown() override { Art::clear_cache(); }

  static std::vector<std::string> kinds_of(const std::vector<WallPiece>& pieces) {
    std::vector<std::string> out;
    // A negative slot marks a piece that fills no junction slot, so it is written without a
    // suffix. The others name their slot, as in "walls.cap_h@pc_r".
    for (const WallPiece& piece : pieces) out.push_back(piece.entry + (piece.slot < 0 ? "" : "@" + std::string(WALL_SLOTS[static_cast<size_t>(piece.slot)])));
    return out;
  }
};

TEST_F(BoardWallsTest, AOneCellMazeHasFourSegmentsAndItsCornerPieces) {
  const Maze maze(1, 1);
  const WallPieces walls(&maze, {1, 1, 0});
  // Segments with z 0 lie below their cell and those with z 1 to its east. The outer north wall
  // therefore has y -1 and the outer west wall x -1.
  EXPECT_EQ(walls.segments(), (std::vector<WallSeg>{{0, -1, 0}, {0, 0, 0}, {-1, 0, 1}, {0, 0, 1}}));
  // The junction (0, 0) has the arms down and right, row 5 of the table. The right arm is this
  // wall and owns both cap slots, which gives cap_end_w and cap_h; the slots of the down arm go to
  // the west wall.
  EXPECT_EQ(kinds_of(walls.main_pieces({0, -1, 0})),
            (std::vector<std::string>{"walls.cap_h", "walls.face_h", "walls.cap_end_w@pc_l", "walls.cap_h@pc_r",
                                      "walls.cap_h@pc_l", "walls.cap_end_e@pc_r"}));
  // At its lower end the outer south wall is no arm, so the junction (0, 1) has only up. That is
  // row 8, the source of top_v_s and the two face ends.
  EXPECT_EQ(kinds_of(walls.main_pieces({-1, 0, 1})),
            (std::vector<std::string>{"walls.top_v@pf_l", "walls.top_v", "walls.top_v_s@pc_l",
                                      "walls.face_end_w@pf_l", "walls.face_end_e@pf_r"}));
  EXPECT_EQ(kinds_of(walls.main_pieces({0, 0, 0})), (std::vector<std::string>{"walls.cap_h"}));
  // The low south wall has a cap and no face, and the cap starts at y 26, inside the 32 pixels of
  // row 0.
  EXPECT_EQ(walls.main_pieces({0, 0, 0})[0].at, (Point{0, 26}));
  EXPECT_TRUE(walls.alternates({0, 0, 0}).empty());
}

TEST_F(BoardWallsTest, AnotherSaltGivesOtherVariantsOfTheSameShape) {
  const game::Run run(5);
  bool differs = false;
  // One level might happen to give the same variants, so up to seven are tried and the loop ends
  // at the first difference.
  for (int64_t level = 1; level < 8 && !differs; ++level) {
    const WallPieces one(&run.maze, {5, 1, 0});
    const WallPieces other(&run.maze, {5, 1, level});
    for (const WallSeg seg : one.segments()) differs = differs || one.variant(seg, "floor.tile") != other.variant(seg, "floor.tile");
  }
  EXPECT_TRUE(differs);
  const WallPieces walls(&run.maze, {5, 1, 0});
  std::string frames;
  for (const WallSeg seg : walls.segments()) frames += std::to_string(walls.variant(seg, "floor.tile"));
  // The digits follow the order of segments(), so a change in that order breaks this pin just as a
  // change in the picks does.
  EXPECT_EQ(frames.substr(0, 24), "044424033124120333202341");
}

TEST_F(BoardWallsTest, BridgesGoNorthEastSouthWestFromALoneCellInSight) {
  const game::Run run(14);
  BoardRenderer board;
  board.bind(run, false);
  Maze open(3, 3);
  for (int32_t y = 0; y < 3; ++y) {
    for (int32_t x = 0; x < 3; ++x) {
      if (x < 2) open.open_wall({x, y}, DIR_E);
      if (y < 2) open.open_wall({x, y}, DIR_S);
    }
  }
  Fog sight(3, 3);
  sight.state[static_cast<size_t>(sight.idx({1, 1}))] = Fog::VISIBLE;
  // The replacements come after bind, which sets the board up from the run. The fog is held by
  // pointer, so sight has to outlive its use here.
  board.maze = open;
  board.fog = &sight;
  // Only the middle cell is in sight, so its four open sides all lead into darkness, and the order
  // of the list is fixed too.
  EXPECT_EQ(board.bridge_edges(true),
            (std::vector<WallPath>{{{1, 1}, DIR_N}, {{1, 1}, DIR_E}, {{1, 1}, DIR_S}, {{1, 1}, DIR_W}}));
  EXPECT_TRUE(board.bridge_edges(false).empty());
}

// The hero's row: its walls come into view faded, leave their foot line and ledge, and come back over the
// fade time once the hero has glided out of the row.
TEST_F(BoardWallsTest, WallsInTheHerosRowFadeAndComeBackAfterHeLeaves) {
  game::Run run(12);
  BoardRenderer board;
  board.reveal_all = true;
  board.bind(run, false);
  const Point hero = board.hero.cell;
  std::vector<WallSeg> row;
  for (const WallSeg seg : board.wall_segments()) {
    if (seg.z == 0 && seg.y == hero.y && !wall_seg_low(&board.maze, seg)) row.push_back(seg);
  }
  ASSERT_FALSE(row.empty());
  board._walls_fade_sync();
  for (const WallSeg seg : row) {
    EXPECT_TRUE(board.wall_fade_target(seg));
    // The clock has not moved since bind, yet the alpha is already 0: the first sync puts walls at
    // their target without a fade.
    EXPECT_EQ(board.wall_alpha(seg), 0.0f);
  }
  RecordingCanvas canvas;
  board._draw_wall_row(canvas, hero.y, {}, true);
  ASSERT_FALSE(canvas.calls().empty());
  // What is still drawn of the row has full alpha, so the parts that remain are not dimmed along
  // with the faded ones.
  for (const RecordingCanvas::Call& call : canvas.calls()) EXPECT_EQ(call.color.a, 1.0f);
  EXPECT_TRUE(std::any_of(canvas.calls().begin(), canvas.calls().end(),
                          [](const RecordingCanvas::Call& call) { return call.destination.h == 1.0f; }));

  const int32_t dir = run.maze.is_open(hero, DIR_S) ? DIR_S : DIR_N;
  ASSERT_TRUE(run.maze.is_open(hero, dir)) << "the fixture's hero needs a way out of his row";
  board.hero.glide_to(run.maze.neighbor_cell(hero, dir), board.now, BoardRenderer::GLIDE);
  board._walls_fade_sync();
  // While the glide is under way the hero still counts for the row he is leaving, so the wall
  // stays faded.
  EXPECT_TRUE(board.wall_fade_target(row.front()));
  board.now += BoardRenderer::GLIDE;
  // The return starts at this sync. Half a fade time later the alpha is 0.5, and after another
  // whole fade time it has stopped at 1.
  board._walls_fade_sync();
  EXPECT_FALSE(board.wall_fade_target(row.front()));
  board.now += BoardRenderer::WALL_FADE_TIME / 2;
  EXPECT_FLOAT_EQ(board.wall_alpha(row.front()), 0.5f);
  board.now += BoardRenderer::WALL_FADE_TIME;
  EXPECT_EQ(board.wall_alpha(row.front()), 1.0f);
}

TEST_F(BoardWallsTest, AThingBehindAWallFadesItUntilItIsGone) {
  game::Run run(12);
  BoardRenderer board;
  board.reveal_all = true;
  board.bind(run, false);
  const int32_t hero_row = board.hero.cell.y;
  WallSeg wall;
  for (const WallSeg seg : board.wall_segments()) {
    // The test for y >= 0 comes before the cell lookups because the outer north wall has y -1.
    // Rows next to the hero are skipped so that he cannot be the cause of a fade, and the covered
    // cell must start without a thing.
    if (seg.z == 0 && seg.y >= 0 && run.maze.is_active({seg.x, seg.y}) && std::abs(seg.y - hero_row) > 1 && !wall_seg_low(&board.maze, seg) &&
        !run.things.contains(run.maze.idx({seg.x, seg.y}))) {
      wall = seg;
      break;
    }
  }
  ASSERT_TRUE(wall.valid());
  board._walls_fade_sync();
  EXPECT_EQ(board.wall_alpha(wall), 1.0f);
  const int32_t covered = run.maze.idx({wall.x, wall.y});
  // The board is not bound again, so the next sync has to notice the change in the run's own
  // things. The map key must be the index of the same cell the thing is made for.
  run.things[covered] = Thing::make(Thing::COIN, {wall.x, wall.y}, 3);
  board._walls_fade_sync();
  EXPECT_TRUE(board.wall_fade_target(wall));
  board.now += BoardRenderer::WALL_FADE_TIME;
  EXPECT_EQ(board.wall_alpha(wall), 0.0f);
  run.things.erase(covered);
  board._walls_fade_sync();
  // The sync has to come before the clock moves, since the fade back counts from it.
  board.now += BoardRenderer::WALL_FADE_TIME;
  EXPECT_EQ(board.wall_alpha(wall), 1.0f);
}

TEST_F(BoardWallsTest, BridgesMarkOpeningsIntoDarknessOnly) {
  game::Run run(14);
  BoardRenderer board;
  board.bind(run, false);
  const std::vector<WallPath> edges = board.bridge_edges(true);
  ASSERT_FALSE(edges.empty());
  for (const WallPath& edge : edges) {
    EXPECT_TRUE(run.fog.is_visible(edge.cell));
    EXPECT_FALSE(board.cell_on_show(run.maze.neighbor_cell(edge.cell, edge.dir)));
  }
  RecordingCanvas canvas;
  board._draw_bridges(canvas, {2.0f, 3.0f}, true);
  // Each edge gives exactly one call, so call 0 belongs to the first edge.
  ASSERT_EQ(canvas.calls().size(), edges.size());
  const WallPath& first = edges.front();
  const Point at = BoardRenderer::BRIDGE_AT[static_cast<size_t>(first.dir)];
  // The place is the cell times 32, plus the origin passed in, plus the offset for the direction:
  // a cell with x 4 gives 128 + 2 + at.x.
  EXPECT_EQ(canvas.calls()[0].destination.x, static_cast<float>(first.cell.x * 32 + 2 + at.x));
  EXPECT_EQ(canvas.calls()[0].destination.y, static_cast<float>(first.cell.y * 32 + 3 + at.y));
}

// The board with its things and actors left out: the floor and the walls alone.
class FloorAndWallsBoard : public BoardRenderer {
 protected:
  // These steps record nothing here, so the calls of draw can be matched one by one with a list
  // built from the floor and wall steps.
  void _draw_pit(Canvas&, Point, Vec2) override {}
  void _draw_flat_thing(Canvas&, Point, Vec2) override {}
  void _draw_door_badges(Canvas&, Vec2) override {}
  void _draw_upright_thing(Canvas&, Point, Vec2) override {}
  void _draw_actor(Canvas&, ActorView&, Vec2) override {}
};

// The board's own drawing at a fixed moment: tiles of the cells in sight, then their decor, bridges and walls, all
// from the camera's origin.
TEST_F(BoardWallsTest, TheBoardDrawsTheFloorInSightThenItsWalls) {
  game::Run run(21);
  FloorAndWallsBoard board;
  board.bind(run, false);
  RecordingCanvas canvas;
  board.draw(canvas);
  RecordingCanvas expected;
  const Vec2 o = board.origin();
  // With an origin of zero, a step that ignored it would go unnoticed.
  EXPECT_NE(o, (Vec2{}));
  const std::vector<Point> seen = run.fog.visible_cells();
  for (const Point cell : seen) {
    board._draw_tile(expected, cell, o);
    board._draw_decor_patch(expected, cell, o);
  }
  // The props need a second loop: they come after the tiles of all cells in sight, so a
  // neighbour's tile cannot cover them.
  for (const Point cell : seen) board._draw_decor_prop(expected, cell, o);
  board._draw_bridges(expected, o, true);
  // Row -1 holds the outer north wall, which no cell of the maze has below it.
  for (int32_t row = -1; row < run.maze.height; ++row) board._draw_wall_row(expected, row, o, true);
  // A difference in length stops the test here, which keeps the index into expected within range
  // below.
  ASSERT_EQ(canvas.calls().size(), expected.calls().size());
  EXPECT_GT(canvas.calls().size(), 2 * seen.size());
  for (size_t i = 0; i < canvas.calls().size(); ++i) {
    const RecordingCanvas::Call& got = canvas.calls()[i];
    const RecordingCanvas::Call& want = expected.calls()[i];
    EXPECT_TRUE(got.texture == want.texture && got.source == want.source && got.destination == want.destination &&
                got.color == want.color)
        << "call " << i;
  }
  const Texture stone = Art::texture(Art::entry("floor.tile").get_text("texture"));
  EXPECT_EQ(canvas.calls().front().texture, stone);
  // The comparison of calls leaves the transform out, so it is checked on the first call by
  // itself.
  EXPECT_EQ(canvas.calls().front().transform, Transform::translation(0.0f, 32.0f) * Transform::scaling(1.0f, 1.0f));
  RecordingCanvas again;
  board.draw(again);
  EXPECT_EQ(again.calls().size(), canvas.calls().size());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The pieces each wall of a fixed floor draws in the live pass, with their modes, pinned as one hash.
TEST(WallLayout, AFixedFloorKeepsItsPinnedWallPicks) {
  Art::use_data(PackagedData::beside_executable());
  const game::Run run(21);
  BoardRenderer board;
  board.bind(run, false);
  board._walls_fade_sync();
  std::string text;
  for (const WallSeg seg : board.wall_segments()) {
    // Each segment gives one line with its position and draws, so the hash also depends on the
    // order of the segments. The text is printed on a mismatch because the hash alone cannot tell
    // which wall changed.
    text += text_form(Array{seg.x, seg.y, seg.z, board.wall_seg_draws(seg, true)}) + "\n";
  }
  EXPECT_EQ(hex8(fnv1a32(text)), "8c1f0cd0") << text;
  // The flag is set before the second bind, and the text is cleared so that the second hash covers
  // the revealed board alone.
  board.reveal_all = true;
  board.bind(run, false);
  board._walls_fade_sync();
  text.clear();
  for (const WallSeg seg : board.wall_segments()) {
    text += text_form(Array{seg.x, seg.y, seg.z, board.wall_seg_draws(seg, true)}) + "\n";
  }
  EXPECT_EQ(hex8(fnv1a32(text)), "a7747889") << text;
  // This test has no fixture and cleans up itself. The checks above do not leave the test when
  // they fail, so this line is still reached.
  Art::clear_cache();
}

}  // namespace
}  // namespace game
