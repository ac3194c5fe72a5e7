// Room plans, budgets and placement, and the door rooms with their spots.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/floors/maze_generator.hpp"
#include "floor_checks.hpp"
#include "maze_kit.hpp"
#include "scripted_rng.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using testkit::mask_maze;
using testkit::ScriptedRng;
using G = MazeGenerator;

// A w by h grid of active cells with the start at the given cell and no rooms yet.
Maze full_floor(int32_t width, int32_t height, Point start) {
  Maze maze(width, height);
  maze.active.assign(static_cast<size_t>(maze.cell_count()), 1);
  maze.room.assign(static_cast<size_t>(maze.cell_count()), -1);
  maze.start = start;
  return maze;
}

TEST(Rooms, SpecialRoomsComeFromRoomFloorFiveOffTheEliteFloors) {
  struct Row {
    int32_t room_floor;
    bool special;
  };
  for (const Row& row :
       {Row{0, false}, Row{4, false}, Row{5, true}, Row{7, true}, Row{8, false}, Row{12, false}, Row{13, true}}) {
    EXPECT_EQ(G::has_special(row.room_floor), row.special) << row.room_floor;
  }
  EXPECT_EQ(G::special_for(0), Maze::ROOM_WIZARD);
  EXPECT_EQ(G::special_for(4), Maze::ROOM_WIZARD);
  EXPECT_EQ(G::special_for(5), Maze::ROOM_ARROW);
  EXPECT_EQ(G::special_for(8), Maze::ROOM_ARROW);
  EXPECT_EQ(G::special_for(9), Maze::ROOM_NORMAL);
  EXPECT_EQ(G::special_size(Maze::ROOM_WIZARD), (Point{5, 5}));
  EXPECT_EQ(G::special_size(Maze::ROOM_ARROW), (Point{3, 3}));
}

TEST(Rooms, ThePlanDrawsTheSpecialRoomThenTheInteriorsThenTheirSizes) {
  ScriptedRng rng;
  const RoomPlan small = G::room_plan(3, &rng);
  EXPECT_EQ(small.count, 1);
  EXPECT_THAT(small.sizes, ElementsAre(Point{3, 3}));
  EXPECT_FALSE(small.has_special());

  rng.then_raw(2).then_raw(1).then_raw(1).then_raw(0);  // a wizard room, two interiors: 5x5 then 3x3
  const RoomPlan five = G::room_plan(5, &rng, true);
  EXPECT_TRUE(rng.exhausted());
  EXPECT_EQ(five.special, Maze::ROOM_WIZARD);
  EXPECT_EQ(five.sizes.size(), G::ROOM_LARGE.size());
  EXPECT_THAT(five.doors, ElementsAre(Point{5, 5}, Point{3, 3}));
  EXPECT_EQ(five.count, 3);  // two door rooms and the special room

  rng.then_raw(0);  // room floor 8 draws no special room: one interior, 3x3
  const RoomPlan eight = G::room_plan(8, &rng, true, {.interiors = 1});
  EXPECT_TRUE(rng.exhausted());
  EXPECT_EQ(eight.count, 3);
  EXPECT_THAT(eight.doors, ElementsAre(Point{3, 3}));

  const RoomPlan unseeded = G::room_plan(9, nullptr, true, {.rooms = 5});
  EXPECT_EQ(unseeded.count, 5);
  EXPECT_FALSE(unseeded.has_special());
  EXPECT_TRUE(unseeded.doors.empty());
  EXPECT_EQ(G::room_plan(0, &rng, true).count, 0);
  EXPECT_TRUE(rng.exhausted());
}

TEST(Rooms, TheBudgetKeepsRoomForEveryPlannedRoom) {
  EXPECT_EQ(G::room_budget(10, RoomPlan{}), 12);
  EXPECT_EQ(G::room_budget(108, RoomPlan{}), 32);  // 32.4
  EXPECT_EQ(G::room_budget(49, RoomPlan{}), 15);   // 14.7
  RoomPlan plan;
  plan.count = 3;
  plan.special = Maze::ROOM_WIZARD;
  plan.doors = {{5, 5}, {5, 5}};
  EXPECT_EQ(G::room_budget(108, plan), 75);
  plan.count = 5;
  EXPECT_EQ(G::room_budget(108, plan), 93);  // two more slots of 9
}

