/*
 * Checks how Halbrand moves himself and the hero: the step away, the knight's leap and the shove.
 * Each test sets up an Arena, calls the boss directly and then reads the events, the positions
 * and, for his own moves, the draws in the trace. Draws are compared by label and bounds because
 * one draw more or less would shift all later ones of a seeded run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../rules/turn_kit.hpp"
#include "core/bosses/halbrand.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/run.hpp"
#include "halbrand_kit.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A fight in that phase with the body and the hero placed, goblins standing where given, no volley due and a
// trace attached.
struct Arena {
  explicit Arena(int64_t phase, Point him, Point hero, const std::vector<Point>& goblins = {})
      : run(7, false, {}, "", 1, true, {}, testkit::halbrand_fight(phase)), boss(testkit::halbrand_of(run)) {
    testkit::halbrand_body(run).at = him;
    run.hero.at = hero;
    int64_t id = 2;
    for (Point cell : goblins) run.enemies.push_back(Enemy::make_goblin(id++, cell));
    // Puts the next volley far enough off that act() shows his movement alone.
    boss.wait = 99;
    // Comes last, so that draws made while the run was built stay out of draws().
    run.start_trace(trace);
  }
  // The draws of the trace as "label lo..hi".
  std::vector<std::string> draws() const {
    // Skips entries of other types and keeps the order in which the draws were made.
    std::vector<std::string> found;
    for (const TraceEntry& entry : trace.entries) {
      if (entry.get_text("type") != "draw") continue;
      found.push_back(entry.get_text("label") + " " + std::to_string(entry.get_int("lo")) + ".." +
                      std::to_string(entry.get_int("hi")));
    }
    return found;
  }
  // The order of these three fields matters. The trace is destroyed after the run it is attached
  // to, and the boss reference can only be bound once the run that owns the boss exists.
  Trace trace;
  game::Run run;
  Halbrand& boss;
};

TEST(HalbrandKiting, FromPhaseTwoHeStepsAwayOnceAndNocksOnTheNextAct) {
  Arena arena(2, Halbrand::SPAWN, {3, 2});
  Array first;
  arena.boss.act(arena.run, first);
  // North, east and west are each a step farther with three free exits: one draw among them.
  EXPECT_THAT(arena.draws(), ElementsAre("boss_kite 0..2"));
  const Dict kite = testkit::first_of(first, "boss_kite");
  EXPECT_EQ(kite.get("from"), Value(Halbrand::SPAWN));
  EXPECT_TRUE(arena.boss.kited);
  const Point at = testkit::halbrand_body(arena.run).at;
  // He faces the way he stepped, which is not toward the hero.
  EXPECT_EQ(testkit::halbrand_body(arena.run).dir, Maze::dir_between(Halbrand::SPAWN, at));

  // The hero is put beside him again, so it is the kited flag and not distance that keeps him from
  // a second step. The act that nocks clears the flag.
  arena.run.hero.at = arena.run.maze.open_neighbors(at).front();
  Array second;
  arena.boss.act(arena.run, second);
  EXPECT_EQ(testkit::kinds_of(second), (std::vector<std::string>{"boss_nock"}));
  EXPECT_FALSE(arena.boss.kited);
}

TEST(HalbrandKiting, AtTheArenasEdgeASingleBestCellIsTakenWithoutADrawAndACornerStopsHim) {
  struct Row {
    const char* name;
    int64_t phase;
    Point him;
    Point hero;
    std::vector<Point> goblins;
    std::vector<std::string> kinds;
    Point after;
  };
  // In the first row (6,2) and (6,4) are both three away from the hero, but the goblin at (6,1)
  // takes an exit from the northern one, so (6,4) is the single best. In the corner both
  // neighbours are occupied and he stays. In phase 1 he does not kite at all.
  const std::vector<Row> rows = {
      {"the east edge, north blocked", 2, {6, 3}, {4, 3}, {{6, 1}}, {"boss_kite"}, {6, 4}},
      {"a corner", 3, {0, 0}, {1, 0}, {{0, 1}}, {"boss_cornered"}, {0, 0}},
      {"phase 1", 1, {6, 3}, {4, 3}, {{6, 1}}, {}, {6, 3}},
      {"a hero three steps off", 2, {6, 3}, {3, 2}, {}, {}, {6, 3}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Arena arena(row.phase, row.him, row.hero, row.goblins);
    Array events;
    arena.boss.act(arena.run, events);
    EXPECT_EQ(testkit::kinds_of(events), row.kinds);
    EXPECT_THAT(arena.draws(), IsEmpty());
    EXPECT_EQ(testkit::halbrand_body(arena.run).at, row.after);
  }
}

TEST(HalbrandLeaps, HeLeapsLikeAKnightAtLeastThreeAwayWithADrawEvenOverOneLanding) {
  struct Row {
    const char* name;
    Point him;
    Point hero;
    std::vector<Point> goblins;
    std::vector<std::string> draws;
    Point after;
  };
  // From (3,1) with the hero at (3,2), only (1,0) and (5,0) lie at least three away; both are four
  // off, and the other landings on the board are two off. A goblin on (5,0) leaves one choice,
  // which still costs a draw over 0..0, unlike the step away. In the corner both landings, (1,2)
  // and (2,1), are only two from the hero.
  const std::vector<Row> rows = {
      {"two landings", {3, 1}, {3, 2}, {}, {"boss_leap 0..1"}, Boss::NO_CELL},
      {"one landing", {3, 1}, {3, 2}, {{5, 0}}, {"boss_leap 0..0"}, {1, 0}},
      {"none", {3, 1}, {3, 2}, {{5, 0}, {1, 0}}, {}, {3, 1}},
      {"a corner", {0, 0}, {1, 0}, {}, {}, {0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Arena arena(1, row.him, row.hero, row.goblins);
    Array events;
    const bool leapt = arena.boss.leap(arena.run, events);
    EXPECT_EQ(leapt, !row.draws.empty());
    EXPECT_EQ(arena.draws(), row.draws);
    // Which of two landings he takes is the dice's.
    if (row.after != Boss::NO_CELL) {
      EXPECT_EQ(testkit::halbrand_body(arena.run).at, row.after);
    }
    // Without a landing there is neither an event nor a draw, and leap() answers false.
    EXPECT_EQ(testkit::kinds_of(events), leapt ? std::vector<std::string>{"boss_leap"} : std::vector<std::string>{});
  }
}

TEST(HalbrandShoves, TheShovePushesAwayFromHimThroughThingsUntilAWallOrAnEnemy) {
  struct Row {
    const char* name;
    int32_t engage_dir;
    Point hero;
    Point to;
    bool blocked;
  };
  // The push goes against engage_dir: with east he is taken to stand east of the hero, so (3,0)
  // slides west to (1,0). Two cells is the full distance. Anything shorter counts as blocked, even
  // if the hero did move one cell. With -1 there is no direction yet and the push goes south.
  const std::vector<Row> rows = {
      {"a full shove over a potion", DIR_E, {3, 0}, {1, 0}, false},
      {"one cell to the wall", DIR_E, {1, 0}, {0, 0}, true},
      {"against the wall", DIR_E, {0, 0}, {0, 0}, true},
      {"no exchange yet: south", -1, {0, 2}, {0, 4}, false},
      {"a pillar in the way", DIR_S, {1, 2}, {1, 2}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // He stands in the far corner, so the direction can only come from engage_dir and not from
    // where he is.
    Arena arena(1, {6, 6}, row.hero);
    arena.run.things[arena.run.maze.idx({2, 0})] = Thing::make(Thing::POTION, {2, 0});
    arena.boss.engage_dir = row.engage_dir;
    Array events;
    const int64_t moved = arena.boss.shove(arena.run, events);
    EXPECT_EQ(arena.run.hero.at, row.to);
    EXPECT_EQ(moved, manhattan(row.hero, row.to));
    const Dict shove = testkit::first_of(events, "boss_shove");
    EXPECT_EQ(shove.get_bool("blocked"), row.blocked);
    EXPECT_EQ(shove.get("from"), Value(row.hero));
    // The potion that the first row slides over must stay on the board; a shove does not pick it
    // up.
    EXPECT_NE(arena.run.thing_at({2, 0}), nullptr);
  }
}

}  // namespace
}  // namespace game
