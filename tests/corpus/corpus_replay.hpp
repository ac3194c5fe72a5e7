#pragma once

#include <optional>
#include <string>

#include "corpus_run.hpp"

namespace game::corpus {

// Plays the run's letters again from its start settings and edits. The first step the rules no longer retrace,
// as a report naming the run, the step, its letter and the stored and replayed hashes; none when every step
// agrees.
std::optional<std::string> replay_difference(const CorpusRun& run);

}  // namespace game::corpus
