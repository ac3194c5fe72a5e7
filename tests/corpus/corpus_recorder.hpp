#pragma once

#include <cstdint>
#include <string>

#include "core/rules/run.hpp"
#include "corpus_run.hpp"
#include "random_player.hpp"

namespace game::corpus {

// A recorded run with where it ended.
struct Recording {
  CorpusRun run;
  int64_t depth = 0;
  // "letters", "death" or "clear".
  std::string ending;
};

// Plays the start's run with a stairs-seeking random player of the start's seed for up to `letters` letters.
Recording record_run(const CorpusRun& start, int64_t letters, testkit::PlayHabits habits);

}  // namespace game::corpus
