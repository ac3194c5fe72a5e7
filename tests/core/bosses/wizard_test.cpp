/*
 * Checks the wizard elite from plain geometry up to whole arenas. The first tests cover the side
 * numbering, the three forms, the cadence and the signature text; the later ones cover door cells,
 * connectivity, room rubble and the arena. Where dice matter, a ScriptedRng names each value with
 * its bounds, so both the order of draws and the size of each candidate pool are pinned, and
 * exhausted() proves that no scripted draw was left over. A last sweep over 300 seeds then checks
 * the placement rules without fixing the results.
 */
#include "core/bosses/wizard.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../floors/floor_checks.hpp"
#include "../floors/maze_kit.hpp"
#include "core/bosses/wizard_arena.hpp"
#include "core/floors/maze.hpp"
#include "counting_rng.hpp"
#include "scripted_rng.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testkit::add_rooms;
using testkit::close_wall;
using testkit::open_maze;
using testkit::open_route;
using testkit::ScriptedRng;

TEST(Wizard, SidesGoTopRightBottomLeftSoCornersBelongToTheFirst) {
  struct Row {
    Point rel;
    int32_t size;
    int32_t side;
  };
  // The size decides what a cell is: (4, 4) is the bottom-right corner of a 5-wide area and so
  // RIGHT, but the centre of a 9-wide one and so -1. Cells outside the area give -1 too, just like
  // inner ones.
  const Row rows[] = {
      {{0, 0}, 5, Wizard::TOP},
      {{4, 0}, 5, Wizard::TOP},
      {{4, 4}, 5, Wizard::RIGHT},
      {{0, 4}, 5, Wizard::BOTTOM},
      {{0, 2}, 5, Wizard::LEFT},
      {{2, 2}, 5, -1},
      {{5, 0}, 5, -1},
      {{-1, 0}, 5, -1},
      {{8, 0}, 9, Wizard::TOP},
      {{8, 8}, 9, Wizard::RIGHT},
      {{0, 8}, 9, Wizard::BOTTOM},
      {{0, 3}, 9, Wizard::LEFT},
      {{4, 4}, 9, -1},
      {{4, 0}, 9, Wizard::TOP},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Wizard::side_of(row.rel, row.size), row.side) << row.rel.x << "," << row.rel.y << " in " << row.size;
  }
  // Unlike side_of, side_cells gives the full edge with both corners: (4, 0) is listed for RIGHT
  // although side_of assigns it to TOP. The cells run by rising x or y.
  EXPECT_THAT(Wizard::side_cells(Wizard::RIGHT),
              ElementsAre(Point{4, 0}, Point{4, 1}, Point{4, 2}, Point{4, 3}, Point{4, 4}));
  EXPECT_THAT(Wizard::side_cells(Wizard::BOTTOM, 3), ElementsAre(Point{0, 2}, Point{1, 2}, Point{2, 2}));
  EXPECT_THAT(Wizard::side_cells(Wizard::LEFT, 3), ElementsAre(Point{0, 0}, Point{0, 1}, Point{0, 2}));
  EXPECT_THAT(Wizard::side_cells(-1), IsEmpty());
}

