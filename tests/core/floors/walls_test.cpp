// The wall phase: carving, doorway caps, loops, the stairs and their bypasses, the skirt, the key and doors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/error_log.hpp"
#include "core/floors/maze_generator.hpp"
#include "counting_rng.hpp"
#include "floor_checks.hpp"
#include "maze_kit.hpp"
#include "scripted_rng.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using testkit::add_rooms;
using testkit::CountingRng;
using testkit::mask_maze;
using testkit::open_all;
using testkit::ScriptedRng;
using G = MazeGenerator;

int32_t open_walls(const Maze& maze) {
  int32_t count = 0;
  for (int32_t i = 0; i < maze.cell_count(); ++i) count += maze.openings(maze.cell_at(i));
  return count / 2;
}

TEST(Walls, SetWallClosesBothSidesWhateverTheCellsAndOpensOnlyBetweenActiveCells) {
  Maze maze = mask_maze({"SO.", "OOO"});
  open_all(maze);
  G::_set_wall(maze, {0, 0}, DIR_E, true);
  EXPECT_FALSE(maze.is_open({0, 0}, DIR_E));
  EXPECT_FALSE(maze.is_open({1, 0}, DIR_W));
  G::_set_wall(maze, {0, 0}, DIR_E, false);
  EXPECT_TRUE(maze.connected({0, 0}, {1, 0}));
  G::_set_wall(maze, {1, 0}, DIR_E, false);  // into the inactive (2, 0)
  EXPECT_FALSE(maze.is_open({1, 0}, DIR_E));
  EXPECT_EQ(maze.walls[2], ALL_WALLS);
  // No direction closes nothing: a wall is never left open on one side only.
  const std::vector<uint8_t> before = maze.walls;
  G::_set_wall(maze, {1, 1}, DIR_NONE, true);
  EXPECT_EQ(maze.walls, before);
}

TEST(Walls, ClosedWallsAreNamedFromTheirSouthOrEastCell) {
  Maze maze = mask_maze({"SOO", "OO.", "OOO"});
  add_rooms(maze, {Rect{0, 1, 2, 2}});
  maze.open_wall({0, 0}, DIR_E);
  std::vector<CellWall> walls;
  G::_closed_walls(maze, false, walls);
  EXPECT_THAT(walls, ElementsAre(CellWall{2, DIR_W}, CellWall{3, DIR_N}, CellWall{4, DIR_N}, CellWall{4, DIR_W},
                                 CellWall{6, DIR_N}, CellWall{7, DIR_N}, CellWall{7, DIR_W}, CellWall{8, DIR_W}));
  G::_closed_walls(maze, true, walls);  // the room's inside walls and the corridor's only
  EXPECT_THAT(walls, ElementsAre(CellWall{2, DIR_W}, CellWall{4, DIR_W}, CellWall{6, DIR_N}, CellWall{7, DIR_N},
                                 CellWall{7, DIR_W}));
}

TEST(Walls, APlainCarveIsASpanningTreeWithOneDrawPerCell) {
  Maze maze = mask_maze({"S.OO", "OOO.", ".OOO"});
  GeneratorWorkspace ws;
  CountingRng rng(3);
  G::_carve(rng, maze, ws);
  EXPECT_EQ(rng.raws, maze.active_count());  // the first cell, then one direction per cell reached
  EXPECT_EQ(open_walls(maze), maze.active_count() - 1);
  testkit::expect_all_reachable(maze);
  testkit::expect_sound_grid(maze);
}

TEST(Walls, APlainCarveFollowsItsDraws) {
  Maze maze = mask_maze({"SO", "OO"});
  GeneratorWorkspace ws;
  ScriptedRng rng;
  // First cell 3 % 4 = (1, 1); its options N (1, 0) and W (0, 1): 1 goes west; from (0, 1) only N.
  // From (0, 0) only E: (1, 0).
  rng.then_raw(3).then_raw(1).then_raw(0).then_raw(0);
  G::_carve(rng, maze, ws);
  EXPECT_TRUE(rng.exhausted());
  EXPECT_TRUE(maze.connected({1, 1}, {0, 1}));
  EXPECT_TRUE(maze.connected({0, 1}, {0, 0}));
  EXPECT_TRUE(maze.connected({0, 0}, {1, 0}));
  EXPECT_FALSE(maze.connected({1, 0}, {1, 1}));
}

