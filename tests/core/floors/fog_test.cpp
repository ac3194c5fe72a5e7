/*
 * Checks how a fog turns sight into knowledge. Sight starts from a cell, adds the room around it
 * and the room it peeks into, then spreads ring by ring through open walls. Each refresh runs such
 * a look, marks the cells visible, demotes those that dropped out of sight, and updates the trail
 * and the things remembered per cell. Since every refresh builds on the state left by the one
 * before, the order of the calls in a test decides its expected values.
 */
#include "core/floors/fog.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "maze_kit.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testkit::open_maze;

TEST(Fog, AFreshFogKnowsNothing) {
  const Fog fog(3, 2);
  EXPECT_EQ(fog.state, std::vector<uint8_t>(6, Fog::UNKNOWN));
  EXPECT_EQ(fog.known_count(), 0);
  // The last three cells lie off the 3 x 2 grid and must answer like unknown ones. Without a
  // bounds check, (3, 0) would map row by row to index 3, which is the cell (0, 1).
  for (Point cell : {Point{0, 0}, Point{2, 1}, Point{-1, 0}, Point{3, 0}, Point{0, 2}}) {
    EXPECT_EQ(fog.get_state(cell), Fog::UNKNOWN);
    EXPECT_FALSE(fog.is_known(cell));
    EXPECT_TRUE(fog.remembered(cell).empty());
  }
  EXPECT_THAT(fog.visible_cells(), IsEmpty());
  EXPECT_THAT(fog.trail, IsEmpty());
  EXPECT_EQ(fog.trail_len, 8);
  EXPECT_EQ(fog.sight_steps, 2);
}

// Room 0 is the top-left square and (1, 1) peeks into room 1, whose east cell is not part of the floor. A
// corridor leaves room 0 eastward; room 1 opens south into it.
//   +--+--+--+--+--+--+
//   |     |  |  |  |##|
//   +  +  +  +--+  +--+
//   |              |  |
//   +--+--+--+  +--+--+
//   |  |  |  |  |  |  |
//   +--+--+--+--+--+--+
Maze peek_maze() {
  Maze maze(6, 3);
  maze.active.assign(18, 1);
  // Inactive, yet inside room 1's rectangle: sight lists a room's cells by rectangle, so (5, 0)
  // still turns up in the expected results.
  maze.active[maze.idx({5, 0})] = 0;
  maze.rooms = {{0, 0, 2, 2}, {4, 0, 2, 1}};
  maze.room.assign(18, -1);
  for (int32_t id = 0; id < 2; ++id) {
    for (Point cell : maze.room_cells(id)) maze.room[maze.idx(cell)] = id;
  }
  maze.open_wall({0, 0}, DIR_E);
  maze.open_wall({0, 0}, DIR_S);
  maze.open_wall({1, 0}, DIR_S);
  maze.open_wall({0, 1}, DIR_E);
  maze.open_wall({1, 1}, DIR_E);
  maze.open_wall({2, 1}, DIR_N);
  maze.open_wall({2, 1}, DIR_E);
  maze.open_wall({3, 1}, DIR_S);
  maze.open_wall({3, 1}, DIR_E);
  maze.open_wall({4, 1}, DIR_N);
  // The peek belongs to (1, 1) alone. A look from (0, 0) reaches (1, 1) but does not follow its
  // peek into room 1.
  maze.peeks.set({1, 1}, 1);
  return maze;
}

