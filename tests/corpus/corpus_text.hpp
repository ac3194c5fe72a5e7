#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corpus_run.hpp"

namespace game::corpus {

// The corpus file, one line per fact, runs one after another; lines that start with "#" are comments.
//
//   run 12 endless seed 5 rooms on interiors off floor 5
//   stats {"start_hp":6,"max_hp":10,...}          the start stats, only when they are not the baseline
//   fight {"foe":"halbrand","phase":2}            the fight's foe and phase, only for a fight
//   edit 40 immortal {"max_hp":7,"start_hp":3}    a debug edit at letter index 40: its flags that are on, then
//                                                 the stats that differ from the run's start stats
//   N 0c1f5e2a 9b77d310                           a step: the letter, the state hash and the events hash
std::string corpus_run_text(const CorpusRun& run);

// The runs of a corpus text; on the first line that cannot be read, the runs so far and its reason.
struct CorpusRead {
  std::vector<CorpusRun> runs;
  // "line 7: ...", empty when the whole text was read.
  std::string error;
};
CorpusRead read_corpus(std::string_view text);

// The integer a whole text writes in decimal; none for anything else.
std::optional<int64_t> whole_number(std::string_view text);

// A share of a check's cases for one of n programs side by side: the cases whose number leaves k when divided by n.
struct Part {
  int64_t k = 0;
  int64_t n = 1;
};
// The part a "--part=<k>/<n>" argument names; none for any other argument.
std::optional<Part> part_of(std::string_view arg);

}  // namespace game::corpus