TEST(Rooms, DoorSpotsAreTheCentreThenTheSideMiddles) {
  EXPECT_THAT(G::door_spots({2, 1, 5, 3}),
              ElementsAre(Point{4, 2}, Point{4, 1}, Point{6, 2}, Point{4, 3}, Point{2, 2}));
  EXPECT_THAT(G::door_spots({0, 0, 4, 4}),
              ElementsAre(Point{2, 2}, Point{2, 0}, Point{3, 2}, Point{2, 3}, Point{0, 2}));
}

TEST(Rooms, RoomRectanglesStayOffTheStartAndApartPreferringActiveCells) {
  GeneratorWorkspace ws;
  ScriptedRng rng;
  // On 5x5 with the start in a corner, the 3x3 rectangles whose grown form misses the start.
  Maze maze = full_floor(5, 5, {0, 0});
  rng.then_raw(0);
  const std::optional<Rect> first = G::_room_rect(rng, maze, {3, 3}, ws);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(*first, (Rect{2, 0, 3, 3}));
  EXPECT_THAT(ws.fair,
              ElementsAre(Rect{2, 0, 3, 3}, Rect{2, 1, 3, 3}, Rect{0, 2, 3, 3}, Rect{1, 2, 3, 3}, Rect{2, 2, 3, 3}));

  // The good list holds those with at least half their cells active; it wins when it is not empty.
  Maze sparse = mask_maze({"S....", ".....", "..OOO", "..OO.", "..OO."});
  sparse.room.assign(25, -1);
  rng.then_raw(2);
  EXPECT_EQ(G::_room_rect(rng, sparse, {3, 3}, ws), (Rect{2, 2, 3, 3}));
  EXPECT_THAT(ws.good, ElementsAre(Rect{2, 1, 3, 3}, Rect{1, 2, 3, 3}, Rect{2, 2, 3, 3}));
  EXPECT_EQ(ws.fair.size(), 5u);

  // Nothing fits: no rectangle and no draw.
  Maze tight = full_floor(3, 3, {1, 1});
  EXPECT_FALSE(G::_room_rect(rng, tight, {3, 3}, ws).has_value());
  EXPECT_TRUE(rng.exhausted());
}

TEST(Rooms, ASecondDoorRoomLiesAsFarFromTheFirstAsTheRulesAllow) {
  GeneratorWorkspace ws;
  Maze maze = full_floor(11, 14, {0, 0});
  const Rect first{6, 1, 3, 3};
  testkit::add_rooms(maze, {first});
  for (uint32_t drawn : {0u, 1u, 2u, 3u}) {
    ScriptedRng rng;
    rng.then_raw(drawn);
    const std::optional<Rect> second = G::_door_rect(rng, maze, {3, 3}, std::vector<Rect>{first}, ws);
    ASSERT_TRUE(second.has_value());
    // Twice the Manhattan distance of the centres, the greatest any allowed rectangle reaches: the far corner.
    const int32_t gap = std::abs((2 * second->x + 3) - 15) + std::abs((2 * second->y + 3) - 5);
    EXPECT_EQ(gap, std::abs((2 * 0 + 3) - 15) + std::abs((2 * 11 + 3) - 5)) << drawn;
  }
}

TEST(Rooms, DoorRectanglesKeepTheirSpotsFromTheStart) {
  GeneratorWorkspace ws;
  ScriptedRng rng;
  // On 6x5 with the start at (1, 1) only x = 3 keeps the grown rectangle off it, and of those only (3, 2)
  // has all five spots 4 or more from the start.
  Maze maze = full_floor(6, 5, {1, 1});
  rng.then_raw(0);
  EXPECT_EQ(G::_door_rect(rng, maze, {3, 3}, {}, ws), (Rect{3, 2, 3, 3}));
  EXPECT_TRUE(rng.exhausted());

  // With the start at (1, 2) none does, and the ordinary rules decide, with their own draw.
  Maze near = full_floor(6, 5, {1, 2});
  rng.then_raw(1);
  EXPECT_EQ(G::_door_rect(rng, near, {3, 3}, {}, ws), (Rect{3, 1, 3, 3}));
  EXPECT_TRUE(rng.exhausted());

  // Where neither rules find a rectangle there is none, and no draw.
  Maze centre = full_floor(7, 7, {3, 3});
  EXPECT_FALSE(G::_door_rect(rng, centre, {3, 3}, {}, ws).has_value());
}

