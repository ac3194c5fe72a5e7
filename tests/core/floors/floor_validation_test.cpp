/*
 * Checks FloorData::validate, which sorts its findings into errors and warnings. Hand-built
 * floors, each spoilt in a known way, must give exactly the listed sentences in the listed order,
 * so an extra finding fails a row as much as an absent one. Generated floors must give no errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/floors/floor_data.hpp"
#include "floor_kit.hpp"

namespace {

using game::Enemy;
using game::FloorData;
using game::Point;
using game::Rect;
using game::Thing;
using Strings = std::vector<std::string>;
using game::testkit::add_room;
using game::testkit::open_floor;
using game::testkit::put;

// Shuts the wall from both cells, so rows using it do not trip the one-sided wall check.
void close_wall(FloorData& floor, Point cell, int32_t d) { game::testkit::close_wall(floor.maze, cell, d); }

TEST(FloorValidationTest, BlankFloorHasNoErrorsAndTwoWarnings) {
  const game::FloorCheck check = FloorData::blank(5, 4).validate();
  EXPECT_EQ(check.errors, Strings{});
  EXPECT_EQ(check.warnings, (Strings{"only one route from the start to the stairs (generated floors have two)",
                                     "no crate on the floor (generated floors have 1-3)"}));
  // An open floor has a crate and many routes, so neither warning applies.
  EXPECT_EQ(open_floor(4, 4).validate().warnings, Strings{});
}

// The floor is a function so that each row builds and spoils its own copy.
struct Row {
  std::string_view name;
  std::function<FloorData()> floor;
  Strings errors;
};

TEST(FloorValidationTest, BrokenFloorsGiveExactlyTheirErrors) {
  const std::vector<Row> rows = {
      // Stage 1 stops the check: the unreachable key is not reported.
      {"a wall open on one side only",
       [] {
         // Cell 1 is (1,0); only its west side is closed, while (0,0) stays open to the east.
         FloorData f = FloorData::blank(3, 3);
         f.maze.walls[1] |= game::WALL_W;
         return f;
       },
       {"wall between (0,0) and (1,0) is open on one side only"}},
      {"a void cell with an open wall",
       [] {
         FloorData f = FloorData::blank(3, 3);
         f.maze.walls[4] = 14;
         return f;
       },
       {"void cell (1,1) has an open wall"}},
      {"walls open onto the edge and onto void",
       [] {
         FloorData f = FloorData::blank(3, 3);
         f.maze.walls[0] &= ~game::WALL_N;
         // The void cell (1,1) keeps its own wall closed, yet this is reported once, as opening
         // onto void, and not also as one-sided.
         f.maze.walls[1] &= ~game::WALL_S;
         return f;
       },
       {"cell (0,0) opens N onto the edge", "cell (1,0) opens S onto void"}},
      {"markers on void and on one cell",
       [] {
         FloorData f = FloorData::blank(3, 3);
         f.maze.key = {1, 1};
         f.maze.stairs = f.maze.start;
         return f;
       },
       {"key is not on an active cell", "start, key and stairs must be three different cells"}},
      {"stairs walled off",
       [] {
         FloorData f = FloorData::blank(3, 3);
         close_wall(f, {1, 0}, game::DIR_E);
         return f;
       },
       {"the stairs can't be reached from the start"}},
      {"things misfiled, on void and on the start",
       [] {
         FloorData f = open_floor(4, 4);
         // Index 5 is (1,1) in a grid 4 wide, while the coin says (2,2), whose index is 10.
         f.things.emplace(5, Thing::make(Thing::COIN, {2, 2}));
         put(f, Thing::POTION, {0, 0});
         // Index 12 is (0,3). Once it is void, its own walls and those of its two neighbours
         // toward it must be closed too, or the wall errors would end the check before the things
         // are looked at.
         f.maze.active[15 - 3] = 0;
         f.maze.walls[12] = game::ALL_WALLS;
         close_wall(f, {0, 2}, game::DIR_S);
         close_wall(f, {1, 3}, game::DIR_W);
         put(f, Thing::TRAP, {0, 3});
         return f;
       },
       {"potion on the start", "coin is filed under the wrong cell", "trap at (0,3) is not on an active cell"}},
      {"enemies off the floor, on the start, sharing, lifeless and out of a wizard room",
       [] {
         FloorData f = open_floor(4, 4);
         // Of the two goblins on (2,2) only the later is reported as sharing, so the pair gives
         // one error.
         f.enemies = {Enemy::make_goblin(1, {9, 9}), Enemy::make_goblin(2, {0, 0}), Enemy::make_goblin(3, {3, 0}), Enemy::make_goblin(4, {2, 2}),
                      Enemy::make_goblin(5, {2, 2}), Enemy::make_plain(Enemy::WIZARD, 6, {1, 1})};
         f.enemies[4].life = game::Life(2, 0);
         return f;
       },
       {"goblin at (9,9) is not on an active cell", "goblin at (0,0) stands on the start", "goblin at (3,0) shares its cell with key",
        "goblin at (2,2) shares its cell with goblin", "goblin at (2,2) has no life",
        "wizard at (1,1) is not in a wizard room"}},
      {"rubble outside any wizard room, and in one without a wizard that is 5 x 4",
       [] {
         FloorData f = open_floor(6, 6);
         // The room covers x 0 to 4 and y 1 to 4, so (1,2) is inside it and (5,5) is not.
         add_room(f, {0, 1, 5, 4}, game::Maze::ROOM_WIZARD);
         put(f, Thing::RUBBLE, {1, 2}, 3);
         put(f, Thing::RUBBLE, {5, 5}, 3);
         return f;
       },
       {"rubble at (1,2) is in wizard room 0, which has no wizard", "rubble at (5,5) is not in a wizard room",
        "wizard room 0 is not 5 x 5"}},
      {"a crack that cuts off the stairs",
       [] {
         FloorData f = FloorData::blank(5, 3);
         // Lengthens the corridor in the top row to five cells, so that a crack on (2,0) leaves
         // (3,0) and (4,0) as the 2 cells cut off.
         f.maze.active[3] = f.maze.active[4] = 1;
         f.maze.open_wall({2, 0}, game::DIR_E);
         f.maze.open_wall({3, 0}, game::DIR_E);
         f.maze.stairs = {4, 0};
         f.sync_markers();
         put(f, Thing::CRACK, {2, 0});
         return f;
       },
       {"the cracks split the floor: 2 cell(s) are reachable only across a crack or hole"}},
      {"rooms off the floor, overlapping and walled inside",
       [] {
         FloorData f = open_floor(4, 4);
         // Room 0 also covers (2,2) of room 2, but a room outside the floor is reported for that
         // alone. Rooms 1 and 2 share (1,1) and (1,2). The wall closed next runs inside room 2 but
         // along the border of room 1, so only room 2 is named.
         f.maze.rooms = {{2, 2, 5, 5}, {0, 1, 2, 2}, {1, 1, 2, 2}};
         f.sync_rooms();
         close_wall(f, {1, 1}, game::DIR_E);
         return f;
       },
       {"room 0 is outside the floor", "room 1 overlaps room 2", "room 2 has a closed wall inside it at (1,1)"}},
      {"wall traps of a small room and without a direction",
       [] {
         FloorData f = open_floor(6, 6);
         // A 2 x 2 room is not large, the 4 x 3 one below is.
         add_room(f, {1, 1, 2, 2});
         add_room(f, {0, 3, 4, 3});
         f.traps = {game::WallTrap::make(0, game::DIR_E, {{1, 1}}), game::WallTrap::make(1, game::DIR_NONE, {{0, 3}})};
         return f;
       },
       {"a wall trap names room 0, which is not a large room", "the wall trap in room 1 has no lane"}},
      {"a wall trap lane leaving its room and launching from an open edge",
       [] {
         FloorData f = open_floor(6, 6);
         add_room(f, {0, 3, 4, 3});
         // The room ends at x = 3, so (4,4) is outside. The lane runs east from (1,4), whose west
         // wall is open, so the trap has no wall to launch from.
         f.traps = {game::WallTrap::make(0, game::DIR_E, {{1, 4}, {2, 4}, {4, 4}})};
         return f;
       },
       {"the wall trap lane in room 0 leaves the room at (4,4)", "the wall trap in room 0 launches from an open edge"}},
  };
  for (const Row& row : rows) EXPECT_EQ(row.floor().validate().errors, row.errors) << row.name;
}

TEST(FloorValidationTest, HabitsOfTheGeneratorOnlyWarn) {
  FloorData f = open_floor(6, 6);
  // The room lies against the west and south edges, so its doors are the 4 open walls along the
  // top and the 3 along the east side, 7 in all.
  add_room(f, {0, 3, 4, 3});
  f.enemies = {Enemy::make_goblin(1, {0, 4}), Enemy::make_goblin(2, {1, 4}), Enemy::make_goblin(3, {1, 0})};
  put(f, Thing::CRACK, {2, 1});
  // Two cracks side by side only warn, because the open floor still leads round them.
  put(f, Thing::CRACK, {3, 1});
  put(f, Thing::TRAP, {0, 1});
  const game::FloorCheck check = f.validate();
  EXPECT_EQ(check.errors, Strings{});
  EXPECT_EQ(check.warnings,
            (Strings{"room 0 has 7 doors (generated rooms have at most 4)", "a trap next to the start at (0,1)",
                     "goblin right next to the start", "2 goblins in large room 0 (generated: at most 1)",
                     "large room 0 has 0 wall traps (generated: exactly 1)", "cracks side by side at (2,1) and (3,1)"}));
}

TEST(FloorValidationTest, GeneratedFloorsValidateWithoutErrors) {
  for (int64_t seed = 1; seed <= 40; ++seed) {
    // Depths run from 1 to 9, widths from 7 to 11, and even seeds pass true for the last argument.
    const int64_t depth = 1 + seed % 9;
    const FloorData floor = FloorData::generate(seed, 7 + static_cast<int32_t>(seed % 5), 10, depth, seed % 2 == 0);
    EXPECT_EQ(floor.validate().errors, Strings{}) << "seed " << seed;
  }
}

TEST(FloorValidationTest, GeneratedFloorKeepsItsKnobsAfterSeedDepthAndRooms) {
  game::GeneratorKnobs knobs;
  knobs.loops = 2;
  const FloorData floor = FloorData::generate(17, 8, 10, 3, true, knobs);
  // Only the knob that was set is recorded, after the three arguments.
  EXPECT_EQ(floor.origin, (game::Dict{{"seed", 17}, {"depth", 3}, {"rooms", true}, {"loops", 2}}));
  // The seed is kept in the origin and not in the maze, unlike in a run, whose maze holds the
  // run's seed.
  EXPECT_EQ(floor.maze.seed_value, 0);
}

}  // namespace
