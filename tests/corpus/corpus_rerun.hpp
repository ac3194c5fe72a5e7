#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/replay/replay.hpp"
#include "corpus_replay.hpp"

namespace game::corpus {

// The first letter at which a re-run parts from the stored hashes, by index from 0, and how.
struct Parting {
  int64_t step = 0;
  // Empty where the letters have run out.
  std::string letter;
  std::string how;

  friend bool operator==(const Parting&, const Parting&) = default;
};

// A re-run of a record's letters against the hashes stored after each: the run, with the respawns after the last
// letter done, or where it parted from them.
struct Rerun {
  std::unique_ptr<Run> run;
  std::optional<Parting> parting;
};

// Re-runs the record as a replay does: a fresh run, then each letter after its lab respawns. It parts on a hash
// that differs, on a refused letter, and on letters or hashes that run out before the others. No run at all is a
// parting at step 0.
Rerun rerun(const ReplayRecord& record, const std::vector<CorpusStep>& steps);

// The first thing about the replay its re-run no longer gives, as a report naming the replay and, for a letter, the
// step and both hashes: its record refused, a parting, or a record of the re-run that differs from the stored one
// (the saving time aside). None when the re-run gives all of it.
std::optional<std::string> rerun_difference(const CorpusReplay& replay);

}  // namespace game::corpus
