/*
 * Pins the exact text of FloorHash::parts, which FloorHash::of passes to string_hash, so a change
 * in order or spacing changes the hash.
 */
#include "core/floors/floor_hash.hpp"

#include <gtest/gtest.h>

#include "base/hash.hpp"
#include "base/text_form.hpp"
#include "floor_checks.hpp"

namespace game {
namespace {

TEST(FloorHash, TheMazePartListsTheGridAndMarkersThenRoomsKindsAndDoorsWhenPresent) {
  Maze maze(2, 1);
  // Opening east clears 2 from this cell's 15 and 8 from its neighbour's, giving 13 and 7.
  maze.open_wall({0, 0}, DIR_E);
  maze.stairs = {1, 0};
  maze.key = {-1, -1};
  EXPECT_EQ(text_form(FloorHash::parts(maze)), "[2, 1, [13, 7], [], (0, 0), (1, 0), (-1, -1)]");

  testkit::add_rooms(maze, {Rect{1, 0, 1, 1}});
  maze.active = {1, 1};
  // add_rooms also filled room_kind, but normal rooms alone add no kinds part.
  EXPECT_EQ(text_form(FloorHash::parts(maze)), "[2, 1, [13, 7], [1, 1], (0, 0), (1, 0), (-1, -1), \"[(1, 0, 1, 1)]\"]");

  maze.room_kind = {Maze::ROOM_WIZARD};
  maze.doors = {{1, 0}};
  EXPECT_EQ(text_form(FloorHash::parts(maze)),
            "[2, 1, [13, 7], [1, 1], (0, 0), (1, 0), (-1, -1), \"[(1, 0, 1, 1)]\", \"[1]\", \"[(1, 0)]\"]");
  EXPECT_EQ(FloorHash::of(maze), string_hash(text_form(FloorHash::parts(maze))));
}

TEST(FloorHash, SignaturesStandBetweenTheMarkersAndTheRoomsAndBeforeTheDoors) {
  Maze maze(1, 1);
  testkit::add_rooms(maze, {Rect{0, 0, 1, 1}});
  maze.doors = {{0, 0}};
  // Wall traps go after the rooms, apart from the other two signature lists.
  const FloorHash::Signatures signatures{.things = {"t1", "t2"}, .enemies = {"e1"}, .wall_traps = {"w1"}};
  EXPECT_EQ(text_form(FloorHash::parts(maze, signatures)),
            "[1, 1, [15], [], (0, 0), (0, 0), (0, 0), \"t1\", \"t2\", \"e1\", \"[(0, 0, 1, 1)]\", \"w1\", "
            "\"[(0, 0)]\"]");
}

}  // namespace
}  // namespace game
