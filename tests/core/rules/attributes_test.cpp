/*
 * Tests the skill tree and the hero stats it yields. A list of owned node ids is resolved against
 * the table into a full stat set, which clean_stats forces into its bounds and signature turns
 * into one comparable line of text. Purchases, refunds and the debug switches work on the same id
 * lists and share the rules about needs, so a change to the table's rows, needs or order shows up
 * in several tests at once. The remaining tests cover the texts shown for nodes and the share of
 * coins that is banked.
 */
#include "core/rules/attributes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace game {
namespace {

// Values stand in stat key order: start_hp and max_hp come first, tell_time is fourth, and the
// swing and parry zones are seventh and eighth. A new or moved stat key changes these lines.
constexpr const char* BASELINE_SIGNATURE =
    "2,4,2,1.600,3,0,0.500,0.500,0.500,false,1,1,1,false,4,1,false,false,false,3,3,1,1";
constexpr const char* MAX_SIGNATURE = "8,8,6,2.100,2,2,1.000,1.000,1.000,true,2,3,3,true,0,3,true,true,true,5,5,3,3";

// Resolving goes by the table and not by the list: effects that set a value are applied in table
// order, then the additions, and last the start is held to the maximum. List order, duplicates and
// unknown ids therefore make no difference.
TEST(AttributesTest, ResolveSetsEffectsInTableOrderThenAdds) {
  EXPECT_EQ(Attributes::resolve({}), Attributes::BASELINE);
  struct Row {
    const char* name;
    NodeIds owned;
    std::string signature;
  };
  // Owning hp_1 twice gives a maximum of 4 + 2 = 6, not 8. Without hp_1 the maximum stays 4, so
  // the start raised by the other hp nodes stops at 4. Owning swing_75 beside swing_100 changes
  // nothing, since the row of swing_100 is applied later.
  const Row rows[] = {
      {"nothing owned", {}, BASELINE_SIGNATURE},
      {"ids of no node are ignored", {"dragon", ""}, BASELINE_SIGNATURE},
      {"prerequisites are not looked at",
       {"swing_100"},
       "2,4,2,1.600,3,0,1.000,0.500,0.500,false,1,1,1,false,4,1,false,false,false,5,3,3,1"},
      {"the later row wins",
       {"swing_100", "swing_75"},
       "2,4,2,1.600,3,0,1.000,0.500,0.500,false,1,1,1,false,4,1,false,false,false,5,3,3,1"},
      {"whatever the list order",
       {"swing_75", "swing_100"},
       "2,4,2,1.600,3,0,1.000,0.500,0.500,false,1,1,1,false,4,1,false,false,false,5,3,3,1"},
      {"a duplicate counts once",
       {"hp_1", "hp_1"},
       "2,6,2,1.600,3,0,0.500,0.500,0.500,false,1,1,1,false,4,1,false,false,false,3,3,1,1"},
      {"start is cut to the maximum",
       {"hp_2", "hp_4", "hp_5"},
       "4,4,2,1.600,3,0,0.500,0.500,0.500,false,1,1,1,false,4,1,false,false,false,3,3,1,1"},
      {"the whole tree", Attributes::all_ids(), MAX_SIGNATURE},
  };
  for (const Row& row : rows)
    EXPECT_EQ(Attributes::signature(Attributes::resolve(row.owned)), row.signature) << row.name;
  EXPECT_EQ(Attributes::signature(Attributes::max_stats()), MAX_SIGNATURE);
  EXPECT_EQ(Attributes::demo_stats(), Attributes::max_stats());
}

// Two kinds of bad input are told apart. A finite number out of range moves to the nearest bound,
// while NaN, infinity or a value of the wrong type falls back to the baseline value of that key
// alone.
TEST(AttributesTest, CleanStatsCoercesHostileValuesKeyByKey) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  struct Row {
    const char* name;
    Value given;
    const char* key;
    Value cleaned;
  };
  // Integers are rounded before they are bounded: 4.5 gives 5, -4.5 gives -5 and then 1, and 0.2
  // gives 0 and then 1. The start is bounded after the maximum, so a maximum of -4.5 pulls the
  // baseline start of 2 down to 1. NaN as a flag must give false, although NaN counts as true in a
  // plain C++ test for nonzero.
  const Row rows[] = {
      {"start above the maximum", Dict{{"start_hp", 9}, {"max_hp", 6}}, "start_hp", 6},
      {"half rounds away from zero", Dict{{"max_hp", 4.5}}, "max_hp", 5},
      {"a zero maximum is one hit point", Dict{{"max_hp", 0}}, "max_hp", 1},
      {"a negative maximum is one hit point", Dict{{"max_hp", -4.5}}, "max_hp", 1},
      {"start follows a negative maximum", Dict{{"max_hp", -4.5}}, "start_hp", 1},
      {"a negative start is one hit point", Dict{{"start_hp", -3}}, "start_hp", 1},
      {"a zero start is one hit point", Dict{{"start_hp", 0.2}}, "start_hp", 1},
      {"a whole real is an integer", Dict{{"potion_heal", 6.0}}, "potion_heal", 6},
      {"huge real", Dict{{"env_dmg", 1e300}}, "env_dmg", Attributes::STAT_BOUND},
      {"huge negative real", Dict{{"env_dmg", -1e300}}, "env_dmg", -Attributes::STAT_BOUND},
      {"huge integer", Dict{{"env_dmg", std::numeric_limits<int64_t>::max()}}, "env_dmg", Attributes::STAT_BOUND},
      {"huge maximum", Dict{{"max_hp", 1e300}}, "max_hp", Attributes::HP_BOUND},
      {"huge start", Dict{{"start_hp", 5000}, {"max_hp", 5000}}, "start_hp", Attributes::HP_BOUND},
      {"huge bag", Dict{{"bag_slots", 2000000000}}, "bag_slots", Attributes::SIZE_BOUND},
      {"huge sight", Dict{{"sight_steps", 1e9}}, "sight_steps", Attributes::SIZE_BOUND},
      {"NaN integer", Dict{{"max_hp", nan}}, "max_hp", 4},
      {"infinite integer", Dict{{"max_hp", inf}}, "max_hp", 4},
      {"NaN real", Dict{{"tell_time", nan}}, "tell_time", 1.6},
      {"negative infinite real", Dict{{"tell_time", -inf}}, "tell_time", 1.6},
      {"NaN flag", Dict{{"start_key", nan}}, "start_key", false},
      {"infinite flag", Dict{{"start_key", inf}}, "start_key", false},
      {"huge tell time", Dict{{"tell_time", 1e300}}, "tell_time", Attributes::REAL_BOUND},
      {"huge zone", Dict{{"swing_zone", 1e300}}, "swing_zone", Attributes::REAL_BOUND},
      {"negative zone", Dict{{"parry_zone", -0.5}}, "parry_zone", 0.0},
      {"huge negative zone", Dict{{"overdrive_zone", -1e300}}, "overdrive_zone", 0.0},
      {"the top bound stays", Dict{{"tell_time", 100.0}}, "tell_time", 100.0},
      {"the bottom bound stays", Dict{{"swing_zone", 0.0}}, "swing_zone", 0.0},
      {"NaN zone", Dict{{"overdrive_zone", nan}}, "overdrive_zone", 0.5},
      {"infinite zone", Dict{{"parry_zone", inf}}, "parry_zone", 0.5},
      {"integer real", Dict{{"tell_time", 2}}, "tell_time", 2.0},
      {"text real", Dict{{"tell_time", "fast"}}, "tell_time", 1.6},
      {"zero flag", Dict{{"skill_unlocked", 0}}, "skill_unlocked", false},
      {"real flag", Dict{{"skill_unlocked", 0.5}}, "skill_unlocked", true},
      {"flag", Dict{{"skill_unlocked", true}}, "skill_unlocked", true},
      {"text flag", Dict{{"skill_unlocked", "yes"}}, "skill_unlocked", false},
      {"flag as an integer", Dict{{"roll_attack", true}}, "roll_attack", 3},
      {"array as an integer", Dict{{"roll_attack", Array{4}}}, "roll_attack", 3},
      {"null", Dict{{"roll_attack", Value()}}, "roll_attack", 3},
      {"missing key", Dict{{"roll_defend", 5}}, "roll_attack", 3},
      {"text instead of a dictionary", "stats", "max_hp", 4},
      {"array instead of a dictionary", Array{Dict{{"max_hp", 8}}}, "max_hp", 4},
  };
  for (const Row& row : rows) {
    StatSet clean = Attributes::clean_stats(row.given);
    EXPECT_EQ(clean.get(row.key), row.cleaned) << row.name;
    // Stops the test on a wrong size, because the loop below indexes STAT_KEYS once for each entry
    // of the cleaned set.
    ASSERT_EQ(clean.size(), Attributes::STAT_KEYS.size()) << row.name;
    size_t i = 0;
    // The order matters as much as the keys, since signature joins the values in this order.
    for (const auto& [key, value] : clean) EXPECT_EQ(key, Attributes::STAT_KEYS[i++]) << row.name;
  }
  // A key that is not a stat is dropped; if it were kept, the set would not equal the baseline.
  EXPECT_EQ(Attributes::clean_stats(Dict{{"speed", 9}}), Attributes::BASELINE);
}

