#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/value.hpp"
#include "core/rules/run.hpp"
#include "corpus_replay.hpp"
#include "random_player.hpp"

namespace game::corpus {

// The foe a lab run sets down again whenever its room is empty and no challenge is up, and where.
struct LabFoe {
  int32_t kind = 0;
  Point cell;
};

// A recorded replay with where its run began and ended.
struct Recording {
  CorpusReplay replay;
  int64_t first_floor = 1;
  int64_t depth = 1;
  // "letters", "death" or "clear".
  std::string ending;
};

// Plays the run with a stairs-seeking random player of the player seed for up to `letters` letters and keeps it
// as the replay of that number: its record as the run stands at the end, and the hashes after every letter.
Recording record_run(Run& run, int64_t number, int64_t player_seed, int64_t letters, testkit::PlayHabits habits,
                     const std::optional<LabFoe>& foe = std::nullopt);

}  // namespace game::corpus
