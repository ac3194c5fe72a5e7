// Replay records: the two layouts as the run writes them, the literal records of both versions read back, the
// validation rules over hand-made and hostile records, and which versions count as older.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/json.hpp"
#include "core/floors/tutorial.hpp"
#include "core/replay/replay.hpp"

namespace game {
namespace {

// Attributes resolved from an empty dictionary, turned into JSON once so that endless() can splice
// them into a record's text as the "stats" value.
const std::string BASELINE_STATS = write_json(Attributes::resolve({}));

// Gives the bare JSON object of a blank 3 by 3 floor. The callers put it between the brackets of a
// "floors" list themselves.
std::string blank_floor() { return write_json(FloorData::blank(3, 3).to_dict()); }

// The extra text goes in as it stands, after the stats and before the closing brace, so it has to
// begin with a comma and leave that brace out. It may repeat a key: the tests of the letter limit
// pass a second "inputs" after "NES", and their two expectations hold together only if the later
// value counts.
ReplayRecord endless(std::string extra = "") {
  return Replay::parse_text(R"({"version": 36, "game": "murkhaven", "seed": 5, "inputs": "NES", "stats": )" +
                            BASELINE_STATS + extra + "}");
}

TEST(ReplayRecord, ALiteralRecordOfVersion36ReadsBackNormalised) {
  // The numbers come in the other form on purpose: the whole seed as 77.0, the real stat tell_time
  // as a plain 1. Reading has to settle both, along with the edit's 5.0.
  const ReplayRecord record = Replay::parse_text(
      R"({"version": 36, "game": "murkhaven", "mode": "endless", "seed": 77.0, "rooms": true, "first_floor": 3,
          "inputs": "NNEA0D", "floor": 3, "turns": 9, "score": 40, "over": false, "state_hash": 4000000000,
          "saved_at": "2024-05-01T12:03:09", "stats": {"max_hp": 8, "tell_time": 1},
          "edits": [{"at": 5.0, "stats": {}, "immortal": true}], "adv_boss": "warden", "nickname": "me",
          "device_id": 12, "run_id": "ab", "telemetry": [1], "future_key": [1, 2]})");
  ASSERT_FALSE(record.empty());
  EXPECT_EQ(record.get("seed"), Value(77));
  EXPECT_EQ(record.get("mode"), Value("endless"));
  // The dictionary is copied out, so the lookups below do not depend on how long the value
  // returned by get() lives.
  const Dict stats = *record.get("stats").if_dict();
  EXPECT_EQ(stats.get("max_hp"), Value(8));
  EXPECT_EQ(stats.get("tell_time"), Value(1.0));
  // The text names just two stats, yet the record holds one for each stat key, so reading fills in
  // the rest.
  EXPECT_EQ(stats.size(), Attributes::STAT_KEYS.size());
  // The edit is normalised like the record: 5.0 becomes 5, its empty stats become the full cleaned
  // set, and the flag it leaves out is added as false.
  EXPECT_EQ(record.get("edits"), Value(Array{Dict{{"at", 5}, {"stats", Attributes::clean_stats(Dict{})},
                                                  {"immortal", true}, {"infinite_skill", false}}}));
  // A boss means nothing in an endless record, so it goes, and so does telemetry given as a list.
  // The adventure record written further down keeps both its boss and its telemetry dictionary
  // through _valid(). A key the reader does not know, such as future_key, is kept instead of
  // dropped.
  for (const char* gone : {"adv_boss", "nickname", "device_id", "telemetry"}) EXPECT_FALSE(record.contains(gone));
  EXPECT_EQ(record.get("run_id"), Value("ab"));
  EXPECT_EQ(record.get("future_key"), Value(Array{1, 2}));
  EXPECT_EQ(Replay::meta_of(record), (RunMeta{{"run_id", "ab"}}));
  EXPECT_EQ(Replay::mode_of(record), "endless");
}

TEST(ReplayRecord, ALiteralRecordOfVersion33WithTheOlderChainNaming) {
  const ReplayRecord record = Replay::parse_text(
      R"({"version": 33, "game": "murkhaven", "mode": "adventure", "adventure": "walk", "hash": 12, "seed": 4,
          "first_floor": 1, "inputs": "SS", "stats": {}, "floors": [)" + blank_floor() + "]}");
  ASSERT_FALSE(record.empty());
  // The older naming has "adventure" both as the mode and as the key of the chain. Reading turns
  // both into "tutorial" and removes the old key, so later code has one name to look for. In
  // version 36 the same mode word stands for a real adventure, which makes the version decide its
  // meaning.
  EXPECT_EQ(record.get("mode"), Value("tutorial"));
  EXPECT_EQ(record.get("tutorial"), Value("walk"));
  EXPECT_FALSE(record.contains("adventure"));
  EXPECT_EQ(record.get("edits"), Value(Array{}));
  EXPECT_TRUE(Replay::is_tutorial(record));
  EXPECT_EQ(Replay::mode_of(record), "tutorial");
  ASSERT_EQ(Replay::floors_of(record).size(), 1u);
}