TEST(AttributesTest, SignatureJoinsCleanedValuesWithThreeDecimalReals) {
  EXPECT_EQ(Attributes::signature(Attributes::BASELINE), BASELINE_SIGNATURE);
  // Null counts as a dictionary with no keys and signs as the baseline.
  EXPECT_EQ(Attributes::signature(Value()), BASELINE_SIGNATURE);
  // A partial dictionary is filled from the baseline, so one key compares alone.
  EXPECT_EQ(Attributes::signature(Dict{{"tell_time", 2.1}, {"max_hp", 6.5}}),
            "2,7,2,2.100,3,0,0.500,0.500,0.500,false,1,1,1,false,4,1,false,false,false,3,3,1,1");
  // 0.0625 lies exactly between two three-decimal values and is printed as 0.062. The parry zone
  // of -0.0004 is raised to 0 before printing, so no "-0.000" appears.
  EXPECT_EQ(Attributes::signature(Dict{{"swing_zone", 0.0625}, {"parry_zone", -0.0004}}),
            "2,4,2,1.600,3,0,0.062,0.000,0.500,false,1,1,1,false,4,1,false,false,false,3,3,1,1");
  // Reals from outside sign inside their bounds, and a negative zero signs as zero.
  EXPECT_EQ(Attributes::signature(Dict{{"tell_time", 1e300}, {"swing_zone", -0.0}, {"max_hp", 0}}),
            "1,1,2,100.000,3,0,0.000,0.500,0.500,false,1,1,1,false,4,1,false,false,false,3,3,1,1");
}

