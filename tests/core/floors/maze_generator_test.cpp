// The generator's pipeline: seeds, retries of floors with interiors, knobs, acceptance and tiny grids.
#include "core/floors/maze_generator.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/error_log.hpp"
#include "base/hash.hpp"
#include "core/floors/floor_hash.hpp"
#include "floor_checks.hpp"
#include "maze_kit.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using testkit::add_rooms;
using testkit::mask_maze;
using testkit::open_all;
using G = MazeGenerator;

// Compares only what FloorHash puts into its parts. The seed value is not among them: a floor from
// generate matches one from generate_with below although their seed values differ.
bool same_floor(const Maze& a, const Maze& b) { return FloorHash::parts(a) == FloorHash::parts(b); }

// Zero asks for a fresh seed, which is never zero itself and stays within a positive int32. Any
// other value passes unchanged, negatives and both int64 ends included.
TEST(MazeGenerator, ResolvingASeedKeepsEveryNonzeroSeed) {
  for (int64_t seed : {int64_t{1}, int64_t{-5}, int64_t{42}, INT64_MIN, INT64_MAX}) {
    EXPECT_EQ(G::resolve_seed(seed), seed);
  }
  for (int32_t k = 0; k < 20; ++k) {
    const int64_t fresh = G::resolve_seed(0);
    EXPECT_GE(fresh, 1);
    EXPECT_LE(fresh, 2147483647);
  }
}

TEST(MazeGenerator, TheSameGeneratorStateGivesTheSameFloor) {
  Rng first(77);
  Rng second(77);
  const Maze a = G::generate_with(first, 10, 12, 6, {}, true);
  const Maze b = G::generate_with(second, 10, 12, 6, {}, true);
  EXPECT_TRUE(same_floor(a, b));
  EXPECT_EQ(a.room, b.room);
  // The same next draw shows that both runs also consumed equally many draws, which same_floor
  // alone would not reveal.
  EXPECT_EQ(first.raw(), second.raw());
  EXPECT_EQ(a.seed_value, 0);
}

// Replays rebuild floors from their seeds, so a change here changes what every stored floor means.
TEST(MazeGenerator, FloorsOfFixedSeedsStayTheSame) {
  struct Row {
    int64_t seed;
    int32_t width, height, room_floor;
    bool interiors;
    const char* hash;
  };
  // An added, dropped or reordered draw shifts everything drawn after it, so even a change that
  // leaves the rules alone can alter these hashes.
  for (const Row& row :
       {Row{1, 7, 10, 0, false, "73b432e9"}, Row{2, 7, 10, 1, false, "6858fe64"}, Row{3, 9, 12, 5, true, "6f6fe4c5"},
        Row{4, 10, 13, 7, false, "b81638bd"}, Row{5, 11, 14, 9, true, "39ef20ec"}, Row{6, 11, 14, 13, true, "7dca185b"},
        Row{7, 11, 14, 12, false, "cf988040"}}) {
    Rng rng(row.seed);
    const Maze maze = G::generate_with(rng, row.width, row.height, row.room_floor, {}, row.interiors);
    EXPECT_EQ(hex8(FloorHash::of(maze)), row.hash) << "seed " << row.seed;
  }
}

TEST(MazeGenerator, GenerateSeedsItsOwnGeneratorAndKeepsTheSeed) {
  const Maze maze = G::generate(31, 8, 10);
  EXPECT_EQ(maze.seed_value, 31);
  Rng rng(31);
  EXPECT_TRUE(same_floor(maze, G::generate_with(rng, 8, 10)));
  EXPECT_TRUE(maze.rooms.empty());
  // The resolved seed is stored, not the zero passed in, so the floor can be built again from it.
  EXPECT_GE(G::generate(0, 7, 10).seed_value, 1);
}

TEST(MazeGenerator, WithoutAnAcceptedAttemptTheEighthIsReturned) {
  // Ten rooms never fit on 7x10, so no attempt is accepted.
  const GeneratorKnobs knobs{.rooms = 10};
  Rng rng(5);
  // Copied before generating, so that the replay starts from the same state.
  Rng replay = rng;
  const Maze maze = G::generate_with(rng, 7, 10, 5, knobs, true);
  GeneratorWorkspace ws;
  G::Attempt attempt;
  // Each pass overwrites the attempt, leaving the last one to compare.
  for (int32_t k = 0; k < G::DOOR_TRIES; ++k) attempt = G::_generate_once(replay, 7, 10, 5, knobs, true, ws);
  EXPECT_TRUE(same_floor(maze, attempt.maze));
  EXPECT_EQ(rng.raw(), replay.raw());  // and the stream went on through exactly eight attempts
}