TEST(Walls, CarvingWithRoomsOpensRoomsWholeAndReachesEveryCell) {
  for (int64_t seed : {1, 2, 3, 4, 5}) {
    Maze maze = mask_maze({
        "S.OOOOOO",
        "OOOOOOOO",
        "OOOO.OOO",
        "OOOOOOOO",
        "OO.OOOOO",
    });
    add_rooms(maze, {Rect{2, 0, 2, 2}, Rect{5, 2, 3, 3}});
    GeneratorWorkspace ws;
    Rng rng(seed);
    G::_carve_rooms(rng, maze, ws);
    testkit::expect_all_reachable(maze);
    testkit::expect_sound_grid(maze);
    for (int32_t id = 0; id < 2; ++id) {
      for (Point cell : maze.room_cells(id)) {
        for (int32_t d : {DIR_E, DIR_S}) {
          if (maze.room_of(maze.neighbor_cell(cell, d)) == id) {
            EXPECT_TRUE(maze.is_open(cell, d)) << seed;
          }
        }
      }
    }
  }
}

TEST(Walls, ACapShufflesEveryRoomButClosesOnlyPastThreeDoorways) {
  // A 3x3 room in the middle of an open 5x5 floor has twelve doorways, none of which alone holds a cell to
  // the start: the cap shuffles all twelve and closes all but three.
  Maze maze = mask_maze({"SOOOO", "OOOOO", "OOOOO", "OOOOO", "OOOOO"});
  add_rooms(maze, {Rect{1, 1, 3, 3}});
  open_all(maze);
  GeneratorWorkspace ws;
  CountingRng rng(9);
  G::_cap_doors(rng, maze, false, ws);
  EXPECT_EQ(rng.raws, 11);
  std::vector<CellWall> doorways;
  G::_room_doors(maze, 0, doorways);
  EXPECT_EQ(doorways.size(), 3u);
  testkit::expect_all_reachable(maze);

  // Now at three, a second cap still shuffles (two draws) and closes nothing.
  const std::vector<uint8_t> walls = maze.walls;
  G::_cap_doors(rng, maze, false, ws);
  EXPECT_EQ(rng.raws, 13);
  EXPECT_EQ(maze.walls, walls);
}

TEST(Walls, ACapKeepsADoorwayThatHoldsPartOfTheFloor) {
  // (4, 1) and (4, 2) touch nothing but the room: of its two east doorways one always stays.
  for (int64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    Maze maze = mask_maze({"SOOO.", "OOOOO", "OOOOO", "OOOO."});
    add_rooms(maze, {Rect{1, 1, 3, 3}});
    open_all(maze);
    GeneratorWorkspace ws;
    Rng rng(seed);
    G::_cap_doors(rng, maze, false, ws);
    testkit::expect_all_reachable(maze);
    std::vector<CellWall> doorways;
    G::_room_doors(maze, 0, doorways);
    EXPECT_EQ(doorways.size(), 3u) << seed;
    EXPECT_TRUE(maze.connected({3, 1}, {4, 1}) || maze.connected({3, 2}, {4, 2})) << seed;
  }
}

TEST(Walls, BraidingDrawsOnceWithoutADeadEndAndTwiceWithOne) {
  GeneratorWorkspace ws;
  {
    // A ring of four with no dead end; the closed wall between (0, 0) and (1, 0) is the only one listed.
    Maze maze = mask_maze({"SO", "OO"});
    maze.open_wall({0, 0}, DIR_S);
    maze.open_wall({0, 1}, DIR_E);
    maze.open_wall({1, 1}, DIR_N);
    ScriptedRng rng;
    G::_braid(rng, maze, 0, ws);  // no loops asked: no draw
    // Both cells beside the closed wall are dead ends: it stands twice in the preferred list.
    rng.then_raw(7).then_raw(1);
    G::_braid(rng, maze, 1, ws);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_TRUE(maze.connected({0, 0}, {1, 0}));
  }
  {
    // A 2x3 loop: every cell has two openings, the middle row's wall is closed.
    Maze maze = mask_maze({"SO", "OO", "OO"});
    maze.open_wall({0, 0}, DIR_E);
    maze.open_wall({0, 0}, DIR_S);
    maze.open_wall({1, 0}, DIR_S);
    maze.open_wall({0, 1}, DIR_S);
    maze.open_wall({1, 1}, DIR_S);
    maze.open_wall({0, 2}, DIR_E);
    ScriptedRng rng;
    rng.then_raw(0);
    G::_braid(rng, maze, 1, ws);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_TRUE(maze.connected({0, 1}, {1, 1}));
    // Nothing closed is left, so a further repetition ends braiding without a draw.
    G::_braid(rng, maze, 3, ws);
  }
}