TEST(Wizard, TheThreeFormsStartDormantOrResting) {
  Maze maze(12, 12);
  add_rooms(maze, {{3, 4, 5, 5}}, Maze::ROOM_WIZARD);
  // in_room takes an absolute cell and measures the side from the room's origin: (5, 6) less (3,
  // 4) is (2, 2), the centre, hence side -1. Further down, (7, 5) becomes (4, 1), which lies on
  // the right column.
  const Wizard room = Wizard::in_room(maze, 0, 17, {5, 6});
  EXPECT_EQ(room.mode, Wizard::ROOM);
  EXPECT_EQ(room.origin, (Point{3, 4}));
  EXPECT_EQ(room.hp, Wizard::ROOM_HP);
  EXPECT_EQ(room.side, -1);
  EXPECT_EQ(room.enemy_id, 17);
  EXPECT_EQ(room.wait, Wizard::FIRST_REST);
  EXPECT_EQ(room.cadence(), Wizard::DORMANT);
  EXPECT_EQ(Wizard::in_room(maze, 0, 17, {7, 5}).side, Wizard::RIGHT);

  // The last argument is the width of the area, so the side is judged on a 9-wide square: (3, 0)
  // is on its top row, while (3, 2) is an inner cell with side -1. With no room to wake in, a
  // summon starts at REST and not DORMANT.
  const Wizard top = Wizard::summoned(40, {3, 0}, 4, 9);
  EXPECT_EQ(top.mode, Wizard::SUMMON);
  EXPECT_EQ(top.room_id, -1);
  EXPECT_EQ(top.side, Wizard::TOP);
  EXPECT_EQ(top.hp, 4);
  EXPECT_EQ(top.area(), 9);
  EXPECT_EQ(top.cadence(), Wizard::REST);
  EXPECT_EQ(Wizard::summoned(40, {3, 2}, 4, 9).side, -1);

  const Enemy body = Wizard::make_enemy(9, {1, 2}, 2);
  EXPECT_EQ(body.kind, Enemy::WIZARD);
  EXPECT_EQ(body.life.max_hp, 2);
  EXPECT_EQ(body.life.current(), 2);
  EXPECT_EQ(body.at, (Point{1, 2}));
}

TEST(Wizard, SidesOfTheAreaAreShiftedByTheOriginAndASummonsAreaIsTheCrypt) {
  Wizard room;
  room.mode = Wizard::ROOM;
  room.origin = {3, 4};
  EXPECT_EQ(room.area(), Wizard::SIZE);
  EXPECT_THAT(room.sides_abs(Wizard::TOP),
              ElementsAre(Point{3, 4}, Point{4, 4}, Point{5, 4}, Point{6, 4}, Point{7, 4}));
  // The side length follows the area given to the summon, so the left column ends at (0, 8) and
  // not at (0, 4).
  const Wizard summon = Wizard::summoned(1, {0, 0}, 4, 9);
  EXPECT_EQ(summon.sides_abs(Wizard::LEFT).back(), (Point{0, 8}));
}

TEST(Wizard, TheCadenceIsDerivedFromLifeFormEngagementAndPhase) {
  struct Row {
    int64_t hp;
    int32_t mode;
    bool engaged;
    std::string_view phase;
    bool combo;
    int32_t cadence;
  };
  // The rows fix which condition wins. Life of zero or less gives DEAD whatever else is set, then
  // a room wizard that is not engaged is DORMANT even in the warn phase, and only then does the
  // phase count. The combo flag turns WARN into COMBO_WARN but leaves REST alone.
  const Row rows[] = {
      {4, Wizard::ARENA, false, Wizard::PHASE_REST, false, Wizard::REST},
      {4, Wizard::ARENA, false, Wizard::PHASE_WARN, false, Wizard::WARN},
      {2, Wizard::ARENA, false, Wizard::PHASE_WARN, true, Wizard::COMBO_WARN},
      {2, Wizard::ARENA, false, Wizard::PHASE_REST, true, Wizard::REST},
      {0, Wizard::ARENA, false, Wizard::PHASE_WARN, false, Wizard::DEAD},
      {-1, Wizard::ROOM, true, Wizard::PHASE_REST, false, Wizard::DEAD},
      {2, Wizard::ROOM, false, Wizard::PHASE_WARN, false, Wizard::DORMANT},
      {2, Wizard::ROOM, true, Wizard::PHASE_WARN, false, Wizard::WARN},
      {4, Wizard::SUMMON, false, Wizard::PHASE_REST, false, Wizard::REST},
  };
  for (const Row& row : rows) {
    Wizard wizard;
    wizard.hp = row.hp;
    wizard.mode = row.mode;
    wizard.engaged = row.engaged;
    wizard.phase = row.phase;
    wizard.combo = row.combo;
    EXPECT_EQ(wizard.cadence(), row.cadence) << row.hp << " " << row.mode << " " << row.phase;
  }
}

