// Recording golden runs: no run sets foot on a boss floor, and the stairs-seeking player takes the stairs.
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

TEST(CorpusRecorderTest, BossFloorsAreKnownByTheirDepthAndTheWizardsFloorsAreNotAmongThem) {
  struct Case {
    const char* mode;
    bool rooms;
    int64_t floor;
    bool holds;
    const char* boss = "";
  };
  // Halbrand's floors, the Warden's and the Wizard's are played; the Necromancer's are not.
  const Case cases[] = {
      {"endless", false, 3, false},
      {"endless", false, 4, false},  // elite
      {"endless", false, 8, false},
      {"endless", false, 12, true},  // Halbrand, the Necromancer
      {"endless", false, 16, false},  // the Warden
      {"endless", true, 5, false},  // the Warden, a medallion floor
      {"adventure", false, 3, false},
      {"adventure", true, 4, false},  // elite, medallion
      {"adventure", false, 6, false, "halbrand"},
      {"adventure", false, 6, false, "warden"},
      {"adventure", false, 6, true, "necromancer"},
  };
  for (const Case& c : cases) {
    game::Run run(1, c.rooms, {}, "", c.floor, true, {}, {}, c.mode, c.boss);
    run.depth = c.floor;
    EXPECT_EQ(holds_unplayed_boss(run), c.holds) << c.mode << " rooms " << c.rooms << " floor " << c.floor;
  }
}

TEST(CorpusRecorderTest, NoStepOfARecordingStandsOnABossFloor) {
  const CorpusRun starts[] = {
      start_of("endless", false, true, 11, 2),
      start_of("endless", false, true, 11, 3),
      start_of("endless", true, true, 11, 7),
      start_of("endless", false, true, 15, 5),
  };
  int64_t stopped = 0;
  for (const CorpusRun& start : starts) {
    SCOPED_TRACE(run_name(start));
    const Recording recording = record_run(start, 300, HABITS);
    const std::unique_ptr<game::Run> run = start_run(recording.run);
    for (const CorpusStep& step : recording.run.steps) {
      testkit::replay_letter(*run, step.letter);
      ASSERT_FALSE(holds_unplayed_boss(*run)) << "after " << run->inputs;
    }
    EXPECT_EQ(run->depth, recording.depth);
    stopped += recording.ending == "boss" ? 1 : 0;
  }
  EXPECT_GT(stopped, 0);
}

TEST(CorpusRecorderTest, ARunThatStartsOnSuchAFloorRecordsNoLetter) {
  const Recording recording = record_run(start_of("endless", false, true, 12, 1), 300, HABITS);
  EXPECT_TRUE(recording.run.steps.empty());
  EXPECT_EQ(recording.ending, "boss");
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
