// Building a game log from a replay: the header, step times, divergence at the first differing letter, cue-line
// order and span paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log/game_log.hpp"
#include "core/log/log_cues.hpp"
#include "core/replay/log_text.hpp"
#include "log_kit.hpp"
#include "played_record.hpp"

namespace game {
namespace {

using testkit::played_record;
using testkit::PlayedRecord;
using testkit::texts;

// The result points into the log, so the log must outlive its use. A log that build left empty has
// no header to point to.
const Dict& header_of(const GameLogRecord& log) { return *log.get("header").if_dict(); }
// For diverged logs alone: without a divergence the entry is null and there is no dictionary to
// return.
const Dict& divergence_of(const GameLogRecord& log) { return *log.get("divergence").if_dict(); }

// The "ms" of the input line of each step, by step.
std::vector<Value> input_ms_by_step(const GameLogRecord& log, int64_t steps) {
  std::vector<Value> times(static_cast<size_t>(steps));
  for (const Value& item : *log.get("cues").if_array()) {
    const Dict& line = *item.if_dict();
    const int64_t step = line.get_int("step");
    // Input lines at or past the asked count are skipped, which keeps the index in range and lets
    // a caller look at just the first few steps. A step without an input line keeps its default
    // value.
    if (line.get_text("kind") == "input" && step < steps) times[static_cast<size_t>(step)] = line.get("ms");
  }
  return times;
}

TEST(GameLogBuildTest, TheHeaderDescribesTheReRun) {
  const PlayedRecord played = played_record(3, 30);
  const GameLogRecord log = GameLog::build(played.record, "test");
  const Dict& header = header_of(log);
  EXPECT_EQ(header.get("mode"), Value("endless"));
  EXPECT_EQ(header.get("seed"), Value(3));
  EXPECT_EQ(header.get("replay_version"), Value(Replay::VERSION));
  EXPECT_EQ(header.get("build"), Value("test"));
  // The played record holds one hash per step, so their number is the step count and the last one
  // is the final hash.
  EXPECT_EQ(header.get("steps"), Value(static_cast<int64_t>(played.hashes.size())));
  EXPECT_EQ(header.get("final_hash"), Value(played.hashes.back()));
  EXPECT_EQ(header.get("diverged"), Value(false));
  EXPECT_TRUE(log.get("divergence").is_null());
  // Compared as a list, so the order of the keys is fixed along with their names. The divergence
  // key is present even when its value is null.
  std::vector<std::string> keys;
  for (const auto& [key, value] : log) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"header", "spans", "entries", "cues", "telemetry", "metrics",
                                            "highlights", "divergence"}));
}

TEST(GameLogBuildTest, LinesTakeTheirTimeFromTelemetryAndCountOnPastIt) {
  PlayedRecord played = played_record(3, 30);
  const GameLogRecord untimed = GameLog::build(played.record, "test");
  // Without telemetry the key is left out altogether; a time of 0 would be mistaken for a real
  // one.
  for (const Value& item : *untimed.get("cues").if_array()) EXPECT_FALSE(item.if_dict()->contains("ms"));
  // The values of t are gaps between steps, not clock times: 500, then 500 + 700 = 1200. The third
  // step has no gap recorded and gets 250 more, 1450.
  played.record.set("telemetry", Dict{{"t", Array{500, 700}}});
  const GameLogRecord log = GameLog::build(played.record, "test");
  EXPECT_EQ(input_ms_by_step(log, 3), (std::vector<Value>{Value(500.0), Value(1200.0), Value(1450.0)}));
  // Lines of the run's start, before the first input, stand at 0.
  EXPECT_EQ(log.get("cues").if_array()->front().if_dict()->get("ms"), Value(0.0));
}

