#pragma once

#include <cstdint>
#include <string>

#include "core/rules/run.hpp"
#include "corpus_run.hpp"
#include "random_player.hpp"

namespace game::corpus {

// The Wizards, the Necromancer and the Warden are not played yet, so no golden run sets foot on a floor that holds
// one: an elite floor, a boss floor of theirs, a floor with a Wizard's room, or a medallion floor, whose interiors
// hold Wizards. Halbrand's floors and fights are played.
bool holds_wizard_or_boss(const Run& run);

// A recorded run with where it ended.
struct Recording {
  CorpusRun run;
  int64_t depth = 0;
  // "letters", "death", "clear" or "wizard_or_boss" (the stairs it did not take, or its first floor).
  std::string ending;
};

// Plays the start's run with a stairs-seeking random player of the start's seed for up to `letters` letters,
// and ends before the letter that would take it onto a floor with a Wizard or a boss.
Recording record_run(const CorpusRun& start, int64_t letters, testkit::PlayHabits habits);

}  // namespace game::corpus
