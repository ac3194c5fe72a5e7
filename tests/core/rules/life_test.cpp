/*
 * Checks life kept as a list of hearts, each full or half and with or without armour, with amounts
 * counted in half hearts. Damage eats from the end of the list and healing adds there, so most
 * tests write hearts as short text, apply one operation and compare the text that remains.
 * Operations also answer what they did, such as points lost or armour broken, and that is compared
 * separately.
 */
#include "core/rules/life.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "counting_rng.hpp"
#include "life_kit.hpp"
#include "scripted_rng.hpp"

namespace game {
namespace {

using testkit::hearts_of;
using testkit::life_of;

TEST(LifeTest, ConstructionFillsUpToTheMaximum) {
  struct Row {
    int64_t max, start;
    std::string hearts;
    int64_t current;
  };
  // The start is capped at the maximum and an odd total ends on a half heart: start 9 with maximum
  // 5 gives FFH. A start of 0 or less gives no hearts, which counts as dead.
  const Row rows[] = {
      {4, 4, "FF", 4}, {4, 3, "FH", 3}, {4, 9, "FF", 4}, {5, 9, "FFH", 5}, {4, 0, "", 0}, {4, -3, "", 0},
  };
  for (const Row& row : rows) {
    Life life(row.max, row.start);
    EXPECT_EQ(hearts_of(life), row.hearts) << row.max << " " << row.start;
    EXPECT_EQ(life.current(), row.current);
    EXPECT_EQ(life.is_dead(), row.current == 0);
  }
}

enum class Blow { Plain, Critical, Pierce, Heavy };

TEST(LifeTest, HitsLandOnTheLastHeartThroughArmour) {
  struct Row {
    const char* name;
    std::string before;
    // 0 means no cap; a positive value limits the points one blow can take.
    int64_t max_hit;
    Blow blow;
    // Points for the first three blows, but for Heavy the bonus on top of its base point.
    int64_t amount;
    std::string after;
    // In order: whether the life is now dead, half hearts lost, and armour pieces broken.
    LifeHit hit;
  };
  // A plain hit ends at the first armour it breaks: 2 points on FaH take the half heart, then
  // break the armour and stop. A critical hit breaks armour and still lands its points. A pierce
  // leaves armour on until its heart is gone, so 3 points on FaFa remove the last heart with its
  // armour and halve the next to Ha. A heavy blow takes 1 + bonus from a bare heart, but on armour
  // lands just the bonus after the break.
  const Row rows[] = {
      {"plain hit of 1 halves the last heart", "FF", 0, Blow::Plain, 1, "FH", {false, 1, 0}},
      {"plain hit takes the last half heart", "H", 0, Blow::Plain, 1, "", {true, 1, 0}},
      {"plain hit stops when no heart is left", "FH", 0, Blow::Plain, 9, "", {true, 3, 0}},
      {"plain hit of any size only breaks the armour", "FFa", 0, Blow::Plain, 5, "FF", {false, 0, 1}},
      {"plain hit goes through a half heart into the next armour", "FaH", 0, Blow::Plain, 2, "F", {false, 1, 1}},
      {"critical point breaks the armour and lands", "Fa", 0, Blow::Critical, 1, "H", {false, 1, 1}},
      {"critical hit of 2 kills an armoured full heart", "Fa", 0, Blow::Critical, 2, "", {true, 2, 1}},
      {"critical hit on armour only, last half heart", "Ha", 0, Blow::Critical, 1, "", {true, 1, 1}},
      {"no hearts: dead with nothing lost", "", 0, Blow::Plain, 3, "", {true, 0, 0}},
      {"zero amount changes nothing", "F", 0, Blow::Plain, 0, "F", {false, 0, 0}},
      {"the hit cap limits a plain hit", "FF", 1, Blow::Plain, 3, "FH", {false, 1, 0}},
      {"pierce keeps the armour of a halved heart", "Fa", 0, Blow::Pierce, 1, "Ha", {false, 1, 0}},
      {"pierce of a half armoured heart loses both", "Ha", 0, Blow::Pierce, 1, "", {true, 1, 1}},
      {"pierce through two armoured hearts", "FaFa", 0, Blow::Pierce, 3, "Ha", {false, 3, 1}},
      {"the hit cap limits a pierce", "FF", 1, Blow::Pierce, 4, "FH", {false, 1, 0}},
      {"pierce on no hearts", "", 0, Blow::Pierce, 1, "", {true, 0, 0}},
      {"heavy on a bare heart is a critical 1 + bonus", "FF", 0, Blow::Heavy, 1, "F", {false, 2, 0}},
      {"heavy with a negative bonus still takes 1", "FF", 0, Blow::Heavy, -4, "FH", {false, 1, 0}},
      {"heavy under the hit cap takes one point", "FF", 1, Blow::Heavy, 1, "FH", {false, 1, 0}},
      {"heavy with no bonus only breaks the armour", "FFa", 0, Blow::Heavy, 0, "FF", {false, 0, 1}},
      {"heavy with a bonus breaks the armour and lands it", "FFa", 0, Blow::Heavy, 2, "F", {false, 2, 1}},
      {"heavy counts a second armour it breaks", "FaFa", 0, Blow::Heavy, 3, "H", {false, 3, 2}},
      {"heavy on no hearts", "", 0, Blow::Heavy, 2, "", {true, 0, 0}},
  };
  for (const Row& row : rows) {
    // The hearts are placed directly, so the maximum of 8 plays no part in the blow.
    Life life = life_of(8, row.before, row.max_hit);
    LifeHit hit;
    switch (row.blow) {
      case Blow::Plain:
        hit = life.damage(row.amount, false);
        break;
      case Blow::Critical:
        hit = life.damage(row.amount, true);
        break;
      case Blow::Pierce:
        hit = life.pierce(row.amount);
        break;
      case Blow::Heavy:
        hit = life.heavy(row.amount);
        break;
    }
    EXPECT_EQ(hearts_of(life), row.after) << row.name;
    EXPECT_EQ(hit, row.hit) << row.name;
  }
}

TEST(LifeTest, HealingArmourAndMaximumChanges) {
  enum class Op { Heal, Armor, SetMax };
  struct Row {
    const char* name;
    int64_t max;
    std::string before;
    Op op;
    int64_t amount;
    // What was really gained, which may be less than asked; set_max answers nothing, so its rows
    // hold 0.
    int64_t answer;
    int64_t max_after;
    std::string after;
  };
  // Healing first fills a half heart and then adds new ones: FH is 3 points, and 2 more make FFH.
  // Armour is given from the end to bare hearts only. A lower maximum cuts points from the end, so
  // FFFa at 3 becomes FH, and a maximum of 0 is raised to 1, leaving a half heart that keeps its
  // armour.
  const Row rows[] = {
      {"healing at the maximum gains nothing", 4, "FF", Op::Heal, 2, 0, 4, "FF"},
      {"healing fills the half heart first", 6, "FH", Op::Heal, 2, 2, 6, "FFH"},
      {"an odd maximum stops on a half heart", 5, "FF", Op::Heal, 3, 1, 5, "FFH"},
      {"healing keeps armour and adds bare hearts", 6, "Fa", Op::Heal, 2, 2, 6, "FaF"},
      {"armour goes on the last bare heart first", 8, "FH", Op::Armor, 1, 1, 8, "FHa"},
      {"armour beyond the bare hearts adds nothing", 8, "FH", Op::Armor, 3, 2, 8, "FaHa"},
      {"armour skips armoured hearts", 8, "FFa", Op::Armor, 1, 1, 8, "FaFa"},
      {"armour on no hearts", 8, "", Op::Armor, 1, 0, 8, ""},
      {"a lower maximum trims from the end", 8, "FFFa", Op::SetMax, 3, 0, 3, "FH"},
      {"a maximum of 0 leaves one half heart", 8, "FaF", Op::SetMax, 0, 0, 1, "Ha"},
      {"a higher maximum adds no hearts", 4, "FF", Op::SetMax, 10, 0, 10, "FF"},
  };
  for (const Row& row : rows) {
    Life life = life_of(row.max, row.before);
    int64_t answer = 0;
    switch (row.op) {
      case Op::Heal:
        answer = life.add_life(row.amount);
        break;
      case Op::Armor:
        answer = life.add_armor(row.amount);
        break;
      case Op::SetMax:
        life.set_max(row.amount);
        break;
    }
    EXPECT_EQ(answer, row.answer) << row.name;
    EXPECT_EQ(life.max_hp, row.max_after) << row.name;
    EXPECT_EQ(hearts_of(life), row.after) << row.name;
  }
}

TEST(LifeTest, ViewHasOneSlotPerHeartOfTheMaximum) {
  struct Row {
    int64_t max;
    std::string hearts;
    std::vector<HeartView> view;
  };
  // The slot count is half the maximum rounded up, so 5 gives three slots. Fill is 2 for full, 1
  // for half and 0 for a missing heart; a maximum of 0 or less gives no slots.
  const Row rows[] = {
      {5, "F", {{2, false}, {0, false}, {0, false}}},
      {4, "FHa", {{2, false}, {1, true}}},
      {1, "H", {{1, false}}},
      {0, "", {}},
      {-3, "", {}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(life_of(row.max, row.hearts).view(), row.view) << row.max << " " << row.hearts;
  }
  EXPECT_EQ(HeartView({1, true}).to_dict(), (Dict{{"fill", 1}, {"armored", true}}));
}

TEST(LifeTest, SignatureIsFixedText) {
  EXPECT_EQ(life_of(4, "FHa").signature(), "4:FHa");
  EXPECT_EQ(life_of(7, "FaFFa").signature(), "7:FaFFa");
  EXPECT_EQ(Life(3, 0).signature(), "3:");
  // The constructor keeps a negative maximum as given, unlike set_max, which raises 0 to 1.
  EXPECT_EQ(Life(-2, 0).signature(), "-2:");
}

TEST(LifeTest, RandomArmourDrawsOnceOverTheBareHearts) {
  Life life = life_of(8, "FaFFH");
  testkit::ScriptedRng rng;
  // The answer must be queued before the call; the exhausted check then proves that the draw was
  // really taken.
  rng.then_range(1);
  life.set_random_armored(rng);
  EXPECT_TRUE(rng.exhausted());
  // The bare hearts are 1, 2 and 3; the draw's 1 picks the second of them.
  EXPECT_EQ(hearts_of(life), "FaFFaH");

  // With no bare heart nothing may be drawn, since an extra draw would shift every later result
  // from the same generator.
  Life armoured = life_of(8, "FaHa");
  testkit::CountingRng counting;
  armoured.set_random_armored(counting);
  EXPECT_EQ(counting.draws(), 0);
  EXPECT_EQ(hearts_of(armoured), "FaHa");
}

}  // namespace
}  // namespace game
