/*
 * Builds a run from a golden run's start settings and names it for reports. Stats and a fight
 * appear in the name only as a word, without their contents.
 */
#include "corpus_run.hpp"

#include <fmt/format.h>

#include "base/hash.hpp"
#include "base/text_form.hpp"

namespace game::corpus {

namespace {

const char* on_off(bool on) { return on ? "on" : "off"; }

}  // namespace

uint32_t events_hash(const Array& events) { return string_hash(text_form(Value(events))); }

std::unique_ptr<Run> start_run(const CorpusRun& run) {
  auto played = std::make_unique<Run>(run.seed, run.rooms, std::vector<FloorData>{}, "", run.floor, run.interiors,
                                      run.stats, run.fight, run.mode);
  // The plan is set after construction and before the run is handed out, so it is in place when
  // the first letter is played.
  played->edit_plan = run.edits;
  return played;
}

std::string run_name(const CorpusRun& run) {
  return fmt::format("run {} ({}, seed {}, rooms {}, interiors {}, floor {}{}{})", run.number, run.mode, run.seed,
                     on_off(run.rooms), on_off(run.interiors), run.floor, run.stats.empty() ? "" : ", stats",
                     run.fight.empty() ? "" : ", fight");
}

}  // namespace game::corpus
