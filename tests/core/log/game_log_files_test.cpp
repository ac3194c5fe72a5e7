// Run files and the loaders: what each kind of text gives, and the words of every refusal.
#include <gtest/gtest.h>

#include <string>

#include "base/json.hpp"
#include "core/log/game_log.hpp"
#include "played_record.hpp"

namespace game {
namespace {

using testkit::played_record;

// The packaged data is loaded on the first call and shared by the later ones, so the many cases
// here read it from beside the executable once.
const PackagedData& shipped() {
  static const PackagedData data = PackagedData::beside_executable();
  return data;
}

// Both outcomes come back as one Dict: a text that loads has its log under "log", a refused one
// has its reason under "error".
Dict loaded(std::string_view text) { return GameLog::load_text(text, shipped(), "test"); }

std::string refusal(std::string_view text) { return loaded(text).get_text("error"); }

// The result must hold a log with a header, since both if_dict() pointers are dereferenced
// unchecked. When the result is a temporary, read the header within the same expression; the
// reference must not outlive it.
const Dict& header_of(const Dict& result) { return *result.get("log").if_dict()->get("header").if_dict(); }

// Version 30 stands for a replay the loaders no longer run. It is used bare, wrapped in a run
// file, and wrapped together with a saved log.
const Dict OLD_RECORD{{"version", 30}, {"game", "murkhaven"}, {"seed", 5}, {"inputs", "NN"}};
// The source says "replay" on purpose: when the loader shows a saved log it must change this to
// "file", and the run file test checks that change.
const Dict SAVED_LOG{{"header", Dict{{"seed", 5}, {"source", "replay"}}}, {"cues", Array{}}};

// The text is a std::string because some cases build theirs with write_json or by repeating a
// character.
struct RefusalCase {
  const char* name;
  std::string text;
  const char* message;
};

class LoadRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(LoadRefusalTest, SaysWhyTheTextGivesNoLog) { EXPECT_EQ(refusal(GetParam().text), GetParam().message); }

// The order of the cases goes from JSON texts to seed forms to share codes and plain garbage.
// 9223372036854775808 is one more than the largest int64, and fourteen base-36 Zs are also too
// large, so both number forms are tested for overflow. The names become part of the test names, so
// keep them unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Messages, LoadRefusalTest,
    ::testing::Values(
        RefusalCase{"brace_then_no_json", "{x", "not JSON"},
        RefusalCase{"json_deeper_than_allowed", std::string(100, '{'), "not JSON"},
        RefusalCase{"empty_object", "{}", "not a replay"},
        RefusalCase{"older_record", write_json(OLD_RECORD), "an older replay version, refused"},
        RefusalCase{"run_file_without_replay", R"({"kind":"mh_run","v":2})", "not a run file"},
        RefusalCase{"run_file_of_an_old_replay", write_json(Dict{{"kind", "mh_mission"}, {"replay", OLD_RECORD}}),
                    "an older replay version with no saved log, refused"},
        RefusalCase{"seed_zero", "seed=0", "bad seed=/inputs= form"},
        RefusalCase{"seed_beyond_int64", "seed=9223372036854775808", "bad seed=/inputs= form"},
        RefusalCase{"base36_seed_beyond_int64", "seed=ZZZZZZZZZZZZZZ", "bad seed=/inputs= form"},
        RefusalCase{"floor_not_decimal", "seed=5 floor=two", "bad seed=/inputs= form"},
        RefusalCase{"floor_beyond_int64", "seed=5 floor=99999999999999999999", "bad seed=/inputs= form"},
        RefusalCase{"letters_outside_the_alphabet", "seed=5 inputs=NQ", "bad seed=/inputs= form"},
        RefusalCase{"older_code", "MHE-1-0-1-N", "an older share code, refused"},
        RefusalCase{"garbage", "hello", "not a replay, run file or share code"}),
    [](const auto& info) { return std::string(info.param.name); });

// A seed written in digits alone is read as decimal, so 12 stays 12 and not the 38 it would be in
// base 36. A seed with letters is base 36, which makes A ten. Spaces around the text are ignored.
TEST(GameLogFilesTest, TheSeedFormGivesAnEndlessRunWithRoomsOn) {
  const Dict result = loaded("  seed=12 inputs=NNE  ");
  EXPECT_EQ(header_of(result).get("seed"), Value(12));
  EXPECT_EQ(header_of(result).get("mode"), Value("endless"));
  EXPECT_EQ(header_of(result).get("rooms"), Value(true));
  EXPECT_EQ(header_of(loaded("seed=A rooms=off")).get("seed"), Value(10));
  EXPECT_EQ(header_of(loaded("seed=A rooms=off")).get("rooms"), Value(false));
  // A later word overrides an earlier one; the floor is raised to 1.
  const ReplayRecord record = GameLog::raw_replay("seed=3 seed=+4 floor=-2", shipped());
  // The second seed word wins and its plus sign is accepted: 3 is replaced by 4.
  EXPECT_EQ(record.get("seed"), Value(4));
  EXPECT_EQ(record.get("first_floor"), Value(1));
}

TEST(GameLogFilesTest, ACurrentRunFileIsRebuiltAndAnOldOneShowsItsSavedLog) {
  const ReplayRecord record = played_record(3, 12).record;
  const RunFile file = GameLog::bundle(record, "test");
  EXPECT_EQ(file.get("kind"), Value("mh_run"));
  EXPECT_EQ(file.get("v"), Value(2));
  EXPECT_TRUE(GameLog::is_bundle(file));

  // A run file with a replay of today's version is replayed again on loading. Swapping in a false
  // log proves it: the result must equal the log that bundle built, not SAVED_LOG.
  Dict stale = file;
  stale.set("log", SAVED_LOG);
  const Dict rebuilt = loaded(write_json(stale));
  EXPECT_EQ(header_of(rebuilt).get("source"), Value("replay"));
  EXPECT_EQ(write_json(rebuilt.get("log")), write_json(file.get("log")));

  // This replay is too old to run, so the saved log under "snapshot" is the only thing to show.
  // Without it the same file is refused, as in the case run_file_of_an_old_replay.
  const Dict old_file{{"kind", "mh_mission"}, {"replay", OLD_RECORD}, {"snapshot", SAVED_LOG}};
  const Dict saved = loaded(write_json(old_file));
  EXPECT_EQ(header_of(saved).get("source"), Value("file"));
  EXPECT_EQ(header_of(saved).get("seed"), Value(5));
}

// The telemetry stands beside the replay in the file. from_bundle returns it with the log, while
// replay_from_text puts it inside the replay it hands back.
TEST(GameLogFilesTest, ARunFileLendsItsTelemetryToAReplayWithoutOne) {
  const ReplayRecord record = played_record(3, 12).record;
  const Dict telemetry{{"t", Array{100, 200}}};
  const Dict file{{"kind", "mh_run"}, {"replay", record}, {"telemetry", telemetry}};
  EXPECT_EQ(GameLog::from_bundle(file, "test").get("telemetry"), Value(telemetry));
  const Dict picked = GameLog::replay_from_text(write_json(file), shipped());
  EXPECT_EQ(picked.get("replay").if_dict()->get("telemetry"), Value(telemetry));
}

// There are three outcomes to tell apart: a Dict with "replay", a Dict holding just "old", and an
// empty Dict for text that gives no replay.
TEST(GameLogFilesTest, ReplaysFromTextTakeRecordsAndCodesOnly) {
  const ReplayRecord record = played_record(3, 12).record;
  const std::string code = Replay::encode_dict(record);
  EXPECT_EQ(GameLog::replay_from_text(code, shipped()).get("replay").if_dict()->get("inputs"), record.get("inputs"));
  EXPECT_EQ(GameLog::replay_from_text(write_json(record), shipped()).get("replay").if_dict()->get("seed"), Value(3));
  // The extra parentheses are needed because the macro would split its arguments at the comma
  // inside the braces.
  EXPECT_EQ(GameLog::replay_from_text("MHE-1-0-1-N", shipped()), (Dict{{"old", true}}));
  EXPECT_EQ(GameLog::replay_from_text(write_json(OLD_RECORD), shipped()), (Dict{{"old", true}}));
  // The seed form is refused here although load_text accepts it, and a run file whose replay is
  // not a record counts as no replay at all.
  for (std::string_view refused : {"", "seed=5 inputs=NN", "[1]", R"({"kind":"mh_run","replay":5})"}) {
    EXPECT_TRUE(GameLog::replay_from_text(refused, shipped()).empty()) << refused;
  }
}

}  // namespace
}  // namespace game
