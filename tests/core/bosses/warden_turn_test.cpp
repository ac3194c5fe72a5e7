/*
 * Plays out single turns of the Warden fight on a hall stripped of pools and crates: the end of a
 * turn, his own act, lobs, shoves and leaps, and the rule checks on his state. Each situation is
 * set by writing positions, pools, bombs and cooldowns straight into the Run and the Warden after
 * the hall is built. end_turn ticks the hall and returns the cause of the hero's death or an empty
 * string, while act, _lob, shove and leap are called alone so that nothing else ticks. Results are
 * read from the order and fields of the events as well as from the state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../rules/turn_kit.hpp"
#include "base/text_form.hpp"
#include "core/bosses/warden.hpp"
#include "core/rules/run.hpp"
#include "warden_kit.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A hall of that phase with no pools and no crates, his body and the hero where asked.
Warden& bare_hall(Run& run, int64_t phase, Point boss, Point hero) {
  // The floor seed is fixed, and with pools and crates removed only the pillars and the holes of
  // the phase remain. The kit refreshes the fog for the hero's start cell, before he is moved
  // below.
  Warden& warden = testkit::warden_hall(run, phase, 3);
  warden.pools.clear();
  std::erase_if(run.things, [](const auto& entry) { return entry.second.kind == Thing::CRATE; });
  warden.enemy(run)->at = boss;
  run.hero.at = hero;
  return warden;
}

// The hero has one point of life and stands in a pool next to a bomb about to go off. The blast
// kills him, so there is no poison event, no warning from the second bomb and no act of the boss.
// The new crack still moves to the ticking ones.
TEST(WardenTurn, ABlastThatKillsTakesThePoisonsTurnButTheCracksStillCommit) {
  game::Run run(2);
  Warden& warden = bare_hall(run, 1, {4, 0}, {4, 6});
  warden.pools = {{4, 6}};
  warden.bombs = {{{4, 5}, 1}, {{6, 7}, 2}};
  warden.new_cracks = {{0, 0}};
  run.hero.life = Life(run.hero.life.max_hp, 1);
  Array events;
  EXPECT_EQ(warden.end_turn(run, events, true), "bomb");
  EXPECT_THAT(testkit::kinds_of(events), ElementsAre("bomb_blast", "hit"));
  EXPECT_TRUE(testkit::first_of(events, "bomb_blast").get_bool("hit"));
  EXPECT_EQ(testkit::first_of(events, "hit").get_text("source"), "bomb");
  EXPECT_EQ(warden.cracks.size(), 1u);
  EXPECT_THAT(warden.new_cracks, IsEmpty());
}

TEST(WardenTurn, WithoutHisActTheHallStillTicksAndPoisonBitesThroughArmour) {
  game::Run run(2);
  Warden& warden = bare_hall(run, 1, {4, 0}, {4, 6});
  warden.pools = {{4, 6}};
  warden.bombs = {{{2, 8}, 2}};
  run.hero.life.add_armor(1);
  const int64_t hp = run.hero.hp();
  Array events;
  EXPECT_EQ(warden.end_turn(run, events, false), "");
  EXPECT_THAT(testkit::kinds_of(events), ElementsAre("bomb_warn", "poison", "hit"));
  // The blast square of three by three is cut off at the bottom border, which leaves six cells.
  // Bombs tick before the poison, so the warning comes first.
  EXPECT_EQ(text_form(events[0]),
            R"({"kind": "bomb_warn", "id": 1, "enemy_kind": "warden", "at": (2, 8), "cells": [(1, 7), (2, 7), (3, 7), )"
            R"((1, 8), (2, 8), (3, 8)], "left": 1})");
  EXPECT_EQ(run.hero.hp(), hp - 1);
  EXPECT_TRUE(testkit::first_of(events, "hit").get_bool("pierce"));
  // Armour on the last half-heart does not save him either, and the poison is named as his death.
  run.hero.life = Life(run.hero.life.max_hp, 1);
  run.hero.life.add_armor(1);
  Array last;
  // The bomb at (2, 8) goes off in this turn, but the hero at (4, 6) is two columns away, outside
  // its reach, so the poison is what kills him.
  EXPECT_EQ(warden.end_turn(run, last, false), "poison");
  EXPECT_TRUE(run.hero.life.is_dead());
}

TEST(WardenTurn, HeLobsTwiceThenRestsFromLobbingForTwoActs) {
  game::Run run(2);
  Warden& warden = bare_hall(run, 1, {4, 3}, {4, 5});
  std::vector<std::string> acts;
  for (int n = 0; n < 5; ++n) {
    // The hero stays within reach, the bombs do not tick.
    warden.enemy(run)->at = {4, 3};
    Array events;
    warden.act(run, events);
    const std::vector<std::string> kinds = testkit::kinds_of(events);
    acts.push_back(kinds.empty() ? "stay" : kinds.front());
    for (const Value& event : events) {
      const Dict& e = *event.if_dict();
      if (e.get_text("kind") != "bomb_lob") continue;
      EXPECT_EQ(e.get_int("left"), Warden::FUSE);
      // Within one cell of the hero means that he always stands inside the blast square when the
      // bomb is lobbed.
      EXPECT_LE(Warden::chebyshev(e.get_point("at", {}), run.hero.at), 1);
    }
  }
  EXPECT_THAT(acts, ElementsAre("bomb_lob", "bomb_lob", "boss_step", "boss_step", "bomb_lob"));
  EXPECT_EQ(warden.bombs.size(), 3u);
}

TEST(WardenTurn, ALobGoesOnlyWhereTheHeroCanStepClearInTwo) {
  game::Run run(2);
  // Boxed into a corner pocket by crates: every bomb near him would leave him no lasting cell out of its reach.
  Warden& warden = bare_hall(run, 1, {3, 2}, {0, 0});
  for (Point crate : {Point{0, 2}, Point{2, 0}, Point{2, 1}, Point{1, 2}}) {
    run.things[run.maze.idx(crate)] = Thing::make(Thing::CRATE, crate);
  }
  Array events;
  // With a pillar at (1, 0), the pocket is (0, 0), (0, 1) and (1, 1), and a bomb on any of them
  // covers all three. The refused lob must add no event.
  EXPECT_FALSE(warden._lob(run, events, {3, 2}));
  EXPECT_THAT(events, IsEmpty());
  // Opens a way out: a bomb on (0, 0) reaches only as far as (1, 1), and the hero gets to (0, 2)
  // in two steps through (0, 1).
  run.things.erase(run.maze.idx(Point{0, 2}));
  EXPECT_TRUE(warden._lob(run, events, {3, 2}));
}

TEST(WardenTurn, HeClosesInFromAfarKeepsHisDistanceNearAndInPhaseThreeKeepsToHisZone) {
  struct Row {
    const char* name;
    int64_t phase;
    Point boss;
    Point hero;
    std::vector<Point> pools;
    int64_t cooldown;
    // Where he may end: the one cell nearest the hero, or a cell at least two away, or his zone.
    const char* rule;
  };
  const Row rows[] = {
      {"far off", 1, {4, 2}, {4, 8}, {}, 0, "nearer"},
      {"near while resting", 1, {4, 5}, {5, 7}, {}, 1, "apart"},
      {"out of his zone", 3, {6, 4}, {3, 5}, {{3, 3}, {4, 3}}, 0, "zone"},
      {"in his zone off a pool", 3, {5, 3}, {5, 5}, {{3, 3}, {4, 3}}, 0, "zone"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    game::Run run(2);
    Warden& warden = bare_hall(run, row.phase, row.boss, row.hero);
    warden.pools = row.pools;
    warden.cooldown = row.cooldown;
    Array events;
    warden.act(run, events);
    ASSERT_THAT(testkit::kinds_of(events), ElementsAre("boss_step"));
    const Point to = warden.enemy(run)->at;
    const std::string rule = row.rule;
    if (rule == "nearer") {
      // From (4, 2) the step south cuts the distance to the hero from 6 to 5, and no other
      // neighbour does, so the exact cell can be checked.
      EXPECT_EQ(to, (Point{4, 3}));
    } else if (rule == "apart") {
      EXPECT_GE(manhattan(to, row.hero), 2);
    } else {
      EXPECT_TRUE(warden.in_zone(run, to)) << text_form(to);
    }
    // An act takes one off the cooldown and stops at zero: 1 becomes 0, and 0 stays 0.
    EXPECT_EQ(warden.cooldown, std::max<int64_t>(0, row.cooldown - 1));
  }
}

TEST(WardenMoves, AShoveStopsOnARimOrIsBlockedByACratePillarOrTheBorder) {
  struct Row {
    const char* name;
    int64_t phase;
    Point hero;
    int32_t engage_dir;
    Point to;
    bool blocked;
    bool edge;
  };
  // The push goes against engage_dir, up to two cells. Facing south, the hero at (3, 2) goes north
  // to (3, 1) and stops before the hole at (3, 0), which becomes the edge. With -1 the direction
  // comes from the bodies: he is one east and two south of the boss, and is pushed south.
  const Row rows[] = {
      {"to the rim", 2, {3, 2}, DIR_S, {3, 1}, false, true},
      {"into a crate", 1, {5, 5}, DIR_W, {6, 5}, true, false},
      {"into a pillar", 1, {3, 4}, DIR_W, {3, 4}, true, false},
      {"into the border", 1, {8, 7}, DIR_W, {8, 7}, true, false},
      {"the whole way", 1, {3, 5}, -1, {3, 7}, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    game::Run run(2);
    Warden& warden = bare_hall(run, row.phase, {2, 3}, row.hero);
    // Present in each row, but only the push from (5, 5) runs into it, after one free cell.
    run.things[run.maze.idx(Point{7, 5})] = Thing::make(Thing::CRATE, {7, 5});
    warden.engage_dir = row.engage_dir;
    Array events;
    warden.shove(run, events);
    EXPECT_EQ(run.hero.at, row.to);
    const Dict& shove = *events.front().if_dict();
    EXPECT_EQ(shove.get_bool("blocked"), row.blocked);
    EXPECT_EQ(shove.get_bool("edge"), row.edge);
    EXPECT_EQ(shove.contains("rim"), row.edge);
    EXPECT_EQ(warden.edge_at, (row.edge ? Point{3, 0} : Boss::NO_CELL));
  }
}

TEST(WardenMoves, HisLeapLandsFarByKnightAndManhattanAndPrefersAPoolInPhaseThree) {
  const std::array<int32_t, 81> from_corner = Warden::knight_dist({0, 0});
  EXPECT_EQ(from_corner[0], 0);
  // The table is indexed by y * 9 + x, so this is (2, 1), one knight's move from the corner. The
  // diagonal neighbour (1, 1) takes four, because the shorter ways leave the board.
  EXPECT_EQ(from_corner[1 * 9 + 2], 1);
  EXPECT_EQ(from_corner[1 * 9 + 1], 4);
  EXPECT_EQ(from_corner[0 * 9 + 1], 3);
  EXPECT_EQ(Warden::knight_dist({-1, 0})[0], Warden::UNREACHED);

  game::Run run(2);
  Warden& warden = bare_hall(run, 3, {3, 3}, {4, 5});
  // From the hero at (4, 5), the pool at (2, 3) is four knight's moves and four steps away, while
  // (6, 4) is a single knight's move, so only the first counts as far.
  warden.pools = {{2, 3}, {6, 4}};
  Array events;
  EXPECT_TRUE(warden.leap(run, events, "hurt"));
  EXPECT_EQ(
      text_form(events.front()),
      R"({"kind": "boss_leap", "id": 1, "enemy_kind": "warden", "from": (3, 3), "to": (2, 3), "reason": "hurt"})");

  // Nothing far enough: the farthest free cell by Manhattan distance.
  game::Run tight(2);
  Warden& boxed = bare_hall(tight, 3, {3, 3}, {4, 3});
  // With these crates and the corner pillars, no free cell of the core is four or more steps from
  // the hero at (4, 3), so three is the best left.
  for (Point cell : {Point{2, 5}, Point{6, 5}, Point{3, 6}, Point{4, 6}, Point{5, 6}}) {
    tight.things[tight.maze.idx(cell)] = Thing::make(Thing::CRATE, cell);
  }
  Array leap;
  EXPECT_TRUE(boxed.leap(tight, leap, "floor"));
  EXPECT_EQ(manhattan(boxed.enemy(tight)->at, {4, 3}), 3);
}

TEST(WardenChecks, EachBrokenRuleOfTheHallIsNamed) {
  game::Run run(2);
  Warden& warden = bare_hall(run, 2, {5, 1}, {3, 7});
  // The hall must pass before it is spoiled, or the list below could hold complaints that the
  // changes did not cause.
  EXPECT_THAT(run.invariants(), IsEmpty());
  warden.volley = 2;
  warden.bombs = {{{3, 3}, 3}, {{3, 3}, 1}};
  warden.lost_turns = 1;
  warden.edge_at = {3, 8};
  run.things[run.maze.idx(Point{3, 7})] = Thing::make(Thing::CRATE, {3, 7});
  run.things[run.maze.idx(Point{4, 5})] = Thing::make(Thing::HOLE, {4, 5});
  run.enemies.push_back(Enemy::make_plain(Enemy::GOBLIN, 9, {2, 3}));
  // The order of the messages is checked too, and it is not the order of the changes above. Cell
  // (4, 5) is on ring 3, where no hole may be, and of the two bombs only the one with 3 left is
  // out of range.
  EXPECT_THAT(warden.invariants(run),
              ElementsAre("2 enemies in the warden fight", "a hole on ring 3 at (4,5)", "hero on a crate at (3,7)",
                          "two bombs at (3,3)", "a bomb at (3,3) with 3 left",
                          "warden volley 2 / cooldown 0 out of step (follow-up 2c)",
                          "warden lost_turns 1 between inputs", "an edge at (3,8) left unasked"));
}

}  // namespace
}  // namespace game