TEST(MazeGenerator, WithoutInteriorsOrRoomsOneAttemptIsMade) {
  // Rooms without interiors, then interiors without rooms: either way no doors are planned, so
  // there is nothing to retry and the single attempt runs with its interiors flag off.
  for (const auto& [room_floor, interiors] : {std::pair{6, false}, std::pair{0, true}}) {
    Rng rng(12);
    Rng replay = rng;
    const Maze maze = G::generate_with(rng, 9, 11, room_floor, {}, interiors);
    GeneratorWorkspace ws;
    EXPECT_TRUE(same_floor(maze, G::_generate_once(replay, 9, 11, room_floor, {}, false, ws).maze));
    EXPECT_EQ(rng.raw(), replay.raw());
    EXPECT_TRUE(maze.doors.empty());
  }
}

int32_t open_walls(const Maze& maze) {
  int32_t ends = 0;
  // An open wall counts once from each of its two cells, hence the halving.
  for (Point cell : maze.active_cells()) ends += maze.openings(cell);
  return ends / 2;
}

TEST(MazeGenerator, KnobsSetTheShareOfActiveCellsAndTheLoops) {
  Rng rng(8);
  const Maze half = G::generate_with(rng, 7, 10, 0, {.active = 0.5});
  EXPECT_EQ(half.active_count(), 35);
  // A full 7x10 carve opens 69 walls; braiding adds one per loop, bypasses a few.
  Rng few_rng(8);
  const Maze few = G::generate_with(few_rng, 7, 10, 0, {.active = 1.0, .loops = 0});
  Rng many_rng(8);
  // A 7 x 10 grid has 60 + 63 = 123 inner walls, so 54 stay closed after the carve and 40 loops
  // fit. The line between the two floors is then 69 + 40 = 109 open walls.
  const Maze many = G::generate_with(many_rng, 7, 10, 0, {.active = 1.0, .loops = 40});
  EXPECT_EQ(few.active_count(), 70);
  EXPECT_LT(open_walls(few), 69 + 40);
  EXPECT_GE(open_walls(many), 69 + 40);
}

TEST(MazeGenerator, TinyGridsGiveAClosedFloorAndAReport) {
  // With fewer than three cells, start, stairs and key cannot all be apart. The generator reports
  // this once, leaves the three markers at (0, 0) and opens no wall; zero and negative sizes take
  // the same way out.
  for (const auto& [width, height] : {std::pair{1, 2}, std::pair{0, 0}, std::pair{-4, 3}}) {
    ErrorLogCapture errors;
    Rng rng(1);
    const Maze maze = G::generate_with(rng, width, height, 5, {}, true);
    EXPECT_THAT(errors.texts(), ElementsAre(::testing::StartsWith("MazeGenerator: a ")));
    EXPECT_EQ(maze.start, (Point{0, 0}));
    EXPECT_EQ(maze.stairs, (Point{0, 0}));
    EXPECT_EQ(maze.key, (Point{0, 0}));
    for (uint8_t walls : maze.walls) EXPECT_EQ(walls, ALL_WALLS);
  }
  // From three cells on, a target below three is raised to three.
  ErrorLogCapture errors;
  for (int64_t seed : {1, 2, 3}) {
    Rng rng(seed);
    // A share of 0.1 of three cells would round below one; raised to three, it gives each marker
    // its own cell.
    const Maze maze = G::generate_with(rng, 3, 1, 0, {.active = 0.1});
    EXPECT_EQ(maze.active_count(), 3);
    EXPECT_NE(maze.key, maze.start);
    EXPECT_NE(maze.key, maze.stairs);
    EXPECT_NE(maze.stairs, maze.start);
  }
  EXPECT_TRUE(errors.texts().empty());
}

TEST(MazeGenerator, DoorsPassWhenAllArePlacedFarEnoughAndReachedOutsideWizardRooms) {
  // A corridor of seven from the start through a one-cell wizard room at (5, 0).
  Maze maze = mask_maze({"SOOOOOO", "OOOOOOO"});
  add_rooms(maze, {Rect{5, 0, 1, 1}}, Maze::ROOM_WIZARD);
  // Row 1 stays closed, so the corridor is the only way and (6, 0) can be reached only through the
  // wizard room.
  for (int32_t x = 0; x < 6; ++x) maze.open_wall({x, 0}, DIR_E);
  struct Row {
    std::vector<Point> doors;
    int32_t planned;
    bool ok;
  };
  // Four steps from the start pass and three are too near. (6, 0) lies behind the wizard room, one
  // door of two planned is too few, no door with none planned passes, and (4, 1) cannot be reached
  // at all.
  for (const Row& row : {Row{{{4, 0}}, 1, true}, Row{{{3, 0}}, 1, false}, Row{{{6, 0}}, 1, false},
                         Row{{{4, 0}}, 2, false}, Row{{}, 0, true}, Row{{{4, 1}}, 1, false}}) {
    maze.doors = row.doors;
    EXPECT_EQ(G::doors_ok(maze, row.planned), row.ok) << row.doors.size() << " " << row.planned;
  }
  open_all(maze);  // (6, 0) now also reached round the room, through row 1
  maze.doors = {{6, 0}};
  EXPECT_TRUE(G::doors_ok(maze, 1));
}

}  // namespace
}  // namespace game