// The kit's zones of 0.750 lie between the baseline's 0.500 and the full tree's 1.000.
TEST(AttributesTest, TutorialKitMergesItsNodesEffects) {
  StatSet kit = Attributes::tutorial_kit();
  EXPECT_EQ(Attributes::signature(kit),
            "2,4,2,2.100,3,0,0.750,0.750,0.750,true,1,1,1,false,4,1,false,false,false,4,4,2,2");
  // Cleaning the kit changes nothing, so it is already inside the bounds and in key order.
  EXPECT_EQ(kit, Attributes::clean_stats(kit));
}

// An unknown id is an ordinary answer in these lookups and not an error: a null node, a price of 0
// and an empty title.
TEST(AttributesTest, LookupsOfTheTable) {
  EXPECT_EQ(Attributes::node("dragon"), nullptr);
  EXPECT_FALSE(Attributes::has_node("dragon"));
  EXPECT_EQ(Attributes::price("dragon"), 0);
  EXPECT_EQ(Attributes::title("dragon"), "");
  EXPECT_EQ(Attributes::price("memory_all"), 600);
  EXPECT_EQ(Attributes::title("bag_3x3"), "Delver's Bag");
  EXPECT_EQ(Attributes::track_nodes("mind"), (NodeIds{"trail_8", "peek_2", "trail_12", "peek_3", "memory_all"}));
  // A chain is narrower than a track: trail skips the two peek nodes that stand between its own
  // nodes in the mind track.
  EXPECT_EQ(Attributes::chain_nodes("trail"), (NodeIds{"trail_8", "trail_12", "memory_all"}));
  // The duplicate is charged once and the unknown id costs nothing, which leaves the 100 of hp_1.
  EXPECT_EQ(Attributes::cost({"hp_1", "dragon", "hp_1"}), 100);
  // Normalizing drops the unknown id and the duplicate and puts the rest in table order.
  EXPECT_EQ(Attributes::normalize({"peek_2", "dragon", "trail_8", "peek_2"}), (NodeIds{"trail_8", "peek_2"}));
  EXPECT_EQ(Attributes::unlock_all(), Attributes::all_ids());
  EXPECT_EQ(Attributes::all_ids().size(), 32u);
}