TEST(Fog, SightSeesTheCellItsRoomAndItsPeekThenRingsThroughOpenWalls) {
  const Maze maze = peek_maze();
  const std::vector<Point> start = {{1, 1}, {0, 0}, {1, 0}, {0, 1}, {4, 0}, {5, 0}};
  struct Row {
    Point from;
    int32_t steps;
    std::vector<Point> seen;
  };
  // The order is part of the result: the cell itself, its room row by row, the peeked room, then
  // the rings. From (1, 1), ring one adds (2, 1) and, out of the peeked room, (4, 1); ring two
  // adds (2, 0) and (3, 1); ring three adds (3, 2) and nothing is left, so a million steps give
  // the same list as three. Negative steps count as zero, and a start off the grid sees nothing.
  const Row rows[] = {
      {{1, 1}, 0, start},
      {{1, 1}, -1, start},
      {{1, 1}, 2, {{1, 1}, {0, 0}, {1, 0}, {0, 1}, {4, 0}, {5, 0}, {2, 1}, {4, 1}, {2, 0}, {3, 1}}},
      {{1, 1}, 3, {{1, 1}, {0, 0}, {1, 0}, {0, 1}, {4, 0}, {5, 0}, {2, 1}, {4, 1}, {2, 0}, {3, 1}, {3, 2}}},
      {{1, 1}, 1000000, {{1, 1}, {0, 0}, {1, 0}, {0, 1}, {4, 0}, {5, 0}, {2, 1}, {4, 1}, {2, 0}, {3, 1}, {3, 2}}},
      {{0, 0}, 1, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 1}}},
      {{2, 1}, 1, {{2, 1}, {2, 0}, {3, 1}, {1, 1}}},
      {{-1, 1}, 2, {}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Fog::sight(maze, row.from, row.steps), row.seen)
        << testing::PrintToString(row.from) << " steps " << row.steps;
  }
}

TEST(Fog, ALookFromManyCellsSeesWhatTheLooksFromEachSee) {
  const Maze maze = peek_maze();
  // Holds a cell off the grid and a duplicate: the first must add nothing, the second must not
  // list its cells twice.
  const std::vector<Point> from = {{0, 1}, {-1, 0}, {3, 2}, {5, 2}, {0, 1}};
  // One Sight serves every step count, so marks left by an earlier look must not hide or add cells
  // in the next.
  Sight sight;
  for (int32_t steps : {-1, 0, 1, 2, 3}) {
    std::set<std::pair<int32_t, int32_t>> each;
    for (Point cell : from) {
      for (Point seen : Fog::sight(maze, cell, steps)) each.insert({seen.x, seen.y});
    }
    std::set<std::pair<int32_t, int32_t>> at_once;
    size_t looked = 0;
    for (Point seen : sight.from_any(maze, from, steps)) {
      at_once.insert({seen.x, seen.y});
      ++looked;
    }
    EXPECT_EQ(at_once, each) << "steps " << steps;
    // The set drops duplicates, so equal counts prove that each cell was handed out once.
    EXPECT_EQ(looked, at_once.size()) << "steps " << steps;
  }
}

TEST(Fog, SightSkipsRoomCellsOffTheGrid) {
  Maze maze = open_maze(2, 2);
  maze.rooms = {{-1, -1, 3, 2}, {1, 1, 5, 5}};
  // Cell (1, 1) carries no room id, yet the peek shows it, because the cells come from the
  // rectangle of room 1. Clipped to the grid, that rectangle leaves just (1, 1), and room 0 leaves
  // (0, 0) and (1, 0).
  maze.room = {0, 0, -1, -1};
  maze.peeks.set({0, 0}, 1);
  EXPECT_THAT(Fog::sight(maze, {0, 0}, 0), ElementsAre(Point{0, 0}, Point{1, 0}, Point{1, 1}));
}

TEST(Fog, SightOfARoomReachingToTheInt32EndsTakesOnlyTheGrid) {
  constexpr int32_t highest = std::numeric_limits<int32_t>::max();
  Maze maze(2, 2);
  // The rectangle has to be clipped before it is walked: unclipped it spans about 2^62 cells.
  maze.rooms = {{-1, -1, highest, highest}};
  maze.room = {0, 0, 0, 0};
  EXPECT_THAT(Fog::sight(maze, {1, 1}, 0), ElementsAre(Point{1, 1}, Point{0, 0}, Point{1, 0}, Point{0, 1}));
}

