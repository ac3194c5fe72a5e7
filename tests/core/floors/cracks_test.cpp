#include "core/floors/cracks.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "floor_checks.hpp"
#include "maze_kit.hpp"
#include "scripted_rng.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testkit::add_rooms;
using testkit::open_route;
using testkit::ScriptedRng;

TEST(Cracks, CountsGrowEveryFourDepthsFromFiveAndSkipTheEliteAndBossDepths) {
  const int32_t expected[] = {0, 0, 0, 0, 1, 1, 1, 0, 2, 2, 2, 0, 3, 3, 3, 0, 3};
  for (int64_t depth = 1; depth <= 17; ++depth) EXPECT_EQ(Cracks::count_for(depth), expected[depth - 1]) << depth;
  EXPECT_EQ(Cracks::count_for(0), 0);
  EXPECT_EQ(Cracks::count_for(-7), 0);
  EXPECT_EQ(Cracks::count_for(1001), 3);
  EXPECT_EQ(Cracks::count_for(1000), 0);
}

// Rings of eight cells around an inactive centre, side by side; neighbouring rings share their column.
Maze rings(int32_t count) {
  Maze maze(2 * count + 1, 3);
  maze.active.assign(static_cast<size_t>(maze.cell_count()), 1);
  for (int32_t ring = 0; ring < count; ++ring) {
    const int32_t x = 2 * ring;
    maze.active[static_cast<size_t>(maze.idx({x + 1, 1}))] = 0;
    open_route(maze, {{x, 0}, {x + 1, 0}, {x + 2, 0}, {x + 2, 1}, {x + 2, 2}, {x + 1, 2}, {x, 2}, {x, 1}, {x, 0}});
  }
  return maze;
}

TEST(Cracks, TheRouteFromStartToKeyToStairsIsCrackedFirstAndPlacingStopsWhenNothingQualifies) {
  Maze maze = rings(1);
  maze.start = {0, 0};
  maze.key = {2, 2};
  maze.stairs = {0, 2};
  ThingMap things;
  ScriptedRng rng;
  // The route is (1, 0) (next to the start), (2, 0), (2, 1), (2, 2) (the key), (1, 2), (0, 2) (the stairs).
  rng.then_range(1, 0, 2);
  // Depth 9 asks for two, but beside (2, 1) or with it (2, 2) would be cut off.
  EXPECT_THAT(Cracks::place(rng, maze, things, {}, 9), ElementsAre(Point{2, 1}));
  EXPECT_TRUE(rng.exhausted());
  ASSERT_EQ(things.size(), 1u);
  EXPECT_EQ(things.at(maze.idx({2, 1})).kind, Thing::CRACK);
}

TEST(Cracks, WhenNoRouteCellQualifiesTheQualifyingCellsAreTakenInIndexOrder) {
  Maze maze = rings(2);
  maze.start = {0, 0};
  maze.key = {1, 0};
  maze.stairs = {0, 1};
  ThingMap things;
  things[maze.idx({2, 2})] = Thing::make(Thing::COIN, {2, 2});
  const std::vector<Enemy> enemies = {Enemy::make_goblin(1, {4, 1})};
  ScriptedRng rng;
  // Of (2, 0), (3, 0), (4, 0), (2, 1), (0, 2), (1, 2), (3, 2), (4, 2): no coin, no enemy, no start neighbour.
  rng.then_range(7, 0, 7);
  EXPECT_THAT(Cracks::place(rng, maze, things, enemies, 5), ElementsAre(Point{4, 2}));
  EXPECT_TRUE(rng.exhausted());
}

// One ring whose lower left cell is a wizard room: the rest of the ring is reached from the start only the
// long way round, so no crack may go on it.
Maze ring_with_wizard_cell() {
  Maze maze = rings(1);
  add_rooms(maze, {{0, 2, 1, 1}}, Maze::ROOM_WIZARD);
  maze.start = {0, 0};
  maze.key = {2, 2};
  maze.stairs = {2, 0};
  return maze;
}

TEST(Cracks, NoCrackCutsOffCellsThatWereReachableWithoutCrossingAWizardRoom) {
  const Maze maze = ring_with_wizard_cell();
  ThingMap things;
  ScriptedRng rng;
  // (2, 1) on the route keeps the floor one piece only through the wizard room; (1, 2) is the end of the way.
  rng.then_range(0, 0, 0);
  EXPECT_THAT(Cracks::place(rng, maze, things, {}, 5), ElementsAre(Point{1, 2}));
  EXPECT_TRUE(rng.exhausted());
}

TEST(Cracks, CracksAmongGivenCellsKeepTheirOrderAndTheTakenCellsFree) {
  const Maze maze = ring_with_wizard_cell();
  const std::vector<Point> cells = {{2, 1}, {1, 2}};
  struct Row {
    CellSet taken;
    int64_t hi;
    std::vector<Point> cracked;
  };
  const Row rows[] = {
      {{}, 1, {{2, 1}}},  // the wizard room does not count here; after (2, 1), (1, 2) would cut off (2, 2)
      {{maze.idx({2, 1})}, 0, {{1, 2}}},
  };
  for (const Row& row : rows) {
    ThingMap things;
    ScriptedRng rng;
    rng.then_range(0, 0, row.hi);
    EXPECT_EQ(Cracks::place_among(rng, maze, things, row.taken, cells, 2), row.cracked);
    EXPECT_TRUE(rng.exhausted());
  }
  ThingMap things;
  ScriptedRng no_draws;
  EXPECT_THAT(Cracks::place_among(no_draws, maze, things, {}, {{0, 0}, {9, 9}}, 3), IsEmpty());
}

}  // namespace
}  // namespace game