TEST(Walls, BraidingNeverOpensARoomOntoTheCorridors) {
  Maze maze = mask_maze({"SOOO", "OOOO", "OOOO"});
  add_rooms(maze, {Rect{2, 0, 2, 2}});
  GeneratorWorkspace ws;
  Rng rng(2);
  G::_braid(rng, maze, 20, ws);
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    const Point cell = maze.cell_at(i);
    for (Point next : maze.open_neighbors(cell)) EXPECT_EQ(maze.room_of(cell), maze.room_of(next)) << i;
  }
}

TEST(Walls, TwoRouteCellsAreThoseNoCellSeparatesFromTheStart) {
  const Maze maze = mask_maze({"SOO", "O.O", "OOO", "O..", "O.."});
  GeneratorWorkspace ws;
  std::vector<uint8_t> cells;
  G::_two_route_cells(maze, ws, cells);
  EXPECT_THAT(cells, ElementsAre(0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0));
}

TEST(Walls, TheStairsGetTwoRoutesThroughBypasses) {
  for (int64_t seed : {1, 2, 3, 4, 5, 6}) {
    Maze maze = mask_maze({"SOOOO", "OOOOO", "OOOOO", "OOOOO"});
    GeneratorWorkspace ws;
    Rng rng(seed);
    G::_carve(rng, maze, ws);  // a tree: every cell but the start's neighbours is behind a cut
    G::_guarantee_two_routes(rng, maze, {}, ws);
    EXPECT_NE(maze.stairs, maze.start);
    EXPECT_LT(G::_cut_vertex(maze, maze.stairs, ws), 0) << seed;
  }
}

TEST(Walls, ABypassWithNothingToOpenFailsWithoutADraw) {
  Maze maze = mask_maze({"SOO"});
  open_all(maze);
  GeneratorWorkspace ws;
  ScriptedRng rng;
  EXPECT_FALSE(G::_bypass(rng, maze, 1, ws));
}

TEST(Walls, TheStairsKeepAwayFromDoorRoomsWhereTheyCan) {
  // A door room in the right half: the allowed cells within two steps of it are dropped.
  Maze maze = mask_maze({"SOOOOOO", "OOOOOOO", "OOOOOOO", "OOOOOOO"});
  add_rooms(maze, {Rect{4, 0, 3, 3}});
  GeneratorWorkspace ws;
  std::vector<uint8_t> allowed(maze.cell_count(), 1);
  G::_away_from_doors(maze, std::vector<int32_t>{0}, ws, allowed);
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    const Point cell = maze.cell_at(i);
    const bool far = cell.x <= 1 || (cell.x == 2 && cell.y == 3) || (cell.y == 3 && cell.x < 2);
    EXPECT_EQ(allowed[i], far ? 1 : 0) << i;
  }
  // When only cells near the room are allowed, those outside it stay.
  std::fill(allowed.begin(), allowed.end(), 0);
  allowed[maze.idx({3, 1})] = 1;
  allowed[maze.idx({5, 1})] = 1;
  G::_away_from_doors(maze, std::vector<int32_t>{0}, ws, allowed);
  EXPECT_EQ(std::count(allowed.begin(), allowed.end(), 1), 1);
  EXPECT_EQ(allowed[maze.idx({3, 1})], 1);
}

TEST(Walls, TheSkirtReachesEveryWizardFreeCellAroundAWizardRoom) {
  // The corridor beyond the wizard room is reached only through it until the skirt opens a way round.
  Maze maze = mask_maze({"SOOOOOOO", "OO.....O", "OOOOOOOO"});
  add_rooms(maze, {Rect{3, 0, 3, 1}}, Maze::ROOM_WIZARD);
  for (int32_t x = 0; x < 7; ++x) maze.open_wall({x, 0}, DIR_E);
  maze.open_wall({0, 0}, DIR_S);
  maze.open_wall({0, 1}, DIR_S);
  GeneratorWorkspace ws;
  Rng rng(1);
  G::_skirt_wizard_rooms(rng, maze, ws);
  G::_wizard_free_reach(maze, ws, ws.reach_steps);
  EXPECT_GE(ws.reach_steps[maze.idx({7, 0})], 0);
  EXPECT_GE(ws.reach_steps[maze.idx({7, 2})], 0);
}