// An empty refusal means that the node can be bought; otherwise the word gives the reason.
TEST(AttributesTest, BuyRefusals) {
  struct Row {
    NodeIds owned;
    const char* id;
    const char* refusal;
  };
  // potion_6 has an any-of need: the branch ending in hp_4 opens it, and so does the one ending in
  // tell_fail. The elixir needs both skill_unlock and bag_1x2, so the bag alone is refused.
  const Row rows[] = {
      {{}, "hp_1", ""},
      {{}, "potion_4", "needs"},
      {{"hp_1"}, "hp_1", "owned"},
      {{"hp_1"}, "dragon", "unknown"},
      {{"hp_1", "potion_4", "hp_3", "hp_4"}, "potion_6", ""},
      {{"hp_1", "potion_4", "tell_time", "hp_2", "tell_fail"}, "potion_6", ""},
      {{"hp_1", "potion_4"}, "potion_6", "needs"},
      {{"bag_1x2"}, "elixir", "needs"},
      // Only the node's own needs count, not theirs.
      {{"skill_unlock", "bag_1x2"}, "elixir", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Attributes::buy_refusal(row.owned, row.id), row.refusal) << row.id;
    // can_buy must agree with buy_refusal in each row, so that the two cannot drift apart.
    EXPECT_EQ(Attributes::can_buy(row.owned, row.id), std::string(row.refusal).empty()) << row.id;
  }
}

// A refund removes the chosen node and then keeps removing owned nodes whose needs no longer hold,
// until the list is stable. A node with an any-of need stays while one of its options is still
// owned.
TEST(AttributesTest, RefundsTakeEveryNodeThatLosesANeed) {
  const NodeIds body = Attributes::track_nodes("body");
  // The body track without tell_time, hp_2 and tell_fail, so that potion_6 rests on hp_4 alone.
  const NodeIds no_tell = {"hp_1", "potion_4", "hp_3", "hp_4", "potion_6", "hp_5"};
  struct Row {
    const char* name;
    NodeIds owned;
    const char* id;
    NodeIds refund;
  };
  // From no_tell, losing hp_3 takes hp_4, then potion_6, then hp_5. From the whole body track,
  // losing hp_4 takes nothing else, because tell_fail still holds potion_6. The broken list shows
  // that the sweep covers the whole list and not just descendants: potion_4 goes with trail_8
  // because its need hp_1 was never owned.
  const Row rows[] = {
      {"the root takes the whole track", body, "hp_1", body},
      {"an any-of need holds on its other option", body, "hp_4", {"hp_4"}},
      {"the other option too", body, "tell_time", {"tell_time", "hp_2", "tell_fail"}},
      {"losing the last option", no_tell, "hp_3", {"hp_3", "hp_4", "potion_6", "hp_5"}},
      {"the id first, then table order",
       {"potion_6", "hp_5", "hp_4", "hp_3", "potion_4", "hp_1"},
       "hp_1",
       {"hp_1", "potion_4", "hp_3", "hp_4", "potion_6", "hp_5"}},
      {"not owned", {"hp_1"}, "potion_4", {}},
      {"a broken list loses its broken node", {"trail_8", "potion_4"}, "trail_8", {"trail_8", "potion_4"}},
  };
  for (const Row& row : rows) EXPECT_EQ(Attributes::refund_set(row.owned, row.id), row.refund) << row.name;
  // The sum of the prices of the whole body track, since refunding its root returns all of it.
  EXPECT_EQ(Attributes::cost(Attributes::refund_set(body, "hp_1")), 1650);
  // potion_4 is found as a dependent of hp_1 even though hp_1 itself is not in the list.
  EXPECT_EQ(Attributes::dependents({"potion_4", "trail_8"}, "hp_1"), NodeIds{"potion_4"});
}

