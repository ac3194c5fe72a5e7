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

Recording record_run(const CorpusRun& start, int64_t letters, testkit::PlayHabits habits) {
  Recording recording{start, start.floor, "letters"};
  CorpusRun& recorded = recording.run;
  const std::unique_ptr<Run> run = start_run(start);
  testkit::RandomPlayer player(start.seed, habits);
  // A call whose action the run turns down records no letter; the bound on calls stops a player that is stuck.
  for (int64_t call = 0; call < 4 * letters && !run->over && std::ssize(recorded.steps) < letters; ++call) {
    const size_t before = run->inputs.size();
    const Array events = player.play(*run);
    if (run->inputs.size() == before) continue;
    recorded.steps.push_back(CorpusStep{run->inputs.back(), run->state_hash(), events_hash(events)});
  }
  recorded.edits = run->edits;
  recording.depth = run->depth;
  recording.ending = ending_of(*run);
  return recording;
}

}  // namespace game::corpus