TEST(GameLogBuildTest, ARefusedLetterDivergesAtItsIndexAndTheRestStillPlays) {
  PlayedRecord played = played_record(5, 30);
  std::string letters = played.record.get_text("inputs");
  // An edit letter with no edit planned is refused.
  letters.insert(4, "D");
  played.record.set("inputs", letters);
  const GameLogRecord log = GameLog::build(played.record, "test");
  EXPECT_EQ(divergence_of(log).get("first_step"), Value(4));
  EXPECT_EQ(divergence_of(log).get("why"), Value("rejected"));
  EXPECT_EQ(divergence_of(log).get("expected"), Value("accepted"));
  EXPECT_EQ(divergence_of(log).get("actual"), Value("rejected: no_edit"));
  // The refused letter takes no step, hence one less than the letters given.
  EXPECT_EQ(header_of(log).get("steps"), Value(static_cast<int64_t>(letters.size()) - 1));
  EXPECT_EQ(header_of(log).get("diverged"), Value(true));

  // With hashes at hand, the expected side is the recorded hash at the refused index instead of
  // the word "accepted". Index 4 there belongs to the letter that D pushed back.
  played.record.set("telemetry", Dict{{"hash", texts(played.hashes)}});
  EXPECT_EQ(divergence_of(GameLog::build(played.record, "test")).get("expected"), Value(played.hashes[4]));
}

