// The mask phase: growth, the graph tools, trimming, widening and neck repair.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/floors/maze_generator.hpp"
#include "counting_rng.hpp"
#include "floor_checks.hpp"
#include "maze_kit.hpp"
#include "scripted_rng.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using testkit::CountingRng;
using testkit::mask_maze;
using testkit::ScriptedRng;
using G = MazeGenerator;

TEST(CellMask, ActiveTargetAtTheGameSizes) {
  struct Row {
    int32_t width, height, cells;
  };
  for (const Row& row : {Row{7, 10, 49}, Row{8, 10, 56}, Row{8, 11, 62}, Row{9, 11, 69}, Row{9, 12, 76},
                         Row{10, 12, 84}, Row{10, 13, 91}, Row{11, 13, 100}, Row{11, 14, 108}}) {
    EXPECT_EQ(G::active_target(row.width, row.height), row.cells) << row.width << "x" << row.height;
  }
  EXPECT_EQ(G::active_target(7, 10, 0.0), 1);
  EXPECT_EQ(G::active_target(7, 10, 2.0), 70);
  EXPECT_EQ(G::active_target(5, 1, 0.5), 3);  // 2.5 rounds away from zero
}

TEST(CellMask, AFullMaskOn7x10DrawsTheOriginAndSixtyNineCells) {
  Maze maze(7, 10);
  GeneratorWorkspace ws;
  CountingRng rng(5);
  const Point start = G::_grow_mask(rng, maze, 70, ws);
  EXPECT_EQ(rng.raws, 2);
  EXPECT_EQ(rng.ranges, 69);
  EXPECT_EQ(maze.active_count(), 70);
  EXPECT_TRUE(maze.is_active(start));
}

