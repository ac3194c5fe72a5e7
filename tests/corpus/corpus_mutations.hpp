#pragma once

#include <string>
#include <vector>

#include "corpus_replay.hpp"

namespace game::corpus {

// One letter of a replay changed, and from which step on its re-run must part from the stored hashes.
struct Mutation {
  // "N turned to E at step 41", as reports name it.
  std::string what;
  std::string letters;
  int64_t step = 0;
  // Whether the re-run must part at that very step, not later.
  bool exactly = false;
};

// At places drawn from the replay's number: a move letter turned to another direction, which must part at once,
// and a letter removed and one inserted, which must part there or later.
std::vector<Mutation> mutations_of(int64_t number, std::string_view letters);

// The mutations of the replay that its re-run does not catch where it should, each with where it parted; empty
// when all are caught. A record that is refused has no mutation to try.
std::vector<std::string> missed_mutations(const CorpusReplay& replay);

}  // namespace game::corpus
