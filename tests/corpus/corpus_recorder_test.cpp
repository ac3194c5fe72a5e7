// Recording golden runs: no run sets foot on a floor with a Wizard or a boss, and the stairs-seeking player
// takes the stairs.
#include <gtest/gtest.h>

#include <string>

#include "core/rules/attributes.hpp"
#include "corpus_recorder.hpp"
#include "random_player.hpp"

namespace game::corpus {
namespace {

constexpr testkit::PlayHabits HABITS{.stairs_one_in = 20, .trip_steps = 40, .careful = true};

CorpusRun start_of(const char* mode, bool rooms, bool interiors, int64_t floor, int64_t seed) {
  CorpusRun start;
  start.mode = mode;
  start.rooms = rooms;
  start.interiors = interiors;
  start.floor = floor;
  start.seed = seed;
  start.stats = Attributes::max_stats();
  return start;
}

TEST(CorpusRecorderTest, FloorsWithAWizardOrABossAreKnownByTheirKind) {
  struct Case {
    const char* mode;
    bool rooms;
    bool interiors;
    int64_t floor;
    bool holds;
    const char* boss = "";
  };
  // Halbrand's floors are played; the Necromancer's and the Warden's are not.
  const Case cases[] = {
      {"endless", false, true, 3, false},   {"endless", false, true, 4, true},     // elite
      {"endless", false, true, 5, false},   {"endless", false, true, 8, false},    // Halbrand
      {"endless", false, true, 12, true},   {"endless", false, true, 16, true},    // the other bosses
      {"endless", true, true, 5, true},     {"endless", true, true, 3, false},     // medallion
      {"adventure", false, true, 3, true},  {"adventure", false, true, 4, false},  // elite
      {"adventure", true, true, 4, true},   {"adventure", true, false, 4, false},  // medallion
      {"adventure", false, true, 6, false, "halbrand"}, {"adventure", false, true, 6, true, "warden"},
  };
  for (const Case& c : cases) {
    game::Run run(1, c.rooms, {}, "", c.floor, c.interiors, {}, {}, c.mode, c.boss);
    run.depth = c.floor;
    EXPECT_EQ(holds_wizard_or_boss(run), c.holds)
        << c.mode << " rooms " << c.rooms << " interiors " << c.interiors << " floor " << c.floor;
  }
}

TEST(CorpusRecorderTest, NoStepOfARecordingStandsOnAFloorWithAWizardOrABoss) {
  const CorpusRun starts[] = {
      start_of("endless", false, true, 1, 1),   start_of("endless", false, true, 5, 2),
      start_of("endless", true, true, 1, 3),    start_of("endless", true, false, 5, 4),
      start_of("adventure", false, true, 4, 5), start_of("adventure", true, true, 1, 6),
  };
  int64_t stopped = 0;
  for (const CorpusRun& start : starts) {
    SCOPED_TRACE(run_name(start));
    const Recording recording = record_run(start, 300, HABITS);
    const std::unique_ptr<game::Run> run = start_run(recording.run);
    for (const CorpusStep& step : recording.run.steps) {
      testkit::replay_letter(*run, step.letter);
      // A Wizard stands in an elite floor, a Wizard's room or an interior.
      const bool unplayed_boss = run->is_boss_depth(run->depth) && run->boss_kind(run->depth) != "halbrand";
      ASSERT_TRUE(run->elites.empty() && run->interiors.empty() && !unplayed_boss) << "after " << run->inputs;
    }
    EXPECT_EQ(run->depth, recording.depth);
    stopped += recording.ending == "wizard_or_boss" ? 1 : 0;
  }
  EXPECT_GT(stopped, 0);
}

TEST(CorpusRecorderTest, ARunThatStartsOnSuchAFloorRecordsNoLetter) {
  const Recording recording = record_run(start_of("endless", false, true, 4, 1), 300, HABITS);
  EXPECT_TRUE(recording.run.steps.empty());
  EXPECT_EQ(recording.ending, "wizard_or_boss");
}

TEST(CorpusRecorderTest, TheStairsSeekingPlayerLeavesFloorsThatTheCarelessOneDoesNot) {
  int64_t left = 0;
  for (int64_t seed = 1; seed <= 6; ++seed) {
    const CorpusRun start = start_of("endless", false, true, 5, seed);
    EXPECT_EQ(record_run(start, 200, {}).depth, 5) << "seed " << seed;
    left += record_run(start, 200, HABITS).depth > 5 ? 1 : 0;
  }
  EXPECT_GE(left, 4);
}

}  // namespace
}  // namespace game::corpus