TEST(Walls, TheKeyTakesTheDeadEndFarthestFromBothStartAndStairs) {
  // A comb: the start at the left end of the top row, the stairs at its right end, teeth hanging below.
  Maze maze = mask_maze({"SOOOO", "O.O.O", "O.O.O", "..O.."});
  for (int32_t x = 0; x < 4; ++x) maze.open_wall({x, 0}, DIR_E);
  for (Point top : {Point{0, 0}, Point{2, 0}, Point{4, 0}, Point{0, 1}, Point{2, 1}, Point{4, 1}, Point{2, 2}}) {
    maze.open_wall(top, DIR_S);
  }
  maze.stairs = {4, 0};
  GeneratorWorkspace ws;
  ScriptedRng rng;
  rng.then_raw(0);
  G::_place_key(rng, maze, ws);
  EXPECT_EQ(maze.key, (Point{2, 3}));  // min(5, 5) beats the outer teeth's min(2, 6)
  EXPECT_TRUE(rng.exhausted());

  // Two equal teeth tie in index order.
  Maze twin = mask_maze({"SOO", "O.O"});
  twin.open_wall({0, 0}, DIR_E);
  twin.open_wall({1, 0}, DIR_E);
  twin.open_wall({0, 0}, DIR_S);
  twin.open_wall({2, 0}, DIR_S);
  twin.stairs = {1, 0};
  rng.then_raw(1);
  G::_place_key(rng, twin, ws);
  EXPECT_EQ(twin.key, (Point{2, 1}));
}

TEST(Walls, TheKeyFallsBackToCellsOutsideWizardRooms) {
  // No dead end but the start and stairs; the free corridor cell (1, 0) is the one left.
  Maze maze = mask_maze({"SOO"});
  open_all(maze);
  maze.stairs = {2, 0};
  GeneratorWorkspace ws;
  ScriptedRng rng;
  rng.then_raw(0);
  G::_place_key(rng, maze, ws);
  EXPECT_EQ(maze.key, (Point{1, 0}));
}

// A 9x5 floor, start at the top left, a 3x3 door room at (5, 1) open on its west side.
Maze door_floor() {
  Maze maze = mask_maze({"SOOOOOOOO", "OOOOOOOOO", "OOOOOOOOO", "OOOOOOOOO", "OOOOOOOOO"});
  add_rooms(maze, {Rect{5, 1, 3, 3}});
  open_all(maze);
  return maze;
}

TEST(Walls, ADoorRoomOpenOnEverySideTakesItsCentreAfterOneDraw) {
  Maze maze = door_floor();
  maze.stairs = {0, 4};
  maze.key = {8, 4};
  GeneratorWorkspace ws;
  ScriptedRng rng;
  rng.then_raw(1);
  G::_place_doors(rng, maze, std::vector<int32_t>{0}, ws);
  EXPECT_THAT(maze.doors, ElementsAre(Point{6, 2}));
  EXPECT_TRUE(rng.exhausted());
}

TEST(Walls, ADoorCellTakesASideWithoutADoorwayOnACoinOfOne) {
  struct Row {
    uint32_t coin;
    std::vector<uint32_t> more;
    Point door;
  };
  for (const Row& row : {Row{1, {0}, {6, 1}}, Row{1, {1}, {7, 2}}, Row{0, {}, {6, 2}}}) {
    Maze maze = door_floor();
    // Close the room off to the north and east.
    for (int32_t x = 5; x <= 7; ++x) G::_set_wall(maze, {x, 1}, DIR_N, true);
    for (int32_t y = 1; y <= 3; ++y) G::_set_wall(maze, {7, y}, DIR_E, true);
    maze.stairs = {0, 4};
    maze.key = {2, 4};
    GeneratorWorkspace ws;
    ScriptedRng rng;
    rng.then_raw(row.coin);
    for (uint32_t value : row.more) rng.then_raw(value);
    G::_place_doors(rng, maze, std::vector<int32_t>{0}, ws);
    EXPECT_THAT(maze.doors, ElementsAre(row.door)) << row.coin;
    EXPECT_TRUE(rng.exhausted());
  }
}

TEST(Walls, ACentreOnTheKeyOrTheStairsGivesNoDoorCell) {
  for (bool on_key : {true, false}) {
    Maze maze = door_floor();
    maze.key = on_key ? Point{6, 2} : Point{8, 4};
    maze.stairs = on_key ? Point{0, 4} : Point{6, 2};
    GeneratorWorkspace ws;
    ScriptedRng rng;
    rng.then_raw(1);  // every side has a doorway: the centre, which would hide the marker
    G::_place_doors(rng, maze, std::vector<int32_t>{0}, ws);
    EXPECT_TRUE(maze.doors.empty());
    EXPECT_TRUE(rng.exhausted());
    EXPECT_FALSE(G::doors_ok(maze, 1));
  }
}

}  // namespace
}  // namespace game