// Switching on adds the missing needs without a purchase, and switching off removes the refund
// set. Both return a normalized list, even when the id is unknown or not owned.
TEST(AttributesTest, DebugSwitchesFillInNeedsAndTakeRefunds) {
  const NodeIds body = Attributes::track_nodes("body");
  struct Row {
    const char* name;
    bool on;
    NodeIds owned;
    const char* id;
    NodeIds result;
  };
  // For hp_5 from an empty list, the any-of need of potion_6 is filled with its first option, the
  // branch through tell_fail. When hp_4 is already owned the need is met, and nothing of that
  // branch is added.
  const Row rows[] = {
      {"the first option of an any-of need",
       true,
       {},
       "hp_5",
       {"hp_1", "potion_4", "tell_time", "hp_2", "tell_fail", "potion_6", "hp_5"}},
      {"a present option is enough",
       true,
       {"hp_4", "hp_3", "potion_4", "hp_1"},
       "hp_5",
       {"hp_1", "potion_4", "hp_3", "hp_4", "potion_6", "hp_5"}},
      {"needs across tracks",
       true,
       {},
       "bag_3x3",
       {"swing_75", "skill_unlock", "bag_1x2", "elixir", "bag_2x2", "start_potion", "start_key", "start_elixir",
        "bag_2x3", "bag_3x3"}},
      {"already owned", true, {"trail_8", "dragon"}, "trail_8", {"trail_8"}},
      {"no such node", true, {"peek_2", "trail_8"}, "dragon", {"trail_8", "peek_2"}},
      {"off takes the refund set",
       false,
       body,
       "hp_3",
       {"hp_1", "potion_4", "tell_time", "hp_2", "tell_fail", "potion_6", "hp_5"}},
      {"off of a node not owned", false, {"peek_2", "trail_8"}, "hp_1", {"trail_8", "peek_2"}},
  };
  for (const Row& row : rows) {
    NodeIds result = row.on ? Attributes::debug_on(row.owned, row.id) : Attributes::debug_off(row.owned, row.id);
    EXPECT_EQ(result, row.result) << row.name;
  }
}

