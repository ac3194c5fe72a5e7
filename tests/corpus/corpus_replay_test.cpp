// Replaying a recorded run: every step agrees, and a step that moved is reported with the run, the step, its
// letter and both hashes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/hash.hpp"
#include "corpus_recorder.hpp"
#include "corpus_replay.hpp"

namespace game::corpus {
namespace {

constexpr testkit::PlayHabits HABITS{.stairs_one_in = 20, .trip_steps = 30, .careful = true};

// A run whose letters hold a debug edit, so that the edit plan is part of what is replayed.
CorpusRun recorded() {
  CorpusRun start;
  start.number = 3;
  start.seed = 11;
  start.rooms = true;
  return record_run(start, 120, HABITS).run;
}

TEST(CorpusReplayTest, ARecordedRunReplaysStepForStep) {
  const CorpusRun run = recorded();
  ASSERT_EQ(run.steps.size(), 120u);
  ASSERT_FALSE(run.edits.empty());
  EXPECT_EQ(replay_difference(run), std::nullopt);
}

TEST(CorpusReplayTest, TheFirstStepThatMovedIsReportedWithBothHashes) {
  const CorpusRun stored = recorded();
  const CorpusStep& step = stored.steps[40];
  const std::string at =
      "run 3 (endless, seed 11, rooms on, interiors on, floor 1) step 41 (" + std::string(1, step.letter) + "): ";

  CorpusRun state_moved = stored;
  state_moved.steps[40].state ^= 1;
  state_moved.steps[60].state ^= 1;
  EXPECT_EQ(replay_difference(state_moved), at + "state " + hex8(step.state ^ 1) + " stored, " + hex8(step.state) +
                                                " replayed; events " + hex8(step.events) + " stored, " +
                                                hex8(step.events) + " replayed");

  CorpusRun events_moved = stored;
  events_moved.steps[40].events = 0;
  EXPECT_EQ(replay_difference(events_moved), at + "state " + hex8(step.state) + " stored, " + hex8(step.state) +
                                                 " replayed; events 00000000 stored, " + hex8(step.events) +
                                                 " replayed");
}

TEST(CorpusReplayTest, ALetterTheRunRefusesIsReported) {
  CorpusRun without_edits = recorded();
  const int64_t first_edit = without_edits.edits.front().at;
  without_edits.edits.clear();
  const std::optional<std::string> report = replay_difference(without_edits);
  ASSERT_TRUE(report.has_value());
  EXPECT_TRUE(report->find("step " + std::to_string(first_edit + 1) + " (D): refused, [{\"kind\": \"rejected\"") !=
              std::string::npos)
      << *report;
}

}  // namespace
}  // namespace game::corpus