TEST(GameLogBuildTest, TelemetryHashesAreComparedAtEveryStepTheyReach) {
  const PlayedRecord played = played_record(5, 30, true);
  ReplayRecord record = played.record;
  std::vector<std::string> upper = played.hashes;
  for (std::string& hash : upper) {
    // The cast to unsigned char is needed because toupper is undefined for negative values. Hashes
    // in capitals must still match, so the comparison ignores case.
    for (char& c : hash) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  record.set("telemetry", Dict{{"hash", texts(upper)}});
  EXPECT_TRUE(GameLog::build(record, "test").get("divergence").is_null());

  std::vector<std::string> wrong = played.hashes;
  // One wrong hash in the middle: steps 0 to 5 agree, so the report must name step 6 and not the
  // end of the run.
  wrong[6] = "0badbeef";
  record.set("telemetry", Dict{{"hash", texts(wrong)}});
  const GameLogRecord log = GameLog::build(record, "test");
  EXPECT_EQ(divergence_of(log).get("first_step"), Value(6));
  EXPECT_EQ(divergence_of(log).get("why"), Value("hash"));
  EXPECT_EQ(divergence_of(log).get("expected"), Value("0badbeef"));
  EXPECT_EQ(divergence_of(log).get("actual"), Value(played.hashes[6]));
  int64_t span_before = -1;
  for (const Value& item : *log.get("entries").if_array()) {
    const Dict& entry = *item.if_dict();
    // Takes the span in which the input of step 6 was logged. The divergence must be placed there,
    // not in a span that the step's other entries belong to.
    if (entry.get_int("step") == 6 && is_input_cue(entry)) span_before = entry.get_int("span");
  }
  const std::string path = GameLog::span_path(*log.get("spans").if_array(), span_before);
  EXPECT_TRUE(path.starts_with("Floor 1")) << path;
  EXPECT_EQ(divergence_of(log).get("span_path"), Value(path));
}

TEST(GameLogBuildTest, OnlyTheFinalHashCatchesWhatTheStepHashesDoNotReach) {
  PlayedRecord played = played_record(7, 30);
  // These hashes are right but stop after three steps, so a difference later in the run can show
  // up in the final hash alone.
  const std::vector<std::string> first_three(played.hashes.begin(), played.hashes.begin() + 3);
  played.record.set("telemetry", Dict{{"hash", texts(first_three)}});
  EXPECT_TRUE(GameLog::build(played.record, "test").get("divergence").is_null());

  // Stored as a number but reported as eight hex digits: 12345 is 0x3039, padded to 00003039. No
  // single step can be blamed, so the step is -1 and the path empty.
  played.record.set("state_hash", 12345);
  const GameLogRecord log = GameLog::build(played.record, "test");
  EXPECT_EQ(divergence_of(log).get("first_step"), Value(-1));
  EXPECT_EQ(divergence_of(log).get("span_path"), Value(""));
  EXPECT_EQ(divergence_of(log).get("why"), Value("final_hash"));
  EXPECT_EQ(divergence_of(log).get("expected"), Value("00003039"));
  EXPECT_EQ(divergence_of(log).get("actual"), Value(played.hashes.back()));

  // A decoded code carries no final hash to differ from.
  const PackagedData data = PackagedData::beside_executable();
  const ReplayRecord decoded = Replay::decode(Replay::encode_dict(played.record), data);
  // An empty record would have nothing to diverge, so the next check means something only once
  // decoding has worked.
  ASSERT_FALSE(decoded.empty());
  EXPECT_TRUE(GameLog::build(decoded, "test").get("divergence").is_null());
}

// A known letter that the game refuses still gives a log with a divergence, but a record that is
// malformed gives an empty one. Each copy spoils one field of a record that plays, so that field
// is the cause.
TEST(GameLogBuildTest, RecordsThatCannotBeReRunGiveNoLog) {
  PlayedRecord played = played_record(7, 5);
  ReplayRecord bad_letters = played.record;
  bad_letters.set("inputs", "NQ");
  ReplayRecord bad_seed = played.record;
  bad_seed.set("seed", 0);
  ReplayRecord letters_not_text = played.record;
  letters_not_text.set("inputs", 5);
  for (const ReplayRecord& record : {bad_letters, bad_seed, letters_not_text}) {
    EXPECT_TRUE(GameLog::build(record, "test").empty());
  }
}

// Each step reads: its input line, the lines of its events, then those of what the action drew and decided.
TEST(GameLogBuildTest, TheEventsOfAStepFollowItsInputLine) {
  testkit::LogKit kit;
  const int64_t run = kit.span("run", {{"seed", 1}});
  kit.input(0, run, "attack");
  kit.draw(0, run, "crate", 3, 5, 0.5, "coin");
  kit.events(0, run, {Dict{{"kind", "bonk"}, {"dir", 1}}});
  kit.input(1, run, "move");
  const Array highlights{Dict{{"step", 0}, {"span", run}, {"kind", "rare_win"}, {"text", "\u2605 Lucky"}}};
  // The kit's entries are 0 the run span, 1 the first input, 2 the draw, 3 the events and 4 the
  // second input.
  const Array lines = cue_lines(kit.entries, kit.spans, highlights, {});

  std::vector<std::string> expected;
  // One entry can yield several lines. Taking the wording from LogText leaves this test to check
  // the order alone.
  const auto add = [&](size_t entry) {
    for (const NarrationCue& cue : LogText::cues_for(*kit.entries[entry].if_dict())) expected.push_back(cue.text);
  };
  // Entry 3 comes before 2: the events were logged after the draw but are told before it. The
  // highlight of step 0 then closes that step, ahead of the input of step 1.
  for (size_t entry : {0, 1, 3, 2}) add(entry);
  expected.emplace_back("\u2605 Lucky");
  add(4);
  std::vector<std::string> got;
  for (const Value& line : lines) got.push_back(line.if_dict()->get_text("text"));
  EXPECT_EQ(got, expected);
}

TEST(GameLogBuildTest, SpanPathsNameFloorsRoomsAndTheNthDuel) {
  testkit::LogKit kit;
  const int64_t run = kit.span("run", {});
  const int64_t floor = kit.span("floor", {{"depth", 3}}, run);
  kit.span("duel", {}, floor);
  const int64_t room = kit.span("room", {{"room", 2}, {"kind", "normal"}}, floor);
  const int64_t duel = kit.span("duel", {}, room);
  const int64_t exchange = kit.span("exchange", {}, duel);
  // The run itself is left out. Floor 3 and Room 2 take their numbers from the span's data, while
  // the duel is counted: the one directly under the floor is the first, so this one in the room is
  // Duel 2. The exchange has no number and shows its kind.
  EXPECT_EQ(GameLog::span_path(kit.spans, exchange), "Floor 3 \u203a Room 2 \u203a Duel 2 \u203a exchange");
  EXPECT_EQ(GameLog::span_path(kit.spans, run), "");
  EXPECT_EQ(GameLog::span_path(kit.spans, 99), "");
}

TEST(GameLogBuildTest, StepTimesCountOnAQuarterSecondPastTheTelemetry) {
  // Steps count from 0, and with no times step 0 stands at 0, so step 3 is at 3 * 250.
  EXPECT_EQ(GameLog::step_ms({}, 3), 750.0);
  EXPECT_EQ(GameLog::step_ms({500.0, 1200.0}, 1), 1200.0);
  EXPECT_EQ(GameLog::step_ms({500.0, 1200.0}, 2), 1450.0);
  // The times given here are running totals, the last being step 1 at 1200. Step 4 lies three
  // steps past it: 1200 + 3 * 250 = 1950.
  EXPECT_EQ(GameLog::step_ms({500.0, 1200.0}, 4), 1950.0);
}

}  // namespace
}  // namespace game