// Placeholders show the node's own change and not the resulting stat, which is why hp_1 can say
// "+1 heart" whatever else is owned.
TEST(AttributesTest, DescriptionsFillPlaceholdersFromTheNodesChanges) {
  struct Row {
    const char* id;
    const char* desc;
  };
  const Row rows[] = {
      {"bag_1x2", "1 slot. Items stack to 2."}, {"bag_3x3", "3 slots. Items stack to 3."},
      {"potion_6", "A potion heals 6 HP."},     {"tell_fail", "Take only 2 dmg from environmental hazards"},
      {"hp_1", "+1 heart of max HP."},          {"dragon", ""},
  };
  for (const Row& row : rows) EXPECT_EQ(Attributes::node_desc(row.id), row.desc) << row.id;

  // Reals keep one or two decimals, so 0.754 becomes 0.75 and 1.0 stays 1.0. A placeholder may
  // occur twice. {speed}, which the node does not change, and the unclosed {roll stay as written.
  SkillNode node{.desc = "{swing_zone} {parry_zone} {tell_time} {skill_unlocked} {max_hp}/{max_hp} {speed} {roll",
                 .effect = {{"swing_zone", 0.754}, {"parry_zone", 1.0}, {"tell_time", 0.35}, {"skill_unlocked", true}},
                 .add = {{"max_hp", 2}}};
  EXPECT_EQ(Attributes::desc_of(node), "0.75 1.0 0.35 true 2/2 {speed} {roll");
  // With both a set value and an addition for max_hp, the set value 8 is shown and not the added
  // 2.
  node.effect.set("max_hp", 8);
  EXPECT_EQ(Attributes::desc_of(node), "0.75 1.0 0.35 true 8/8 {speed} {roll");
}

// Two points make one heart, so the baseline start of 2 and maximum of 4 read as "1 of 2".
TEST(AttributesTest, HeartsLines) {
  struct Row {
    NodeIds owned;
    const char* id;
    const char* line;
  };
  // hp_1 lifts the maximum from 4 to 6 points, hence "1 of 2" to "1 of 3". An owned node shows
  // just the present state, and a node that leaves hearts alone gives an empty line.
  const Row rows[] = {
      {{"hp_1"}, "hp_2", "now 1 of 3 hearts -> 2 of 3"},
      {{}, "hp_1", "now 1 of 2 hearts -> 1 of 3"},
      {{"hp_1"}, "hp_1", "now 1 of 3 hearts"},
      {{}, "potion_4", ""},
      {{}, "dragon", ""},
  };
  for (const Row& row : rows) EXPECT_EQ(Attributes::node_totals(row.owned, row.id), row.line) << row.id;

  struct Points {
    int64_t points;
    const char* text;
  };
  // An odd count ends in .5, and the sign must survive the halving: -3 gives -1.5.
  const Points points[] = {{0, "0"}, {1, "0.5"}, {4, "2"}, {5, "2.5"}, {-3, "-1.5"}, {999, "499.5"}};
  for (const Points& p : points) EXPECT_EQ(Attributes::hearts_text(p.points), p.text) << p.points;
}

TEST(AttributesTest, BankingShares) {
  struct Checkpoint {
    int64_t depth;
    const char* mode;
    bool banks;
  };
  // Endless refuses depth 3 where adventure banks it. Depths 0 and -4 are refused although both
  // divide evenly by 4, so a bare remainder test would not be enough.
  const Checkpoint checkpoints[] = {
      {4, "endless", true},    {3, "endless", false}, {8, "fight", true},     {3, "adventure", true},
      {0, "adventure", false}, {0, "endless", false}, {-4, "endless", false},
  };
  for (const Checkpoint& c : checkpoints) {
    EXPECT_EQ(Attributes::is_bank_checkpoint(c.depth, c.mode), c.banks) << c.depth << " " << c.mode;
  }
  EXPECT_TRUE(Attributes::is_bank_checkpoint(12));

  constexpr int64_t MOST = std::numeric_limits<int64_t>::max();
  struct Share {
    int64_t coins, checkpoint, death;
  };
  // A checkpoint banks the full amount and a death half of it rounded down, so 7 gives 7 and 3.
  // Debts bank 0, and the largest int64_t must go through without overflowing.
  const Share shares[] = {{7, 7, 3}, {150, 150, 75}, {0, 0, 0}, {-5, 0, 0}, {MOST, MOST, MOST / 2}};
  for (const Share& s : shares) {
    EXPECT_EQ(Attributes::bank_checkpoint(s.coins), s.checkpoint) << s.coins;
    EXPECT_EQ(Attributes::bank_death(s.coins), s.death) << s.coins;
  }
}

}  // namespace
}  // namespace game
