/*
 * Drives item use, cycling, swapping and stat edits through Turn's functions, comparing the
 * returned events with exact JSON and the run's fields with expected values. Each run is built
 * first and then laid out, because lay_out replaces the things map and the hero's cell that later
 * setup relies on. Refusal tests compare the state hash around the call, so a rejected action must
 * leave the hashed state as it was. The last test calls the run's own methods instead, which also
 * record inputs and edits for replay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "turn_kit.hpp"

namespace game {
namespace {

using testkit::json_of;
using testkit::lay_out;

// A stack lying under the hero, where the level's legend cannot put one.
void put_underfoot(Run& run, int32_t kind, int64_t uses) {
  // The key is the hero's current cell, so this must follow lay_out, which moves the hero and
  // replaces the map. Whatever was stored at that cell is overwritten.
  run.things[run.maze.idx(run.hero.at)] = Thing::make(kind, run.hero.at, uses);
}

Dict bag_stats(int64_t slots, int64_t stack) { return Dict{{"bag_slots", slots}, {"bag_stack", stack}}; }

TEST(TurnItems, APotionHealsAndTheSpareMovesIntoTheHand) {
  game::Run run(1, false, {}, "", 1, true, bag_stats(2, 1));
  lay_out(run, {"@.."});
  // Slot 0 is the hand and slot 1 the spare. The potion's last use empties the hand, so the elixir
  // moves up, and hp goes from 2 to 4 without spending a turn.
  run.hero.slots = {{"potion", 1}, {"elixir", 1}};
  Array events = Turn::use_item(run);
  EXPECT_EQ(json_of(events),
            R"([{"kind":"item","item":"potion","heal":2,"hp":4,"uses":0,"hand":{"item":"elixir","uses":1},)"
            R"("spare":{"item":"","uses":0},"skill_ready":false}])");
  EXPECT_EQ(run.turn, 0);
}

TEST(TurnItems, APotionAtFullHealthIsUsedUpHealingNothing) {
  game::Run run(1);
  lay_out(run, {"@.."});
  // The baseline hero has 2 of 4 hp, so two more fill it. The potion is then spent for a heal of
  // 0, not refused.
  run.hero.life.add_life(2);
  run.hero.slots = {{"potion", 1}};
  Dict item = testkit::first_of(Turn::use_item(run), "item");
  EXPECT_EQ(item.get_int("heal"), 0);
  EXPECT_EQ(item.get_int("hp"), 4);
  EXPECT_TRUE(Hero::slot_empty(run.hero.in_hand()));
}

TEST(TurnItems, AnElixirGivesTheSkillBackAndKeepsTheRestOfItsStack) {
  game::Run run(1, false, {}, "", 1, true, Dict{{"skill_unlocked", true}, {"bag_stack", 3}});
  lay_out(run, {"@.."});
  // The baseline grants one skill use, so spending one leaves none ready. The elixir sets the
  // count back to 0 and takes one use from the stack of 2.
  run.hero.skill_spent = 1;
  run.hero.slots = {{"elixir", 2}};
  Dict item = testkit::first_of(Turn::use_item(run), "item");
  EXPECT_EQ(item.get_int("heal"), 0);
  EXPECT_EQ(item.get_int("uses"), 1);
  EXPECT_TRUE(item.get_bool("skill_ready"));
  EXPECT_EQ(run.hero.skill_spent, 0);
  EXPECT_EQ(run.hero.in_hand(), (BagSlot{"elixir", 1}));
}

TEST(TurnItems, CyclingExchangesHandAndSpare) {
  game::Run run(1, false, {}, "", 1, true, bag_stats(2, 1));
  lay_out(run, {"@.."});
  run.hero.slots = {{"potion", 1}, {"key", 1}};
  EXPECT_EQ(json_of(Turn::cycle_item(run)),
            R"([{"kind":"cycle","hand":{"item":"key","uses":1},"spare":{"item":"potion","uses":1}}])");
}

struct Refused {
  const char* name;
  // The first entry is the hand; reason is the text expected in the rejected event.
  std::vector<BagSlot> bag;
  bool skill_unlocked;
  int64_t skill_spent;
  const char* reason;
};

TEST(TurnItems, EveryRefusalOfTheHandIsOneEventAndChangesNothing) {
  // The empty hand case keeps a potion in the spare, which shows that use_item does not fall back
  // on it. The two elixir cases differ from the accepted use in just one condition: the skill is
  // locked, or none of it is spent.
  const std::vector<Refused> cases = {
      {"empty hand", {{"", 0}, {"potion", 1}}, false, 0, "no_item"},
      {"elixir with the skill locked", {{"elixir", 1}, {"", 0}}, false, 0, "skill_locked"},
      {"elixir with the skill ready", {{"elixir", 1}, {"", 0}}, true, 0, "skill_ready"},
      {"key", {{"key", 1}, {"", 0}}, false, 0, "key"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    game::Run run(1, false, {}, "", 1, true, bag_stats(2, 1));
    lay_out(run, {"@.."});
    run.hero.slots = c.bag;
    run.hero.skill_unlocked = c.skill_unlocked;
    run.hero.skill_spent = c.skill_spent;
    // Taken after the bag and skill are set, so that the comparison covers just the refused call.
    const uint32_t before = run.state_hash();
    EXPECT_EQ(json_of(Turn::use_item(run)),
              std::string(R"([{"kind":"rejected","action":"item","reason":")") + c.reason + R"("}])");
    EXPECT_EQ(run.state_hash(), before);
  }
}

TEST(TurnItems, NothingToCycleWithOneSlotOrAnEmptySpare) {
  // The baseline bag is 1x1, so there is no spare slot at all; the second half has the slot but
  // nothing in it. Both give the same reason.
  game::Run one_slot(1);
  lay_out(one_slot, {"@.."});
  one_slot.hero.slots = {{"potion", 1}};
  EXPECT_EQ(testkit::first_of(Turn::cycle_item(one_slot), "rejected").get_text("reason"), "nothing_to_cycle");

  game::Run two_slots(1, false, {}, "", 1, true, bag_stats(2, 1));
  lay_out(two_slots, {"@.."});
  two_slots.hero.slots = {{"potion", 1}, {"", 0}};
  EXPECT_EQ(testkit::first_of(Turn::cycle_item(two_slots), "rejected").get_text("reason"), "nothing_to_cycle");
}

TEST(TurnSwap, AnEmptySlotTakesThePotionAndLeavesNothing) {
  game::Run run(1, false, {}, "", 1, true, bag_stats(2, 1));
  lay_out(run, {"@.."});
  // The swap aims at slot 1 while the hand is empty too. The potion stays in the spare and does
  // not move up into the hand, as it would after an item is used up.
  put_underfoot(run, Thing::POTION, 1);
  EXPECT_EQ(json_of(Turn::swap(run, 1)),
            R"([{"kind":"swap","at":[0,0],"slot":1,"took":"potion","took_uses":1,"dropped":"","dropped_uses":0,)"
            R"("hand":{"item":"","uses":0},"spare":{"item":"potion","uses":1}}])");
  EXPECT_EQ(run.thing_at(run.hero.at), nullptr);
  EXPECT_EQ(run.turn, 0);
}

TEST(TurnSwap, AFullSlotLeavesItsStackUnderfoot) {
  game::Run run(1, false, {}, "", 1, true, bag_stats(1, 3));
  lay_out(run, {"@.."});
  run.hero.slots = {{"elixir", 2}};
  // Three uses just fit the bag's stack of 3. The two stacks trade places whole and are not merged
  // or split, so the elixir on the floor carries its 2 uses in value.
  put_underfoot(run, Thing::POTION, 3);
  Dict swap = testkit::first_of(Turn::swap(run, 0), "swap");
  EXPECT_EQ(swap.get_text("dropped"), "elixir");
  EXPECT_EQ(swap.get_int("dropped_uses"), 2);
  EXPECT_EQ(run.hero.in_hand(), (BagSlot{"potion", 3}));
  const Thing* left = run.thing_at(run.hero.at);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->kind, Thing::ELIXIR);
  EXPECT_EQ(left->value, 2);
  // What lies underfoot now is remembered as the elixir.
  EXPECT_TRUE(run.fog.is_visible(run.hero.at));
}

struct SwapRefused {
  const char* name;
  int64_t slots;
  int64_t slot;
  // A negative kind means that nothing is laid under the hero.
  int32_t underfoot;
  int64_t uses;
  const char* reason;
};

TEST(TurnSwap, EveryRefusalIsOneEventAndChangesNothing) {
  // Slots count from 0, so a bag of 2 accepts 0 and 1 and refuses 2. Slot 3 is refused even in a
  // bag of 4, so swap reaches the first three slots at most. A stack of 2 is refused because
  // bag_stats gives these bags a stack of 1.
  const std::vector<SwapRefused> cases = {
      {"nothing underfoot", 2, 0, -1, 0, "nothing_to_swap"},
      {"an ordinary floor's key underfoot", 2, 0, Thing::KEY, 1, "nothing_to_swap"},
      {"a stack above the bag's stack", 2, 0, Thing::POTION, 2, "too_many"},
      {"below the first slot", 2, -1, Thing::POTION, 1, "no_slot"},
      {"past the bag's slots", 2, 2, Thing::POTION, 1, "no_slot"},
      {"past the swap letters", 4, 3, Thing::POTION, 1, "no_slot"},
      {"a bag key off a medallion floor", 2, 1, Thing::POTION, 1, "key"},
  };
  for (const SwapRefused& c : cases) {
    SCOPED_TRACE(c.name);
    game::Run run(1, false, {}, "", 1, true, bag_stats(c.slots, 1));
    lay_out(run, {"@.."});
    // Every case has at least two slots, so this index is valid. The key matters just to the last
    // case, the one that aims at slot 1.
    run.hero.slots[1] = {"key", 1};
    if (c.underfoot >= 0) put_underfoot(run, c.underfoot, c.uses);
    const uint32_t before = run.state_hash();
    EXPECT_EQ(json_of(Turn::swap(run, c.slot)),
              std::string(R"([{"kind":"rejected","action":"swap","reason":")") + c.reason + R"("}])");
    EXPECT_EQ(run.state_hash(), before);
  }
}

TEST(TurnSwap, OnAMedallionFloorKeysGoInAndOutOfTheBag) {
  game::Run run(1, true, {}, "", 5, true, bag_stats(2, 1));
  ASSERT_TRUE(run.medallion_floor());
  lay_out(run, {"@.."});
  run.hero.slots = {{"key", 1}, {"", 0}};
  put_underfoot(run, Thing::POTION, 1);
  // The key leaves slot 0 for the floor, and the next swap picks it up into the empty slot 1. Off
  // such a floor both directions are refused, as the table above shows.
  Turn::swap(run, 0);
  EXPECT_EQ(run.hero.in_hand(), (BagSlot{"potion", 1}));
  ASSERT_NE(run.thing_at(run.hero.at), nullptr);
  EXPECT_EQ(run.thing_at(run.hero.at)->kind, Thing::KEY);

  Dict back = testkit::first_of(Turn::swap(run, 1), "swap");
  EXPECT_EQ(back.get_text("took"), "key");
  EXPECT_EQ(run.hero.slots[1], (BagSlot{"key", 1}));
  EXPECT_EQ(run.thing_at(run.hero.at), nullptr);
}

TEST(TurnEdit, RaisingMaxHpHealsTheRiseAndSaysSo) {
  game::Run run(1);
  lay_out(run, {"@.."});
  StatSet stats = run.stats;
  stats.set("max_hp", 6);
  Array events = Turn::debug_edit(run, stats, false, false);
  Dict edit = testkit::first_of(events, "debug_edit");
  // The maximum rises by 2 and current hp rises with it, from 2 to 4. Wrapping changes in an Array
  // for json_of adds the outer pair of brackets.
  EXPECT_EQ(json_of(Array{edit.get("changes")}), R"([["hp 2/4->4/6"]])");
  EXPECT_EQ(edit.get("stats"), Value(run.stats));
  EXPECT_EQ(run.hero.hp(), 4);
  EXPECT_EQ(run.hero.life.max_hp, 6);
  EXPECT_EQ(run.stats.get_int("max_hp"), 6);
  EXPECT_EQ(run.turn, 0);
}

TEST(TurnEdit, LoweringMaxHpTakesTheHeartsAboveIt) {
  // Starting at full health makes the new maximum of 2 cut current hp as well as the limit.
  game::Run run(1, false, {}, "", 1, true, Dict{{"start_hp", 4}});
  lay_out(run, {"@.."});
  StatSet stats = run.stats;
  stats.set("max_hp", 2);
  Dict edit = testkit::first_of(Turn::debug_edit(run, stats, false, false), "debug_edit");
  EXPECT_EQ(json_of(Array{edit.get("changes")}), R"([["hp 4/4->2/2"]])");
}

TEST(TurnEdit, StatsFlagsAndTheBagReportInTheirOrder) {
  game::Run run(1);
  lay_out(run, {"@.."});
  StatSet stats = run.stats;
  // The stats are set out of order on purpose for the check below: potion is reported before the
  // lucky counter, and flags come after stats. A trail_len of 0 reads as "all".
  stats.set("luck_counter", 2);
  stats.set("potion_heal", 4);
  stats.set("bag_slots", 2);
  stats.set("trail_len", 0);
  Dict edit = testkit::first_of(Turn::debug_edit(run, stats, true, false), "debug_edit");
  EXPECT_EQ(json_of(Array{edit.get("changes")}),
            R"([["potion 2->4","trail 4->all","lucky counter 1%->2%","bag 1x1->2x1","immortal on"]])");
  EXPECT_TRUE(run.hero.immortal);
  EXPECT_EQ(run.hero.slots.size(), 2u);
  EXPECT_EQ(run.hero.potion_heal, 4);
  EXPECT_EQ(run.fog.trail_len, 0);

  // The stats already match the run's after the first edit, so just the two flags are reported.
  Dict off = testkit::first_of(Turn::debug_edit(run, stats, false, true), "debug_edit");
  EXPECT_EQ(json_of(Array{off.get("changes")}), R"([["immortal off","infinite skill on"]])");
}

TEST(TurnEdit, TheSameStatsAndFlagsAreNoChange) {
  game::Run run(1);
  lay_out(run, {"@.."});
  StatSet stats = run.stats;
  // The same at three decimals is the same stat.
  stats.set("swing_zone", 0.5004);
  // 0.5004 rounds to 0.500, equal to the baseline swing zone, so the edit counts as empty and is
  // refused.
  const uint32_t before = run.state_hash();
  EXPECT_EQ(json_of(Turn::debug_edit(run, stats, false, false)),
            R"([{"kind":"rejected","action":"debug_edit","reason":"no_change"}])");
  EXPECT_EQ(run.state_hash(), before);
}

TEST(TurnEdit, EditsFromRecordsAreCapped) {
  game::Run run(1);
  lay_out(run, {"@.."});
  // The bag's slot vector takes its size from bag_slots, so without the cap this edit would ask
  // for a million slots.
  Turn::debug_edit(run, Dict{{"max_hp", 1'000'000'000}, {"bag_slots", 1'000'000}}, false, false);
  EXPECT_EQ(run.hero.life.max_hp, Attributes::HP_BOUND);
  EXPECT_EQ(run.hero.slots.size(), static_cast<size_t>(Attributes::SIZE_BOUND));
}

struct EditForm {
  const char* key;
  Value value;
  // An empty text means that the change yields no line.
  const char* line;
};

TEST(TurnEdit, EachStatShowsInItsEditForm) {
  // Zones print as whole percents, so 0.625 shows as 63%, and tell_time prints in tenths. Slots
  // and stack share one bag line. max_hp and start_hp give none here; debug_edit reports the
  // hero's hp itself. 0.5001 equals 0.5 at three decimals.
  const std::vector<EditForm> cases = {
      {"swing_zone", 0.75, "swing 50%->75%"},
      {"parry_zone", 0.625, "parry 50%->63%"},
      {"tell_time", 1.5, "tell time 1.6s->1.5s"},
      {"tell_time", 2.1, "tell time 1.6s->2.1s"},
      {"luck_heavy", 3, "lucky heavy 1%->3%"},
      {"trail_len", 0, "trail 4->all"},
      {"trail_len", 6, "trail 4->6"},
      {"skill_unlocked", true, "skill off->on"},
      {"start_key", true, "start key off->on"},
      {"heavy_bonus", 1, "heavy 0->1"},
      {"env_dmg", 2, "env dmg 3->2"},
      {"sight_steps", 2, "sight 1->2"},
      {"bag_stack", 3, "bag 1x1->1x3"},
      {"max_hp", 6, ""},
      {"start_hp", 4, ""},
      {"overdrive_zone", 0.5001, ""},
  };
  for (const EditForm& c : cases) {
    SCOPED_TRACE(c.key);
    StatSet after = Attributes::BASELINE;
    after.set(c.key, c.value);
    const std::vector<std::string> lines = Turn::edit_changes(Attributes::BASELINE, after);
    EXPECT_EQ(lines, std::string(c.line).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
  }
}

TEST(TurnEdit, EveryWordOfTheListComesInStatOrder) {
  // The whole list is compared, so a stat that gains a line or changes place must be updated here
  // too.
  EXPECT_EQ(
      Turn::edit_changes(Attributes::BASELINE, Attributes::max_stats()),
      (std::vector<std::string>{"potion 2->6",       "tell time 1.6s->2.1s", "env dmg 3->2",         "heavy 0->2",
                                "swing 50%->100%",   "parry 50%->100%",      "overdrive 50%->100%",  "skill off->on",
                                "skill uses 1->2",   "elixir off->on",       "trail 4->all",         "sight 1->3",
                                "start key off->on", "start potion off->on", "start elixir off->on", "roll attack 3->5",
                                "roll defend 3->5",  "lucky heavy 1%->3%",   "lucky counter 1%->3%", "bag 1x1->3x3"}));
}

// Plays a throw, an edit of the bag and a swap through the door; a plan replays the recorded edit.
void play_objects(Run& run, const std::vector<EditEntry>& plan) {
  lay_out(run, {"@..", "..."});
  put_underfoot(run, Thing::POTION, 1);
  run.throw_rock(-1);
  if (plan.empty()) {
    StatSet stats = run.stats;
    stats.set("bag_slots", 2);
    run.debug_edit(stats, true, false);
  } else {
    // replay_edit takes no argument, so the plan has to be in place before the call.
    run.edit_plan = plan;
    run.replay_edit();
  }
  // Slot 1 exists only once the edit has widened the bag to 2, so a replay that lost the edit
  // would have this swap refused.
  run.swap(1);
}

TEST(TurnEdit, TheDoorRecordsTheLettersAndARecordedEditReplaysAlike) {
  game::Run played(5);
  play_objects(played, {});
  // One letter for each of the three calls, in the order played.
  EXPECT_EQ(played.inputs, "sDY");
  ASSERT_EQ(played.edits.size(), 1u);
  EXPECT_EQ(played.edits.front().at, 1);
  EXPECT_EQ(played.hero.spare(), (BagSlot{"potion", 1}));

  game::Run replayed(5);
  play_objects(replayed, played.edits);
  EXPECT_EQ(replayed.inputs, played.inputs);
  // Both runs start from seed 5, so equal hashes show that the recorded edit had the same effect
  // as the live one.
  EXPECT_EQ(replayed.state_hash(), played.state_hash());
}

}  // namespace
}  // namespace game
