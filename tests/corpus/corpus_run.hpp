#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/value.hpp"
#include "core/rules/edit_entry.hpp"
#include "core/rules/run.hpp"

namespace game::corpus {

// One accepted letter of a golden run with what the rules made of it.
struct CorpusStep {
  char letter = 0;
  uint32_t state = 0;
  // The hash of the events the letter gave: events_hash.
  uint32_t events = 0;

  friend bool operator==(const CorpusStep&, const CorpusStep&) = default;
};

// A golden run: its start settings and debug edits, which replay it, then every step.
struct CorpusRun {
  // Its place in the corpus, from 1, by which reports name it.
  int64_t number = 0;
  std::string mode = "endless";
  int64_t seed = 1;
  bool rooms = false;
  bool interiors = true;
  int64_t floor = 1;
  // Empty for the baseline.
  Dict stats;
  // {"foe", "phase"} of a fight; empty for none.
  Dict fight;
  std::vector<EditEntry> edits;
  std::vector<CorpusStep> steps;

  friend bool operator==(const CorpusRun&, const CorpusRun&) = default;
};

// The hash a step's events are kept as: the string hash of their text form.
uint32_t events_hash(const Array& events);

// The run as its start settings make it, with its edits as the plan a replay applies.
std::unique_ptr<Run> start_run(const CorpusRun& run);

// "run 12 (endless, seed 5, rooms on, interiors off, floor 5)".
std::string run_name(const CorpusRun& run);

}  // namespace game::corpus
