/*
 * Checks the hero's bag, skill, life and fixed text signature, both when a hero is built from
 * stats and when new stats are applied later. The bag is a row of slots in which slot 0 is the
 * hand and slot 1 the spare. Table tests build a fresh hero for each row, run one operation on it
 * and compare the whole bag as text, so a stack that moved, split or vanished shows up even when
 * the operation's own answer is right.
 */
#include "core/rules/hero.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace game {
namespace {

// "potion3 _ key1": each slot's item and uses, "_" for an empty slot.
std::string bag_text(const std::vector<BagSlot>& slots) {
  std::string text;
  for (const BagSlot& slot : slots) {
    if (!text.empty()) text += ' ';
    text += Hero::slot_empty(slot) ? "_" : slot.item + std::to_string(slot.uses);
  }
  return text;
}

StatSet stats_with(Dict changes) { return Attributes::clean_stats(changes); }

// Writes the slots directly and so skips add_item's joining. That allows bags such as potion1 key1
// potion1 under a cap of 2, where add_item would have put both potions in one slot.
Hero hero_with_bag(int64_t bag_stack, std::vector<BagSlot> slots) {
  Hero hero(Attributes::BASELINE);
  hero.bag_stack = bag_stack;
  hero.slots = std::move(slots);
  return hero;
}

TEST(HeroTest, ConstructionBuildsLifeStatsAndStartItems) {
  struct Row {
    const char* name;
    Dict stats;
    std::string bag;
  };
  // Start items go in as key, potion, elixir, and each needs a slot of its own. With one slot the
  // key takes it and the others are dropped; a bag_stack of 2 does not help, because a slot holds
  // one kind of item.
  const Row rows[] = {
      {"baseline", {}, "_"},
      {"start items that do not fit are dropped",
       {{"bag_stack", 2}, {"start_key", true}, {"start_potion", true}, {"start_elixir", true}},
       "key1"},
      {"two slots",
       {{"bag_slots", 2}, {"start_key", true}, {"start_potion", true}, {"start_elixir", true}},
       "key1 potion1"},
      {"three slots",
       {{"bag_slots", 3}, {"start_key", true}, {"start_potion", true}, {"start_elixir", true}},
       "key1 potion1 elixir1"},
      {"potion and elixir on one slot", {{"start_potion", true}, {"start_elixir", true}}, "potion1"},
      {"no slots still makes one", {{"bag_slots", 0}, {"start_elixir", true}}, "elixir1"},
      {"negative slots", {{"bag_slots", -5}}, "_"},
  };
  for (const Row& row : rows) EXPECT_EQ(bag_text(Hero(stats_with(row.stats)).slots), row.bag) << row.name;

  // hp counts half hearts, so the single full heart in "4:F" is 2 points out of a maximum of 4.
  Hero hero(Attributes::BASELINE);
  EXPECT_EQ(hero.facing, DIR_S);
  EXPECT_EQ(hero.life.signature(), "4:F");
  EXPECT_EQ(hero.hp(), 2);

  Hero strong(Attributes::max_stats());
  EXPECT_EQ(strong.life.signature(), "8:FFFF");
  EXPECT_EQ(bag_text(strong.slots), "key1 potion1 elixir1");
  EXPECT_TRUE(strong.skill_unlocked);
  EXPECT_EQ(strong.skill_uses, 2);
  EXPECT_EQ(strong.potion_heal, 6);
  EXPECT_EQ(strong.heavy_bonus, 2);
  EXPECT_EQ(strong.roll_attack, 5);
  EXPECT_EQ(strong.roll_defend, 5);
  EXPECT_EQ(strong.luck_heavy, 3);
  EXPECT_EQ(strong.luck_counter, 3);
  EXPECT_EQ(strong.bag_stack, 3);

  // A hero built from zero or negative values still ends up with one skill use and a stack cap of
  // 1.
  Hero floor(stats_with({{"skill_uses", 0}, {"bag_stack", -2}}));
  EXPECT_EQ(floor.skill_uses, 1);
  EXPECT_EQ(floor.bag_stack, 1);
}

TEST(HeroTest, BagOperationsKeepStacksWhole) {
  struct Row {
    const char* name;
    int64_t bag_stack;
    std::vector<BagSlot> before;
    // Runs on the hero built from before. Its result comes back as text, which is empty for
    // operations that answer nothing.
    std::function<std::string(Hero&)> operation;
    std::string answer;
    std::string after;
  };
  auto add = [](const char* item, int64_t uses) {
    // Captures by copy, because the returned function runs after this factory's parameters are
    // gone.
    return [=](Hero& hero) { return std::to_string(hero.add_item(item, uses)); };
  };
  // Spending slot 0 acts as spending the hand, so later slots move up. Any other slot that runs
  // out stays where it is as an empty one, and an index outside the bag changes nothing.
  auto spend_slot = [](int64_t index) {
    return [=](Hero& hero) {
      hero.spend_slot(index);
      return std::string();
    };
  };
  // When the hand's last use goes, every later slot moves up one and an empty slot is left at the
  // end, so the bag keeps its length: potion1 key1 elixir1 becomes key1 elixir1 _.
  auto spend_hand = [](Hero& hero) {
    hero.spend_hand();
    return std::string();
  };
  // Exchanges slots 0 and 1 only; a third slot keeps its place.
  auto cycle = [](Hero& hero) {
    hero.cycle();
    return std::string();
  };
  auto swap = [](int64_t index, const char* item, int64_t uses) {
    // The old stack is wrapped in a one-slot list so that bag_text can print it, which turns an
    // empty answer into "_".
    return [=](Hero& hero) { return bag_text({hero.swap_slot(index, item, uses)}); };
  };
  auto slot_of = [](const char* item) { return [=](Hero& hero) { return std::to_string(hero.slot_of(item)); }; };
  // add_item answers the slot used, or -1 with the bag unchanged. It looks for a slot of the same
  // item that can take the whole stack, then for an empty one, and never splits: under a cap of 3,
  // potion3 plus 1 would be 4 and goes to the next slot, while potion1 plus 2 is 3 and joins.
  const Row rows[] = {
      {"a full stack sends the new one to an empty slot",
       3,
       {{"potion", 3}, {}},
       add("potion", 1),
       "1",
       "potion3 potion1"},
      {"a stack joins its item where all of it fits", 3, {{"potion", 1}, {}}, add("potion", 2), "0", "potion3 _"},
      {"its item comes before an earlier empty slot", 3, {{}, {"potion", 1}}, add("potion", 1), "1", "_ potion2"},
      {"a stack above the cap never fits", 2, {{}, {}}, add("potion", 3), "-1", "_ _"},
      {"no room", 2, {{"key", 1}, {"potion", 2}}, add("potion", 1), "-1", "key1 potion2"},
      {"a stack of no uses", 2, {{}, {}}, add("potion", 0), "-1", "_ _"},
      {"a stack of no item", 2, {{}, {}}, add("", 1), "-1", "_ _"},
      {"the hand's last use moves the bag up", 1, {{"potion", 1}, {"elixir", 1}}, spend_hand, "", "elixir1 _"},
      {"a hand with uses left stays", 2, {{"potion", 2}, {"elixir", 1}}, spend_hand, "", "potion1 elixir1"},
      {"every later slot moves up", 1, {{"potion", 1}, {"key", 1}, {"elixir", 1}}, spend_hand, "", "key1 elixir1 _"},
      {"a one-slot hand empties", 1, {{"potion", 1}}, spend_hand, "", "_"},
      {"another slot empties in place", 1, {{"potion", 1}, {"key", 1}}, spend_slot(1), "", "potion1 _"},
      {"another slot with uses left",
       2,
       {{"potion", 1}, {"key", 2}, {"elixir", 1}},
       spend_slot(1),
       "",
       "potion1 key1 elixir1"},
      {"slot 0 is spent as the hand", 1, {{"potion", 1}, {"key", 1}}, spend_slot(0), "", "key1 _"},
      {"a slot outside the bag", 1, {{"potion", 1}}, spend_slot(3), "", "potion1"},
      {"a swap answers the slot's old stack",
       2,
       {{"key", 1}, {"elixir", 1}},
       swap(1, "potion", 2),
       "elixir1",
       "key1 potion2"},
      {"a swap into an empty slot", 2, {{"key", 1}, {}}, swap(1, "potion", 1), "_", "key1 potion1"},
      {"a swap outside the bag", 2, {{"key", 1}}, swap(1, "potion", 1), "_", "key1"},
      {"cycling leaves further slots alone",
       1,
       {{"potion", 1}, {"key", 1}, {"elixir", 1}},
       cycle,
       "",
       "key1 potion1 elixir1"},
      {"cycling one slot does nothing", 1, {{"potion", 1}}, cycle, "", "potion1"},
      {"the first slot of an item",
       2,
       {{"potion", 1}, {"key", 1}, {"key", 2}},
       slot_of("key"),
       "1",
       "potion1 key1 key2"},
      {"an item not in the bag", 2, {{"potion", 1}}, slot_of("elixir"), "-1", "potion1"},
  };
  for (const Row& row : rows) {
    Hero hero = hero_with_bag(row.bag_stack, row.before);
    // The operation changes the hero, so it has to run before the bag is compared.
    EXPECT_EQ(row.operation(hero), row.answer) << row.name;
    EXPECT_EQ(bag_text(hero.slots), row.after) << row.name;
  }
}

TEST(HeroTest, ApplyStatsRebuildsTheBag) {
  struct Row {
    const char* name;
    int64_t bag_stack;
    std::vector<BagSlot> before;
    int64_t new_slots, new_stack;
    std::string after;
  };
  // Every stack is first cut to the new cap, then stacks from dropped slots are offered to the
  // kept ones. In the last row potion3 is cut to 2 and so fits the empty slot; uncut it would be
  // too big for the cap of 2 and be lost. In the first row the dropped key finds no room and
  // disappears, while the dropped potion joins the kept one.
  const Row rows[] = {
      {"a dropped slot's stack joins its item", 2, {{"potion", 1}, {"key", 1}, {"potion", 1}}, 1, 2, "potion2"},
      {"only when the cap allows", 2, {{"potion", 1}, {"key", 1}, {"potion", 1}}, 1, 1, "potion1"},
      {"a smaller cap cuts every kept slot", 3, {{"potion", 3}, {"key", 2}}, 2, 1, "potion1 key1"},
      {"more slots start empty", 1, {{"potion", 1}}, 3, 1, "potion1 _ _"},
      {"a dropped slot's stack takes an empty one", 1, {{"potion", 1}, {}, {"elixir", 1}}, 2, 1, "potion1 elixir1"},
      {"cut to the cap before it moves", 3, {{"key", 1}, {}, {"potion", 3}}, 2, 2, "key1 potion2"},
  };
  for (const Row& row : rows) {
    Hero hero = hero_with_bag(row.bag_stack, row.before);
    hero.apply_stats(stats_with({{"bag_slots", row.new_slots}, {"bag_stack", row.new_stack}}));
    EXPECT_EQ(bag_text(hero.slots), row.after) << row.name;
    EXPECT_EQ(hero.bag_stack, row.new_stack) << row.name;
  }

  // Unlike construction, applying stats leaves life alone and hands out no start items: the hero
  // keeps "4:F" and gets three empty slots.
  Hero hero(Attributes::BASELINE);
  hero.apply_stats(Attributes::max_stats());
  EXPECT_EQ(hero.life.signature(), "4:F");
  EXPECT_EQ(hero.skill_uses, 2);
  EXPECT_EQ(bag_text(hero.slots), "_ _ _");
}

TEST(HeroTest, SkillReadiness) {
  struct Row {
    bool unlocked;
    int64_t uses, spent;
    bool infinite;
    bool ready;
    int64_t left;
  };
  // What is left is uses minus spent, never below 0: 2 uses with 3 spent leave 0. It ignores the
  // lock and the infinite flag, so a locked skill can show 1 left and not be ready. The infinite
  // flag makes the skill ready whether it is locked or used up.
  const Row rows[] = {
      {true, 1, 0, false, true, 1},   {true, 1, 1, false, false, 0}, {true, 2, 3, false, false, 0},
      {false, 1, 0, false, false, 1}, {false, 1, 0, true, true, 1},  {true, 1, 4, true, true, 0},
  };
  for (const Row& row : rows) {
    Hero hero(Attributes::BASELINE);
    hero.skill_unlocked = row.unlocked;
    hero.skill_uses = row.uses;
    hero.skill_spent = row.spent;
    hero.infinite_skill = row.infinite;
    EXPECT_EQ(hero.skill_ready(), row.ready) << row.unlocked << row.uses << row.spent << row.infinite;
    EXPECT_EQ(hero.skill_left(), row.left);
  }
}

TEST(HeroTest, HandAndSpare) {
  // A one-slot bag has no spare at all, which gives nullopt and an empty record.
  Hero one = hero_with_bag(1, {{"potion", 1}});
  EXPECT_EQ(one.in_hand(), (BagSlot{"potion", 1}));
  EXPECT_EQ(one.spare(), std::nullopt);
  EXPECT_EQ(one.spare_record(), Dict{});

  // Here the spare slot exists but is empty, so its record carries both keys with an empty item
  // and 0 uses. Callers can tell this from having no second slot.
  Hero two = hero_with_bag(1, {{"potion", 1}, {}});
  EXPECT_EQ(two.spare(), BagSlot{});
  EXPECT_EQ(two.spare_record(), (Dict{{"item", ""}, {"uses", 0}}));
  EXPECT_EQ(two.in_hand().to_dict(), (Dict{{"item", "potion"}, {"uses", 1}}));
}

TEST(HeroTest, SignatureIsFixedText) {
  // The text holds position, facing, life, spent skill uses, one part per bag slot, gold and one
  // flag. An empty slot prints as "0", its empty item name followed by its uses.
  Hero hero(stats_with({{"max_hp", 4}, {"start_hp", 3}, {"bag_slots", 2}}));
  EXPECT_EQ(hero.signature(), "(0, 0)|2|4:FH|0|0|0|0|false");
  // Each change below shifts one part of the text, but of the three flags set at the end only one
  // value is printed.
  hero.at = Point{3, -4};
  hero.facing = DIR_E;
  hero.life.hearts.back().armored = true;
  hero.skill_spent = 1;
  hero.add_item(Hero::ITEM_POTION, 1);
  hero.gold = 12;
  hero.has_key = true;
  hero.immortal = true;
  hero.infinite_skill = true;
  EXPECT_EQ(hero.signature(), "(3, -4)|1|4:FHa|1|potion1|0|12|true");
}

}  // namespace
}  // namespace game
