#include "corpus_recorder.hpp"

#include <algorithm>

#include "base/json.hpp"
#include "core/replay/replay.hpp"

namespace game::corpus {

namespace {

std::string ending_of(const Run& run) {
  if (!run.over) return "letters";
  return run.cleared ? "clear" : "death";
}

}  // namespace

Recording record_run(Run& run, int64_t number, int64_t player_seed, int64_t letters, testkit::PlayHabits habits,
                     const std::optional<LabFoe>& foe) {
  Recording recording{CorpusReplay{number, "", {}}, run.first_floor, run.depth, "letters"};
  std::vector<CorpusStep>& steps = recording.replay.steps;
  testkit::RandomPlayer player(player_seed, habits);
  // A call whose action the run turns down records no letter; the bound on calls stops a player that is stuck.
  for (int64_t call = 0; call < 4 * letters && !run.over && std::ssize(steps) < letters; ++call) {
    if (foe && run.enemies.empty() && !run.qte_pending()) run.lab_respawn(foe->kind, foe->cell);
    const size_t before = run.inputs.size();
    const Array events = player.play(run);
    if (run.inputs.size() == before) continue;
    steps.push_back(CorpusStep{run.state_hash(), events_hash(events)});
  }
  // The saving time is left at 0, so that recording again writes the same text.
  recording.replay.record = write_json(Replay::to_dict(run, 0));
  recording.depth = run.depth;
  recording.ending = ending_of(run);
  return recording;
}

}  // namespace game::corpus
