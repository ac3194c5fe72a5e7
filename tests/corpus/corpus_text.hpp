#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corpus_replay.hpp"

namespace game::corpus {

// The corpus file, one line per fact, replays one after another; lines that start with "#" are comments.
//
//   replay 12 {"version":36,"game":"murkhaven",...}   the replay record as compact JSON, on one line
//   0c1f5e2a 9b77d310                                the state hash and the events hash after a letter, one
//                                                    line per letter of the record's "inputs", in order
std::string corpus_replay_text(const CorpusReplay& replay);

// The replays of a corpus text; on the first line that cannot be read, the replays so far and its reason.
struct CorpusRead {
  std::vector<CorpusReplay> replays;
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