// A refused record comes back empty, so each row states whether parse_text() should give anything
// at all. Neighbouring rows often differ in one detail, which pins the refusal to that detail.
TEST(ReplayRecord, ValidationRefusesOrNormalises) {
  const std::string floors = R"(, "floors": [)" + blank_floor() + "]";
  struct Row {
    const char* name;
    std::string text;
    bool accepted;
  };
  // Both base texts leave their object open: a row appends its fields, each led by a comma, and
  // then the closing brace. A row that forgot the brace would be refused as broken JSON and would
  // prove nothing about its rule.
  const std::string tutorial = R"({"version": 33, "tutorial": "walk", "seed": 4, "stats": {})";
  const std::string regular = R"({"version": 36, "seed": 4, "stats": {})";
  // Limits are tried from both sides: seed 2^63-1 passes and 2^63 does not, warden phase 3.0
  // passes while 2.5 and 4 do not. Wrong types in optional fields such as "first_floor" or "qte"
  // do not refuse a record, but a lab that is no dictionary does. The truncated row loses its last
  // four characters, a colon, a blank and two braces, and so ends right after the "stats" key. The
  // 100000 open brackets must be refused without exhausting the stack.
  const Row rows[] = {
      {"no edits", regular + "}", true},
      {"second edit below 0", regular + R"(, "edits": [{"at": 1, "stats": {}}, {"at": -1, "stats": {}}]})", false},
      {"edits not a list", regular + R"(, "edits": {}})", false},
      {"an edit with a text at", regular + R"(, "edits": [{"at": "1", "stats": {}}]})", false},
      {"no stats", R"({"version": 36, "seed": 4})", false},
      {"adventure against the wizard", regular + R"(, "mode": "adventure", "adv_boss": "wizard"})", false},
      {"adventure with a fight",
       regular + R"(, "mode": "adventure", "adv_boss": "warden", "fight": {"foe": "warden", "phase": 1}})", false},
      {"adventure in a lab", regular + R"(, "mode": "adventure", "adv_boss": "warden", "lab": {}})", false},
      {"adventure against halbrand", regular + R"(, "mode": "adventure", "adv_boss": "halbrand"})", true},
      {"a fight in a tutorial", tutorial + floors + R"(, "fight": {"foe": "warden", "phase": 1}})", false},
      {"wizard in phase 2", regular + R"(, "fight": {"foe": "wizard", "phase": 2}})", false},
      {"warden in phase 2.5", regular + R"(, "fight": {"foe": "warden", "phase": 2.5}})", false},
      {"warden in phase 4", regular + R"(, "fight": {"foe": "warden", "phase": 4}})", false},
      {"warden in phase 3", regular + R"(, "fight": {"foe": "warden", "phase": 3.0}})", true},
      {"a fight with a lab", regular + R"(, "fight": {"foe": "wizard", "phase": 1}, "lab": {}})", false},
      {"lab not a dictionary", tutorial + floors + R"(, "lab": 1})", false},
      {"version 36 tutorial", regular + R"(, "mode": "tutorial"})", false},
      {"version 36 adventure with floors", regular + R"(, "mode": "adventure", "adv_boss": "warden")" + floors + "}",
       false},
      {"unknown mode", regular + R"(, "mode": "fight"})", false},
      {"mode not text", regular + R"(, "mode": 1})", false},
      {"another game", R"({"version": 36, "game": "other", "seed": 4, "stats": {}})", false},
      {"a blank among the letters", regular + R"(, "inputs": "N S"})", false},
      {"a lower-case a", regular + R"(, "inputs": "Na"})", false},
      {"inputs not text", regular + R"(, "inputs": 5})", false},
      {"no letters", regular + R"(, "inputs": ""})", true},
      {"version 37", R"({"version": 37, "seed": 4, "stats": {}})", false},
      {"tutorial without floors", tutorial + "}", false},
      {"tutorial without a chain", R"({"version": 33, "seed": 4, "stats": {})" + floors + "}", false},
      {"tutorial of another game", R"({"version": 33, "game": "x", "tutorial": "a", "seed": 4, "stats": {})" +
                                       floors + "}", false},
      {"tutorial", tutorial + floors + "}", true},
      {"seed 0", R"({"version": 36, "seed": 0, "stats": {}})", false},
      {"seed as text", R"({"version": 36, "seed": "4", "stats": {}})", false},
      {"seed 1e300", R"({"version": 36, "seed": 1e300, "stats": {}})", false},
      {"seed 2^63", R"({"version": 36, "seed": 9223372036854775808, "stats": {}})", false},
      {"seed 2^63-1", R"({"version": 36, "seed": 9223372036854775807, "stats": {}})", true},
      {"seed 2.5", R"({"version": 36, "seed": 2.5, "stats": {}})", false},
      {"hostile field types", regular + R"(, "first_floor": "x", "rooms": 3, "interiors": [], "qte": 7,
          "lab": {"respawns": [{"at": ["a", 1]}], "enemy_grade": 1e300}})", true},
      {"truncated", regular.substr(0, regular.size() - 4), false},
      {"not an object", "[1, 2]", false},
      {"deeply nested", std::string(100000, '['), false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(!Replay::parse_text(row.text).empty(), row.accepted) << row.name;
  }
  // Exactly MAX_LETTERS letters are accepted and one more is refused, so the limit itself is
  // inclusive.
  EXPECT_FALSE(endless(R"(, "inputs": ")" + std::string(Replay::MAX_LETTERS, 'N') + "\"").empty());
  EXPECT_TRUE(endless(R"(, "inputs": ")" + std::string(Replay::MAX_LETTERS + 1, 'N') + "\"").empty());
}

