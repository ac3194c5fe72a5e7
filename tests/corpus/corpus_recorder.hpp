#pragma once

#include <cstdint>
#include <string>

#include "core/rules/run.hpp"
#include "corpus_run.hpp"
#include "random_player.hpp"

namespace game::corpus {

// The Necromancer is not played yet, so no golden run sets foot on a boss floor of his.
bool holds_unplayed_boss(const Run& run);

// A recorded run with where it ended.
struct Recording {
  CorpusRun run;
  int64_t depth = 0;
  // "letters", "death", "clear" or "boss" (the stairs it did not take, or its first floor).
  std::string ending;
};

// Plays the start's run with a stairs-seeking random player of the start's seed for up to `letters` letters,
// and ends before the letter that would take it onto such a floor.
Recording record_run(const CorpusRun& start, int64_t letters, testkit::PlayHabits habits);

}  // namespace game::corpus
