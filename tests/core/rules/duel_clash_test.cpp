/*
 * Pins the dice clash, the luck draw and the tables that turn a kind and a grade into an outcome.
 * The numbers run one way: four dice and two modifiers give a margin, and the margin gives a band.
 * The odds of the bands must agree with that path, because the trace writes them beside the last
 * die. Scripted generators show which draw decides what, while the counting and recording ones
 * show how many draws are made and with which bounds. The order and number of draws are tested as
 * well, so an extra draw fails here even when the results stay right.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules/duel.hpp"
#include "counting_rng.hpp"
#include "duel_kit.hpp"
#include "recording_rng.hpp"

namespace game {
namespace {

TEST(DuelClashTest, MarginsFallIntoBandsAtTheirEdges) {
  struct Row {
    int64_t margin;
    std::string_view band;
  };
  // Both sides of each edge are listed: 5 is already heavy while 4 is only a hit, a tie of 0 is a
  // dodge and not a hit, and -3 turns the dodge into a counter.
  const Row rows[] = {
      {40, "heavy"}, {5, "heavy"},  {4, "hit"},      {1, "hit"},
      {0, "dodge"},  {-2, "dodge"}, {-3, "counter"}, {-40, "counter"},
  };
  for (const Row& row : rows) EXPECT_EQ(Duel::classify(row.margin), row.band) << row.margin;
}

TEST(DuelClashTest, BandOddsAreTheExactTwoDiceWeights) {
  struct Row {
    int64_t a_mod, d_mod;
    std::array<int64_t, 4> weights;  // heavy, hit, dodge, counter, out of 1296
  };
  // Four dice have 6 x 6 x 6 x 6 = 1296 equal cases, so each row sums to 1296. At 20 against 0 the
  // worst throw, 2 against 12, still leaves a margin of 10, so heavy takes them all.
  const Row rows[] = {
      {0, 0, {126, 449, 411, 310}},
      {3, 0, {435, 551, 240, 70}},
      {0, 3, {15, 191, 369, 721}},
      {20, 0, {1296, 0, 0, 0}},
  };
  for (const Row& row : rows) {
    Dict odds = Duel::band_odds(row.a_mod, row.d_mod);
    std::vector<std::string> keys;
    for (const auto& [key, chance] : odds) keys.push_back(key);
    // The order counts, from the attacker's best band to the worst, and a band with no chance
    // keeps its key, as in the last row.
    EXPECT_EQ(keys, (std::vector<std::string>{"heavy", "hit", "dodge", "counter"}));
    // Exact equality of doubles holds while the chance is one division of a whole count by 1296; a
    // sum of fractions could round differently.
    EXPECT_EQ(odds.get_real("heavy"), static_cast<double>(row.weights[0]) / 1296.0) << row.a_mod << " " << row.d_mod;
    EXPECT_EQ(odds.get_real("hit"), static_cast<double>(row.weights[1]) / 1296.0);
    EXPECT_EQ(odds.get_real("dodge"), static_cast<double>(row.weights[2]) / 1296.0);
    EXPECT_EQ(odds.get_real("counter"), static_cast<double>(row.weights[3]) / 1296.0);
  }
}

TEST(DuelClashTest, ClashThrowsAttackerDiceFirstAndAnnotatesTheLastDie) {
  testkit::ScriptedRng rng;
  // The attacker has 3 + 5 + 3 = 11 and the defender 2 + 2 + 1 = 5, so the margin is 6 and the
  // band heavy.
  testkit::script(rng, {3, 5, 2, 2});
  Trace trace;
  ClashRoll roll = Duel::clash(rng, 3, 1, &trace, "clash1");
  EXPECT_EQ(write_json(roll.to_dict()),
            R"({"a_dice":[3,5],"d_dice":[2,2],"a_sum":8,"d_sum":4,"a_mod":3,"d_mod":1,"a_total":11,"d_total":5,)"
            R"("margin":6,"band":"heavy"})");
  std::vector<std::string> labels;
  for (const TraceEntry& entry : trace.entries) labels.push_back(entry.get_text("label"));
  EXPECT_EQ(labels, (std::vector<std::string>{"clash1.a1", "clash1.a2", "clash1.d1", "clash1.d2"}));
  // The band is known only once the fourth die has fallen, so the first entry has an empty outcome
  // and the last one carries the band and its chance.
  EXPECT_EQ(trace.entries[0].get_text("outcome"), "");
  EXPECT_EQ(trace.entries[3].get_text("outcome"), "heavy");
  EXPECT_EQ(trace.entries[3].get_real("p"), Duel::band_odds(3, 1).get_real("heavy"));

  // The trace changes nothing that is drawn.
  testkit::CountingRng traced(7), bare(7);
  // Equal seeds make the two clashes comparable. The trace already holds four entries and is
  // appended to, so back() below is the last die of this clash, under the label used when none is
  // given.
  ClashRoll with_trace = Duel::clash(traced, 0, 0, &trace);
  ClashRoll without = Duel::clash(bare, 0, 0, nullptr);
  EXPECT_EQ(write_json(with_trace.to_dict()), write_json(without.to_dict()));
  EXPECT_EQ(traced.ranges, 4);
  EXPECT_EQ(trace.entries.back().get_text("label"), "clash.d2");
}

// Each die of a clash is a six-sided die: four ranged draws 1..6, logged with those bounds.
TEST(DuelClashTest, EveryClashDieIsARangedDrawFromOneToSix) {
  testkit::RecordingRng rng(3);
  Trace trace;
  for (int i = 0; i < 50; ++i) {
    ClashRoll roll = Duel::clash(rng, 0, 0, &trace);
    for (int64_t die : {roll.a_dice[0], roll.a_dice[1], roll.d_dice[0], roll.d_dice[1]}) {
      EXPECT_TRUE(die >= 1 && die <= 6) << die;
    }
  }
  EXPECT_EQ(rng.draws, std::vector<testkit::Draw>(200, testkit::range_draw(1, 6)));
  ASSERT_EQ(trace.entries.size(), 200u);
  for (const TraceEntry& entry : trace.entries) {
    EXPECT_EQ(entry.get_int("lo"), 1);
    EXPECT_EQ(entry.get_int("hi"), 6);
  }

  // The blows that roll throw the same dice.
  testkit::RecordingRng blows(5);
  Hero hero = testkit::hero_with("FF");
  Enemy goblin = testkit::goblin_with("FF");
  // Grade 1 of a swing leaves the result to the dice, so three blows make 3 x 4 = 12 draws. A draw
  // with other bounds, such as a luck draw of 0 to 99, would break the comparison.
  Duel::player_attack(blows, hero, goblin, "swing", 1, nullptr);
  Duel::player_skill(blows, goblin, "swing", 1, nullptr);
  Duel::enemy_attack(blows, goblin, hero, 1, 1, nullptr);
  EXPECT_EQ(blows.draws, std::vector<testkit::Draw>(12, testkit::range_draw(1, 6)));
}

TEST(DuelClashTest, LuckDrawsOnlyForAChanceAboveZero) {
  struct Row {
    int64_t percent;
    int64_t draw;  // -1: no draw is made
    bool lucky;
    int64_t threshold;
  };
  // A draw is lucky when it is below the percent: at 50, 49 wins and 50 does not. The threshold is
  // the highest lucky draw, so 50 gives 49 and p = (49 + 1) / 100 = 0.5. A percent of 150 is held
  // to the threshold 99 but still makes its draw.
  const Row rows[] = {
      {0, -1, false, 0},  {-5, -1, false, 0},  {1, 0, true, 0},     {1, 1, false, 0},
      {50, 49, true, 49}, {50, 50, false, 49}, {100, 99, true, 99}, {150, 99, true, 99},
  };
  for (const Row& row : rows) {
    testkit::ScriptedRng rng;
    if (row.draw >= 0) rng.then_range(row.draw);
    Trace trace;
    EXPECT_EQ(Duel::lucky(rng, row.percent, &trace), row.lucky) << row.percent << " " << row.draw;
    EXPECT_TRUE(rng.exhausted());
    ASSERT_EQ(trace.entries.size(), row.draw >= 0 ? 1u : 0u);
    // Without a draw the trace stays empty, and entries[0] must not be read.
    if (row.draw < 0) continue;
    const TraceEntry& draw = trace.entries[0];
    EXPECT_EQ(draw.get_text("label"), "luck");
    EXPECT_EQ(draw.get_int("hi"), 99);
    EXPECT_EQ(draw.get_int("threshold"), row.threshold);
    EXPECT_EQ(draw.get_real("p"), static_cast<double>(row.threshold + 1) / 100.0);
    EXPECT_EQ(draw.get_text("outcome"), row.lucky ? "lucky" : "");
  }
}

TEST(DuelClashTest, OutcomeRowsBySlotKindAndGrade) {
  struct Row {
    std::string_view slot, kind;
    int64_t grade;
    OutcomeRow row;
  };
  // Unlisted pairs and grades outside a pair's range fall back to {"roll", 0}, as strike 3, parry
  // -1 and the boss_attack row show. The slot matters as much as the grade: strike 2 gives
  // {"heavy", 2} as an attack and {"heavy", 3} as a skill.
  const Row rows[] = {
      {"attack", "strike", 0, {"roll", 0}},        {"attack", "strike", 1, {"hit", 1}},
      {"attack", "strike", 2, {"heavy", 2}},       {"attack", "strike", 3, {"roll", 0}},
      {"attack", "swing", 0, {"miss_counter", 1}}, {"attack", "swing", 1, {"roll", 0}},
      {"attack", "overdrive", 3, {"heavy", 2}},    {"attack", "overdrive", 4, {"roll", 0}},
      {"attack", "parry", 0, {"roll", 0}},         {"skill", "overdrive", 0, {"whiff", 0}},
      {"skill", "swing", 2, {"hit", 2}},           {"skill", "strike", 2, {"heavy", 3}},
      {"skill", "lock", 2, {"roll", 0}},           {"defend", "parry", 0, {"take", 1}},
      {"defend", "parry", 1, {"roll", 0}},         {"defend", "parry", 2, {"block", 0}},
      {"defend", "parry", 3, {"riposte", 1}},      {"defend", "parry", -1, {"roll", 0}},
      {"defend", "swing", 0, {"roll", 0}},         {"boss_attack", "swing", 3, {"roll", 0}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Duel::outcome(row.slot, row.kind, row.grade), row.row) << row.slot << " " << row.kind << " " << row.grade;
  }
}

TEST(DuelClashTest, GradesAndTheirNamesByKind) {
  struct Row {
    std::string_view kind;
    std::vector<std::string_view> names;
  };
  const Row rows[] = {
      {"strike", {"MISS", "GOOD", "PERFECT"}},           {"overdrive", {"OVERCHARGE", "WEAK", "CHARGED", "OVERDRIVE"}},
      {"swing", {"TERRIBLE", "BAD", "GOOD", "PERFECT"}}, {"lock", {"LOSE", "DRAW", "WIN"}},
      {"parry", {"FLINCH", "LATE", "GOOD", "PERFECT"}},  {"tell", {"0/3", "1/3", "2/3", "3/3"}},
  };
  // A kind added to QTE_GRADES without a row here fails at this count.
  ASSERT_EQ(std::size(rows), Duel::QTE_GRADES.size());
  for (const Row& row : rows) {
    int64_t count = static_cast<int64_t>(row.names.size());
    // Runs one step past both ends, so -1 and count must be invalid and have an empty name.
    for (int64_t grade = -1; grade <= count; ++grade) {
      bool valid = grade >= 0 && grade < count;
      EXPECT_EQ(Duel::qte_valid(row.kind, grade), valid) << row.kind << " " << grade;
      EXPECT_EQ(Duel::grade_name(row.kind, grade), valid ? row.names[static_cast<size_t>(grade)] : "");
    }
    EXPECT_EQ(Duel::qte_best(row.kind), count - 1);
  }
  EXPECT_FALSE(Duel::qte_valid("", 0));
  // An unknown kind answers 0 instead of failing, the same number as a lowest grade.
  EXPECT_EQ(Duel::qte_best("dance"), 0);
  EXPECT_EQ(Duel::TELL_BEATS, Duel::qte_best(Duel::QTE_TELL));

  // An empty kind or a negative grade is enough on its own; grade 0 is a real result, the worst of
  // its kind.
  EXPECT_TRUE(Duel::no_qte("", 2));
  EXPECT_TRUE(Duel::no_qte("swing", -1));
  EXPECT_FALSE(Duel::no_qte("swing", 0));
}

}  // namespace
}  // namespace game
