/*
 * Plays the fight against Halbrand one act at a time and checks his cycle of resting, calling a
 * volley, warning and firing. The tests build a seeded run and take the boss out of it, then
 * either let him act from the start or set his cadence, wait and lanes by hand to begin at a
 * chosen point. Results are read from the events an act appends, from the boss's own state, and
 * from the trace, which shows random draws and the reason for a choice. A trace has to be started
 * before the acts it should record.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../rules/turn_kit.hpp"
#include "core/bosses/halbrand.hpp"
#include "core/bosses/wizard.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/run.hpp"
#include "halbrand_kit.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// "kinds | draws" of each of his acts in turn while the hero stands still.
std::vector<std::string> timeline(Run& run, int64_t acts) {
  // One trace runs across the acts, so the entry count taken before an act is what separates its
  // draws from those of earlier acts.
  Trace trace;
  run.start_trace(trace);
  std::vector<std::string> lines;
  for (int64_t act = 1; act <= acts; ++act) {
    const size_t from = trace.entries.size();
    Array events;
    testkit::halbrand_of(run).act(run, events);
    std::string line;
    for (const std::string& kind : testkit::kinds_of(events)) line += kind + " ";
    lines.push_back(line + "| " + std::to_string(testkit::draw_labels_since(trace, from).size()));
  }
  // The trace is a local while the run belongs to the caller, so recording must end before this
  // function returns.
  run.end_trace();
  return lines;
}

TEST(HalbrandVolleys, TheCadenceRestsCallsWarnsAndFiresWithOneDrawPerLane) {
  for (const int64_t phase : {1, 2, 3}) {
    SCOPED_TRACE(phase);
    game::Run run(7, false, {}, "", 1, true, {}, testkit::halbrand_fight(phase));
    // The hero stays in the first lane and is hit at acts 4 and 7, so without this he could die
    // before the eighth act.
    run.hero.immortal = true;
    const std::string call = "volley_warn | " + std::to_string(phase);
    // After one opening rest the cycle is three acts long, with calls at acts 2, 5 and 8. Draws
    // are made at the call alone, so phase 3 shows 3 there and 0 in the other acts.
    EXPECT_THAT(timeline(run, 8), ElementsAre("| 0", call, "volley_warn | 0", "volley hit | 0", call,
                                              "volley_warn | 0", "volley hit | 0", call));
  }
}

TEST(HalbrandVolleys, TheWarningsSayWhenTheVolleyIsCalledAndHowLongItWaits) {
  game::Run run(7, false, {}, "", 1, true, {}, testkit::halbrand_fight());
  Halbrand& boss = testkit::halbrand_of(run);
  Array first;
  boss.act(run, first);
  EXPECT_THAT(first, IsEmpty());
  Array called;
  boss.act(run, called);
  const Dict warn = testkit::first_of(called, "volley_warn");
  EXPECT_EQ(warn.get_int("left"), 2);
  EXPECT_TRUE(warn.get_bool("call"));
  ASSERT_EQ(boss.lanes.size(), 1u);
  EXPECT_TRUE(boss.lanes[0].holds(run.hero.at));
  const Dict* lane = warn.get("lanes").if_array()->front().if_dict();
  EXPECT_EQ(lane->get("from"), Value(boss.lanes[0].cells.front()));
  EXPECT_EQ(lane->get("to"), Value(boss.lanes[0].cells.back()));

  // The hero steps off every lane before they fly: a miss, and no harm.
  Array between;
  boss.act(run, between);
  EXPECT_EQ(testkit::first_of(between, "volley_warn").get_int("left"), 1);
  EXPECT_FALSE(testkit::first_of(between, "volley_warn").get_bool("call"));
  // There is no break, so the hero ends on the last free cell off the lane. Testing lane 0 is
  // enough because exactly one lane was asserted above.
  for (Point cell : run.maze.active_cells()) {
    if (!boss.lanes[0].holds(cell) && !run.enemy_at(cell)) run.hero.at = cell;
  }
  const int64_t hp = run.hero.hp();
  Array fired;
  EXPECT_FALSE(boss.act(run, fired));
  EXPECT_EQ(testkit::kinds_of(fired), (std::vector<std::string>{"volley"}));
  EXPECT_FALSE(testkit::first_of(fired, "volley").get_bool("hit"));
  EXPECT_EQ(run.hero.hp(), hp);
  // The firing act itself clears the lanes and goes back to rest with a full wait.
  EXPECT_EQ(boss.cadence, "rest");
  EXPECT_EQ(boss.wait, Halbrand::REST_TURNS);
  EXPECT_THAT(boss.lanes, IsEmpty());
}

TEST(HalbrandVolleys, ABoxedHeroIsNeverShotAtAndHeTriesAgainEachAct) {
  game::Run run(7, false, {}, "", 1, true, {}, testkit::halbrand_fight());
  Halbrand& boss = testkit::halbrand_of(run);
  run.hero.at = {0, 0};
  run.enemies.push_back(Enemy::make_goblin(2, {1, 0}));
  run.enemies.push_back(Enemy::make_goblin(3, {0, 1}));
  // With a wait of 1 the next act decides. The goblins on (1, 0) and (0, 1) fill both ways out of
  // the corner, so the wait stays at 1 and he asks again next act.
  boss.wait = 1;
  Trace trace;
  run.start_trace(trace);
  for (int64_t act = 0; act < 2; ++act) {
    const size_t from = trace.entries.size();
    Array events;
    boss.act(run, events);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(testkit::draw_labels_since(trace, from), IsEmpty());
    EXPECT_EQ(boss.cadence, "rest");
    EXPECT_EQ(boss.wait, 1);
    const TraceEntry& decision = trace.entries.back();
    EXPECT_EQ(decision.get_text("actor"), "halbrand:1001");
    EXPECT_EQ(decision.get_text("choice"), "rest");
    EXPECT_EQ(decision.get_text("reason"), "no_fair_volley");
  }
  // Once a way out opens he calls at once.
  run.enemies.pop_back();
  Array events;
  boss.act(run, events);
  EXPECT_EQ(testkit::kinds_of(events), (std::vector<std::string>{"volley_warn"}));
  EXPECT_EQ(trace.entries.back().get_text("choice"), "volley:1");
  EXPECT_EQ(trace.entries.back().get_text("reason"), "rest_over");
}

TEST(HalbrandVolleys, ThreeLanesAreDistinctCellSetsWithOnlyTheFirstThroughTheHeroAndAWayOutLeft) {
  for (int64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    game::Run run(seed, false, {}, "", 1, true, {}, testkit::halbrand_fight(3));
    Halbrand& boss = testkit::halbrand_of(run);
    // Spreads the hero over columns 0 to 6 and even rows 0 to 6; seed 5 gives (5, 2).
    run.hero.at = {static_cast<int32_t>(seed % 7), 2 * static_cast<int32_t>(seed % 4)};
    boss.wait = 1;
    Array events;
    boss.act(run, events);
    ASSERT_EQ(boss.lanes.size(), 3u);
    EXPECT_TRUE(boss.lanes[0].holds(run.hero.at));
    std::vector<Point> marked;
    for (size_t i = 0; i < boss.lanes.size(); ++i) {
      for (size_t j = i + 1; j < boss.lanes.size(); ++j) EXPECT_FALSE(boss.lanes[i].same_cells(boss.lanes[j]));
      marked.insert(marked.end(), boss.lanes[i].cells.begin(), boss.lanes[i].cells.end());
    }
    // The way out must avoid the union of the three lanes, not just each lane taken alone.
    EXPECT_TRUE(Wizard::escapable(run, marked));
  }
}

TEST(HalbrandVolleys, AVolleyThatKillsEndsTheRunWithTheCauseVolley) {
  game::Run run(7, false, {}, "", 1, true, {}, testkit::halbrand_fight());
  Halbrand& boss = testkit::halbrand_of(run);
  // One point left of four, so a single hit kills.
  run.hero.life = Life(4, 1);
  boss.cadence = "warn";
  boss.wait = 1;
  boss.lanes = {{DIR_N, Halbrand::lane_cells(run.maze, DIR_N, 3)}};
  boss.kited = true;
  Array events;
  // Goes through the turn's boss step instead of calling act directly, because the end of the run
  // is checked as well as the volley.
  Turn::_boss_act(run, events);
  EXPECT_TRUE(run.over);
  EXPECT_EQ(testkit::kinds_of(events), (std::vector<std::string>{"volley", "hit", "death"}));
  EXPECT_EQ(testkit::first_of(events, "death").get_text("cause"), "volley");
  EXPECT_EQ(testkit::first_of(events, "hit").get_text("source"), "volley");
}

}  // namespace
}  // namespace game
