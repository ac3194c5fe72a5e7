// Play metrics over small hand-made logs: each case holds only the entries its metric reads.
#include <gtest/gtest.h>

#include <vector>

#include "base/json.hpp"
#include "base/number_forms.hpp"
#include "core/log/log_metrics.hpp"
#include "core/rules/duel.hpp"
#include "log_kit.hpp"

namespace game {
namespace {

using testkit::LogKit;

// Makes each number a real Value, as step times with fractions would be.
Array reals(std::initializer_list<double> values) {
  Array list;
  for (double value : values) list.emplace_back(value);
  return list;
}

// Returns a copy, so it may be called on a temporary result and the Dict stays valid afterwards.
// The metric must be a record: a null one has nothing to dereference.
Dict metric(const LogMetricsResult& result, std::string_view key) { return *result.metrics.get(key).if_dict(); }

// Keeps the order of the highlights, which several tests check.
std::vector<std::string> highlight_texts(const LogMetricsResult& result) {
  std::vector<std::string> texts;
  for (const Value& item : result.highlights) texts.push_back(item.if_dict()->get_text("text"));
  return texts;
}

// Steps 0..n-1 in one floor, each with an input cue.
LogKit walked_floor(int64_t steps, int64_t depth = 1) {
  // The run gets id 1 and the floor id 2, and the tests below write that 2 directly. With steps at
  // 0 the floor is there but holds no inputs, ready for a test's own.
  LogKit kit;
  const int64_t run = kit.span("run", {});
  const int64_t floor = kit.span("floor", {{"depth", depth}}, run);
  for (int64_t step = 0; step < steps; ++step) kit.input(step, floor, "move", depth);
  return kit;
}

// An empty record, a value that is no record and an empty list of times must all read as no times.
// Steps are still counted from the entries, but their ms is null rather than 0, so unknown time is
// not mistaken for none.
TEST(LogMetricsTest, WithoutStepTimesTheTimedMetricsAreAbsent) {
  const LogKit kit = walked_floor(3);
  for (const Value& telemetry : {Value(Dict{}), Value("not a record"), Value(Dict{{"t", Array{}}})}) {
    const LogMetricsResult result = LogMetrics::compute(kit.log(telemetry));
    EXPECT_TRUE(result.metrics.get("hesitation_spikes").is_null());
    const Dict explore = *metric(result, "time_by_span_kind").get("total").if_dict()->get("explore").if_dict();
    EXPECT_EQ(explore.get("steps"), Value(3));
    EXPECT_TRUE(explore.get("ms").is_null());
  }
  // With no telemetry at all, refusals are unknown and the metric is null; with a record that
  // lists none, the count is a true 0.
  EXPECT_TRUE(LogMetrics::compute(kit.log(Dict{})).metrics.get("rejected_bursts").is_null());
  // A record without step times still counts its refusals.
  EXPECT_EQ(metric(LogMetrics::compute(kit.log(Dict{{"t", Array{}}})), "rejected_bursts").get("count"), Value(0));
}

TEST(LogMetricsTest, ASpikeIsTwoDeviationsAboveTheMeanThinkingTime) {
  // Steps 0 to 8 are moves, and the attack added next is step 9, which makes ten times to give.
  LogKit kit = walked_floor(9);
  kit.input(9, 2, "attack");
  // Equal times have a deviation of 0, so the threshold is the mean itself, and a step that only
  // equals it is no spike.
  const LogMetricsResult even = LogMetrics::compute(kit.log(Dict{{"t", reals({800, 800, 800, 800, 800, 800, 800, 800, 800, 800})}}));
  EXPECT_TRUE(metric(even, "hesitation_spikes").get("spikes").if_array()->empty());

  // The mean is (9 * 1000 + 9000) / 10 = 1800. The squared distances, nine of 800 and one of 7200,
  // average 5760000, whose root is 2400. The threshold is then 1800 + 2 * 2400 = 6600, and only
  // the 9000 of step 9 lies above it.
  const LogMetricsResult spiked =
      LogMetrics::compute(kit.log(Dict{{"t", reals({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 9000})}}));
  const Dict& spikes = metric(spiked, "hesitation_spikes");
  EXPECT_EQ(spikes.get("mean_ms"), Value(1800));
  EXPECT_EQ(spikes.get("sd_ms"), Value(2400));
  EXPECT_EQ(spikes.get("threshold_ms"), Value(6600));
  EXPECT_EQ(write_json(spikes.get("spikes")), R"([{"step":9,"span":2,"ms":9000}])");
  EXPECT_EQ(highlight_texts(spiked), std::vector<std::string>{"\u2605 Hesitated 9.0 s before the attack"});
  // Paused time overlapping a step is not thinking time.
  const LogMetricsResult paused = LogMetrics::compute(kit.log(
      Dict{{"t", reals({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 9000})},
           {"pauses", Array{Dict{{"ms_start", 9000.0}, {"ms_end", 17000.0}}}}}));
  // Step 9 runs from 9000 to 18000 on the clock and the pause covers 8000 of that. The 1000 left
  // is what the other steps took, so nothing stands out.
  EXPECT_TRUE(metric(paused, "hesitation_spikes").get("spikes").if_array()->empty());
}

// first_count is read only when a burst is expected, so the case without one leaves it at 0.
struct BurstCase {
  const char* name;
  std::vector<double> ms;
  int64_t bursts;
  int64_t first_count;
};

class BurstTest : public ::testing::TestWithParam<BurstCase> {};

// The refusals carry no step times with them: bursts are found from the refusals' own clock alone.
TEST_P(BurstTest, CountsRefusalsWithinTheWindowOfTheFirst) {
  Array rejected;
  for (double ms : GetParam().ms) rejected.emplace_back(Dict{{"ms", ms}, {"action", "move"}, {"reason", "stale"}});
  const LogKit kit = walked_floor(1);
  const Dict& bursts = metric(LogMetrics::compute(kit.log(Dict{{"rejected", rejected}})), "rejected_bursts");
  EXPECT_EQ(bursts.get("count"), Value(GetParam().bursts));
  if (GetParam().bursts > 0) {
    EXPECT_EQ(bursts.get("bursts").if_array()->front().if_dict()->get("count"), Value(GetParam().first_count));
  }
}

// A burst needs three refusals, and the window's end belongs to it: 2000 ms after the first still
// counts, 2001 does not. In the merging case, the windows from 0, 1000 and 1900 each hold three
// refusals and overlap, so all five make one burst. Times are sorted first, which lets the
// unsorted case give the same answer as the first.
INSTANTIATE_TEST_SUITE_P(Windows, BurstTest,
                         ::testing::Values(BurstCase{"three_within_2000", {0, 1500, 2000}, 1, 3},
                                           BurstCase{"third_one_late", {0, 1500, 2001}, 0, 0},
                                           BurstCase{"overlapping_windows_merge", {0, 1000, 1900, 2500, 3500}, 1, 5},
                                           BurstCase{"unsorted_times", {2000, 0, 1500}, 1, 3},
                                           BurstCase{"two_apart", {0, 10, 20, 9000, 9010, 9020}, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two steps end at 2000 ms, so a burst from 2500 falls after them. It gets step 2, the input
// that was being tried, and span 0 because no entry of that step names a span.
TEST(LogMetricsTest, ABurstNamesTheInputTriedItsActionsInTimeOrderAndItsTopReason) {
  const LogKit kit = walked_floor(2);
  // Sorted by time the actions are a, b, x, c, with a before b because equal times keep their
  // listed order. In that order off_target leads first, stale passes it with x at 2 to 1, and c
  // only draws level, so stale stays the top reason.
  const Array rejected{Dict{{"ms", 2600.0}, {"action", "x"}, {"reason", "stale"}},
                       Dict{{"ms", 2500.0}, {"action", "a"}, {"reason", "off_target"}},
                       Dict{{"ms", 2500.0}, {"action", "b"}, {"reason", "stale"}},
                       Dict{{"ms", 4500.0}, {"action", "c"}, {"reason", "off_target"}}};
  const LogMetricsResult result = LogMetrics::compute(kit.log(Dict{{"t", reals({1000, 1000})}, {"rejected", rejected}}));
  EXPECT_EQ(write_json(metric(result, "rejected_bursts")),
            R"({"count":1,"bursts":[{"ms_start":2500,"ms_end":4500,"count":4,"step":2,"span":0,)"
            R"("actions":["a","b","x","c"],"reasons":{"off_target":2,"stale":2}}]})");
  // The first reason leads until another passes it; a tie at the end changes nothing.
  EXPECT_EQ(highlight_texts(result), std::vector<std::string>{"\u2605 4 refused inputs in 2.0 s (stale)"});
}

TEST(LogMetricsTest, AnEmptyReasonLeadsLikeAnyOther) {
  const LogKit kit = walked_floor(1);
  const Array rejected{Dict{{"ms", 1000.0}, {"action", "a"}, {"reason", ""}},
                       Dict{{"ms", 1100.0}, {"action", "b"}, {"reason", ""}},
                       Dict{{"ms", 1200.0}, {"action", "c"}, {"reason", "stale"}}};
  const LogMetricsResult result = LogMetrics::compute(kit.log(Dict{{"t", reals({500})}, {"rejected", rejected}}));
  EXPECT_EQ(highlight_texts(result), std::vector<std::string>{"\u2605 3 refused inputs in 0.2 s ()"});
}

// The modifiers of both sides are what a clash event adds to the odds; the other keys are the same
// in both uses.
Dict clash(int64_t a_mod, int64_t d_mod) {
  return {{"kind", "clash"}, {"by", "player"}, {"a_mod", a_mod}, {"d_mod", d_mod}};
}

// A win scores 1 minus its chance and a loss scores minus its chance, so a score above 0 means
// better luck than the odds.
TEST(LogMetricsTest, LuckJudgesTheLastDieOfAClashAgainstItsModifiers) {
  LogKit kit = walked_floor(0);
  const int64_t duel = kit.span("duel", {{"enemy_kind", "skelly"}}, 2);
  kit.input(0, duel, "attack");
  // The first die of the clash is not judged: two clashes with three dice between them give a
  // count of 2.
  kit.draw(0, duel, "clash1.a1", 3, -1, -1.0, "");
  kit.draw(0, duel, "clash1.d2", 2, -1, 0.5, "hit");
  kit.events(0, duel, {clash(1, 0)});
  kit.input(1, duel, "attack");
  kit.draw(1, duel, "clash2.d2", 1, -1, 0.05, "counter");
  kit.events(1, duel, {clash(0, 0)});
  const LogMetricsResult result = LogMetrics::compute(kit.log());

  const Dict odds = Duel::band_odds(1, 0);
  // In clash1 the player strikes, so heavy and hit are the wins, under the modifiers 1 and 0 of
  // the event.
  const double won_chance = odds.get_real("heavy") + odds.get_real("hit");
  const Dict even = Duel::band_odds(0, 0);
  // In clash2 the player defends, so dodge and counter are the wins instead.
  const double counter_chance = even.get_real("dodge") + even.get_real("counter");
  const Dict& luck = metric(result, "luck");
  EXPECT_EQ(luck.get("count"), Value(2));
  EXPECT_DOUBLE_EQ(luck.get("by_label").if_dict()->get("clash1").if_dict()->get_real("score"),
                   snap_to(1.0 - won_chance, 1000));
  // Both draws were won, so the total is (1 - won_chance) + (1 - counter_chance). It is a sum, not
  // an average.
  EXPECT_DOUBLE_EQ(luck.get_real("score"), snap_to(2.0 - won_chance - counter_chance, 1000));
  // The rare-win test reads the draw's own logged chance, not the chance of winning.
  EXPECT_EQ(highlight_texts(result), std::vector<std::string>{"\u2605 Turned the skelly's strike into a counter (5%)"});
}

// Low grades are good luck for the player, so the judged chance is that of the foe swinging weak.
// The boss floor has no duel span, so its foe has to come from boss_kind. There the score is 1 -
// 0.2 = 0.8, and the goblin's draw on depth 5 adds nothing to the count.
TEST(LogMetricsTest, EnemyGradesAreJudgedByTheFoesOwnWeights) {
  LogKit kit;
  const int64_t run = kit.span("run", {});
  const int64_t boss_floor = kit.span("floor", {{"depth", 8}, {"boss", true}, {"boss_kind", "halbrand"}}, run);
  kit.input(0, boss_floor, "attack", 8);
  kit.draw(0, boss_floor, "enemy_grade", 10, -1, 0.2, "+0");
  const int64_t deep_floor = kit.span("floor", {{"depth", 5}}, run, 1);
  const int64_t duel = kit.span("duel", {{"enemy_kind", "goblin"}}, deep_floor, 1);
  kit.input(1, duel, "attack", 5);
  // A deep goblin never swings weak: nothing to judge.
  kit.draw(1, duel, "enemy_grade", 50, -1, 0.8, "+1");
  const Dict& luck = metric(LogMetrics::compute(kit.log()), "luck");
  EXPECT_EQ(write_json(luck), R"({"score":0.8,"count":1,"by_label":{"enemy_grade":{"score":0.8,"count":1}}})");
}

// The drawn grade is judged when it is read and must be taken back when the decision after it
// forces another. That leaves the clash as the one judged draw, and its label as the only one.
TEST(LogMetricsTest, ForcedGradesTakeBackTheirJudgedDraw) {
  LogKit kit = walked_floor(0);
  const int64_t duel = kit.span("duel", {{"enemy_kind", "goblin"}}, 2);
  kit.input(0, duel, "attack");
  kit.draw(0, duel, "enemy_grade", 10, -1, 0.5, "+0");
  // This has to follow the enemy_grade draw, since it is that earlier draw it cancels.
  kit.decide(0, duel, "grade:+1", "tutorial_forced");
  kit.draw(0, duel, "clash2.d2", 4, -1, 0.3, "hit");
  const Dict& luck = metric(LogMetrics::compute(kit.log()), "luck");
  EXPECT_EQ(luck.get("count"), Value(1));
  EXPECT_FALSE(luck.get("by_label").if_dict()->contains("enemy_grade"));
  // The forced grade, not the drawn one, is the enemy's modifier when no clash event names it.
  const Dict odds = Duel::band_odds(1, 0);
  // The foe's hit landed, so the player lost the draw, and the score is minus the chance of a
  // dodge or a counter.
  EXPECT_DOUBLE_EQ(luck.get_real("score"), snap_to(-(odds.get_real("dodge") + odds.get_real("counter")), 1000));
}

// hp is what remains after the hit, counted in half hearts, so 1 is the half heart the highlights
// speak of.
Dict player_hit(std::string_view source, int64_t hp, bool dead) {
  return {{"kind", "hit"}, {"target", "player"}, {"source", source}, {"lost", 1}, {"hp", hp}, {"dead", dead}};
}

// Of the three hits in step 0 only the arrow counts: the first trap kills and the second leaves 2.
// The enemy is named from the duel span around the hit and stays empty on the open floor.
TEST(LogMetricsTest, CloseCallsAreHitsThatLeaveHalfAHeart) {
  LogKit kit = walked_floor(0);
  const int64_t duel = kit.span("duel", {{"enemy_kind", "goblin"}}, 2);
  kit.input(0, 2, "move");
  kit.events(0, 2, {player_hit("arrow", 1, false), player_hit("trap", 0, true), player_hit("trap", 2, false)});
  kit.input(1, duel, "attack");
  kit.events(1, duel, {player_hit("enemy", 1, false)});
  const LogMetricsResult result = LogMetrics::compute(kit.log());
  const Dict& close = metric(result, "close_calls");
  EXPECT_EQ(close.get("count"), Value(2));
  EXPECT_EQ(write_json(close.get("low_hp")),
            R"([{"step":0,"span":2,"hp":1,"source":"arrow","enemy":""},)"
            R"({"step":1,"span":3,"hp":1,"source":"enemy","enemy":"goblin"}])");
  // A source such as an arrow is named with its article, while a hit by an enemy is told by the
  // foe's kind.
  EXPECT_EQ(highlight_texts(result),
            (std::vector<std::string>{"\u2605 Down to half a heart after an arrow, still standing",
                                      "\u2605 Down to half a heart after the goblin, still standing"}));
}

// Grades run up to 2 and are halved for the means: (2 + 0 + 2 + 1) / 8 = 0.625. The first two give
// 2 / 4 = 0.5, the last two 3 / 4 = 0.75, and the trend is the difference, 0.25.
TEST(LogMetricsTest, QteAccuracyTrendsFromTheFirstHalfToTheSecond) {
  LogKit kit = walked_floor(4);
  for (int64_t step : {0, 1, 2, 3}) {
    const int64_t grades[] = {2, 0, 2, 1};
    kit.events(step, 2, {Dict{{"kind", "qte_result"}, {"qte", "strike"}, {"grade", grades[step]}}});
  }
  // The strike averages are rounded: (100 + 201) / 2 = 150.5 becomes 151, and (0.25 - 0.125) / 2 =
  // 0.0625 becomes 0.063. The parry has a timing but no result event, so it is listed with a count
  // of 0 and null means rather than dropped.
  const Array timed{Dict{{"kind", "strike"}, {"reaction_ms", 100}, {"offset", 0.25}},
                    Dict{{"kind", "strike"}, {"reaction_ms", 201}, {"offset", -0.125}},
                    Dict{{"kind", "parry"}, {"reaction_ms", 300}, {"offset", 0.0}}};
  const Dict& accuracy = metric(LogMetrics::compute(kit.log(Dict{{"qte", timed}})), "qte_accuracy");
  EXPECT_EQ(write_json(accuracy),
            R"({"kinds":{"strike":{"count":4,"mean":0.625,"first_half":0.5,"second_half":0.75,"trend":0.25,)"
            R"("steps":[0,1,2,3],"grades":[2,0,2,1],"telemetry":{"count":2,"reaction_ms":151,"offset":0.063}},)"
            R"("parry":{"count":0,"mean":null,"first_half":null,"second_half":null,"trend":null,"steps":[],)"
            R"("grades":[],"telemetry":{"count":1,"reaction_ms":300,"offset":0.0}}},)"
            R"("overall":{"count":4,"mean":0.625,"first_half":0.5,"second_half":0.75,"trend":0.25}})");
}

// Step 1 lies in an exchange within a duel and counts for the exchange alone, so no time is
// counted twice among the kinds. "inside" is the sum of the fight kinds.
TEST(LogMetricsTest, TimeGoesToTheInnermostFightSpanOfEachStep) {
  LogKit kit = walked_floor(1, 2);
  const int64_t duel = kit.span("duel", {{"enemy_kind", "goblin"}}, 2, 1);
  const int64_t exchange = kit.span("exchange", {}, duel, 1);
  kit.input(1, exchange, "attack", 2);
  kit.input(2, duel, "attack", 3);
  // Sums are rounded at the end: 600.4 shows as 600, and 600.4 + 800 = 1400.4 shows as 1400.
  const Dict& time =
      metric(LogMetrics::compute(kit.log(Dict{{"t", reals({400, 600.4, 800})}})), "time_by_span_kind");
  EXPECT_EQ(write_json(time.get("total")),
            R"({"exchange":{"steps":1,"ms":600},"tell":{"steps":0,"ms":0},"duel":{"steps":1,"ms":800},)"
            R"("explore":{"steps":1,"ms":400},"inside":{"steps":2,"ms":1400}})");
  const Array& floors = *time.get("by_floor").if_array();
  // Floors are split by the depth in the entries. The input of step 2 says depth 3, so it makes a
  // second floor although its duel span lies in the floor of depth 2.
  ASSERT_EQ(floors.size(), 2u);
  EXPECT_EQ(floors[0].if_dict()->get("depth"), Value(2));
  EXPECT_EQ(floors[1].if_dict()->get("kinds").if_dict()->get("duel").if_dict()->get("ms"), Value(800));
}

// The fall is logged first but happens at step 2, so it has to come last. The rare chest win
// belongs to step 0 and comes before the burst.
TEST(LogMetricsTest, HighlightsAreOrderedByStepKeepingTheirOrderOnTies) {
  LogKit kit = walked_floor(3);
  kit.events(2, 2, {player_hit("fall", 1, false)});
  kit.draw(0, 2, "chest", 1, 10, 0.05, "gold");
  // Three refusals within 2 ms are still a burst, and their length prints as 0.0 s.
  const Array rejected{Dict{{"ms", 0.0}, {"action", "move"}, {"reason", "stale"}},
                       Dict{{"ms", 1.0}, {"action", "move"}, {"reason", "stale"}},
                       Dict{{"ms", 2.0}, {"action", "move"}, {"reason", "stale"}}};
  const LogMetricsResult result =
      LogMetrics::compute(kit.log(Dict{{"t", reals({0, 100, 100})}, {"rejected", rejected}}));
  EXPECT_EQ(highlight_texts(result),
            (std::vector<std::string>{"\u2605 Beat the odds on chest: gold (5%)",
                                      "\u2605 3 refused inputs in 0.0 s (stale)",
                                      "\u2605 Down to half a heart after a fall, still standing"}));
}

}  // namespace
}  // namespace game
