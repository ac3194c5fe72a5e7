// Share codes: the literal codes of both kinds with the records they give, the grammar's refusals, the old prefixes
// and format numbers, and a tutorial code refused and counted old once its packaged chain has changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/floors/tutorial.hpp"
#include "core/replay/replay.hpp"
#include "temp_folder.hpp"

namespace game {
namespace {

// Written out as a literal, so a change to the baseline stats or to their packing fails a test
// instead of moving both sides together.
const std::string BASELINE_CODE = "242G30AAA01110410003311";

// A chain "two-step" of two blank floors, as packaged data holds it.
struct Chain {
  // Must stay declared before data, which is initialised from its path.
  testkit::TempFolder root;
  PackagedData data{root.path()};

  // The files are written after data has been constructed, so these tests rely on PackagedData
  // reading them when asked. A different width changes the floors and with them the chain's hash.
  explicit Chain(int32_t width = 3) {
    for (const char* id : {"f1", "f2"}) {
      FloorData floor = FloorData::blank(width, 3);
      floor.id = id;
      root.write(std::string("floors/") + id + ".json", floor.to_text());
    }
    root.write("tutorials/two-step.json",
               R"({"version": 1, "id": "two-step", "name": "N", "blurb": "B", "floors": ["f1", "f2"]})");
  }
};

// Built on first use and shared as const by the tests; one that needs other floors makes its own
// Chain.
const Chain& chain() {
  static const Chain made;
  return made;
}

TEST(ReplayCode, TheBaselineStatsHaveTheirCode) {
  EXPECT_EQ(Replay::stats_code(Attributes::resolve({})), BASELINE_CODE);
  EXPECT_EQ(Replay::stats_from_code("242g30aaa01110410003311"), Attributes::resolve({}));
  // A value the code cannot express gives an empty string; 0.33 is not rounded to a neighbour.
  StatSet off_grid = Attributes::resolve({});
  off_grid.set("tell_time", 0.33);
  EXPECT_EQ(Replay::stats_code(off_grid), "");
  off_grid.set("tell_time", 3.6);
  EXPECT_EQ(Replay::stats_code(off_grid), "");
  // One character short, one too many, then the right length with a bad last character, so each
  // refusal has a single cause.
  EXPECT_FALSE(Replay::stats_from_code(BASELINE_CODE.substr(1)));
  EXPECT_FALSE(Replay::stats_from_code(BASELINE_CODE + "0"));
  EXPECT_FALSE(Replay::stats_from_code("242G30AAA0111041000331!"));
}

// Spaces, a line break and small letters around or in a pasted code are accepted. In the second
// code ZZ is 35 * 36 + 35 = 1295, "3h" gives floor 3 with halbrand as boss and interiors off, and
// ".npl" names the attack, defend and skill choices in that order. The D at index 2 of the inputs
// marks where the edit applies, and the 3 after "~" turns on both of its flags.
TEST(ReplayCode, ALiteralRegularCodeGivesItsRecord) {
  EXPECT_EQ(Replay::decode(" mif-1-0-1-_242g30aaa01110410003311\n", chain().data),
            (ReplayRecord{{"version", 36}, {"game", "murkhaven"}, {"mode", "endless"}, {"seed", 1}, {"rooms", false},
                          {"first_floor", 1}, {"inputs", ""}, {"stats", Attributes::resolve({})},
                          {"edits", Array{}}}));
  StatSet edited = Attributes::resolve({});
  edited.set("max_hp", 10);
  const ReplayRecord record =
      Replay::decode("MIF-ZZ-2-3h-NNDA.npl_" + BASELINE_CODE + "~3" + Replay::stats_code(edited), chain().data);
  EXPECT_EQ(record, (ReplayRecord{{"version", 36}, {"game", "murkhaven"}, {"mode", "adventure"}, {"seed", 1295},
                                  {"rooms", true}, {"first_floor", 3}, {"inputs", "NNDA"},
                                  {"stats", Attributes::resolve({})},
                                  {"edits", Array{Dict{{"at", 2}, {"stats", edited}, {"immortal", true},
                                                       {"infinite_skill", true}}}},
                                  {"adv_boss", "halbrand"}, {"interiors", false},
                                  {"qte", QteSlots{{"attack", "none"}, {"defend", "parry"}, {"skill", "lock"}}}}));
  // Encoding gives one spelling: the boss letter comes back as a capital, while the letters after
  // the dot stay small.
  EXPECT_EQ(Replay::encode_dict(record), "MIF-ZZ-2-3H-NNDA.npl_" + BASELINE_CODE + "~3" + Replay::stats_code(edited));
}

TEST(ReplayCode, ALiteralTutorialCodeTakesItsFloorsFromThePackagedChain) {
  const std::string code = "mic-4-" + Replay::to_b36(Tutorial::chain_hash(
                                          Tutorial::load_tutorial(chain().data, "two-step")->load_floors(chain().data))) +
                           "-1-SS_" + BASELINE_CODE + "-two-step";
  // The hash above is computed from the floors; comparing it with a literal catches a change in
  // the hashing or in the floor format, which would make shared tutorial codes unreadable.
  EXPECT_EQ(code, "mic-4-P2Z0JP-1-SS_" + BASELINE_CODE + "-two-step");
  const ReplayRecord record = Replay::decode(code, chain().data);
  ASSERT_FALSE(record.empty());
  EXPECT_EQ(record.get("tutorial"), Value("two-step"));
  EXPECT_EQ(record.get("hash"), Value(Replay::from_b36("P2Z0JP")));
  EXPECT_EQ(Replay::floors_of(record).size(), 2u);
  EXPECT_EQ(Replay::encode_dict(record), "MIC-4-P2Z0JP-1-SS_" + BASELINE_CODE + "-two-step");
  EXPECT_FALSE(Replay::is_old_code(code, chain().data));

  // Floors one cell wider hash differently, so the same code no longer decodes and counts as old.
  // A folder without the chain gives the same answer below.
  const Chain changed(4);
  EXPECT_TRUE(Replay::decode(code, changed.data).empty());
  EXPECT_TRUE(Replay::is_old_code(code, changed.data));
  const testkit::TempFolder empty;
  EXPECT_TRUE(Replay::is_old_code(code, PackagedData(empty.path())));
}

TEST(ReplayCode, TheGrammarRefusesWhatItCannotRead) {
  const std::string stats = "_" + BASELINE_CODE;
  struct Row {
    std::string code;
    bool accepted;
  };
  // Many rows sit on either side of a limit. The seed may be the int64 maximum but not one more,
  // and neither zero nor empty. Each D in the inputs needs exactly one "~" block, so DD with one
  // block and D with two both fail. An input string of MAX_LETTERS is already too long, as is a
  // tutorial id of 33 letters.
  const Row rows[] = {
      {"MIF-1-0-3h-" + stats, true},
      {"MIF-1-0-3X-" + stats, false},
      {"MIF-1-0-H-" + stats, false},
      {"MIF-1-0-0-" + stats, false},
      {"MIF-1-0-+2-" + stats, true},
      {"MIF-1-3-1-" + stats, false},
      {"MIF-1-01-1-" + stats, false},
      {"MIF-0-0-1-" + stats, false},
      {"MIF--0-1-" + stats, false},
      {"MIF-1-0-1-DD" + stats + "~0" + BASELINE_CODE, false},
      {"MIF-1-0-1-D" + stats + "~0" + BASELINE_CODE + "~0" + BASELINE_CODE, false},
      {"MIF-1-0-1-D" + stats + "~4" + BASELINE_CODE, false},
      {"MIF-1-0-1-D" + stats + "~", false},
      {"MIF-1-0-1-N.wpo" + stats, true},
      {"MIF-1-0-1-N.WPO" + stats, false},
      {"MIF-1-0-1-N.wp" + stats, false},
      {"MIF-1-0-1-N" + stats + "-more", false},
      {"MIF-1-0-1-N", false},
      {"MIF-1-0-1-Q" + stats, false},
      {"MIF-1-0-1-" + stats.substr(0, 10), false},
      {"MIF-1-0-1", false},
      {"MIF-1Y2P0IJ32E8E7-0-1-" + stats, true},
      {"MIF-1Y2P0IJ32E8E8-0-1-" + stats, false},
      {"MIF-ZZZZZZZZZZZZZZZZZZZZ-0-1-" + stats, false},
      {"MIF-1-0-99999999999999999999-" + stats, false},
      {"MIF-1-0-9223372036854775807-" + stats, true},
      {"MIF-1-0-1-" + std::string(Replay::MAX_LETTERS, 'N') + stats, false},
      {"MIC-1-P2Z0JP-1-" + stats + "-Two-step", false},
      {"MIC-1-P2Z0JP-1-" + stats + "-" + std::string(33, 'a'), false},
      {"MIC-1-P2Z0JP-x-" + stats + "-two-step", false},
      {"MIC-1-P2Z0JP-1-" + stats, false},
      {"MIC-1-ZZZZZZZZZZZZZZZZZZZZ-1-" + stats + "-two-step", false},
      {"", false},
      {"MIF", false},
  };
  for (const Row& row : rows) {
    // An empty record is how decode reports a refusal. The message is cut to 80 characters because
    // one row is as long as MAX_LETTERS.
    EXPECT_EQ(!Replay::decode(row.code, chain().data).empty(), row.accepted) << row.code.substr(0, 80);
  }
  // Some choices decode without leaving a key: "wpo" adds no "qte", and a code without the boss
  // letter adds no "interiors". Readers of a record must cope with the missing key.
  const ReplayRecord decoded = Replay::decode("MIF-1-0-1-N.wpo" + stats, chain().data);
  EXPECT_FALSE(decoded.contains("qte"));
  EXPECT_FALSE(Replay::decode("MIF-1-0-1-" + stats, chain().data).contains("interiors"));
}

TEST(ReplayCode, EveryOlderPrefixAndFormatNumberIsOld) {
  const std::string tail = "-1-0-1-_" + BASELINE_CODE;
  for (std::string_view prefix : Replay::OLD_PREFIXES) {
    EXPECT_TRUE(Replay::is_old_code(std::string(prefix) + tail, chain().data)) << prefix;
  }
  for (std::string_view prefix : Replay::OLD_TUTORIAL_PREFIXES) {
    EXPECT_TRUE(Replay::is_old_code(std::string(prefix) + tail, chain().data)) << prefix;
    EXPECT_TRUE(Replay::decode(std::string(prefix) + tail, chain().data).empty()) << prefix;
  }
  // Numbered formats run from 1 to 35; the list below shows that 0, 36 and a signed number are not
  // old.
  for (int format = 1; format <= 35; ++format) {
    EXPECT_TRUE(Replay::is_old_code("MH" + std::to_string(format) + tail, chain().data)) << format;
  }
  // The prefix alone decides here, in either case, even when the rest is no valid code. A broken
  // code with a current prefix is merely unreadable, not old.
  EXPECT_TRUE(Replay::is_old_code("mhe-x", chain().data));
  for (const char* code : {"MH0-1", "MH36-1", "MH+5-1", "MIF-1", "MIF-x-y", "hello", "MH-1", "MIC-1"}) {
    EXPECT_FALSE(Replay::is_old_code(code, chain().data)) << code;
  }
}

// Comparing sorted lists catches both a gap and a prefix used twice: 26 from MHA to MHZ and 6 from
// MIA to MIF. When a current prefix is replaced, it has to move to an old list or this fails.
TEST(ReplayCode, ThePrefixesOfAllFormatsUseMhaToMifOnceEach) {
  std::vector<std::string> prefixes{std::string(Replay::CODE_PREFIX), std::string(Replay::TUTORIAL_PREFIX)};
  for (std::string_view prefix : Replay::OLD_PREFIXES) prefixes.emplace_back(prefix);
  for (std::string_view prefix : Replay::OLD_TUTORIAL_PREFIXES) prefixes.emplace_back(prefix);
  std::sort(prefixes.begin(), prefixes.end());
  std::vector<std::string> expected;
  for (char c = 'A'; c <= 'Z'; ++c) expected.push_back(std::string("MH") + c);
  for (char c = 'A'; c <= 'F'; ++c) expected.push_back(std::string("MI") + c);
  EXPECT_EQ(prefixes, expected);
}

// Each case changes a copy of a record that is known to encode, so the empty result comes from
// that one change.
TEST(ReplayCode, RecordsThatCouldNeverDecodeGiveNoCode) {
  const ReplayRecord endless = Replay::decode("MIF-1-1-1-N_" + BASELINE_CODE, chain().data);
  ASSERT_FALSE(endless.empty());
  EXPECT_EQ(Replay::encode_dict(endless), "MIF-1-1-1-N_" + BASELINE_CODE);
  ReplayRecord fight = endless;
  fight.set("fight", Dict{{"foe", "wizard"}, {"phase", 1}});
  EXPECT_EQ(Replay::encode_dict(fight), "");
  ReplayRecord lab = endless;
  // Even an empty dictionary refuses the code: what counts is that the key is there.
  lab.set("lab", Dict{});
  EXPECT_EQ(Replay::encode_dict(lab), "");
  ReplayRecord off_grid = endless;
  off_grid.set("stats", Dict{{"tell_time", 0.33}});
  EXPECT_EQ(Replay::encode_dict(off_grid), "");
  ReplayRecord rooms_off = endless;
  // With rooms off, "interiors" does not block the code; the second field simply goes from 1 to 0.
  rooms_off.set("rooms", false);
  rooms_off.set("interiors", false);
  EXPECT_EQ(Replay::encode_dict(rooms_off), "MIF-1-0-1-N_" + BASELINE_CODE);
  ReplayRecord tutorial = Replay::decode("MIC-4-P2Z0JP-1-SS_" + BASELINE_CODE + "-two-step", chain().data);
  ASSERT_FALSE(tutorial.empty());
  // The hash has to be present and a whole number; a fraction and a missing key both give no code.
  tutorial.set("hash", 1.5);
  EXPECT_EQ(Replay::encode_dict(tutorial), "");
  tutorial.erase("hash");
  EXPECT_EQ(Replay::encode_dict(tutorial), "");
}

// -1 stands for a bad character as well as for overflow, while empty text is 0. Small letters are
// refused here, although decode accepts them in a whole code.
TEST(ReplayCode, Base36) {
  EXPECT_EQ(Replay::from_b36(""), 0);
  EXPECT_EQ(Replay::from_b36("z"), -1);
  EXPECT_EQ(Replay::from_b36("ZZ"), 1295);
  EXPECT_EQ(Replay::from_b36("1Y2P0IJ32E8E7"), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(Replay::from_b36("1Y2P0IJ32E8E8"), -1);
}

}  // namespace
}  // namespace game