TEST(ReplayRecord, OlderVersionsAreToldApart) {
  for (int64_t version = 0; version <= 37; ++version) {
    // Versions 33 and 36 are the two that can be read, so neither counts as old, although 33 lies
    // inside the range 1 to 35. Version 0 and the future 37 are not old either. A missing game
    // name counts like the right one, while another game's record is not old whatever its version.
    const bool old = version >= 1 && version <= 35 && version != 33;
    EXPECT_EQ(Replay::is_old(Dict{{"version", version}}), old) << version;
    EXPECT_EQ(Replay::is_old(Dict{{"version", version}, {"game", "murkhaven"}}), old) << version;
    EXPECT_FALSE(Replay::is_old(Dict{{"version", version}, {"game", "other"}})) << version;
  }
  // A version written as a real number counts when it is whole, and a record without a version is
  // not old.
  EXPECT_TRUE(Replay::is_old(Dict{{"version", 12.0}}));
  EXPECT_FALSE(Replay::is_old(Dict{}));
}

TEST(ReplayRecord, TheSavingTimeIsWrittenInUtcWithoutZoneOrFraction) {
  EXPECT_EQ(Replay::saved_at_text(0), "1970-01-01T00:00:00");
  // The day of 1714564989 begins at 1714521600, which leaves 43389 seconds: 12 hours, 3 minutes
  // and 9 seconds.
  EXPECT_EQ(Replay::saved_at_text(1714564989), "2024-05-01T12:03:09");
  EXPECT_EQ(Replay::saved_at_text(951782400), "2000-02-29T00:00:00");
  // One second before the epoch belongs to the day before, so the division into days has to round
  // down: day -1 and second 86399. Rounding towards zero would give day 0 and a negative time.
  EXPECT_EQ(Replay::saved_at_text(-1), "1969-12-31T23:59:59");
}

