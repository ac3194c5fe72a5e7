#include "corpus_recorder.hpp"

#include <algorithm>

#include "core/floors/maze.hpp"

namespace game::corpus {

namespace {

std::string ending_of(const Run& run) {
  if (!run.over) return "letters";
  return run.cleared ? "clear" : "death";
}

}  // namespace

bool holds_unplayed_boss(const Run& run) {
  // Halbrand and the Warden are played; the Necromancer's floors still stand in.
  return run.is_boss_depth(run.depth) && run.boss_kind(run.depth) == "necromancer";
}

Recording record_run(const CorpusRun& start, int64_t letters, testkit::PlayHabits habits) {
  Recording recording{start, start.floor, "boss"};
  CorpusRun& recorded = recording.run;
  const std::unique_ptr<Run> run = start_run(start);
  if (holds_unplayed_boss(*run)) return recording;
  testkit::RandomPlayer player(start.seed, habits);
  // A call whose action the run turns down records no letter; the bound on calls stops a player that is stuck.
  for (int64_t call = 0; call < 4 * letters && !run->over && std::ssize(recorded.steps) < letters; ++call) {
    const size_t before = run->inputs.size();
    const int64_t depth = run->depth;
    const Array events = player.play(*run);
    if (run->inputs.size() == before) continue;
    if (run->depth != depth && holds_unplayed_boss(*run)) {
      // The letter that took the stairs stays out; it is never an edit, so every edit so far stands.
      recorded.edits = run->edits;
      recording.depth = depth;
      return recording;
    }
    recorded.steps.push_back(CorpusStep{run->inputs.back(), run->state_hash(), events_hash(events)});
  }
  recorded.edits = run->edits;
  recording.depth = run->depth;
  recording.ending = ending_of(*run);
  return recording;
}

}  // namespace game::corpus
