// Whole floors over a table of seeds at every depth's size, with rooms and without, with interiors and without.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "base/error_log.hpp"
#include "core/floors/floor_hash.hpp"
#include "core/floors/maze_generator.hpp"
#include "floor_checks.hpp"

namespace game {
namespace {

using testkit::expect_all_reachable;
using testkit::expect_rooms_apart;
using testkit::expect_sound_grid;

// The size of a generated floor by depth, until the run that owns this table exists.
Point floor_size(int32_t depth) {
  static constexpr Point SIZES[] = {{7, 10}, {8, 10}, {8, 11}, {9, 11}, {9, 12}, {10, 12}, {10, 13}, {11, 13}};
  return depth <= 8 ? SIZES[std::max(depth, 1) - 1] : Point{11, 14};
}

struct Tally {
  int32_t floors = 0;
  int32_t fallbacks = 0;
  int32_t bypass_errors = 0;
  int32_t door_on_marker = 0;
};

bool same_floor(const Maze& a, const Maze& b) { return FloorHash::parts(a) == FloorHash::parts(b); }

// The markers where the wall phase puts them, and the door cells apart from them.
void expect_markers(const Maze& maze, bool bypass_failed) {
  EXPECT_TRUE(maze.is_active(maze.stairs));
  EXPECT_NE(maze.stairs, maze.start);
  EXPECT_FALSE(maze.in_wizard_room(maze.stairs));
  EXPECT_TRUE(maze.is_active(maze.key));
  EXPECT_NE(maze.key, maze.start);
  EXPECT_NE(maze.key, maze.stairs);
  EXPECT_FALSE(maze.in_wizard_room(maze.key));
  GeneratorWorkspace ws;
  if (!bypass_failed) {
    EXPECT_LT(MazeGenerator::_cut_vertex(maze, maze.stairs, ws), 0) << "one route to the stairs";
  }
  for (Point door : maze.doors) {
    EXPECT_GE(maze.room_of(door), 0);
    EXPECT_NE(door, maze.key);
    EXPECT_NE(door, maze.stairs);
  }
  // Every cell the mask joins to the start outside wizard rooms is walked to that way too.
  MazeGenerator::_wizard_free_mask(maze, ws, ws.free_steps);
  MazeGenerator::_wizard_free_reach(maze, ws, ws.reach_steps);
  // The key is a dead end wherever the floor has one besides the start and the stairs.
  bool dead_end_left = false;
  for (Point cell : maze.dead_ends()) {
    dead_end_left = dead_end_left || (cell != maze.start && cell != maze.stairs && ws.reach_steps[maze.idx(cell)] >= 0);
  }
  if (dead_end_left) {
    EXPECT_EQ(maze.openings(maze.key), 1);
  }
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    if (ws.free_steps[i] >= 0) {
      EXPECT_GE(ws.reach_steps[i], 0) << "cell " << i << " only behind a wizard room";
    }
  }
}

// A door room without a door cell has its centre on the key or the stairs: the only way one goes without.
void count_doorless_rooms(const MazeGenerator::Attempt& attempt, Tally& tally) {
  const Maze& maze = attempt.maze;
  for (int32_t id : attempt.door_rooms) {
    const bool has_door =
        std::any_of(maze.doors.begin(), maze.doors.end(), [&](Point door) { return maze.room_of(door) == id; });
    if (has_door) continue;
    const Point centre = MazeGenerator::door_spots(maze.rooms[id])[0];
    EXPECT_TRUE(centre == maze.key || centre == maze.stairs) << "door room " << id << " lost its door cell";
    ++tally.door_on_marker;
  }
}

// Replays the attempts on a copy of the generator: the floor returned is the first accepted attempt, or the
// last one when none is.
void check_floor(int64_t seed, int32_t depth, int32_t room_floor, bool interiors, Tally& tally) {
  SCOPED_TRACE("seed " + std::to_string(seed) + " depth " + std::to_string(depth) + " room floor " +
               std::to_string(room_floor) + (interiors ? " with interiors" : ""));
  const Point size = floor_size(depth);
  ErrorLogCapture errors;
  Rng rng(seed);
  Rng replay = rng;
  const Maze maze = MazeGenerator::generate_with(rng, size.x, size.y, room_floor, {}, interiors);
  const size_t logged = errors.texts().size();
  tally.bypass_errors += static_cast<int32_t>(logged);
  ++tally.floors;

  GeneratorWorkspace ws;
  const int32_t tries = interiors && room_floor > 0 ? MazeGenerator::DOOR_TRIES : 1;
  MazeGenerator::Attempt attempt;
  bool accepted = false;
  for (int32_t k = 0; k < tries && !accepted; ++k) {
    attempt = MazeGenerator::_generate_once(replay, size.x, size.y, room_floor, {}, interiors && room_floor > 0, ws);
    count_doorless_rooms(attempt, tally);
    accepted = MazeGenerator::doors_ok(attempt.maze, attempt.planned);
  }
  EXPECT_TRUE(same_floor(maze, attempt.maze));
  if (tries > 1 && !accepted) ++tally.fallbacks;

  expect_sound_grid(maze);
  expect_all_reachable(maze);
  expect_rooms_apart(maze);
  EXPECT_EQ(maze.active_count(), MazeGenerator::active_target(size.x, size.y));
  expect_markers(maze, logged > 0);
  for (const std::string& text : errors.texts()) EXPECT_EQ(text.rfind("MazeGenerator: no bypass wall around (", 0), 0);
}

TEST(MazeGeneratorProperty, EveryDepthBuildsSoundFloors) {
  Tally tally;
  for (int64_t seed = 1; seed <= 8; ++seed) {
    const int64_t mixed = seed * 7919 + 13;
    for (int32_t depth = 1; depth <= 16; ++depth) {
      check_floor(mixed, depth, 0, false, tally);
      check_floor(mixed, depth, depth, false, tally);
      if (depth >= 5) check_floor(mixed, depth, depth, true, tally);
    }
  }
  std::cout << "floors " << tally.floors << ", fallbacks " << tally.fallbacks << ", bypass errors "
            << tally.bypass_errors << ", door rooms left without a door over the key or stairs " << tally.door_on_marker
            << "\n";
}

}  // namespace
}  // namespace game