TEST(Wizard, SignaturesRunTheFieldsTogetherAndMarkTheForm) {
  Wizard arena;
  EXPECT_EQ(arena.signature(), "40rest2[]false[]");

  arena.side = Wizard::RIGHT;
  arena.phase = Wizard::PHASE_WARN;
  arena.wait = 1;
  arena.pattern = "x";
  arena.cells = {{0, 0}, {4, 4}};
  arena.last = "x";
  arena.combo = true;
  // Read in order: life 4, side 1, phase warn, wait 1, pattern x, the two cells, last x, combo
  // true and the empty rubble list. Nothing separates the fields, so a change to their order or
  // formatting changes the text. A room adds r with its id, origin and engaged flag; a summon adds
  // n.
  EXPECT_EQ(arena.signature(), "41warn1x[(0, 0), (4, 4)]xtrue[]");

  Maze maze(12, 12);
  add_rooms(maze, {{0, 0, 1, 1}});
  add_rooms(maze, {{5, 5, 5, 5}}, Maze::ROOM_WIZARD);
  Wizard room = Wizard::in_room(maze, 1, 3, {7, 7});
  room.rubble = {{6, 5}, {7, 8}};
  room.engaged = true;
  EXPECT_EQ(room.signature(), "2-1rest2[]false[(6, 5), (7, 8)]r1(5, 5)true");

  EXPECT_EQ(Wizard::summoned(3, {0, 4}, 4, 9).signature(), "43rest2[]false[]n");
}