TEST(ReplayRecord, TheRunWritesTheRegularLayoutInItsKeyOrder) {
  // The namespace is spelled out because testing::Test has a member function named Run, which
  // hides the class inside a test body.
  game::Run run(9, true, {}, "", 1, false, {}, {}, "adventure", "necromancer");
  run.qte_slots = QteSlots{{"attack", "none"}, {"defend", "parry"}, {"skill", "lock"}};
  run.hero.immortal = true;
  const ReplayRecord record = Replay::to_dict(run, 0, {{"t", Array{}}}, {{"build_id", "b"}, {"device_id", 3}});
  std::vector<std::string> keys;
  for (const auto& [key, value] : record) keys.push_back(key);
  // Comparing the keys as a list checks their order as well as their presence. "interiors" appears
  // because this run has them switched off; the fight below leaves them on and lacks the key. The
  // numeric device_id passed in with the build_id is not written.
  EXPECT_EQ(keys, (std::vector<std::string>{"version", "game", "mode", "seed", "rooms", "first_floor", "inputs",
                                            "floor", "turns", "score", "over", "state_hash", "saved_at", "stats",
                                            "edits", "adv_boss", "cleared", "interiors", "immortal", "qte",
                                            "telemetry", "build_id"}));
  EXPECT_EQ(record.get("state_hash"), Value(run.state_hash()));
  // What the run writes is already normalised, so validating it changes nothing.
  EXPECT_EQ(Replay::_valid(record), record);

  game::Run fight(9, false, {}, "", 1, true, {}, {{"foe", "halbrand"}, {"phase", 2}});
  const ReplayRecord fought = Replay::to_dict(fight, 0);
  // A single fight has no mode of its own: it is saved as endless, and the "fight" entry tells it
  // apart.
  EXPECT_EQ(fought.get("mode"), Value("endless"));
  EXPECT_EQ(fought.get("fight"), Value(Dict{{"foe", "halbrand"}, {"phase", 2}}));
  EXPECT_FALSE(fought.contains("interiors"));
  EXPECT_EQ(Replay::fight_of(fought), (Dict{{"foe", "halbrand"}, {"phase", 2}}));
}

TEST(ReplayRecord, ALabRunWritesTheTutorialLayoutInItsKeyOrder) {
  FloorData floor = FloorData::blank(3, 3);
  floor.id = "one";
  game::Run run(9, false, {floor}, "drill");
  run.lab = true;
  run.lab_enemy_grade = 1;
  run.hero.infinite_skill = true;
  const ReplayRecord record = Replay::to_dict(run, 0, {}, {{"session_id", "s"}, {"run_id", "r"}});
  std::vector<std::string> keys;
  for (const auto& [key, value] : record) keys.push_back(key);
  // The lab is written as a tutorial with a "lab" entry at the end. The run_id comes before the
  // session_id although they were passed the other way round.
  EXPECT_EQ(keys, (std::vector<std::string>{"version", "game", "mode", "tutorial", "hash", "seed", "first_floor",
                                            "inputs", "floor", "turns", "score", "over", "cleared", "state_hash",
                                            "saved_at", "floors", "stats", "edits", "infinite_skill", "run_id",
                                            "session_id", "lab"}));
  EXPECT_EQ(record.get("hash"), Value(Tutorial::chain_hash({floor})));
  EXPECT_EQ(record.get("lab"), Value(Dict{{"enemy_grade", 1}, {"respawns", Array{}}}));
  EXPECT_EQ(Replay::_valid(record), record);
}

TEST(ReplayRecord, StartFlagsAreThoseBeforeTheFirstEdit) {
  game::Run later(3);
  // The edit is made before any letter, so the hero is already immortal when the run is saved. The
  // record must still leave the flag out, because a re-run starts from the record's flags and
  // reaches the edit afterwards.
  later.debug_edit(later.start_stats, true, false);
  const ReplayRecord made_later = Replay::to_dict(later, 0);
  EXPECT_FALSE(made_later.contains("immortal"));

  game::Run started(3);
  started.hero.immortal = true;
  // The reverse case: the edit switches the flag off, yet the record keeps the true value from the
  // start.
  started.debug_edit(started.start_stats, false, false);
  EXPECT_EQ(Replay::to_dict(started, 0).get("immortal"), Value(true));
}

}  // namespace
}  // namespace game
