// Re-running a recorded replay: every step agrees; a step that moved, a refused letter, letters or hashes that run
// out and a record the re-run no longer gives are reported with the replay and the step; the mutation check
// catches a letter turned, removed or inserted.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/hash.hpp"
#include "base/json.hpp"
#include "corpus_mutations.hpp"
#include "corpus_recorder.hpp"
#include "corpus_rerun.hpp"

namespace game::corpus {
namespace {

constexpr testkit::PlayHabits HABITS{.stairs_one_in = 20, .trip_steps = 30, .careful = true};
// The name the recording below gets: number 3, seed 11 and rooms on. The expected reports are
// built on it, so it has to change along with recorded().
const std::string NAME = "replay 3 (endless, seed 11, rooms on, interiors on, floor 1)";

// A replay whose letters hold a debug edit, so that the edit plan is part of what is re-run.
CorpusReplay recorded() {
  game::Run run(11, true);
  return record_run(run, 3, 11, 120, HABITS).replay;
}

ReplayRecord record_of(const CorpusReplay& replay) { return Replay::parse_text(replay.record); }

// Swaps the letters of the record and leaves the steps alone, so that a test can give letters and
// hashes different lengths.
std::string with_inputs(const CorpusReplay& replay, std::string_view letters) {
  ReplayRecord record = record_of(replay);
  record.set("inputs", std::string(letters));
  return write_json(record);
}

TEST(CorpusRerunTest, ARecordedReplayRetracesEveryStepAndItsRecord) {
  const CorpusReplay replay = recorded();
  // A full 120 steps shows that the recording was not cut short by the end of the run or by the
  // bound on calls. The fixed indices in the other tests, up to 119, rest on this.
  ASSERT_EQ(replay.steps.size(), 120u);
  // Without an edit in the record, an agreeing re-run would say nothing about the edit plan.
  ASSERT_FALSE(Replay::edits_of(record_of(replay)).empty());
  EXPECT_EQ(rerun_difference(replay), std::nullopt);
  EXPECT_EQ(missed_mutations(replay), std::vector<std::string>{});
}

TEST(CorpusRerunTest, TheFirstStepThatMovedIsReportedWithBothHashes) {
  const CorpusReplay stored = recorded();
  const CorpusStep& step = stored.steps[40];
  const std::string at = NAME + " step 41 (" + record_of(stored).get("inputs").as_text().substr(40, 1) + "): ";

  CorpusReplay state_moved = stored;
  // Flipping the lowest bit is certain to change the hash. The second change, at index 60, shows
  // that the report stops at the first step that moved.
  state_moved.steps[40].state ^= 1;
  state_moved.steps[60].state ^= 1;
  EXPECT_EQ(rerun_difference(state_moved), at + "state " + hex8(step.state ^ 1) + " stored, " + hex8(step.state) +
                                               " re-run; events " + hex8(step.events) + " stored, " +
                                               hex8(step.events) + " re-run");

  CorpusReplay events_moved = stored;
  // Only the events hash moves here, yet the report still gives both pairs, with the agreeing
  // state hash printed twice.
  events_moved.steps[40].events = 0;
  EXPECT_EQ(rerun_difference(events_moved), at + "state " + hex8(step.state) + " stored, " + hex8(step.state) +
                                                " re-run; events 00000000 stored, " + hex8(step.events) + " re-run");
}

TEST(CorpusRerunTest, RefusedLettersAndLettersOrHashesThatRunOutAreReported) {
  const CorpusReplay stored = recorded();
  const std::string letters = record_of(stored).get("inputs").as_text();

  CorpusReplay without_edits = stored;
  ReplayRecord record = record_of(stored);
  // Read before the edits are emptied. The place of an edit is an index from 0, which is why the
  // expected step adds 1.
  const int64_t first_edit = Replay::edits_of(record).front().at;
  record.set("edits", Array{});
  without_edits.record = write_json(record);
  const std::optional<std::string> refused = rerun_difference(without_edits);
  ASSERT_TRUE(refused.has_value());
  // With the edit plan gone the run turns down the letter D, so the report shows the rejection
  // event and no hashes.
  EXPECT_TRUE(refused->starts_with(NAME + " step " + std::to_string(first_edit + 1) +
                                   " (D): refused, [{\"kind\": \"rejected\""))
      << *refused;

  CorpusReplay short_of_letters = stored;
  // The 100 letters that stay still agree with their hashes, so the parting comes at index 100,
  // with 120 - 100 = 20 hashes left over and no letter to name.
  short_of_letters.record = with_inputs(stored, std::string_view(letters).substr(0, 100));
  EXPECT_EQ(rerun_difference(short_of_letters), NAME + " step 101: the letters run out with 20 hashes left");

  CorpusReplay short_of_hashes = stored;
  // The first 119 letters agree, and the last one, at index 119, has no hashes to be compared
  // with.
  short_of_hashes.steps.resize(119);
  EXPECT_EQ(rerun_difference(short_of_hashes),
            NAME + " step 120 (" + letters.substr(119, 1) + "): no hashes stored for the letter");
}

TEST(CorpusRerunTest, ARecordTheRerunNoLongerGivesIsReportedByItsFirstKey) {
  const CorpusReplay stored = recorded();
  ReplayRecord record = record_of(stored);
  const int64_t score = record.get_int("score");
  // Letters and hashes stay as they were, so the re-run gets through every step and the change
  // comes to light only when the records are compared.
  record.set("score", score + 1);
  // A changed saving time must not show up in the report, since that key is left out of the
  // comparison.
  record.set("saved_at", "2026-12-31T17:00:00");
  CorpusReplay rescored = stored;
  rescored.record = write_json(record);
  EXPECT_EQ(rerun_difference(rescored), NAME +
                                            ": the re-run's record differs at \"score\": " + std::to_string(score + 1) +
                                            " stored, " + std::to_string(score) + " re-run");

  CorpusReplay refused = stored;
  // A refused record parses to an empty one and has no settings to name, so the report falls back
  // to the bare number.
  refused.record = "{\"version\":36}";
  EXPECT_EQ(rerun_difference(refused), "replay 3: the record is refused");
}

TEST(CorpusRerunTest, MutationsTurnAMoveAndRemoveAndInsertALetterAtDrawnPlaces) {
  const std::string letters = "AANEAS";
  const std::vector<Mutation> mutations = mutations_of(5, letters);
  ASSERT_EQ(mutations.size(), 3u);
  const Mutation& turn = mutations[0];
  EXPECT_TRUE(turn.exactly);
  // The step of a turn is the index of the letter it replaces, so both texts are compared at the
  // same place.
  EXPECT_NE(turn.letters[static_cast<size_t>(turn.step)], letters[static_cast<size_t>(turn.step)]);
  EXPECT_EQ(turn.letters.size(), letters.size());
  EXPECT_NE(MOVE_LETTERS.find(turn.letters[static_cast<size_t>(turn.step)]), std::string_view::npos);
  // The order is fixed: the turn comes first, then the removal, one letter shorter, then the
  // insertion, one letter longer.
  EXPECT_EQ(mutations[1].letters.size() + 1, letters.size());
  EXPECT_EQ(mutations[2].letters.size(), letters.size() + 1);
  EXPECT_FALSE(mutations[1].exactly || mutations[2].exactly);
  EXPECT_EQ(mutations_of(5, "AAKA").size(), 2u) << "no move to turn";
}

// The hashes a fresh run of the record gives after each of the letters.
std::vector<CorpusStep> steps_of(const ReplayRecord& record, std::string_view letters) {
  std::unique_ptr<Run> run = Replay::fresh_run(record);
  std::vector<CorpusStep> steps;
  // Each letter adds a step whether the run takes it or not, so hashes and letters stay in line by
  // index.
  for (size_t i = 0; i < letters.size(); ++i) {
    const Array events = Replay::apply(*run, letters.substr(i, 1));
    steps.push_back({run->state_hash(), events_hash(events)});
  }
  return steps;
}

TEST(CorpusRerunTest, ATurnedMoveTheRerunCatchesOnlyLaterIsReported) {
  const CorpusReplay stored = recorded();
  const ReplayRecord record = record_of(stored);
  const Mutation turn = mutations_of(stored.number, record.get("inputs").as_text()).front();
  ASSERT_TRUE(turn.exactly);
  // Hashes that agree with the turned letters up to the turned step and part from them right after it.
  CorpusReplay agreeing = stored;
  agreeing.steps = steps_of(record, turn.letters);
  // The step after the turn is made to differ, so the re-run parts at index turn.step + 1, which
  // the report prints as turn.step + 2. A turn at index 10 would be reported at step 12.
  agreeing.steps[static_cast<size_t>(turn.step) + 1].state ^= 1;
  const std::vector<std::string> missed = missed_mutations(agreeing);
  ASSERT_FALSE(missed.empty());
  const std::string expected =
      NAME + ": " + turn.what + ": the re-run parts at step " + std::to_string(turn.step + 2) + ": ";
  EXPECT_TRUE(missed.front().starts_with(expected)) << missed.front();
}

TEST(CorpusRerunTest, AMutationTheRerunCatchesTooEarlyIsReported) {
  CorpusReplay hashless = recorded();
  // With no hashes at all, a re-run parts at its first letter whatever the mutation, so the turn
  // is caught at step 1 and not at the place where it was made.
  hashless.steps.clear();
  const std::vector<std::string> missed = missed_mutations(hashless);
  ASSERT_FALSE(missed.empty());
  EXPECT_TRUE(missed.front().starts_with(NAME + ": ")) << missed.front();
  EXPECT_NE(missed.front().find("turned to"), std::string::npos) << missed.front();
  EXPECT_NE(missed.front().find("the re-run parts at step 1: no hashes stored for the letter"), std::string::npos)
      << missed.front();
}

}  // namespace
}  // namespace game::corpus
