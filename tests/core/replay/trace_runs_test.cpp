// The trace of real runs: the letters a careless player chose, played again with a trace attached, leave the
// same state after every letter, and each letter's entries form its step of the trace.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/replay/trace.hpp"
#include "core/rules/run.hpp"
#include "random_player.hpp"

namespace game {
namespace {

constexpr int64_t SEEDS = 3;
constexpr int64_t MAX_ACTIONS = 300;

// A run as the careless player begins it: its mode, rooms, first floor, stats and challenges.
struct Start {
  const char* name;
  const char* mode;
  bool rooms;
  int64_t floor;
  Dict stats;
  QteSlots slots = game::Run::default_qte_slots();
};

game::Run start_run(const Start& start, int64_t seed) {
  return game::Run(seed, start.rooms, {}, "", start.floor, true, start.stats, {}, start.mode);
}

// A game played without a trace: its letters and edits, and the state hash after each letter.
struct Played {
  std::string letters;
  std::vector<EditEntry> edits;
  std::vector<uint32_t> hashes;
};

Played play_untraced(const Start& start, int64_t seed) {
  game::Run run = start_run(start, seed);
  run.qte_slots = start.slots;
  testkit::RandomPlayer player(seed * 7919);
  Played played;
  for (int64_t n = 0; n < MAX_ACTIONS && !run.over; ++n) {
    const size_t letters = run.inputs.size();
    player.play(run);
    if (run.inputs.size() > letters) played.hashes.push_back(run.state_hash());
  }
  played.letters = run.inputs;
  played.edits = run.edits;
  return played;
}

// Where a step begins: its number, its first entry, and the depth and innermost span at that moment.
struct StepStart {
  int64_t number;
  size_t first;
  int64_t depth;
  int64_t span;
};

StepStart step_start(const Trace& trace) {
  return {trace.step, trace.entries.size(), trace.depth, trace.current_span()};
}

// What is wrong with the entries of one step: empty when its input cue comes first, made where the step began, the
// events and the state hash come last, every entry is numbered by its place and marked with the step, and the next
// step starts after them.
std::string step_fault(const Trace& trace, const StepStart& step, std::string_view letter, const Array& events,
                       uint32_t hash) {
  const std::vector<TraceEntry>& entries = trace.entries;
  if (entries.size() < step.first + 3) return "fewer than three entries";
  for (size_t i = step.first; i < entries.size(); ++i) {
    if (entries[i].get_int("seq") != static_cast<int64_t>(i)) return "entry " + std::to_string(i) + " is misnumbered";
    if (entries[i].get_int("step") != step.number) return "entry " + std::to_string(i) + " is of another step";
  }
  const TraceEntry& cue = entries[step.first];
  const auto [action, arg] = game::Run::letter_action(letter);
  const Dict attrs{{"letter", letter}, {"action", action}, {"arg", arg}};
  if (cue.get_text("type") != "cue" || cue.get_text("kind") != "input" || cue.get("attrs") != Value(attrs)) {
    return "the input cue does not come first";
  }
  if (cue.get_int("level") != (action == "move" ? Trace::ROLLS : Trace::PLAIN)) return "the input cue's level";
  if (cue.get_int("depth") != step.depth || cue.get_int("span") != step.span) {
    return "the input cue is not where the step began";
  }
  const TraceEntry& listed = entries[entries.size() - 2];
  if (listed.get_text("type") != "events" || listed.get("events") != Trace::json_safe(events)) {
    return "the events are not next to last";
  }
  const TraceEntry& hashed = entries.back();
  if (hashed.get_text("type") != "hash" || hashed.get_text("hash") != Trace::hex8(hash)) return "the hash is not last";
  if (trace.settled() != static_cast<int64_t>(entries.size()) || trace.step != step.number + 1) {
    return "the next step does not start after it";
  }
  return "";
}

TEST(TraceRuns, LettersPlayedAgainWithATraceLeaveTheSameStatesAndOneStepEach) {
  // The bought-out hero lives on to medallion floors and their interiors, and is lucky when no challenge is
  // played.
  const Start starts[] = {
      {"endless with rooms", "endless", true, 1, {}},
      {"endless without rooms", "endless", false, 1, {}},
      {"adventure with rooms", "adventure", true, 1, {}},
      {"medallion floors", "endless", true, 5, Attributes::max_stats()},
      {"challenges unplayed", "endless", true, 1, Attributes::max_stats(),
       QteSlots{{"attack", "none"}, {"defend", "none"}, {"skill", "random"}}},
  };
  int64_t letters = 0;
  for (const Start& start : starts) {
    for (int64_t seed = 1; seed <= SEEDS; ++seed) {
      SCOPED_TRACE(std::string(start.name) + ", seed " + std::to_string(seed));
      const Played played = play_untraced(start, seed);
      game::Run run = start_run(start, seed);
      run.qte_slots = start.slots;
      run.edit_plan = played.edits;
      Trace trace;
      run.start_trace(trace);
      // The run's opening entries, all before the first letter.
      ASSERT_FALSE(trace.entries.empty());
      EXPECT_EQ(trace.entries.front().get_text("type"), "span_open");
      EXPECT_EQ(trace.entries.front().get_text("kind"), "run");
      EXPECT_EQ(trace.settled(), static_cast<int64_t>(trace.entries.size()));
      EXPECT_EQ(trace.step, 0);
      for (size_t i = 0; i < played.letters.size(); ++i) {
        const StepStart step = step_start(trace);
        const Array events = testkit::replay_letter(run, played.letters[i]);
        ASSERT_EQ(run.state_hash(), played.hashes[i]) << "letter " << i << " of " << played.letters;
        ASSERT_EQ(step_fault(trace, step, played.letters.substr(i, 1), events, played.hashes[i]), "")
            << "letter " << i << " of " << played.letters;
      }
      EXPECT_EQ(run.inputs, played.letters);
      letters += static_cast<int64_t>(played.letters.size());
    }
  }
  EXPECT_GT(letters, 1000);
}

}  // namespace
}  // namespace game