TEST(Wizard, DoorCellsOpenOutOfTheRoomAndTheRoomStaysOnePieceOverItsOwnCells) {
  Maze maze = open_maze(4, 3);
  add_rooms(maze, {{1, 0, 2, 2}});
  // These five walls shut every way out of the 2 x 2 room but the south side of (2, 1), which
  // leaves that cell as its single door cell.
  for (auto [cell, d] : {std::pair{Point{1, 0}, DIR_W},
                         {Point{2, 0}, DIR_E},
                         {Point{1, 1}, DIR_W},
                         {Point{1, 1}, DIR_S},
                         {Point{2, 1}, DIR_E}}) {
    close_wall(maze, cell, d);
  }
  EXPECT_THAT(Wizard::door_cells(maze, 0), ElementsAre(Point{2, 1}));
  EXPECT_THAT(Wizard::door_cells(maze, 5), IsEmpty());

  const std::vector<Point> room = maze.room_cells(0);
  EXPECT_TRUE(Wizard::_connected_without(maze, room, {}, {1, 0}));
  close_wall(maze, {1, 1}, DIR_E);  // the room becomes the path (1, 1), (1, 0), (2, 0), (2, 1)
  struct Row {
    std::vector<Point> cells;
    std::vector<Point> taken;
    Point extra;
    bool connected;
  };
  // The cells left after removing the taken ones and the extra one must form one piece, walked
  // through open walls and over listed cells only. With (1, 0) gone from the path, (1, 1) is cut
  // off from (2, 0). If (1, 1) is already taken, the remaining (2, 0) and (2, 1) still hold
  // together. No cells left counts as connected.
  const Row rows[] = {
      {room, {}, {1, 0}, false},
      {room, {}, {1, 1}, true},
      {room, {{1, 1}}, {1, 0}, true},
      {room, room, {1, 0}, true},
      {{{0, 0}, {0, 2}}, {}, {3, 2}, false},  // joined only through (0, 1), which is not among them
      {{{0, 0}, {0, 1}, {0, 2}}, {}, {3, 2}, true},
      {{{0, 0}, {0, 2}}, {}, {0, 2}, true},  // the extra cell was a piece of its own
      {{{0, 0}, {0, 2}, {3, 2}}, {}, {0, 2}, false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(Wizard::_connected_without(maze, row.cells, row.taken, row.extra), row.connected);
  // Touching means sharing an edge: a diagonal neighbour does not count, nor does the cell itself.
  EXPECT_TRUE(Wizard::_touches({2, 3}, {2, 4}));
  EXPECT_FALSE(Wizard::_touches({2, 3}, {3, 4}));
  EXPECT_FALSE(Wizard::_touches({2, 3}, {2, 3}));
}

// A wizard room at (1, 0) whose cells form one winding path from its doorway at its top-left to (1, 3) of
// the room, passing its centre second to last.
Maze winding_room() {
  Maze maze(6, 5);
  maze.active.assign(static_cast<size_t>(maze.cell_count()), 1);
  // Column 0 keeps only (0, 0) active, so the room has a single neighbour outside and a single
  // doorway at (1, 0).
  for (int32_t y = 1; y < 5; ++y) maze.active[static_cast<size_t>(maze.idx({0, y}))] = 0;
  add_rooms(maze, {{1, 0, 5, 5}}, Maze::ROOM_WIZARD);
  std::vector<Point> route = {{0, 0}};
  for (Point rel :
       {Point{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {3, 4}, {2, 4}, {1, 4}, {0, 4},
        {0, 3},      {0, 2}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {2, 2}, {1, 2}, {1, 3}}) {
    route.push_back({rel.x + 1, rel.y});
  }
  open_route(maze, route);
  return maze;
}

// Taking an inner cell of a single path would split it, so each draw has one candidate and the
// range 0 to 0. Two cells lie beyond the centre, where the wizard stands. Once both hold rubble
// the spawn has to stop, and it must do so without asking the dice again.
TEST(Wizard, RoomRubbleNeverCutsTheRoomAndStopsWithoutADrawWhenNoCellIsLeft) {
  const Maze maze = winding_room();
  ThingMap things;
  ScriptedRng rng;
  // Only the far end of the path can go each time; once the centre is the end, nothing can.
  rng.then_range(0, 0, 0).then_range(0, 0, 0);
  const Wizard wizard = Wizard::spawn_in_room(rng, maze, 0, 5001, things);
  EXPECT_TRUE(rng.exhausted());

  EXPECT_EQ(wizard.mode, Wizard::ROOM);
  EXPECT_EQ(wizard.origin, (Point{1, 0}));
  EXPECT_EQ(wizard.side, -1);
  ASSERT_TRUE(wizard.body.has_value());
  EXPECT_EQ(wizard.body->at, (Point{3, 2}));
  EXPECT_EQ(wizard.body->id, 5001);
  EXPECT_EQ(wizard.body->life.current(), Wizard::ROOM_HP);
  // Placed as (2, 3) then (2, 2), kept in cell order.
  EXPECT_THAT(wizard.rubble, ElementsAre(Point{2, 2}, Point{2, 3}));
  ASSERT_EQ(things.size(), 2u);
  for (Point cell : wizard.rubble) {
    EXPECT_EQ(things.at(maze.idx(cell)).kind, Thing::RUBBLE);
    EXPECT_EQ(things.at(maze.idx(cell)).value, Wizard::RUBBLE_HITS);
  }
}

TEST(Wizard, TheArenaDrawsItsSideItsCellAndThreeCratesInThatOrder) {
  ScriptedRng rng;
  rng.then_range(1, 0, 1);  // the right column
  // The right column has five cells but (4, 0) holds the stairs, which leaves four to choose from,
  // (4, 1) to (4, 4).
  rng.then_range(0, 0, 3);  // its first cell below the stairs
  // The pool starts at 20: 25 cells less the start, its two neighbours, the stairs and the
  // wizard's cell. Each crate leaves the pool, so the upper bound falls from 19 to 18 to 17.
  // Counted row by row, 0 is (0, 0), 18 is then the last cell (4, 4), and 5 is then (2, 1).
  rng.then_range(0, 0, 19).then_range(18, 0, 18).then_range(5, 0, 17);
  const WizardArena arena = Wizard::_arena(rng, 4001, false);
  EXPECT_TRUE(rng.exhausted());

  const Maze& maze = arena.maze;
  EXPECT_EQ(maze.size(), (Point{5, 5}));
  EXPECT_EQ(maze.openings({2, 2}), 4);
  EXPECT_EQ(maze.openings({0, 0}), 2);
  EXPECT_EQ(maze.active_count(), 25);
  EXPECT_THAT(maze.rooms, ElementsAre(Rect{0, 0, 5, 5}));
  EXPECT_EQ(maze.room_of({3, 3}), 0);
  EXPECT_THAT(maze.room_kind, IsEmpty());
  EXPECT_EQ(maze.start, Wizard::START);
  EXPECT_EQ(maze.stairs, Wizard::STAIRS);
  EXPECT_EQ(maze.key, Wizard::NO_KEY);

  // The map is walked by cell index and not by order of placing: 0, 4, 7 and 24, so the crate
  // drawn last comes before the one at (4, 4).
  std::vector<std::string> things;
  for (const auto& [index, thing] : arena.things) things.push_back(thing.signature());
  EXPECT_THAT(things, ElementsAre("crate(0, 0)1", "stairs(4, 0)1", "crate(2, 1)1", "crate(4, 4)1"));
  ASSERT_EQ(arena.enemies.size(), 1u);
  EXPECT_EQ(arena.enemies[0].kind, Enemy::WIZARD);
  EXPECT_EQ(arena.enemies[0].at, (Point{4, 1}));
  EXPECT_EQ(arena.enemies[0].id, 4001);
  EXPECT_EQ(arena.enemies[0].life.current(), Wizard::HP);
  EXPECT_EQ(arena.elite.mode, Wizard::ARENA);
  EXPECT_EQ(arena.elite.enemy_id, 4001);
  EXPECT_EQ(arena.elite.side, Wizard::RIGHT);
  EXPECT_EQ(arena.elite.hp, Wizard::HP);
}

TEST(Wizard, EveryArenaKeepsTheWizardOffTheStairsAndTheCratesAwayFromTheStart) {
  for (int64_t seed = 1; seed <= 300; ++seed) {
    testkit::CountingRng rng(seed);
    const bool tutorial = seed % 2 == 0;
    const WizardArena arena = Wizard::_arena(rng, 1, tutorial);
    // One draw for the side, one for the cell and one for each of the three crates. A fixed count
    // means no placement is retried, whatever the seed.
    EXPECT_EQ(rng.draws(), 5) << "seed " << seed;
    EXPECT_EQ(rng.ranges, 5) << "seed " << seed;

    const Point wizard = arena.enemies.at(0).at;
    // The stairs corner belongs to both edges, so the top stops at x 3 and the right column starts
    // at y 1. Each position is tied to the matching side, so a body and an elite that disagree
    // fail here.
    const bool on_top = wizard.y == 0 && wizard.x <= 3 && arena.elite.side == Wizard::TOP;
    const bool on_right = wizard.x == 4 && wizard.y >= 1 && arena.elite.side == Wizard::RIGHT;
    EXPECT_TRUE(on_top || on_right) << "seed " << seed;
    const int64_t life = tutorial ? Wizard::TUTORIAL_HP : Wizard::HP;
    EXPECT_EQ(arena.elite.hp, life);
    EXPECT_EQ(arena.enemies[0].life.current(), life);
    EXPECT_EQ(arena.enemies[0].life.max_hp, life);

    int32_t crates = 0;
    for (const auto& [index, thing] : arena.things) {
      if (thing.kind != Thing::CRATE) continue;
      ++crates;
      EXPECT_NE(thing.at, Wizard::START);
      EXPECT_NE(thing.at, Wizard::STAIRS);
      EXPECT_NE(thing.at, wizard);
      // Crates stay off the cells next to the start as well, so the hero's first step is not
      // blocked by one.
      EXPECT_FALSE(Wizard::_touches(thing.at, Wizard::START)) << "seed " << seed;
    }
    EXPECT_EQ(crates, Wizard::CRATES);
    EXPECT_EQ(arena.things.at(arena.maze.idx(Wizard::STAIRS)).kind, Thing::STAIRS);
  }
}

}  // namespace
}  // namespace game
