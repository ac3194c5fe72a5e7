// The crypt: pinned builds for each start phase, and the rules every build keeps over many seeds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/bosses/necromancer.hpp"
#include "core/rules/run.hpp"
#include "necromancer_kit.hpp"
#include "recording_rng.hpp"

namespace game {
namespace {

using testkit::range_draw;

// Counts the cell itself and its diagonal neighbours, so it is stricter than a manhattan distance
// of 1.
bool near(Point a, Point b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }

// The hall cells just outside each room's openings.
std::vector<Point> door_mouths(const Maze& maze) {
  // A cell outside two openings is listed twice, which does no harm because the list is only
  // searched for membership.
  std::vector<Point> mouths;
  for (int32_t id = 0; id < static_cast<int32_t>(maze.rooms.size()); ++id) {
    for (Point cell : maze.room_cells(id)) {
      for (Point next : maze.open_neighbors(cell)) {
        if (maze.room_of(next) != id) mouths.push_back(next);
      }
    }
  }
  return mouths;
}

bool holds(const std::vector<Point>& cells, Point cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

TEST(NecromancerCrypt, EachStartPhaseBuildsItsPinnedCrypt) {
  struct Row {
    int64_t phase;
    bool descent;
    const char* text;
  };
  // Cells sit in the even text columns, with east walls between them and south walls on the line
  // below. In the first crypt the top row has him at (0, 0), a closed wall east of (2, 0) and a
  // crack at (7, 0). An enemy hides a thing on its cell, and a thing hides the start, lane or room
  // mark.
  const Row rows[] = {
      {1, false, R"(
Z : :|. . . . x .

: k :|. . . x . .
      -
: : k . . . ^ . ^
- -             -
. . . . . . . . .
        -
. . . .|#|. .|. .
        -   -   -
. .|. . . . .|.|#
  -     -       -
k : :|.|#|= = = =
        -
: : :|= = = = = =

: : :|. @ . . . .
)"},
      {2, true, R"(
: : :|= ^ .|: k :

: : k = . . : : :

Z : :|= . .|: : :
-   -   -     - -
. . . =|#|. . . .
        - -   -
>|= = =|#|#|. . @
        - -
.|^ x = . . . . .
          - -
. .|. = ^ =|: : :

. .|. = x =|: k :

= = = = = =|: : :
)"},
      {3, false, R"(
: w :|. ^ . : : :

: : :|. x . : : :

: : :|= = =|: k :
    -       - - -
. . x .|. . . . .
        -   -
@ . . .|#|.|#|. ^
  -     -   -   -
. =|. .|#|= = = =
      - -   -
. =|.|#|= x|k : :
-     -
. = . . = .|: : :

^ = . . = .|: : Z
)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.phase);
    game::Run run(12);
    // The seeds are 41, 42 and 43. Adding, removing or reordering a draw in build shifts the
    // values later draws receive, so the pinned texts may change even when the rules still hold.
    Rng rng(40 + row.phase);
    Necromancer::build(run, rng, 12001, row.phase, row.descent);
    // The raw strings begin with a line break after the opening bracket, so one is put before the
    // drawn text too.
    EXPECT_EQ("\n" + testkit::crypt_text(run), row.text);
  }
}

TEST(NecromancerCrypt, HeStartsWithTheLifeOfHisPhaseAndHisOpeningSummons) {
  struct Row {
    int64_t phase;
    int64_t hp;
    std::vector<int32_t> kinds;
    bool graded;
  };
  // The last two rows start outside 1 to 3 and are clamped: 0 builds as phase 1 and 7 as phase 3.
  // The lives 8, 6 and 2 are the highest that still belong to phases 1, 2 and 3.
  const Row rows[] = {
      {1, 8, {Enemy::SKELLY, Enemy::SKELLY, Enemy::SKELLY}, false},
      {2, 6, {Enemy::SKELLY, Enemy::SKELLY, Enemy::SKELLY}, true},
      {3, 2, {Enemy::SKELLY, Enemy::SKELLY, Enemy::WIZARD}, true},
      {0, 8, {Enemy::SKELLY, Enemy::SKELLY, Enemy::SKELLY}, false},
      {7, 2, {Enemy::SKELLY, Enemy::SKELLY, Enemy::WIZARD}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.phase);
    game::Run run(3);
    Rng rng(5);
    const Necromancer& boss = Necromancer::build(run, rng, 12001, row.phase);
    // The returned reference is the boss now owned by the run, so it stays valid only as long as
    // the run keeps him.
    EXPECT_EQ(run.boss.get(), &boss);
    const Enemy& body = run.enemies.front();
    EXPECT_EQ(body.kind, Enemy::NECROMANCER);
    EXPECT_EQ(body.id, 12001);
    EXPECT_EQ(body.dir, DIR_S);
    EXPECT_EQ(body.life.current(), row.hp);
    EXPECT_EQ(body.life.max_hp, Necromancer::HP);
    EXPECT_EQ(body.life.max_hit, 1);
    EXPECT_EQ(boss.hp, row.hp);
    EXPECT_EQ(boss.shown_phase, std::clamp<int64_t>(row.phase, 1, 3));
    EXPECT_EQ(boss.clock, Necromancer::CLOCK);
    EXPECT_EQ(boss.trap_step, 0);
    EXPECT_EQ(boss.ticks(), (std::vector<int64_t>{2, 6}));
    std::vector<int32_t> kinds;
    // His body is the first enemy and his summons follow it, so index 1 carries id 12002.
    for (size_t i = 1; i < run.enemies.size(); ++i) {
      const Enemy& summon = run.enemies[i];
      kinds.push_back(summon.kind);
      EXPECT_EQ(summon.id, 12001 + static_cast<int64_t>(i));
      EXPECT_TRUE(summon.summoned);
      // Grading is for skellies from phase 2 on; the wizard of phase 3 stays ungraded.
      EXPECT_EQ(summon.graded, row.graded && summon.kind == Enemy::SKELLY);
    }
    EXPECT_EQ(kinds, row.kinds);
    // The wizard is last in the expected order, which is why the elite's id is compared with the
    // last enemy below.
    const bool wizard = row.kinds.back() == Enemy::WIZARD;
    ASSERT_EQ(run.elites.size(), wizard ? 1u : 0u);
    if (wizard) {
      EXPECT_EQ(run.elites.front().mode, Wizard::SUMMON);
      EXPECT_EQ(run.elites.front().enemy_id, run.enemies.back().id);
      EXPECT_EQ(run.elites.front().area(), Necromancer::SIZE);
    }
    EXPECT_EQ(run.fog_sight(), Necromancer::SIGHT_ALL);
  }
}

TEST(NecromancerCrypt, TheRoomsAreDrawnFirstEveryCornerFromTheOnesLeft) {
  for (int64_t seed = 1; seed <= 40; ++seed) {
    game::Run run(1);
    testkit::RecordingRng rng(seed);
    Necromancer::build(run, rng, 12001, 1);
    const int64_t rooms = static_cast<int64_t>(run.maze.rooms.size());
    ASSERT_EQ(rng.draws[0], range_draw(2, 4));
    // The range shrinks by one with each room because a corner already taken leaves the choice.
    // With three rooms the corners are draws 1 to 3, the doors 4 to 9 and the start is draw 10.
    for (int64_t n = 0; n < rooms; ++n) EXPECT_EQ(rng.draws[1 + n], range_draw(0, 3 - n));
    // Two doors a room, from its edges: six for a corner room, five once one is open.
    for (int64_t n = 0; n < rooms; ++n) {
      EXPECT_EQ(rng.draws[1 + rooms + 2 * n], range_draw(0, 5));
      EXPECT_EQ(rng.draws[2 + rooms + 2 * n], range_draw(0, 4));
    }
    EXPECT_EQ(rng.draws[1 + 3 * rooms], range_draw(0, 3)) << "the start";
  }
}

// The rules of every crypt, over many seeds, phases and both kinds of floor.
TEST(NecromancerCrypt, EveryCryptKeepsItsRules) {
  for (int64_t seed = 1; seed <= 60; ++seed) {
    for (int64_t phase = 1; phase <= 3; ++phase) {
      const bool descent = seed % 2 == 0;
      SCOPED_TRACE("seed " + std::to_string(seed) + " phase " + std::to_string(phase));
      game::Run run(seed);
      // The phase is below 31, so no two cases share a seed; seed 2 in phase 3 gives 65.
      Rng rng(seed * 31 + phase);
      Necromancer::build(run, rng, 24001, phase, descent);
      // Must come before the invariants are asked, since they also report an enemy standing on the
      // hero.
      run.hero.at = run.maze.start;
      const Maze& maze = run.maze;
      // The streamed text is evaluated only when the assertion fails, so front() is not called on
      // an empty list.
      ASSERT_TRUE(run.boss->invariants(run).empty()) << run.boss->invariants(run).front();
      ASSERT_TRUE(Necromancer::_arena_ok(maze));
      EXPECT_TRUE(holds({Necromancer::EDGE_MIDS.begin(), Necromancer::EDGE_MIDS.end()}, maze.start));

      // Rooms: two to four corner squares, each with exactly two openings.
      ASSERT_GE(maze.rooms.size(), 2u);
      ASSERT_LE(maze.rooms.size(), 4u);
      // Room ids follow reading order, whatever order the corners were drawn in. Coordinates stay
      // below 10, so the key cannot mix rows: a room at (6, 0) gives 6 and one at (0, 6) gives 60.
      for (size_t id = 1; id < maze.rooms.size(); ++id) EXPECT_LT(maze.rooms[id - 1].y * 10 + maze.rooms[id - 1].x,
                                                                  maze.rooms[id].y * 10 + maze.rooms[id].x);
      for (int32_t id = 0; id < static_cast<int32_t>(maze.rooms.size()); ++id) {
        int32_t openings = 0;
        for (Point cell : maze.room_cells(id)) {
          for (Point next : maze.open_neighbors(cell)) openings += maze.room_of(next) != id ? 1 : 0;
        }
        EXPECT_EQ(openings, Necromancer::DOORS);
      }
      const std::vector<Point> mouths = door_mouths(maze);

      // Pillars: the centre, and none by the start, on a grid corner or a door mouth.
      EXPECT_FALSE(maze.is_active(Necromancer::CENTRE));
      int32_t pillars = 0;
      for (int32_t i = 0; i < maze.cell_count(); ++i) {
        const Point cell = maze.cell_at(i);
        // The centre is skipped here, so the limit of four counts the other pillars and the
        // placing rules are not asked of it.
        if (maze.is_active(cell) || cell == Necromancer::CENTRE) continue;
        ++pillars;
        EXPECT_FALSE(near(cell, maze.start));
        EXPECT_FALSE(holds(mouths, cell));
        EXPECT_FALSE(holds({Necromancer::GRID_CORNERS.begin(), Necromancer::GRID_CORNERS.end()}, cell));
      }
      EXPECT_LE(pillars, 4);

      // Lanes: straight runs of hall cells from a closed back wall, never over the start, never a segment twice.
      EXPECT_LE(run.traps.size(), 4u);
      // Sets of cells ignore direction, so a lane laid over the same cells from the opposite end
      // counts as a repeat.
      std::set<std::set<int32_t>> segments;
      for (const WallTrap& trap : run.traps) {
        ASSERT_GE(trap.lane.size(), Necromancer::LANE_MIN_LEN);
        EXPECT_EQ(trap.room, -1);
        EXPECT_FALSE(maze.is_open(trap.lane.front(), Maze::dir_opposite(trap.dir)));
        EXPECT_FALSE(holds(trap.lane, maze.start));
        // Walking the hall again from the first cell must give the same list, so a lane is neither
        // cut short nor carried past the end of its run.
        EXPECT_EQ(trap.lane, Necromancer::hall_run(maze, trap.lane.front(), trap.dir));
        std::set<int32_t> cells;
        for (Point cell : trap.lane) cells.insert(maze.idx(cell));
        EXPECT_TRUE(segments.insert(cells).second) << "a segment laid twice";
      }
      const CellSet lanes = Necromancer::lane_cells(run);

      // Spikes and cracks: in the hall, off the lanes; spikes also away from the start and the doors.
      for (const auto& [index, thing] : run.things) {
        // The key of a thing is its cell index, so it can be looked up directly among the lane
        // cells.
        if (thing.kind == Thing::TRAP) {
          EXPECT_FALSE(near(thing.at, maze.start));
          EXPECT_FALSE(holds(mouths, thing.at));
        }
        if (thing.kind == Thing::TRAP || thing.kind == Thing::CRACK) {
          EXPECT_EQ(maze.room_of(thing.at), -1);
          EXPECT_FALSE(lanes.contains(index));
        }
      }

      // He stands as far from the start as the crypt allows.
      const std::vector<int32_t> dist = maze.distances(maze.start);
      const Enemy& body = run.enemies.front();
      for (Point cell : maze.active_cells()) {
        // Cells that hold a thing are left out of the comparison, so one of them may lie farther
        // away than he does.
        if (run.thing_at(cell)) continue;
        EXPECT_LE(dist[maze.idx(cell)], dist[maze.idx(body.at)]) << "a farther cell";
      }

      // Summons: in rooms, not by the start, never side by side.
      std::vector<Point> summons;
      for (const Enemy& enemy : run.enemies) {
        if (!enemy.summoned) continue;
        EXPECT_GE(maze.room_of(enemy.at), 0);
        EXPECT_GT(manhattan(enemy.at, maze.start), 1);
        // The list grows as the loop runs, so each pair is compared once. A distance of 2 still
        // allows diagonal neighbours.
        for (Point other : summons) EXPECT_GE(manhattan(enemy.at, other), 2);
        summons.push_back(enemy.at);
      }

      // The stairs of a descent crypt: on a free hall cell, off lanes and door mouths.
      if (!descent) {
        // The stair rules below are for descent crypts; a fight's crypt must have no stairs cell
        // at all.
        EXPECT_EQ(maze.stairs, Boss::NO_CELL);
        continue;
      }
      ASSERT_NE(maze.stairs, Boss::NO_CELL);
      EXPECT_EQ(maze.room_of(maze.stairs), -1);
      EXPECT_FALSE(lanes.contains(maze.idx(maze.stairs)));
      EXPECT_FALSE(holds(mouths, maze.stairs));
      EXPECT_FALSE(run.enemy_at(maze.stairs));
      EXPECT_EQ(run.thing_at(maze.stairs)->kind, Thing::STAIRS);
    }
  }
}

TEST(NecromancerCrypt, TheCryptTestWantsTwoOpeningsInTheHallAndOnePiece) {
  Maze open(3, 3);
  // An inner wall is the east or south side of exactly one cell, so these two calls per cell open
  // the whole grid.
  for (int32_t i = 0; i < open.cell_count(); ++i) {
    open.open_wall(open.cell_at(i), DIR_E);
    open.open_wall(open.cell_at(i), DIR_S);
  }
  open.room.assign(9, -1);
  EXPECT_TRUE(Necromancer::_arena_ok(open));

  Maze corner = open;
  corner.walls[0] |= 2;  // (0, 0) keeps only its south side
  // A wall is stored on both of its sides, so the west bit of (1, 0) goes with the east bit of (0,
  // 0). That neighbour still has two openings, which leaves the corner as the one cell that breaks
  // the rule.
  corner.walls[1] |= 8;
  EXPECT_FALSE(Necromancer::_arena_ok(corner));
  corner.room[0] = 0;  // a room cell is exempt
  EXPECT_TRUE(Necromancer::_arena_ok(corner));

  // The walls were not opened, so the three cells are cut off from each other. Marking them as
  // room cells exempts them from the two-opening rule, and the one-piece rule alone must refuse
  // the maze.
  Maze split(3, 1);
  split.room.assign(3, 0);
  EXPECT_FALSE(Necromancer::_arena_ok(split));
}

}  // namespace
}  // namespace game