TEST(Rooms, ADoorRoomThatCannotTakeItsPlannedSizeFallsBackTo3x3) {
  struct Row {
    const char* name;
    Maze maze;
    Point planned;
    std::vector<uint32_t> picks;
    std::vector<Rect> rooms;
  };
  const Row rows[] = {
      // Four rows leave no place for 5 x 5, so nothing is drawn for it; then the first 3 x 3 whose door spots all
      // lie 4 or more from the start.
      {"no place for 5 x 5", full_floor(7, 4, {0, 0}), {5, 5}, {0}, {{3, 0, 3, 3}}},
      // The one 5 x 5 place lacks two cells, and every cell outside it holds the path from the start to it, so
      // trimming fails; 3 x 3 fits on active cells with nothing to trim.
      {"5 x 5 cannot be trimmed for",
       mask_maze({"S.OOOOO", "O.OOOOO", "O.OOOOO", "O.OOOOO", "OOOOO.."}),
       {5, 5},
       {0, 0},
       {{3, 0, 3, 3}}},
      // A planned 3 x 3 that cannot be trimmed for is not tried again.
      {"3 x 3 has no second try", mask_maze({"S.OO.", "O.OOO", "OOOOO"}), {3, 3}, {0}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Maze maze = row.maze;
    maze.room.assign(static_cast<size_t>(maze.cell_count()), -1);
    const int32_t active = maze.active_count();
    GeneratorWorkspace ws;
    ScriptedRng rng;
    for (uint32_t pick : row.picks) rng.then_raw(pick);
    const int32_t id = G::_place_door_room(rng, maze, row.planned, {}, ws);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(id, row.rooms.empty() ? -1 : 0);
    EXPECT_EQ(maze.rooms, row.rooms);
    EXPECT_EQ(maze.active_count(), active);
  }
}

TEST(Rooms, ANormalSlotDrawsItsSizeEvenWhenOneFits) {
  GeneratorWorkspace ws;
  Maze maze = full_floor(7, 10, {0, 0});
  ScriptedRng rng;
  rng.then_raw(0);  // the size, from one
  rng.then_raw(0);  // the rectangle; every cell is active already, so nothing is trimmed
  int32_t planned = -1;
  const std::vector<int32_t> doors = G::_place_rooms(rng, maze, 1, 49, false, {}, planned, ws);
  EXPECT_TRUE(rng.exhausted());
  EXPECT_TRUE(doors.empty());
  EXPECT_EQ(planned, 0);
  EXPECT_THAT(maze.rooms, ElementsAre(Rect{2, 0, 3, 3}));
  EXPECT_EQ(maze.room[maze.idx({3, 1})], 0);
}

TEST(Rooms, PlacingARoomTrimsAsManyCellsAsItActivates) {
  for (int64_t seed : {1, 2, 3, 4}) {
    Maze maze(9, 12);
    GeneratorWorkspace ws;
    Rng rng(seed);
    const int32_t target = G::active_target(9, 12);
    maze.start = G::_grow_mask(rng, maze, target, ws);
    int32_t planned = 0;
    const std::vector<int32_t> doors = G::_place_rooms(rng, maze, 7, target, true, {}, planned, ws);
    EXPECT_EQ(maze.active_count(), target) << seed;
    EXPECT_GE(planned, 1);
    EXPECT_LE(static_cast<int32_t>(doors.size()), planned);
    testkit::expect_rooms_apart(maze);
  }
}

TEST(Rooms, AFailedTrimLeavesTheMaskAndRoomTableAsTheyWere) {
  // The only removable cells are in the corner the room takes, so trimming finds nothing.
  Maze maze = mask_maze({"SOOO", "....", "....", "...."});
  maze.room.assign(16, -1);
  const Maze before = maze;
  GeneratorWorkspace ws;
  Rng rng(1);
  EXPECT_FALSE(G::_apply_room(rng, maze, {1, 1, 3, 3}, Maze::ROOM_NORMAL, ws));
  EXPECT_EQ(maze.active, before.active);
  EXPECT_EQ(maze.room, before.room);
  EXPECT_TRUE(maze.rooms.empty());
}

}  // namespace
}  // namespace game
