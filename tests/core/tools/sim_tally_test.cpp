/*
 * Checks the path from played runs to the printed report. SimPlay performs the bot's inputs and
 * counts the resulting events into a SimTally, tallies of separate ranges merge into one, and
 * SimReport lays out the tables. Some tests feed events or totals by hand so that each number can
 * be worked out, and others play real runs and compare two ways of reaching the same result.
 */
#include "core/tools/sim_tally.hpp"

#include <gtest/gtest.h>

#include "core/tools/sim_options.hpp"
#include "core/tools/sim_report.hpp"

namespace game {
namespace {

// Lost half-hearts count by source, so the source decides which column of the floor a hit goes to.
GameEvent hit(std::string_view source, int64_t lost) {
  return {{"kind", "hit"}, {"target", "player"}, {"source", source}, {"lost", lost}};
}

TEST(SimTally, CountsEachEventForTheFloorItHappenedOn) {
  SimTally tally;
  // This list is carried from one call to the next and keeps a repeated duel from counting twice.
  // Enemy 7 starts two duels on floor 2 but counts once there, and once more on floor 3.
  std::vector<std::pair<int64_t, int64_t>> duels;
  const Array events = {
      hit("enemy", 2),
      hit("trap", 1),
      hit("fall", 1),
      hit("edge", 1),
      hit("bomb", 3),
      GameEvent{{"kind", "hit"}, {"target", "enemy"}, {"source", "enemy"}, {"lost", 5}},
      GameEvent{{"kind", "attack"}, {"by", "player"}},
      GameEvent{{"kind", "attack"}, {"by", "enemy"}},
      GameEvent{{"kind", "lock"}, {"outcome", "win"}},
      GameEvent{{"kind", "duel_start"}, {"id", 7}},
      GameEvent{{"kind", "duel_start"}, {"id", 7}},
      GameEvent{{"kind", "qte"}, {"qte", "tell"}},
      GameEvent{{"kind", "qte"}, {"qte", "parry"}},
      GameEvent{{"kind", "qte_result"}, {"qte", "tell"}, {"grade", 3}},
      GameEvent{{"kind", "qte_result"}, {"qte", "tell"}, {"grade", 2}},
      GameEvent{{"kind", "descend"}, {"depth", 3}},
      hit("enemy", 1),
      GameEvent{{"kind", "duel_start"}, {"id", 7}},
  };
  // The run is on floor 3 after the events: they began on floor 2.
  SimPlay::count(events, 3, duels, tally);
  // Floors are stored from index 0, so floor 2 is at index 1.
  const SimTally::Floor& two = tally.floors[1];
  EXPECT_EQ(two.duel, 2);
  // Trap, fall and edge lose 1 each and make up the 3 under tell, while the bomb's 3 go to other.
  EXPECT_EQ(two.tell, 3);
  EXPECT_EQ(two.other, 3);
  // The parry challenge is not a Tell, and of the two Tell results only grade 3 passes.
  EXPECT_EQ(two.tells, 1);
  EXPECT_EQ(two.passed, 1);
  EXPECT_EQ(two.dueled, 1);
  EXPECT_EQ(two.entered, 0);
  const SimTally::Floor& three = tally.floors[2];
  EXPECT_EQ(three.entered, 1);
  EXPECT_EQ(three.duel, 1);
  EXPECT_EQ(three.dueled, 1);
  // The hero's losses over both floors are 2 + 1 + 1 + 1 + 3 + 1 = 9. The 5 lost by the enemy stay
  // out.
  EXPECT_EQ(tally.damage, 9);
  EXPECT_EQ(tally.exchanges, 2);
  // A refused action's events count for nothing.
  SimPlay::count(Array{GameEvent{{"kind", "rejected"}, {"action", "move"}, {"reason", "wall"}}}, 3, duels, tally);
  EXPECT_EQ(tally.damage, 9);
}

TEST(SimPlay, ARefusedActionGivesWayToOneMoveDrawnOnTheFallbackGenerator) {
  // Two runs of the same seed and two generators of the same seed move side by side, so any extra
  // draw or action shows up as a difference.
  game::Run played(7, true);
  game::Run expected(7, true);
  Rng fallback(21);
  Rng draws(21);
  for (int i = 0; i < 8; ++i) {
    const Array events = SimPlay::perform(played, {"dance"}, fallback);
    // The test draws the direction itself from 0..3. The move may run into a wall, and then the
    // refused move's events have to match as well.
    const int64_t dir = draws.range(0, 3);
    EXPECT_EQ(events, expected.act("move", dir)) << "fallback " << i;
  }
  EXPECT_EQ(played.state_hash(), expected.state_hash());
  // An action the run takes draws nothing on the fallback generator.
  int32_t open = DIR_N;
  while (!played.maze.is_open(played.hero.at, open)) ++open;
  EXPECT_EQ(SimPlay::perform(played, {"move", open}, fallback), expected.act("move", open));
  // Comparing the next raw number shows that the accepted move drew nothing. The comparison
  // advances both generators, so it comes last.
  EXPECT_EQ(fallback.raw(), draws.raw());
}

TEST(SimTally, TheMedianOfAnEvenCountIsTheMeanOfTheMiddleTwo) {
  // Each entry is the number of runs that ended on that floor. {3, 0, 0, 0, 0, 1} stands for
  // floors 1, 1, 1 and 6: the middle two give a median of 1, and the mean is 9 / 4 = 2.25.
  const struct {
    std::array<int64_t, 6> final_floors;
    double median;
    double mean;
  } cases[] = {
      {{0, 1, 0, 1, 0, 0}, 3.0, 3.0},
      {{0, 1, 0, 0, 0, 1}, 4.0, 4.0},
      {{1, 1, 1, 0, 0, 0}, 2.0, 2.0},
      {{3, 0, 0, 0, 0, 1}, 1.0, 2.25},
      {{0, 0, 0, 0, 0, 1}, 6.0, 6.0},
  };
  for (const auto& c : cases) {
    SimTally tally;
    tally.final_floors = c.final_floors;
    // runs must equal the sum of the counts, or the median and the mean would be taken over the
    // wrong number of runs.
    for (int64_t count : c.final_floors) tally.runs += count;
    EXPECT_EQ(tally.median_floor(), c.median);
    EXPECT_EQ(tally.mean_floor(), c.mean);
  }
}

TEST(SimTally, ARunAtTheCapIsATimeoutWithoutADeath) {
  SimOptions options = std::get<SimOptions>(SimOptions::read(ToolArgs::parse({"cap=3"})));
  // The range names run indices and includes both ends, so 0 to 1 plays two runs.
  const SimTally tally = SimPlay::play_range(options, "good", 0, 1);
  EXPECT_EQ(tally.runs, 2);
  EXPECT_EQ(tally.timeouts, 2);
  EXPECT_EQ(tally.died, 0);
  EXPECT_EQ(tally.deaths, (std::array<int64_t, 6>{}));
  EXPECT_EQ(tally.floors[0].entered, 2);
}

TEST(SimTally, RangesPlayedApartMergeToTheTallyOfOneRange) {
  // A tell chance between 0 and 1 makes the draws matter: the results agree only if a run's
  // generators depend on its index and not on where the range began.
  const SimOptions options = std::get<SimOptions>(SimOptions::read(ToolArgs::parse({"cap=300", "tell=0.6"})));
  SimTally apart = SimPlay::play_range(options, "off", 2, 3);
  apart.merge(SimPlay::play_range(options, "off", 0, 1));
  const SimTally whole = SimPlay::play_range(options, "off", 0, 3);
  EXPECT_EQ(SimReport::text({{"off", apart}}), SimReport::text({{"off", whole}}));
}

TEST(SimReport, LaysOutTheTablesOfEachMode) {
  SimTally tally;
  tally.runs = 2;
  tally.won = 1;
  tally.died = 1;
  tally.damage = 10;
  tally.exchanges = 20;
  tally.floors_played = 8;
  // The runs ended on floors 2 and 6, so average and median are both 4. Over 8 floors played, 10
  // damage gives 1.25 and 20 exchanges give 2.50.
  tally.final_floors = {0, 1, 0, 0, 0, 1};
  tally.deaths = {0, 1, 0, 0, 0, 0};
  // Two runs entered floor 1, so its damage is (3 + 1 + 0) / 2 = 2.00. Floors that no run entered
  // print zeros instead of dividing by zero.
  tally.floors[0] = {.entered = 2, .duel = 3, .tell = 1, .other = 0, .tells = 1, .passed = 1, .dueled = 4};
  const std::string text = SimReport::text({{"good", tally}});
  EXPECT_EQ(text,
            "\n"
            "mode      runs   won %  died % timeouts  floor avg floor median  dmg/floor exch/floor\n"
            "good         2    50.0    50.0        0       4.00          4.0       1.25       2.50\n"
            "\n"
            "good     deaths by floor: F1 0, F2 1, F3 0, F4 0, F5 0, F6 0\n"
            "\n"
            "per floor, mean over the runs that entered it: half-hearts lost (duel / tell / other), Tells shown / "
            "passed, enemies dueled\n"
            "mode     floor entered    dmg   duel   tell  other  tells passed  dueled\n"
            "good        F1       2   2.00   1.50   0.50   0.00   0.50   0.50    2.00\n"
            "good        F2       0   0.00   0.00   0.00   0.00   0.00   0.00    0.00\n"
            "good        F3       0   0.00   0.00   0.00   0.00   0.00   0.00    0.00\n"
            "good        F4       0   0.00   0.00   0.00   0.00   0.00   0.00    0.00\n"
            "good        F5       0   0.00   0.00   0.00   0.00   0.00   0.00    0.00\n"
            "good        F6       0   0.00   0.00   0.00   0.00   0.00   0.00    0.00\n");
  EXPECT_EQ(SimReport::time_line(1.26), "\nsim: 1.3 s\n");
}

}  // namespace
}  // namespace game
