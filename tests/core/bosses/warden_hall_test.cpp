/*
 * Checks how the Warden's hall is generated, how its rings crack and fall, and what his death and
 * his signature text leave behind. A test first has the hall built into a Run from a floor seed;
 * where a seed alone cannot give the exact situation, it then overwrites his pools, bombs and
 * cracks or the run's things by hand. The call under test follows, and the checks compare the
 * events it appended to an Array with the state left in the run. The build has to come first,
 * because it sets up the boss and the floor that later steps change. Random draws are checked
 * through the run's trace, reading only the labels added after a mark.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text_form.hpp"
#include "core/bosses/warden.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/run.hpp"
#include "counting_rng.hpp"
#include "halbrand_kit.hpp"
#include "warden_kit.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

int64_t count_of(const Run& run, int32_t kind) {
  return std::count_if(run.things.begin(), run.things.end(),
                       [kind](const auto& entry) { return entry.second.kind == kind; });
}

// The run's seed is 5 and the floor seed 77, so a hall drawn from the run's seed instead of the
// floor seed would not match the text. The maze must still report 5 afterwards.
TEST(WardenHall, EachStartPhaseBuildsItsHallFromTheFloorSeed) {
  struct Row {
    int64_t phase;
    bool descent;
    const char* hall;
    // Counts pool cells, not pools: five pools of four give 20, three give 12, and two of four
    // plus a domino give 10.
    size_t pools;
    int64_t crates;
  };
  const Row rows[] = {
      // Five pools clear of both starts; no crates.
      {1, false, "~#..W..../~~..#...#/~~#...#../~~~..~~../~#..#~~#./~~....~~./~.#...#~./#...#..~./....@..#./", 20, 0},
      // Ring 0 gone, the stairs in the middle; of six pools three found room.
      {2, true, "OOOOOOOOO/O~..#W..O/O~#..B#.O/O~~.S...O/O#~~#.B#O/O~~B..~~O/O.#...#~O/O..@#.B~O/OOOOOOOOO/", 12, 4},
      // Rings 0 and 1 gone: two pools and a domino fit, and three crates.
      {3, false, "OOOOOOOOO/OOOOOOOOO/OO#.WB#OO/OOB.B~~OO/OO~.#~~OO/OO~.~~~OO/OO#.@~#OO/OOOOOOOOO/OOOOOOOOO/", 10, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.phase);
    game::Run run(5);
    // Gives the build a trap to remove; without it the check for empty traps would pass even if
    // the build left old traps in place.
    run.traps.push_back(WallTrap::make(0, DIR_E, {{0, 0}}));
    const Warden& warden = testkit::warden_hall(run, row.phase, 77, row.descent);
    EXPECT_EQ(testkit::hall_text(run), row.hall);
    EXPECT_EQ(warden.pools.size(), row.pools);
    EXPECT_EQ(count_of(run, Thing::CRATE), row.crates);
    EXPECT_THAT(run.traps, IsEmpty());
    EXPECT_EQ(run.maze.seed_value, 5);
    EXPECT_EQ(run.maze.stairs, row.descent ? Warden::STAIRS : Boss::NO_CELL);
    ASSERT_EQ(run.enemies.size(), 1u);
    const Enemy& body = run.enemies[0];
    EXPECT_EQ(body.kind, Enemy::WARDEN);
    // Phases count from 1 but the start tables from 0, hence the minus one here and below.
    EXPECT_EQ(body.at, Warden::BOSS_START[static_cast<size_t>(row.phase - 1)]);
    EXPECT_EQ(body.dir, DIR_S);
    EXPECT_EQ(body.life.max_hit, 1);
    EXPECT_EQ(warden.hp, Warden::PHASE_START[static_cast<size_t>(row.phase - 1)]);
    EXPECT_EQ(warden.shown_phase, row.phase);
    EXPECT_EQ(warden.ticks(), (std::vector<int64_t>{3, 6}));
    EXPECT_THAT(run.invariants(), IsEmpty());
  }
}

TEST(WardenHall, OverManySeedsTheDryFloorStaysInOnePieceAsTheRingsFall) {
  for (int64_t phase = 1; phase <= 3; ++phase) {
    for (int64_t seed = 1; seed <= 60; ++seed) {
      SCOPED_TRACE("phase " + std::to_string(phase) + " seed " + std::to_string(seed));
      game::Run run(seed);
      // Even seeds build the hall with stairs and odd ones without, so both kinds are covered in
      // each phase.
      const Warden& warden = testkit::warden_hall(run, phase, seed, seed % 2 == 0);
      // Asks about the floor as it would be with none, one or two outer rings gone, without
      // dropping them. A pool layout that would cut the inner floor in two only after a later fall
      // fails here already.
      for (int32_t gone = 0; gone <= 2; ++gone) EXPECT_TRUE(warden._clean_connected(run, gone, {}));
      const Point hero = Warden::HERO_START[static_cast<size_t>(phase - 1)];
      const Point boss = Warden::BOSS_START[static_cast<size_t>(phase - 1)];
      for (Point pool : warden.pools) {
        EXPECT_NE(pool, hero);
        EXPECT_NE(pool, boss);
        if (phase == 1) {
          // A Chebyshev distance of 2 keeps pools off the start cell and its eight neighbours,
          // diagonals included. The other phases only promise that no pool lies on a start cell
          // itself.
          EXPECT_GE(Warden::chebyshev(pool, Warden::START), 2);
          EXPECT_GE(Warden::chebyshev(pool, Warden::SPAWN), 2);
        }
      }
      // The hall is 9 by 9, so ring 0 has 81 - 49 = 32 cells and ring 1 has 49 - 25 = 24. Phase 3
      // starts with both gone, which makes 56; pillars on those rings count as holes too.
      EXPECT_EQ(count_of(run, Thing::HOLE), phase == 1 ? 0 : phase == 2 ? 32 : 56);
      // Only an upper bound, as a crate that finds no room is left out.
      EXPECT_LE(count_of(run, Thing::CRATE), phase == 1 ? 0 : Warden::CRATES);
      EXPECT_THAT(run.invariants(), IsEmpty());

      // A fresh run with the same seeds must give the same text, so the hall may depend on nothing
      // but its arguments and the seed.
      game::Run again(seed);
      testkit::warden_hall(again, phase, seed, seed % 2 == 0);
      EXPECT_EQ(testkit::hall_text(again), testkit::hall_text(run));
    }
  }
}

TEST(WardenHall, EveryPoolTryCostsThreeDrawsAndAnOnlyChoiceNone) {
  for (int64_t seed = 1; seed <= 20; ++seed) {
    game::Run run(seed);
    testkit::CountingRng rng(seed);
    // Calls the build directly because the kit's helper makes its own generator, which could not
    // be counted.
    Warden::build(run, rng, 1, 1);
    // Phase 1 chooses nothing: every draw belongs to a pool try.
    EXPECT_EQ(rng.ranges % 3, 0) << seed;
    EXPECT_EQ(rng.raws + rng.units, 0);
  }
  game::Run run(1);
  Trace trace;
  run.start_trace(trace);
  // Marks the end of the trace so far, so that only labels added by the calls below are looked at.
  const size_t from = trace.entries.size();
  // An empty list gives no index and a single entry gives index 0, both without a draw. Drawing in
  // either case would shift each later random result of the run.
  EXPECT_EQ(Warden::_choose(run, nullptr, "warden_step", {}), std::nullopt);
  EXPECT_EQ(Warden::_choose(run, nullptr, "warden_step", Array{Point{1, 1}}), 0u);
  EXPECT_THAT(testkit::draw_labels_since(trace, from), IsEmpty());
  Warden::_choose(run, nullptr, "warden_step", Array{Point{1, 1}, Point{2, 2}});
  EXPECT_THAT(testkit::draw_labels_since(trace, from), ElementsAre("warden_step"));
}

// A phase-3 hall whose dry floor is only the listed cells of its core: crates stand everywhere else.
Warden& core_left(Run& run, std::vector<Point> dry) {
  // In phase 3 rings 0 and 1 are holes, so the loops over 2 to 6 cover the whole remaining 5 by 5
  // core.
  Warden& warden = testkit::warden_hall(run, 3, 1);
  warden.pools.clear();
  for (int32_t y = 2; y <= 6; ++y) {
    for (int32_t x = 2; x <= 6; ++x) {
      const Point cell{x, y};
      // Whatever lay on the cell goes first, so a listed cell ends up bare even if the build had
      // put a crate there. Pillars are inactive cells and get no crate.
      run.things.erase(run.maze.idx(cell));
      if (run.maze.is_active(cell) && std::find(dry.begin(), dry.end(), cell) == dry.end()) {
        run.things[run.maze.idx(cell)] = Thing::make(Thing::CRATE, cell);
      }
    }
  }
  return warden;
}

// A tetromino needs four cells and no row offers more than three, so all the tries fail, yet each
// still spends its three draws. What differs is the fallback after them.
TEST(WardenHall, APoolThatFindsNoTetrominoFallsBackToADominoThenASingleCell) {
  struct Row {
    const char* name;
    std::vector<Point> dry;
    bool fallback;
    size_t pool;
    std::vector<std::string> after_tries;
  };
  // With three cells in a row, either domino leaves one dry cell, so two candidates cost one draw.
  // With two cells a domino would take the whole floor, so a single cell is drawn. With one cell
  // left nothing may be taken, and no draw is made.
  const Row rows[] = {
      {"a domino of two", {{3, 3}, {4, 3}, {5, 3}}, true, 2, {"warden_pool.fallback"}},
      {"a single cell of two", {{3, 3}, {4, 3}}, true, 1, {"warden_pool.fallback"}},
      {"nothing: the last dry cell stays dry", {{3, 3}}, true, 0, {}},
      {"no fallback", {{3, 3}, {4, 3}, {5, 3}}, false, 0, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    game::Run run(1);
    Warden& warden = core_left(run, row.dry);
    Trace trace;
    run.start_trace(trace);
    const size_t from = trace.entries.size();
    const std::vector<Point> pool = warden._add_pool(run, nullptr, false, Boss::NO_CELL, Boss::NO_CELL, row.fallback);
    const std::vector<std::string> labels = testkit::draw_labels_since(trace, from);
    // Has to stop the test on a wrong count: the range built below starts 3 * POOL_TRIES labels in
    // and would run past the end of a shorter list.
    ASSERT_EQ(labels.size(), 3 * Warden::POOL_TRIES + row.after_tries.size());
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "warden_pool.shape"), Warden::POOL_TRIES);
    EXPECT_EQ(std::vector<std::string>(labels.begin() + 3 * Warden::POOL_TRIES, labels.end()), row.after_tries);
    EXPECT_EQ(pool.size(), row.pool);
    EXPECT_EQ(warden.pools, pool);
    EXPECT_TRUE(warden._clean_connected(run, 0, {}));
  }
}

TEST(WardenRings, ACrackedRingReportsTwoThenOneAndFallsWithWhatStoodOnIt) {
  game::Run run(3);
  Warden& warden = testkit::warden_hall(run, 1, 4);
  Enemy& body = *warden.enemy(run);
  body.life = Life(Warden::HP, 6);
  run.hero.at = {0, 3};
  Array events;
  // His life was set to 6 by hand, so a hit of 0 is enough to make him notice the phase he is now
  // in. False means that he is still alive.
  EXPECT_FALSE(warden.take_hit(run, events, 0));
  // A clear inner ring, a pool and a potion on the outer one.
  warden.pools = {{0, 5}};
  std::erase_if(run.things, [](const auto& entry) { return entry.second.kind == Thing::CRATE; });
  run.things[run.maze.idx(Point{8, 5})] = Thing::make(Thing::POTION, {8, 5});
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(text_form(events[0]),
            R"({"kind": "boss_phase", "id": 1, "enemy_kind": "warden", "phase": 2, "from": 1, "hp": 6})");
  const Dict& crack = *events[1].if_dict();
  EXPECT_EQ(crack.get_text("kind"), "ring_crack");
  EXPECT_EQ(crack.get_int("left"), 3);
  EXPECT_TRUE(crack.get_bool("call"));
  EXPECT_EQ(crack.get("cells").if_array()->size(), 32u);
  EXPECT_EQ(warden.new_cracks.size(), 32u);
  warden.bombs = {{{4, 8}, 2}};

  std::vector<std::string> lefts;
  // Ends as soon as the fall has set the edge; the limit of four turns keeps a ring that never
  // falls from looping forever.
  for (int n = 0; n < 4 && warden.edge_at == Boss::NO_CELL; ++n) {
    Array turn;
    warden.end_turn(run, turn, false);
    for (const Value& event : turn) {
      const Dict& e = *event.if_dict();
      if (e.get_text("kind") == "ring_crack") lefts.push_back(std::to_string(e.get_int("left")));
      if (e.get_text("kind") == "ring_fall") {
        lefts.push_back("fall");
        EXPECT_EQ(text_form(e.get("bombs")), "[]");
        EXPECT_EQ(text_form(e.get("hero_from")), "(0, 3)");
        EXPECT_EQ(text_form(e.get("hero_to")), "(1, 3)");
      }
    }
    // The bomb goes off before the floor under it falls.
    if (n == 1) {
      EXPECT_THAT(warden.bombs, IsEmpty());
    }
  }
  EXPECT_THAT(lefts, ElementsAre("2", "1", "fall"));
  EXPECT_EQ(run.hero.at, (Point{1, 3}));
  // The edge remembers the cell the hero slid from, now a hole, and not the cell he landed on.
  EXPECT_EQ(warden.edge_at, (Point{0, 3}));
  EXPECT_EQ(warden.edge_cause, "fall");
  for (Point cell : Warden::ring_cells(0)) EXPECT_TRUE(Warden::is_hole(run, cell)) << text_form(cell);
  // Its pillars opened and fell with it; the potion and the pool went down too.
  EXPECT_TRUE(run.maze.is_active(Point{1, 0}));
  EXPECT_TRUE(run.maze.is_open({1, 0}, DIR_S));
  EXPECT_THAT(warden.pools, IsEmpty());
  EXPECT_THAT(warden.cracks, IsEmpty());
}

TEST(WardenRings, ABombOnAFallingCellIsLostWithTheFloor) {
  game::Run run(3);
  Warden& warden = testkit::warden_hall(run, 2, 4);
  // One cell falls this turn and the other has a turn left, so a single call yields both events,
  // the fall first. The bomb still has 2 on its fuse, so it drops without a blast. The hero is not
  // on the falling cell, and the event therefore carries no hero_from or hero_to.
  warden.cracks = {{{3, 1}, 1}, {{5, 1}, 2}};
  warden.bombs = {{{3, 1}, 2}};
  Array events;
  warden.end_turn(run, events, false);
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(
      text_form(events[0]),
      R"({"kind": "ring_fall", "id": 1, "enemy_kind": "warden", "ring": 1, "cells": [(3, 1)], "bombs": [(3, 1)]})");
  EXPECT_EQ(
      text_form(events[1]),
      R"({"kind": "ring_crack", "id": 1, "enemy_kind": "warden", "ring": 1, "cells": [(5, 1)], "left": 1, "call": false})");
  EXPECT_THAT(warden.bombs, IsEmpty());
}

TEST(WardenRings, TheHeroSlidesToTheFreeNeighbourOnTheHighestRingNorthSouthWestEastOnATie) {
  struct Row {
    const char* name;
    Point from;
    Point boss;
    Point to;
  };
  // From (3, 1) the south cell is on ring 2 and beats the west one on ring 1; with the boss on it,
  // west is what remains. From (2, 1) the pillar at (2, 2) leaves west and east level on ring 1,
  // and west wins. From (0, 4) no neighbour is free, so the search widens, and (1, 3) comes before
  // (1, 5) by rows.
  const Row rows[] = {
      {"inward", {3, 0}, Boss::NO_CELL, {3, 1}},
      {"the higher ring", {3, 1}, Boss::NO_CELL, {3, 2}},
      {"west before east", {2, 1}, Boss::NO_CELL, {1, 1}},
      {"never onto him", {3, 1}, {3, 2}, {2, 1}},
      {"the nearest free cell, first by rows", {0, 4}, Boss::NO_CELL, {1, 3}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    game::Run run(3);
    Warden& warden = testkit::warden_hall(run, 2, 4);
    warden.pools.clear();
    std::erase_if(run.things, [](const auto& entry) { return entry.second.kind == Thing::CRATE; });
    EXPECT_EQ(warden._slide_cell(run, row.from, row.boss), row.to);
  }
}

TEST(WardenHits, HisDeathStopsBombsAndCracksAndLeavesTheKeyOnlyOnAnEndlessFloor) {
  struct Row {
    const char* name;
    const char* mode;
    bool descent;
    bool key;
  };
  for (const Row& row : {Row{"a fight", "endless", false, false}, Row{"an endless floor", "endless", true, true},
                         Row{"an adventure", "adventure", true, false}}) {
    SCOPED_TRACE(row.name);
    game::Run run(5, false, {}, "", 1, true, {}, {}, row.mode);
    Warden& warden = testkit::warden_hall(run, 3, 9, row.descent);
    warden.bombs = {{{3, 3}, 1}};
    warden.cracks = {{{2, 3}, 2}};
    warden.new_cracks = {{2, 4}};
    const size_t pools = warden.pools.size();
    Enemy& body = *warden.enemy(run);
    body.life = Life(Warden::HP, 1);
    // Copied before the hit, because his death removes him from run.enemies and the reference to
    // his body must not be used after that.
    const Point at = body.at;
    Array events;
    EXPECT_TRUE(warden.take_hit(run, events, 1));
    EXPECT_EQ(text_form(events.back()),
              fmt::format(R"({{"kind": "boss_dead", "id": 1, "enemy_kind": "warden", "at": {}, "key": {}}})",
                          text_form(at), text_form(row.key ? at : Boss::NO_CELL)));
    EXPECT_THAT(run.enemies, IsEmpty());
    EXPECT_THAT(warden.bombs, IsEmpty());
    EXPECT_THAT(warden.cracks, IsEmpty());
    EXPECT_THAT(warden.new_cracks, IsEmpty());
    // Only the things that tick are cleared; the pools outlive him.
    EXPECT_EQ(warden.pools.size(), pools);
    EXPECT_EQ(run.maze.key, row.key ? at : Boss::NO_CELL);
    Array after;
    // A dead Warden's turn names no death and adds no event, and a further hit keeps answering
    // that he is dead, so callers may go on calling him.
    EXPECT_EQ(warden.end_turn(run, after, true), "");
    EXPECT_FALSE(warden.leap(run, after, "hurt"));
    EXPECT_THAT(after, IsEmpty());
    EXPECT_EQ(warden.skill_refusal(run), "no_duel");
    EXPECT_TRUE(warden.take_hit(run, after, 0));
  }
}

TEST(WardenHits, TheSignatureHoldsHisWholeHall) {
  game::Run run(5);
  Warden& warden = testkit::warden_hall(run, 1, 2);
  warden.pools = {{1, 2}, {1, 3}};
  warden.bombs = {{{5, 5}, 1}, {{2, 3}, 2}};
  // Given with (3, 0) first, while the text has (0, 8) first: the order in which cracks are listed
  // here must not change the signature.
  warden.cracks = {{{3, 0}, 2}, {{0, 8}, 1}};
  warden.new_cracks = {{2, 0}};
  warden.edge_at = {3, 1};
  warden.edge_cause = "shove";
  warden.engage(DIR_N);
  warden.lost_turns = 1;
  warden.volley = 1;
  EXPECT_EQ(warden.signature(),
            "wd8|1|0|8|1|[(1, 2), (1, 3)]|[[(5, 5), 1], [(2, 3), 2]]|[[(0, 8), 1], [(3, 0), 2]]|[(2, 0)]|(3, 1)|"
            "shove|1|1|0");
}

}  // namespace
}  // namespace game