TEST(Fog, RefreshTurnsSightIntoKnowledgeAndKeepsTheTrail) {
  const Maze corridor = open_maze(5, 1);
  Fog fog(5, 1);
  fog.sight_steps = 1;

  // Refresh returns the cells that became known by this call, not all that are visible; that is
  // why the same look repeated returns nothing.
  EXPECT_THAT(fog.refresh(corridor, {0, 0}), ElementsAre(Point{0, 0}, Point{1, 0}));
  EXPECT_EQ(fog.known_count(), 2);
  EXPECT_THAT(fog.refresh(corridor, {0, 0}), IsEmpty());
  EXPECT_THAT(fog.trail, ElementsAre(Point{0, 0}));

  EXPECT_THAT(fog.refresh(corridor, {1, 0}), ElementsAre(Point{2, 0}));
  EXPECT_THAT(fog.refresh(corridor, {2, 0}), ElementsAre(Point{3, 0}));
  EXPECT_EQ(fog.state, (std::vector<uint8_t>{Fog::REMEMBERED, Fog::VISIBLE, Fog::VISIBLE, Fog::VISIBLE, Fog::UNKNOWN}));
  EXPECT_THAT(fog.trail, ElementsAre(Point{2, 0}, Point{1, 0}, Point{0, 0}));

  // Stepping back moves (1, 0) to the front of the trail instead of adding it again, and (3, 0)
  // falls from visible to remembered. The visible cells come in grid order, whereas sight would
  // start with (1, 0).
  EXPECT_THAT(fog.refresh(corridor, {1, 0}), IsEmpty());
  EXPECT_THAT(fog.visible_cells(), ElementsAre(Point{0, 0}, Point{1, 0}, Point{2, 0}));
  EXPECT_TRUE(fog.is_remembered({3, 0}));
  EXPECT_THAT(fog.trail, ElementsAre(Point{1, 0}, Point{2, 0}, Point{0, 0}));
  EXPECT_TRUE(fog.on_trail({0, 0}));
  EXPECT_FALSE(fog.on_trail({3, 0}));
}

TEST(Fog, TheTrailKeepsItsLengthOrEveryCellWhenTheLengthIsZero) {
  const Maze corridor = open_maze(5, 1);
  Fog short_trail(5, 1);
  short_trail.trail_len = 2;
  Fog whole_trail(5, 1);
  // Zero means no limit. The trail then keeps each visited cell, and on_trail says yes to cells
  // never visited and even to one off the grid.
  whole_trail.trail_len = 0;
  for (int32_t x = 0; x < 4; ++x) {
    short_trail.refresh(corridor, {x, 0});
    whole_trail.refresh(corridor, {x, 0});
  }
  EXPECT_THAT(short_trail.trail, ElementsAre(Point{3, 0}, Point{2, 0}));
  EXPECT_FALSE(short_trail.on_trail({1, 0}));
  EXPECT_THAT(whole_trail.trail, ElementsAre(Point{3, 0}, Point{2, 0}, Point{1, 0}, Point{0, 0}));
  EXPECT_TRUE(whole_trail.on_trail({4, 0}));
  EXPECT_TRUE(whole_trail.on_trail({-7, 9}));
}

TEST(Fog, ACellRemembersWhatLayThereWhenItWasLastSeen) {
  const Maze corridor = open_maze(3, 1);
  Fog fog(3, 1);
  fog.sight_steps = 1;
  const ThingSnapshot coin = {{"kind", "coin"}, {"value", 3}};

  // Things are keyed by cell index, so 2 stands for (2, 0) in this one-row maze.
  fog.refresh(corridor, {1, 0}, {{2, Thing::make(Thing::COIN, {2, 0}, 3)}});
  EXPECT_EQ(fog.remembered({2, 0}), coin);
  EXPECT_TRUE(fog.remembered({0, 0}).empty());

  // Out of sight the coin stays remembered, whatever lies there now; seen again after it was taken, the cell
  // forgets it.
  fog.refresh(corridor, {0, 0}, {{2, Thing::make(Thing::CRATE, {2, 0})}});
  EXPECT_EQ(fog.remembered({2, 0}), coin);
  fog.refresh(corridor, {1, 0});
  EXPECT_TRUE(fog.remembered({2, 0}).empty());
  EXPECT_TRUE(fog.remembered({3, 0}).empty());
}

TEST(Fog, RefreshWritesOnlyCellsOfTheFog) {
  const Maze corridor = open_maze(4, 1);
  Fog fog(2, 1);
  // The fog is narrower than the maze. With the default two steps, sight from (1, 0) also covers
  // (2, 0) and (3, 0), which have no entry in the fog and must be neither written nor returned.
  EXPECT_THAT(fog.refresh(corridor, {1, 0}), ElementsAre(Point{1, 0}, Point{0, 0}));
  EXPECT_EQ(fog.state, (std::vector<uint8_t>{Fog::VISIBLE, Fog::VISIBLE}));
  EXPECT_EQ(fog.memory.size(), 2u);
}

}  // namespace
}  // namespace game
