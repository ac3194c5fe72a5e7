#include "narrated_run.hpp"

#include <fmt/format.h>

#include <memory>
#include <optional>

#include "core/replay/log_text.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/attributes.hpp"
#include "core/rules/run.hpp"
#include "random_player.hpp"

namespace game::narration {

namespace {

constexpr int64_t SEED = 31;
constexpr int64_t STOP_DEPTH = 4;
constexpr int64_t MOST_ACTIONS = 3000;
// Heading for the stairs now and then, and grading carefully, the bought-out hero takes three floors.
constexpr testkit::PlayHabits HABITS{.stairs_one_in = 60, .trip_steps = 40, .careful = true};

std::unique_ptr<Run> fresh_run() {
  return std::make_unique<Run>(SEED, true, std::vector<FloorData>{}, "", 1, true, Attributes::max_stats());
}

// The letters a player accepted before the one that took the stairs to STOP_DEPTH; none when it never got there.
std::optional<size_t> letters_before_stop() {
  const std::unique_ptr<Run> run = fresh_run();
  testkit::RandomPlayer player(SEED, HABITS);
  for (int64_t n = 0; n < MOST_ACTIONS && !run->over; ++n) {
    player.play(*run);
    if (run->depth >= STOP_DEPTH) return run->inputs.size() - 1;
  }
  return std::nullopt;
}

}  // namespace

NarratedRun narrated_run() {
  NarratedRun told;
  const std::optional<size_t> letters = letters_before_stop();
  if (!letters) return told;
  // The player's choices hang on nothing but its seed and the run, so the same player plays the same letters.
  const std::unique_ptr<Run> run = fresh_run();
  Trace trace;
  run->start_trace(trace);
  testkit::RandomPlayer player(SEED, HABITS);
  for (int64_t n = 0; n < MOST_ACTIONS && run->inputs.size() < *letters; ++n) player.play(*run);
  run->end_trace();
  NameMemory names;
  for (const TraceEntry& entry : trace.entries) {
    LogText::learn(entry, names);
    for (const NarrationCue& cue : LogText::cues_for(entry, names)) {
      told.cues.push_back(fmt::format("{} {} {}", cue.level, cue.kind, cue.text));
    }
    const LogLine line = LogText::line_of(entry, names);
    told.lines.push_back(fmt::format("{} {}", line.level, line.text));
  }
  told.complete = true;
  return told;
}

}  // namespace game::narration
