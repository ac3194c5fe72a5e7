// The renderings of a game log and the comparison of two: number forms, Markdown, the trace-viewer file and diffs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "core/log/game_log.hpp"
#include "core/log/log_forms.hpp"
#include "core/replay/log_text.hpp"
#include "fixture_lines.hpp"
#include "log_kit.hpp"

namespace game {
namespace {

// Binary mode keeps line endings as they are stored, so the text is the same on all platforms. A
// file that can't be opened gives an empty string.
std::string fixture_text(const std::string& name) {
  std::ifstream in(std::string(GAME_FIXTURES) + "/game_log/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The check is EXPECT rather than ASSERT because ASSERT can return only from a void function. The
// name in the message tells which fixture failed to parse.
GameLogRecord fixture_log(const std::string& name) {
  const ReplayRecord record = Replay::parse_text(fixture_text(name + ".replay.json"));
  EXPECT_FALSE(record.empty()) << name;
  return GameLog::build(record, "test");
}

// getline drops the newline, so a final newline adds no empty line at the end. "a\nb\n" and "a\nb"
// both give two lines.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Creating the directory again is harmless, so each call may do it. TempDir() already ends in a
// separator, which is why the name is appended directly.
void expect_golden(const std::string& text, const std::string& name) {
  std::filesystem::create_directories(::testing::TempDir() + "game_log");
  testkit::expect_fixture_lines(lines_of(text), "game_log/" + name);
}

// The runs of the goldens: one with a duel and full telemetry, one with rooms and none.
const char* const FIXTURE_RUNS[] = {"duel_run", "quiet_run"};

TEST(GameLogRenderTest, FixtureRunsRenderAsTheirGoldens) {
  // The loop variable is a std::string, made from the char pointer, so that run + ".md" joins
  // text.
  for (const std::string run : FIXTURE_RUNS) {
    const GameLogRecord log = fixture_log(run);
    expect_golden(GameLog::to_markdown(log), run + ".md");
    expect_golden(GameLog::to_chrome_trace(log), run + ".trace.json");
  }
  // The full JSON is kept as a golden for the quiet run alone; the duel run's JSON is covered by
  // the round trip in IdenticalLogsAgree.
  expect_golden(GameLog::to_json(fixture_log("quiet_run"), true), "quiet_run.log.json");
}

// The Trace Event Format's own rules, whatever order our keys come in.
void expect_trace_event_format(const std::string& text) {
  // The events pointer below looks into this value, so it has to live until the loop ends.
  const std::optional<Value> parsed = parse_json(text);
  // ASSERT leaves just this helper, not the test that called it, so a bad file does not stop the
  // check of the next run.
  ASSERT_TRUE(parsed && parsed->is_dict());
  const Array* events = parsed->if_dict()->get("traceEvents").if_array();
  ASSERT_TRUE(events && !events->empty());
  for (const Value& item : *events) {
    const Dict* event = item.if_dict();
    ASSERT_TRUE(event);
    const std::string text_form = write_json(*event);
    for (const char* key : {"name", "ph", "pid", "tid"}) EXPECT_TRUE(event->contains(key)) << key << " in " << text_form;
    // X is a complete event with a duration, i an instant and M metadata such as a lane's name.
    // Any other phase is a failure here, even one the format itself allows.
    const std::string ph = event->get_text("ph");
    EXPECT_TRUE(ph == "X" || ph == "i" || ph == "M") << text_form;
    // Metadata events are not placed in time, so they need no timestamp.
    if (ph != "M") {
      EXPECT_TRUE(event->get("ts").is_int()) << text_form;
    }
    if (ph == "X") {
      // The default of -1 makes a missing duration fail just like a negative one.
      EXPECT_GE(event->get_int("dur", -1), 0) << text_form;
    }
    if (ph == "i") {
      // An instant's scope is its thread or the whole process. The format's global scope is not
      // expected from our files.
      EXPECT_TRUE(event->get("s") == Value("t") || event->get("s") == Value("p")) << text_form;
    }
  }
}

TEST(GameLogRenderTest, TraceFilesKeepTheTraceEventFormat) {
  for (const std::string run : FIXTURE_RUNS) expect_trace_event_format(GameLog::to_chrome_trace(fixture_log(run)));
}

// The same row type serves both tables below; in the signed one, ms is just a plain number.
struct ClockCase {
  double ms;
  const char* text;
};

TEST(GameLogRenderTest, NumberAndTimeForms) {
  // Minutes do not roll over into hours, so 3600000 ms reads 60:00.000. Rounding comes before the
  // split into parts: 999.5 ms becomes 1000 and carries into the seconds, giving 0:01.000 and not
  // 0:00.1000.
  for (const ClockCase& row : {ClockCase{0, "0:00.000"}, ClockCase{61001, "1:01.001"}, ClockCase{3600000, "60:00.000"},
                               ClockCase{83456, "1:23.456"}, ClockCase{999.5, "0:01.000"}}) {
    EXPECT_EQ(log_forms::clock(row.ms), row.text);
  }
  // Zero takes a plus sign, whole numbers show no decimals, and fractions stop at three: 0.1234
  // becomes +0.123.
  for (const ClockCase& row : {ClockCase{2.0, "+2"}, ClockCase{-0.5, "-0.5"}, ClockCase{0, "+0"},
                               ClockCase{0.1234, "+0.123"}, ClockCase{-3, "-3"}}) {
    EXPECT_EQ(log_forms::signed_form(row.ms), row.text);
  }
  // A missing value prints as a dash, which is also how the diff report shows a side that has no
  // number.
  EXPECT_EQ(log_forms::num(Value()), "-");
  EXPECT_EQ(log_forms::num(Value(0.33333)), "0.333");
  EXPECT_EQ(log_forms::val(Value(5)), "5");
}

// Headers may still hold the words "descent" and "adventure", which must read as endless and
// tutorial. The number in brackets is the seed in base 36: 40 is 1 * 36 + 4, so 14. Keys left out
// read as rooms off and first floor 1.
TEST(GameLogRenderTest, OlderHeadersReadAsTodaysModes) {
  // Index 2 is the line under the title that sums up the run, so a line added above it in the
  // Markdown would break these cases.
  const auto third_line = [](Dict header) {
    return lines_of(GameLog::to_markdown(Dict{{"header", std::move(header)}}))[2];
  };
  EXPECT_EQ(third_line({{"mode", "descent"}, {"seed", 40}}), "- endless, seed 40 (14), rooms off, first floor 1");
  EXPECT_EQ(third_line({{"mode", "adventure"}, {"adventure", "duels"}, {"seed", 1}, {"rooms", true}}),
            "- tutorial, seed 1 (1), tutorial duels, rooms on, first floor 1");
  // The foe's words are taken from LogText, so this case checks where they are placed and not how
  // they are worded.
  EXPECT_EQ(third_line({{"mode", "fight"}, {"fight", Dict{{"foe", "warden"}, {"phase", 2}}}, {"seed", 2}}),
            "- fight, seed 2 (2), vs " + LogText::fight_words(Dict{{"foe", "warden"}, {"phase", 2}}) +
                ", rooms off, first floor 1");
}

TEST(GameLogRenderTest, DetailLevelsChooseTheLinesShown) {
  const GameLogRecord log = fixture_log("quiet_run");
  const std::string plain = GameLog::to_markdown(log, Trace::PLAIN);
  const std::string rolls = GameLog::to_markdown(log, Trace::ROLLS);
  const std::string raw = GameLog::to_markdown(log, Trace::RAW);
  EXPECT_LT(plain.size(), rolls.size());
  EXPECT_LT(rolls.size(), raw.size());
  // The leading space and the newline tie the search to the end of a line, so a cue text that
  // merely starts a longer line is not taken for a match.
  for (const Value& item : *log.get("cues").if_array()) {
    const Dict& cue = *item.if_dict();
    const std::string line = " " + cue.get_text("text") + "\n";
    if (cue.get_int("level") == Trace::RAW) {
      EXPECT_EQ(rolls.find(line), std::string::npos) << line;
    }
  }
  // Hash lines belong to the raw level; the rolls level has to leave them out.
  EXPECT_NE(raw.find("` hash "), std::string::npos);
  EXPECT_EQ(rolls.find("` hash "), std::string::npos);
  // The quiet run has no telemetry, and the timed metrics say so instead of showing zeros.
  EXPECT_NE(plain.find("- Hesitation spikes: n/a (no telemetry)\n"), std::string::npos);
  EXPECT_NE(plain.find("- Rejected-input bursts: n/a (no telemetry)\n"), std::string::npos);
}

// No span here is closed, so step_end stays -1 and the ends must come from the last entry, the
// input at step 3. Room and duel spans share a lane, and its name lists both kinds.
TEST(GameLogRenderTest, ASpanStillOpenLastsUntilTheLastEntryAndLanesNameTheirKinds) {
  testkit::LogKit kit;
  const int64_t run = kit.span("run", {});
  const int64_t floor = kit.span("floor", {{"depth", 1}}, run);
  kit.input(0, floor, "move");
  kit.span("room", {{"room", 1}}, floor, 0);
  kit.span("duel", {{"enemy_kind", "goblin"}}, floor, 0);
  kit.input(3, floor, "move");
  Dict log = kit.log();
  // LogKit makes no cues list, so an empty one is set before rendering.
  log.set("cues", Array{});
  const Dict trace = *parse_json(GameLog::to_chrome_trace(log))->if_dict();
  std::vector<std::string> lanes;
  // Starting at -1 makes the check fail if the file has no run event at all.
  int64_t run_dur = -1;
  for (const Value& item : *trace.get("traceEvents").if_array()) {
    const Dict& event = *item.if_dict();
    if (event.get_text("name") == "thread_name") lanes.push_back(event.get("args").if_dict()->get_text("name"));
    if (event.get_text("cat") == "run") run_dur = event.get_int("dur");
  }
  // Durations are in microseconds in this format, so this is 0.75 s.
  EXPECT_EQ(run_dur, 750000);
  EXPECT_EQ(lanes, (std::vector<std::string>{"run", "floor", "room / duel"}));
}

TEST(GameLogRenderTest, IdenticalLogsAgree) {
  const GameLogRecord log = fixture_log("duel_run");
  const Dict same = GameLog::diff(log, log);
  EXPECT_EQ(same.get("same"), Value(true));
  EXPECT_EQ(GameLog::diff_report(same), "game log diff: the logs agree (spans, cues and metrics)\n");
  // A log read back from its JSON agrees with the one it was written from.
  const GameLogRecord reread = *parse_json(GameLog::to_json(log))->if_dict();
  // Reading back from JSON must not change a value's type or its order in a way the diff would
  // notice.
  EXPECT_EQ(GameLog::diff(log, reread, Trace::ROLLS).get("same"), Value(true));
}

// Spans are compared before cues: a and b share their cues, so the report names the span. Equal
// values such as the seed and luck.count are left out of it.
TEST(GameLogRenderTest, TheDiffNamesTheEarliestDifferingSpanTheMetricsAndTheHeader) {
  testkit::LogKit kit;
  const int64_t run = kit.span("run", {});
  const int64_t floor = kit.span("floor", {{"depth", 1}}, run);
  kit.span("room", {{"room", 1}}, floor, 2);
  Dict a = kit.log();
  a.set("header", Dict{{"mode", "endless"}, {"seed", 4}, {"steps", 9}});
  a.set("metrics", Dict{{"luck", Dict{{"score", 0.5}, {"count", 2}}}, {"hesitation_spikes", Value()}});
  a.set("cues", Array{Dict{{"step", 0}, {"span", floor}, {"level", 0}, {"text", "You arrive"}}});
  Dict b = a;
  // Ids start at 1, so index 2 holds span #3, the room opened at step 2. The copy is edited and
  // set back whole, which leaves a's spans as they were.
  Array spans = kit.spans;
  Dict other_room = *spans[2].if_dict();
  other_room.set("attrs", Dict{{"room", 2}});
  spans[2] = other_room;
  b.set("spans", spans);
  b.set("header", Dict{{"mode", "endless"}, {"seed", 4}, {"steps", 10}});
  // The spikes are null in a and a record in b. The report then shows a dash for a and gives no
  // difference, while luck.score has numbers on both sides and ends with (-0.25).
  b.set("metrics", Dict{{"luck", Dict{{"score", 0.25}, {"count", 2}}}, {"hesitation_spikes", Dict{{"mean_ms", 3}}}});
  EXPECT_EQ(GameLog::diff_report(GameLog::diff(a, b)),
            "game log diff:\n"
            "  header steps: 9 -> 10\n"
            "  first differing span #3 at step 2: A \"Room 1\", B \"Room 2\"\n"
            "  metric hesitation_spikes.mean_ms: - -> 3\n"
            "  metric luck.score: 0.5 -> 0.25 (-0.25)\n");

  // Only the cue text differs here, so no header line appears and the metrics are reported as
  // agreeing.
  Dict c = a;
  c.set("cues", Array{Dict{{"step", 0}, {"span", floor}, {"level", 0}, {"text", "You leave"}}});
  EXPECT_EQ(GameLog::diff_report(GameLog::diff(a, c)),
            "game log diff:\n"
            "  first differing cue at step 0 in span #2 (Floor 1), cue 0 of the span:\n"
            "    A: You arrive\n"
            "    B: You leave\n"
            "  metrics agree\n");
}

// Both rooms open at step 2 and both are changed, so the step cannot decide between them. The
// lower id, 2, has to win, or the report would depend on the order of comparison.
TEST(GameLogRenderTest, OnEqualStepsTheLowerSpanIsTheFirstDifference) {
  testkit::LogKit kit;
  const int64_t run = kit.span("run", {});
  kit.span("room", {{"room", 1}}, run, 2);
  kit.span("room", {{"room", 2}}, run, 2);
  const Dict a = kit.log();
  Dict b = a;
  Array spans = kit.spans;
  // Indexes 1 and 2 are the rooms with ids 2 and 3; the run sits at index 0.
  for (size_t i : {1, 2}) {
    Dict room = *spans[i].if_dict();
    room.set("attrs", Dict{{"room", 7}});
    spans[i] = room;
  }
  b.set("spans", spans);
  const Dict span = *GameLog::diff(a, b).get("span").if_dict();
  EXPECT_EQ(span.get("id"), Value(2));
  EXPECT_EQ(span.get("step"), Value(2));
}

}  // namespace
}  // namespace game