TEST(CellMask, GrowthWalksTheWeightedFrontierInIndexOrder) {
  // From the centre of a 3x3 grid the frontier is (1, 0), (0, 1), (2, 1), (1, 2), each touching once: weight 4.
  struct Row {
    int64_t drawn;
    Point chosen;
  };
  for (const Row& row : {Row{0, {1, 0}}, Row{3, {1, 0}}, Row{4, {0, 1}}, Row{11, {2, 1}}, Row{15, {1, 2}}}) {
    Maze maze(3, 3);
    GeneratorWorkspace ws;
    ScriptedRng rng;
    rng.then_raw(4).then_raw(7).then_range(row.drawn);  // origin (4 mod 3, 7 mod 3) = (1, 1)
    EXPECT_EQ(G::_grow_mask(rng, maze, 2, ws), (Point{1, 1}));
    EXPECT_TRUE(maze.is_active(row.chosen)) << row.drawn;
    EXPECT_EQ(maze.active_count(), 2);
    EXPECT_TRUE(rng.exhausted());
  }
  // A cell touching the mask twice weighs 1: after (1, 0) and (0, 1), (0, 0) touches both.
  Maze maze(3, 3);
  GeneratorWorkspace ws;
  ScriptedRng rng;
  rng.then_raw(1).then_raw(0).then_range(4).then_range(0);
  // Origin (1, 0); frontier (0, 0) (2, 0) (1, 1), weights 4 each: 4 picks (2, 0). Then (0, 0) weighs 4, (1, 1)
  // touches once and weighs 4, (2, 1) 4: 0 picks (0, 0).
  G::_grow_mask(rng, maze, 3, ws);
  EXPECT_EQ(maze.active_cells(), (std::vector<Point>{{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_TRUE(rng.exhausted());
}

TEST(CellMask, DefaultGrowthStopsAtTheTarget) {
  for (int64_t seed : {1, 2, 3}) {
    Maze maze(7, 10);
    GeneratorWorkspace ws;
    Rng rng(seed);
    G::_grow_mask(rng, maze, G::active_target(7, 10), ws);
    EXPECT_EQ(maze.active_count(), 49);
  }
}

TEST(CellMask, TheFarthestCellDrawsEvenAlone) {
  const Maze maze(3, 1);
  ScriptedRng rng;
  rng.then_raw(5);
  EXPECT_EQ(G::_farthest(rng, maze, {0, 2, 1}), (Point{1, 0}));
  EXPECT_TRUE(rng.exhausted());
  // When nothing is reached every cell ties.
  rng.then_raw(5);
  EXPECT_EQ(G::_farthest(rng, maze, {-1, -1, -1}), (Point{2, 0}));
  rng.then_raw(1);
  EXPECT_EQ(G::_farthest(rng, maze, {3, 1, 3}), (Point{2, 0}));
}

// A ring of eight cells around an inactive centre, with a tail of two below its south-west corner.
Maze ring_with_tail() {
  return mask_maze({
      "SOO",
      "O.O",
      "OOO",
      "O..",
      "O..",
  });
}

TEST(CellMask, TheDepthFirstTreeGivesArticulationCellsAndSeparators) {
  const Maze maze = ring_with_tail();
  GeneratorWorkspace ws;
  DfsTree tree;
  G::_dfs_tree(maze, maze.start, Graph::Mask, ws, tree);
  // N, E, S, W from each top: east round the ring first.
  EXPECT_THAT(tree.order, ElementsAre(0, 1, 2, 5, 8, 7, 6, 3, 9, 12));
  EXPECT_EQ(tree.parent[3], 6);
  EXPECT_EQ(tree.low[3], 0);  // (0, 1) closes the ring back to the start
  EXPECT_EQ(tree.low[1], 0);
  std::vector<uint8_t> cut;
  G::_articulation(tree, cut);
  for (int32_t i = 0; i < maze.cell_count(); ++i) EXPECT_EQ(cut[i], i == 6 || i == 9 ? 1 : 0) << i;
  std::vector<int32_t> separators;
  G::_separators(tree, 12, separators);
  EXPECT_THAT(separators, ElementsAre(6, 9));
  G::_separators(tree, 8, separators);
  EXPECT_TRUE(separators.empty());
  G::_separators(tree, 4, separators);  // never reached
  EXPECT_TRUE(separators.empty());
}

TEST(CellMask, MaskDistancesIgnoreWallsAndAvoidTheBlockedCell) {
  const Maze maze = ring_with_tail();
  GeneratorWorkspace ws;
  std::vector<int32_t> steps;
  G::_mask_distances(maze, maze.start, 1, ws, steps);
  EXPECT_THAT(steps, ElementsAre(0, -1, 6, 1, -1, 5, 2, 3, 4, 3, -1, -1, 4, -1, -1));
  G::_mask_distances(maze, maze.start, 0, ws, steps);
  EXPECT_THAT(steps, ::testing::Each(-1));
  G::_distances_from_set(maze, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}, ws, steps);
  EXPECT_EQ(steps[0], 4);
  EXPECT_EQ(steps[2], 6);
}

TEST(CellMask, TrimmingTakesLeavesFirstThenCellsFarFromTheProtected) {
  {
    // The tail's end is the only leaf.
    Maze maze = ring_with_tail();
    GeneratorWorkspace ws;
    ScriptedRng rng;
    rng.then_raw(0);
    ASSERT_TRUE(G::_trim(rng, maze, 1, {}, ws));
    EXPECT_FALSE(maze.is_active(12));
    EXPECT_TRUE(rng.exhausted());
  }
  {
    // Without the tail, the ring cells are alike but for the distance from the protected (2, 2).
    Maze maze = mask_maze({"SOO", "O.O", "OOO"});
    GeneratorWorkspace ws;
    std::vector<uint8_t> protect(9, 0);
    protect[8] = 1;
    ScriptedRng rng;
    rng.then_raw(1);  // (1, 0) and (0, 1) are both 3 away; 1 picks the second
    ASSERT_TRUE(G::_trim(rng, maze, 1, protect, ws));
    EXPECT_FALSE(maze.is_active(3));
    EXPECT_TRUE(rng.exhausted());
  }
}

TEST(CellMask, TrimmingKeepsTheStartRoomsAndArticulationCells) {
  Maze maze = mask_maze({"SOO"});
  GeneratorWorkspace ws;
  ScriptedRng rng;
  EXPECT_TRUE(G::_trim(rng, maze, 0, {}, ws));  // no draw
  rng.then_raw(0);
  ASSERT_TRUE(G::_trim(rng, maze, 1, {}, ws));
  EXPECT_FALSE(maze.is_active(2));  // (1, 0) holds it to the start
  rng.then_raw(0);
  ASSERT_TRUE(G::_trim(rng, maze, 1, {}, ws));
  EXPECT_FALSE(G::_trim(rng, maze, 1, {}, ws));  // only the start is left
  EXPECT_TRUE(rng.exhausted());

  Maze roomy = mask_maze({"S.OO", "OOOO"});
  testkit::add_rooms(roomy, {Rect{2, 0, 2, 2}});
  EXPECT_FALSE(G::_trim(rng, roomy, 1, {}, ws));  // (0, 1) and (1, 1) hold the room to the start
  EXPECT_EQ(roomy.active_count(), 7);
}

// Two 3x3 blobs joined by the single cell (3, 1).
Maze dumbbell() {
  return mask_maze({
      "SOO.OOO",
      "OOOOOOO",
      "OOO.OOO",
  });
}

TEST(CellMask, WideningOpensTheCheapestArcAroundANeck) {
  Maze maze = dumbbell();
  GeneratorWorkspace ws;
  ScriptedRng rng;
  // From W to E of the neck: clockwise over (2, 0) (3, 0) (4, 0), counter-clockwise over (2, 2) (3, 2) (4, 2),
  // each with one inactive cell. 1 takes the second.
  rng.then_raw(1);
  EXPECT_EQ(G::_widen(rng, maze, {3, 1}, maze.start, {6, 2}, ws), 1);
  EXPECT_TRUE(maze.is_active(Point{3, 2}));
  EXPECT_FALSE(maze.is_active(Point{3, 0}));
  EXPECT_TRUE(rng.exhausted());

  // A cell with nothing on either side has no arc and draws nothing.
  Maze lone = mask_maze({"S..", "...", "..O"});
  EXPECT_EQ(G::_widen(rng, lone, {1, 1}, lone.start, {2, 2}, ws), 0);
}

TEST(CellMask, RouteCellsFollowTwoRoutesThatShareOnlyTheirEnds) {
  GeneratorWorkspace ws;
  std::vector<uint8_t> cells;
  const Maze ring = mask_maze({"SOO", "O.O", "OOO"});
  G::_route_cells(ring, ring.start, {2, 2}, ws, cells);
  EXPECT_THAT(cells, ElementsAre(1, 1, 1, 1, 0, 1, 1, 1, 1));
  // Through the dumbbell's neck only one route exists.
  const Maze bell = dumbbell();
  G::_route_cells(bell, bell.start, {6, 0}, ws, cells);
  EXPECT_EQ(cells[bell.idx({3, 1})], 1);
  EXPECT_EQ(std::count(cells.begin(), cells.end(), 1), 9);  // one shortest route of nine cells
}

TEST(CellMask, NeckRepairWidensTheDumbbellAndTrimsElsewhere) {
  Maze maze = dumbbell();
  const int32_t before = maze.active_count();
  GeneratorWorkspace ws;
  ScriptedRng rng;
  rng.then_raw(0);  // the farthest cells are (6, 0) and (6, 2): (6, 0)
  rng.then_raw(0);  // the clockwise arc: (3, 0)
  rng.then_raw(0);  // the first of the cells farthest from the two routes
  rng.then_raw(0);  // the second pass's farthest cell, which no neck separates any more
  Maze widened = maze;
  widened.active[widened.idx({3, 0})] = 1;
  std::vector<uint8_t> routes;
  G::_route_cells(widened, widened.start, {6, 0}, ws, routes);

  G::_repair_necks(rng, maze, ws);
  EXPECT_TRUE(rng.exhausted());
  EXPECT_EQ(maze.active_count(), before);
  EXPECT_TRUE(maze.is_active(Point{3, 0}));
  int32_t removed = 0;
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    if (routes[i] != 0) {
      EXPECT_TRUE(maze.is_active(i)) << "route cell " << i << " trimmed";
    }
    removed += widened.is_active(i) && !maze.is_active(i) ? 1 : 0;
  }
  EXPECT_EQ(removed, 1);
  std::vector<int32_t> separators;
  G::_dfs_tree(maze, maze.start, Graph::Mask, ws, ws.tree);
  G::_separators(ws.tree, maze.idx({6, 0}), separators);
  EXPECT_TRUE(separators.empty());
}

}  // namespace
}  // namespace game
