#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/value.hpp"
#include "core/replay/replay.hpp"

namespace game::corpus {

// What the rules made of one letter of a golden replay.
struct CorpusStep {
  uint32_t state = 0;
  // The hash of the events the letter gave: events_hash.
  uint32_t events = 0;

  friend bool operator==(const CorpusStep&, const CorpusStep&) = default;
};

// A golden replay: the replay record of a finished recording, as compact JSON, and the hashes after every letter.
struct CorpusReplay {
  // Its place in the corpus, from 1, by which reports name it.
  int64_t number = 0;
  std::string record;
  std::vector<CorpusStep> steps;

  friend bool operator==(const CorpusReplay&, const CorpusReplay&) = default;
};

// The hash a step's events are kept as: the string hash of their text form.
uint32_t events_hash(const Array& events);

// "replay 12 (endless, seed 5, rooms on, interiors off, floor 5)", with the fight, the tutorial or the lab.
std::string replay_name(int64_t number, const ReplayRecord& record);

}  // namespace game::corpus
