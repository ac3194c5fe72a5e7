// Interiors: the stub and corridor layouts, the order of their draws, and what every build promises.
#include "core/floors/interior.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/floors/populate.hpp"
#include "interior_script.hpp"
#include "maze_kit.hpp"
#include "recording_rng.hpp"
#include "scripted_rng.hpp"

namespace game {
namespace {

using testkit::Draw;
using testkit::range_draw;
using testkit::raw_draw;

constexpr int64_t DEPTH = 6;
// The enemies of a build are numbered upward from this id in list order, so the third one gets
// 6003.
constexpr int64_t FIRST_ID = 6001;

// The two flags passed to a build. KINDS leaves out an exit asked for with one room, since the
// flag has no effect there; the last test covers that pair.
struct Kind {
  const char* name;
  bool two_rooms;
  bool exit_inside;
};
constexpr Kind KINDS[] = {{"one room", false, false}, {"two rooms", true, false}, {"two rooms, exit", true, true}};

bool holds(const std::vector<Point>& cells, Point cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// The second room's cell that opens into the corridor.
Point joint_of(const Maze& maze) {
  // The build does not report this cell, so it is found from the open walls: corridor cells do not
  // carry the second room's id, and the first room cell with such a neighbour is the joint.
  for (Point cell : maze.room_cells(Interior::SECOND_ROOM)) {
    for (Point next : maze.open_neighbors(cell)) {
      if (maze.room_of(next) != Interior::SECOND_ROOM) return cell;
    }
  }
  return Interior::NO_CELL;
}

// The pointer leads into built.things, so it holds only while the build lives and its things stay
// unchanged. Null means that nothing lies on the cell.
const Thing* thing_on(const InteriorBuild& built, Point cell) {
  auto found = built.things.find(built.maze.idx(cell));
  return found == built.things.end() ? nullptr : &found->second;
}

TEST(InteriorTest, OneRoomMakesOneLayoutDrawForItsStub) {
  struct Row {
    uint32_t side;
    Point grid;
    Rect room;
    Point arrival;
    int32_t into_room;
  };
  // The raw draw picks the side by its remainder by four: 0 is north, 5 leaves 1 for east, 2 is
  // south and 7 leaves 3 for west. A stub in the north or west pushes the room one cell down or
  // right, because the grid starts at (0, 0).
  const Row rows[] = {
      {0, {5, 6}, {0, 1, 5, 5}, {2, 0}, DIR_S},
      {5, {6, 5}, {0, 0, 5, 5}, {5, 2}, DIR_W},
      {2, {5, 6}, {0, 0, 5, 5}, {2, 5}, DIR_N},
      {7, {6, 5}, {1, 0, 5, 5}, {0, 2}, DIR_E},
  };
  for (const Row& row : rows) {
    testkit::ScriptedRng rng;
    // The side, then only the wizard's three rubble blocks: nothing else in the interior is rolled.
    rng.then_raw(row.side).then_range(0).then_range(0).then_range(0);
    const InteriorBuild built = Interior::build(rng, DEPTH, FIRST_ID, false, false);
    EXPECT_TRUE(rng.exhausted()) << row.side;
    const Maze& maze = built.maze;
    EXPECT_EQ(maze.size(), row.grid) << row.side;
    EXPECT_EQ(maze.rooms, std::vector<Rect>{row.room}) << row.side;
    EXPECT_EQ(maze.room_kind, std::vector<int32_t>{Maze::ROOM_WIZARD}) << row.side;
    EXPECT_EQ(built.arrive_at, row.arrival) << row.side;
    EXPECT_EQ(maze.start, row.arrival) << row.side;
    EXPECT_EQ(maze.open_neighbors(row.arrival), std::vector<Point>{maze.neighbor_cell(row.arrival, row.into_room)});
    EXPECT_EQ(maze.peeks.room_seen_from(row.arrival), Interior::ELITE_ROOM) << row.side;
    // The room's 25 cells and the stub; the other four of the grid's 30 stay inactive.
    EXPECT_EQ(maze.active_count(), 26) << row.side;
    EXPECT_EQ(maze.stairs, Interior::NO_CELL);
    EXPECT_EQ(built.second, -1);
    EXPECT_TRUE(built.chests.empty());
  }
}

TEST(InteriorTest, DrawsTheLayoutThenTheContentsThenTheChests) {
  for (int64_t seed = 1; seed <= 40; ++seed) {
    for (const Kind& kind : KINDS) {
      testkit::RecordingRng rng(seed);
      const InteriorBuild built = Interior::build(rng, DEPTH, FIRST_ID, kind.two_rooms, kind.exit_inside);
      const Maze& maze = built.maze;

      // The layout, with the bounds its result shows.
      std::vector<Draw> expected{raw_draw()};
      if (kind.two_rooms) {
        // The bounds of later layout draws depend on earlier results, so they are read back from
        // the finished maze. A second room three wide at x = 1 gives 0 to 2 for its offset and 1
        // to 3 for the draw over its columns.
        const Rect second = maze.rooms[Interior::SECOND_ROOM];
        expected = {raw_draw(),
                    range_draw(Interior::CORRIDOR_MIN, Interior::CORRIDOR_MAX),
                    raw_draw(),
                    range_draw(0, Interior::ELITE_SIZE - second.w),
                    range_draw(second.x, second.x + second.w - 1),
                    raw_draw()};
        // The exit costs one more raw draw at the end of the layout, before any contents are
        // rolled.
        if (kind.exit_inside) expected.push_back(raw_draw());
      }
      // The contents, as fill draws them on that maze from the same place in the sequence.
      Rng before_contents(seed);
      // Repeating the layout's draws brings a second generator of the same seed to the point where
      // the contents begin. Fill then runs alone from there, and its recorded draws become the
      // expected middle part, so the test needs no knowledge of how fill rolls.
      testkit::repeat(before_contents, expected);
      testkit::RecordingRng contents(before_contents);
      Populate::fill(contents, maze, DEPTH, FIRST_ID, Populate::MAX_CRATES, {built.arrive_at});
      expected.insert(expected.end(), contents.draws.begin(), contents.draws.end());
      // The chests: their count, then one pick for each chest placed.
      if (kind.two_rooms) {
        expected.push_back(range_draw(Interior::CHESTS_MIN, Interior::CHESTS_MAX));
        // The picks follow the number of chests placed, read from the result, not the count that
        // was drawn.
        expected.insert(expected.end(), built.chests.size(), raw_draw());
      }
      EXPECT_EQ(rng.draws, expected) << kind.name << ", seed " << seed;
    }
  }
}

TEST(InteriorTest, AChestTakesAnEmptyCellElseACoinOrATrap) {
  using testkit::Roll;
  struct Row {
    const char* name;
    std::vector<Roll> rolls;
    std::vector<uint32_t> picks;
    std::vector<Point> chests;
  };
  // The rolls cover the corridor cell (0, 5), then the room from its joint (0, 6) to (1, 8). In
  // the first row no cell is empty, so coins and traps are the choice: pick 0 takes the trap at
  // (1, 6). Pick 1 then gives (1, 7) and not (0, 7), since chests on (1, 6) and (0, 7) would shut
  // the joint off from the room. In the second row (1, 7) is the one empty cell, so pick 5 lands
  // on it, and the next chest falls back to the coin at (1, 6).
  const Row rows[] = {
      {"every cell covered",
       {Roll::CRATE, Roll::COIN, Roll::TRAP, Roll::COIN, Roll::COIN, Roll::COIN, Roll::COIN, Roll::COIN, Roll::COIN},
       {0, 1},
       {{1, 6}, {1, 7}}},
      {"the empty cell first",
       {Roll::CRATE, Roll::COIN, Roll::COIN, Roll::COIN, Roll::COIN, Roll::NOTHING, Roll::COIN, Roll::COIN, Roll::COIN},
       {5, 0},
       {{1, 7}, {1, 6}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testkit::ScriptedRng rng;
    testkit::script_two_room_interior(rng, DEPTH, row.rolls, row.picks);
    const InteriorBuild built = Interior::build(rng, DEPTH, FIRST_ID, true, false);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(built.chests, row.chests);
    for (Point chest : row.chests) {
      const Thing* thing = thing_on(built, chest);
      // The chest has replaced the coin or trap that the script rolled for this cell.
      EXPECT_TRUE(thing && thing->kind == Thing::CHEST) << text_form(Value(chest));
    }
  }
}

// The first broken promise of a build, or empty.
std::string fault_of(const InteriorBuild& built, const Kind& kind) {
  const Maze& maze = built.maze;
  // A maze without rooms gets a default rectangle, which fails the size check below before
  // anything indexes the room list.
  const Rect elite = maze.rooms.empty() ? Rect{} : maze.rooms[Interior::ELITE_ROOM];
  if (elite.w != Interior::ELITE_SIZE || elite.h != Interior::ELITE_SIZE) return "the elite room's size";
  if (maze.kind_of_room(Interior::ELITE_ROOM) != Maze::ROOM_WIZARD) return "the elite room's kind";
  if (maze.start != built.arrive_at) return "the start is not the arrival";
  if (maze.key != Interior::NO_CELL || !maze.doors.empty()) return "a key or a door";
  for (const auto& [index, thing] : built.things) {
    if (thing.kind == Thing::KEY) return "a key thing";
    if (!maze.is_active(index)) return "a thing on an inactive cell";
  }
  // A negative distance marks a cell that no open path from the arrival reaches.
  const std::vector<int32_t> steps = maze.distances(built.arrive_at);
  for (Point cell : maze.active_cells()) {
    if (steps[static_cast<size_t>(maze.idx(cell))] < 0) return "a cell cut off from the arrival";
  }
  for (size_t i = 0; i < built.enemies.size(); ++i) {
    if (built.enemies[i].id != FIRST_ID + static_cast<int64_t>(i)) return "enemy ids out of turn";
  }
  // The size checks come first because back() and elites[0] need a filled list.
  if (built.elites.size() != 1 || built.enemies.empty() || built.enemies.back().kind != Enemy::WIZARD ||
      built.elites[0].enemy_id != built.enemies.back().id) {
    return "the wizard's body is not the last enemy";
  }

  const bool exit_here = kind.two_rooms && kind.exit_inside;
  // Without an exit the stairs are NO_CELL, so the bounds are checked before the cell is turned
  // into an index. The comparison below works both ways: missing stairs and stairs nobody asked
  // for are both faults.
  const Thing* stairs = maze.in_bounds(maze.stairs) ? thing_on(built, maze.stairs) : nullptr;
  if (exit_here != (stairs && stairs->kind == Thing::STAIRS)) return "the stairs";
  if (!kind.two_rooms) {
    if (maze.size() != Point{5, 6} && maze.size() != Point{6, 5}) return "the one-room grid";
    if (maze.rooms.size() != 1 || !built.chests.empty() || built.second != -1) return "a second room or a chest";
    return maze.active_count() == 26 ? "" : "the stub";
  }

  const Rect second = maze.rooms.size() == 2 ? maze.rooms[Interior::SECOND_ROOM] : Rect{};
  if (maze.kind_of_room(Interior::SECOND_ROOM) != Maze::ROOM_NORMAL || built.second != Interior::SECOND_ROOM) {
    return "the second room";
  }
  // What the two rooms leave of the height is the corridor: a grid 9 high with a second room of 3
  // gives 9 - 5 - 3 = 1.
  const int32_t length = maze.height - Interior::ELITE_SIZE - second.h;
  if (maze.width != Interior::ELITE_SIZE || length < Interior::CORRIDOR_MIN || length > Interior::CORRIDOR_MAX) {
    return "the two-room grid";
  }
  // Either room may be on top. With the same sizes the lower one starts at y = 4 under the second
  // room, or at y = 6 under the elite room.
  const bool stacked = second.y == 0 ? elite.y == second.h + length : second.y == Interior::ELITE_SIZE + length;
  if (!stacked || second.x < 0 || second.x + second.w > Interior::ELITE_SIZE) return "the rooms are not stacked";
  if (maze.active_count() != 25 + second.w * second.h + length || maze.peeks.begin() != maze.peeks.end()) {
    return "the corridor";
  }

  const std::vector<Point> room = maze.room_cells(Interior::SECOND_ROOM);
  const Point joint = joint_of(maze);
  int64_t farthest = 0;
  for (Point cell : room) farthest = std::max(farthest, manhattan(cell, joint));
  // The arrival is as far from the joint as the room allows; in a 3 x 3 room with the joint in a
  // corner that is the opposite corner, 4 away.
  if (!holds(room, built.arrive_at) || manhattan(built.arrive_at, joint) != farthest) return "the arrival";
  // Every active cell was found reachable above, so connected here asks about a direct opening:
  // the stairs must not be one step from the arrival.
  if (exit_here && (maze.stairs == joint || maze.stairs == built.arrive_at || !holds(room, maze.stairs) ||
                    maze.connected(maze.stairs, built.arrive_at))) {
    return "the stairs' cell";
  }
  if (built.chests.empty()) return "no chest";
  for (Point chest : built.chests) {
    const Thing* thing = thing_on(built, chest);
    if (!thing || thing->kind != Thing::CHEST) return "a chest cell without its chest";
    if (chest == joint || chest == built.arrive_at || chest == maze.stairs) return "a chest in the way";
  }
  // Chests block the way, so the room's remaining cells must still hang together once the chest
  // cells are taken out.
  return Wizard::_connected_without(maze, room, built.chests, Interior::NO_CELL) ? "" : "the chests split the room";
}

TEST(InteriorTest, EveryBuildKeepsItsPromises) {
  int64_t two_chests = 0;
  int64_t wall_traps = 0;
  for (int64_t seed = 1; seed <= 300; ++seed) {
    for (const Kind& kind : KINDS) {
      Rng rng(seed);
      const InteriorBuild built = Interior::build(rng, DEPTH, FIRST_ID, kind.two_rooms, kind.exit_inside);
      EXPECT_EQ(fault_of(built, kind), "") << kind.name << ", seed " << seed;
      two_chests += built.chests.size() == 2 ? 1 : 0;
      wall_traps += static_cast<int64_t>(built.traps.size());
    }
  }
  // The rarer branches were met.
  EXPECT_GT(two_chests, 0);
  EXPECT_GT(wall_traps, 0);
}

TEST(InteriorTest, ExitInsideCountsOnlyWithTwoRooms) {
  Rng plain(9);
  Rng asked(9);
  const InteriorBuild without = Interior::build(plain, DEPTH, FIRST_ID, false, false);
  const InteriorBuild with = Interior::build(asked, DEPTH, FIRST_ID, false, true);
  EXPECT_EQ(with.maze.stairs, Interior::NO_CELL);
  EXPECT_EQ(with.things.size(), without.things.size());
  // Equal next draws show that the ignored flag used up no randomness either.
  EXPECT_EQ(asked.raw(), plain.raw());
}

}  // namespace
}  // namespace game
