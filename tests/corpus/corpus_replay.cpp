#include "corpus_replay.hpp"

#include <fmt/format.h>

#include "base/hash.hpp"
#include "base/text_form.hpp"
#include "random_player.hpp"

namespace game::corpus {

std::optional<std::string> replay_difference(const CorpusRun& run) {
  const std::unique_ptr<Run> played = start_run(run);
  for (size_t i = 0; i < run.steps.size(); ++i) {
    const CorpusStep& step = run.steps[i];
    const size_t letters = played->inputs.size();
    const Array events = testkit::replay_letter(*played, step.letter);
    const auto at = [&] { return fmt::format("{} step {} ({})", run_name(run), i + 1, step.letter); };
    if (played->inputs.size() == letters) return fmt::format("{}: refused, {}", at(), text_form(Value(events)));
    const uint32_t state = played->state_hash();
    const uint32_t replayed_events = events_hash(events);
    if (state == step.state && replayed_events == step.events) continue;
    return fmt::format("{}: state {} stored, {} replayed; events {} stored, {} replayed", at(), hex8(step.state),
                       hex8(state), hex8(step.events), hex8(replayed_events));
  }
  return std::nullopt;
}

}  // namespace game::corpus
