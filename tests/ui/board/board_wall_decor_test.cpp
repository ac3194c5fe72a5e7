/*
 * Checks which cells carry a wall decoration and how a wall row draws one. The picks are read
 * through wall_decor, either right after bind or after _wall_decor_build has been run by hand on a
 * replaced maze. The drawing test finds a decorated cell, then counts its art in the recorded
 * calls of the wall row above it. Art is shared state, so the fixture sets its data before a test
 * and clears the cache after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/packaged_data.hpp"
#include "core/rules/run.hpp"
#include "drawn_art.hpp"
#include "platform/recording_canvas.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {
namespace {

class BoardWallDecorTest : public ::testing::Test {
 protected:
  void SetUp() override { Art::use_data(PackagedData::beside_executable()); }
  void TearDown() override { Art::clear_cache(); }
};

TEST_F(BoardWallDecorTest, DecorationsHangOnlyOnClosedNorthWallsAndNeverRepeatTheirWestNeighbour) {
  int64_t decorated = 0;
  int64_t webs = 0;
  for (const int64_t seed : {3, 8, 21, 40, 77}) {
    const game::Run run(seed, true, {}, "", 6);
    BoardRenderer board;
    board.bind(run, false);
    const Maze& maze = board.maze;
    for (int32_t y = 0; y < maze.height; ++y) {
      for (int32_t x = 0; x < maze.width; ++x) {
        const Point cell{x, y};
        const std::string_view kind = board.wall_decor(cell);
        if (kind.empty()) continue;
        ++decorated;
        const std::string where = "seed " + std::to_string(seed) + " cell " + std::to_string(x) + "," + std::to_string(y);
        EXPECT_TRUE(maze.is_active(cell)) << where;
        EXPECT_TRUE(wall_closed(&maze, cell, {x, y - 1})) << where;
        EXPECT_EQ(std::count(maze.doors.begin(), maze.doors.end(), cell), 0) << where;
        const auto thing = run.things.find(maze.idx(cell));
        if (thing != run.things.end()) {
          EXPECT_NE(thing->second.kind, Thing::DOOR) << where;
          EXPECT_NE(thing->second.kind, Thing::ARRIVE) << where;
        }
        // A cobweb needs a closed west wall besides the north one and may stand beside another
        // cobweb; the no-repeat rule covers the other kinds.
        if (kind == "cobweb") {
          ++webs;
          EXPECT_TRUE(wall_closed(&maze, cell, {x - 1, y})) << where;
        } else if (x > 0) {
          EXPECT_NE(board.wall_decor({x - 1, y}), kind) << where;
        }
      }
    }
    EXPECT_EQ(board.wall_decor({-1, 0}), "");
    EXPECT_EQ(board.wall_decor({maze.width, 0}), "");
  }
  // decorated includes the webs, so a larger total means at least one other kind was found.
  // Without these two counts the loop would also pass on boards with nothing hung.
  EXPECT_GT(decorated, webs);
  EXPECT_GT(webs, 0);
}

// A grid with every wall shut makes every cell a candidate, so picks often land side by side.
TEST_F(BoardWallDecorTest, APickThatRepeatsTheWestNeighbourTakesTheNextKind) {
  const game::Run run(5);
  BoardRenderer board;
  board.bind(run, false);
  // The maze is swapped after bind, so the picks have to be built again for it. Clearing things
  // takes the old run's doors and arrivals out of the choice.
  board.maze = Maze(40, 40);
  board.things = nullptr;
  board._wall_decor_build();
  int64_t pairs = 0;
  for (int32_t y = 0; y < 40; ++y) {
    for (int32_t x = 1; x < 40; ++x) {
      const std::string_view kind = board.wall_decor({x, y});
      if (kind.empty() || kind == "cobweb" || board.wall_decor({x - 1, y}).empty()) continue;
      ++pairs;
      EXPECT_NE(board.wall_decor({x - 1, y}), kind) << x << "," << y;
    }
  }
  // Of the 40 * 39 neighbouring pairs, more than 20 must have been compared, or the check above
  // proves little.
  EXPECT_GT(pairs, 20);
}

TEST_F(BoardWallDecorTest, TheWallRowDrawsADecorationWithItsSegmentsFadeUnlessSwitchedOff) {
  const game::Run run(21);
  BoardRenderer board;
  board.reveal_all = true;
  board.bind(run, false);
  Point hung{-1, -1};
  for (const Point cell : board.maze.active_cells()) {
    const std::string_view kind = board.wall_decor(cell);
    if (!kind.empty() && kind != "cobweb" && cell.y > 0) {
      hung = cell;
      break;
    }
  }
  ASSERT_NE(hung.y, -1);
  const std::string path = "wall_decor." + std::string(board.wall_decor(hung));
  // A segment with z 0 lies below its cell, so the north wall of a cell belongs to the cell above:
  // hung (3, 2) gives the segment (3, 1, 0). This is why the search asks for y > 0.
  const WallSeg seg{hung.x, hung.y - 1, 0};
  board._walls_fade_sync();
  const float alpha = board.wall_alpha(seg);
  ASSERT_GT(alpha, 0.0f);
  // Each call records on a fresh canvas, so the second count cannot include the first drawing.
  const auto drawn = [&] {
    RecordingCanvas canvas;
    board._draw_wall_row(canvas, seg.y, {}, true);
    const std::vector<std::string> art = testkit::drawn_art(canvas, {path});
    return std::count_if(art.begin(), art.end(), [&](const std::string& told) {
      const Point offset = Art::offset(Art::entry(path));
      return told.starts_with(path + "#") &&
             told.find("@" + std::to_string(seg.x * 32 + offset.x) + "," + std::to_string(seg.y * 32 + offset.y)) !=
                 std::string::npos;
    });
  };
  EXPECT_EQ(drawn(), 1);
  board.walls_decor = false;
  EXPECT_EQ(drawn(), 0);
}

}  // namespace
}  // namespace game
