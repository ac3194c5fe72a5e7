/*
 * Checks how a requested amount of harm turns into lost points, broken armour and events, for the
 * hero and for enemies. Hearts are written as letters: F holds 2 points, H holds 1, and an "a"
 * after a heart marks it as armoured. Harm starts at the last heart, which is why the armour in
 * these rows sits there. The calls change the life they are given, so table rows build new
 * fighters, while the single cases that reuse a hero go on from the state the earlier blow left.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/rules/duel.hpp"
#include "duel_kit.hpp"

namespace game {
namespace {

using testkit::goblin_with;
using testkit::hearts_of;
using testkit::hero_with;
using testkit::json_of;
using testkit::life_of;

TEST(DuelDamageTest, HarmReachesTheHeroThroughArmourAndTheImmortalRule) {
  // Picks the call: Pierce goes to pierce_hero, the other two go to damage_hero and differ only in
  // its critical flag.
  enum class Harm { Plain, Critical, Pierce };
  struct Row {
    const char* name;
    std::string before;
    bool immortal;
    Harm harm;
    int64_t amount;
    std::string after;
    int64_t lost, armor_lost;
    bool dead;
  };
  // The amount asked, the points lost and the armour broken are separate numbers. On FFa a plain 2
  // is spent on the armour, while a critical 2 breaks it and still takes 2 points, leaving F. In
  // the first row lost is 1 although the heart reads H before and after, because the point kept by
  // the immortal rule is still counted.
  const Row rows[] = {
      {"an immortal hero keeps one point", "H", true, Harm::Plain, 2, "H", 1, 0, false},
      {"a mortal hero dies", "H", false, Harm::Plain, 2, "", 1, 0, true},
      {"a plain 2 only breaks the last armour", "FFa", false, Harm::Plain, 2, "FF", 0, 1, false},
      {"a critical 2 breaks the armour and lands", "FFa", false, Harm::Critical, 2, "F", 2, 1, false},
      {"a pierce halves an armoured heart and keeps its armour", "Fa", false, Harm::Pierce, 1, "Ha", 1, 0, false},
      {"an immortal hero pierced to death keeps one point", "Ha", true, Harm::Pierce, 3, "H", 1, 1, false},
      {"nothing asked, nothing lost", "F", false, Harm::Plain, 0, "F", 0, 0, false},
  };
  for (const Row& row : rows) {
    Hero hero = hero_with(row.before);
    hero.immortal = row.immortal;
    HeroHit hit = row.harm == Harm::Pierce
                      ? Duel::pierce_hero(hero, row.amount, "poison", 6)
                      : Duel::damage_hero(hero, row.amount, row.harm == Harm::Critical, "enemy", 3);
    EXPECT_EQ(hearts_of(hero.life), row.after) << row.name;
    // The damage is the amount asked, not what landed: the first row reports 2 for a hero who had
    // 1 point.
    EXPECT_EQ(hit.damage, row.amount) << row.name;
    EXPECT_EQ(hit.lost, row.lost) << row.name;
    EXPECT_EQ(hit.armor_lost, row.armor_lost) << row.name;
    EXPECT_EQ(hit.dead, row.dead) << row.name;
    // One event is written even when the amount is 0, so events[0] can be read below.
    ASSERT_EQ(hit.events.size(), 1u) << row.name;
    const Dict& event = *hit.events[0].if_dict();
    EXPECT_EQ(event.get_bool("dead"), row.dead) << row.name;
    // The event must show the life after the immortal rule has acted, so a saved hero reads 1 here
    // and not 0.
    EXPECT_EQ(event.get_int("hp"), hero.hp()) << row.name;
  }
}

TEST(DuelDamageTest, HitEventsOfTheHeroListTheWholeLife) {
  // A maximum of 6 makes three hearts; the third is empty and must still be listed, with fill 0.
  Hero hero = hero_with("FFa", 6);
  HeroHit hit = Duel::damage_hero(hero, 2, false, "arrow", 4);
  EXPECT_EQ(write_json(hit.to_dict()),
            R"({"dodged":false,"damage":2,"lost":0,"armor_lost":1,"dead":false,"events":[{"kind":"hit",)"
            R"("target":"player","id":0,"source":"arrow","source_id":4,"damage":2,"crit":false,"lost":0,)"
            R"("armor_lost":1,"hp":4,"dead":false,"life":[{"fill":2,"armored":false},{"fill":2,"armored":false},)"
            R"({"fill":0,"armored":false}]}]})");

  // Goes on with the same hero: the armour is gone and 4 points are left, so the pierce ends at 3.
  // Its event has a pierce key that the plain hit above lacks.
  HeroHit pierced = Duel::pierce_hero(hero, 1, "poison", 6);
  EXPECT_EQ(json_of(pierced.events),
            R"([{"kind":"hit","target":"player","id":0,"source":"poison","source_id":6,"damage":1,"crit":false,)"
            R"("lost":1,"armor_lost":0,"hp":3,"dead":false,"pierce":true,"life":[{"fill":2,"armored":false},)"
            R"({"fill":1,"armored":false},{"fill":0,"armored":false}]}])");
}

TEST(DuelDamageTest, HeavyAmountLandsTheBonusThroughArmour) {
  struct Row {
    std::string hearts;
    int64_t max_hit, bonus, amount;
  };
  // One point plus the bonus, where armour on the last heart stops only the one point: FF with 2
  // gives 1 + 2 = 3, FFa with 1 gives 0 + 1 = 1. A negative bonus counts as 0, an empty life gives
  // 0, and a hit cap of 1 cuts 1 + 3 down to 1.
  const Row rows[] = {
      {"", 0, 3, 0},    {"FF", 0, 0, 1},  {"FF", 0, 2, 3},   {"FFa", 0, 0, 0},  {"FFa", 0, 1, 1},
      {"FF", 0, -1, 1}, {"Fa", 0, -1, 0}, {"FFFF", 1, 3, 1}, {"FFFa", 1, 3, 1},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Duel::heavy_amount(life_of(8, row.hearts, row.max_hit), row.bonus), row.amount)
        << row.hearts << " bonus " << row.bonus;
  }
}

TEST(DuelDamageTest, HeavyStrikeOnAnEnemyTakesTheHeavyAmount) {
  struct Row {
    std::string before;
    int64_t bonus;
    std::string after;
    int64_t damage, lost, armor_lost;
  };
  // The armour breaks even when the heavy amount is 0, as in the first row. With a bonus of 1 it
  // breaks and 1 point then leaves the bared heart, so FFa ends as FH.
  const Row rows[] = {
      {"FFa", 0, "FF", 0, 0, 1},
      {"FFa", 1, "FH", 1, 1, 1},
      {"FF", 0, "FH", 1, 1, 0},
      {"FF", 2, "H", 3, 3, 0},
  };
  for (const Row& row : rows) {
    Hero hero = hero_with("FF");
    hero.heavy_bonus = row.bonus;
    Enemy goblin = goblin_with(row.before);
    testkit::ScriptedRng no_draws;
    // A perfect swing is a sure heavy strike.
    DuelResult result = Duel::player_attack(no_draws, hero, goblin, Duel::QTE_SWING, 3);
    EXPECT_EQ(hearts_of(goblin.life), row.after) << row.before << " bonus " << row.bonus;
    EXPECT_EQ(result.damage, row.damage);
    EXPECT_EQ(result.lost, row.lost);
    EXPECT_EQ(result.armor_lost, row.armor_lost);
    EXPECT_EQ(result.events[0].if_dict()->get_int("damage"), row.damage) << "the sure event shows the heavy amount";
  }
}

TEST(DuelDamageTest, BladeLockGoesByTheGradeAlone) {
  struct Row {
    int64_t grade;
    const char* outcome;
    std::string hero_after, goblin_after;
    size_t events;
  };
  // Grades of 2 and above win, 0 and below lose, so numbers outside 0 to 2 still get an outcome. A
  // win or a loss takes 2 points from one side and adds a hit event behind the lock event; a draw
  // has the lock event alone.
  const Row rows[] = {
      {5, "win", "FF", "F", 2},  {2, "win", "FF", "F", 2},   {1, "draw", "FF", "FF", 1},
      {0, "lose", "F", "FF", 2}, {-1, "lose", "F", "FF", 2},
  };
  for (const Row& row : rows) {
    Hero hero = hero_with("FF");
    Enemy goblin = goblin_with("FF");
    DuelResult result = Duel::blade_lock(hero, goblin, row.grade);
    EXPECT_EQ(result.outcome, row.outcome) << row.grade;
    EXPECT_TRUE(result.skill);
    EXPECT_EQ(hearts_of(hero.life), row.hero_after) << row.grade;
    EXPECT_EQ(hearts_of(goblin.life), row.goblin_after) << row.grade;
    EXPECT_EQ(result.events.size(), row.events) << row.grade;
  }

  Hero hero = hero_with("H");
  Enemy goblin = goblin_with("FF");
  // The last argument is the harm of a lost lock: 2 is asked of a hero with 1 point, so the event
  // says damage 2 but lost 1.
  DuelResult lost = Duel::blade_lock(hero, goblin, 0, 1, 2);
  EXPECT_TRUE(lost.hero_dead);
  EXPECT_EQ(lost.damage, 0) << "a lost lock is not the enemy's loss";
  EXPECT_EQ(json_of(lost.events),
            R"([{"kind":"lock","outcome":"lose","id":3},{"kind":"hit","target":"player","id":0,"source":"enemy",)"
            R"("source_id":3,"damage":2,"crit":false,"lost":1,"armor_lost":0,"hp":0,"dead":true,)"
            R"("life":[{"fill":0,"armored":false},{"fill":0,"armored":false}]}])");

  // A boss's hit cap holds a won lock to one point.
  Enemy warden = Enemy::make_plain(Enemy::WARDEN, 8, {0, 0});
  // The hero fell in the lock before and still wins this one, since nothing but the grade is
  // looked at. Of the 2 asked, 1 lands and the life goes from 8 to 7; the result reports that 1,
  // unlike a hit on the hero, which reports the amount asked.
  DuelResult won = Duel::blade_lock(hero, warden, 2, 2, 2);
  EXPECT_EQ(won.damage, 1);
  EXPECT_EQ(warden.life.current(), 7);
  EXPECT_EQ(write_json(won.to_dict()),
            R"({"by":"player","id":8,"skill":true,"crit":false,"miss":false,"dodged":false,"damage":1,"lost":1,)"
            R"("armor_lost":0,"killed":false,"events":[{"kind":"lock","outcome":"win","id":8},{"kind":"hit",)"
            R"("target":"enemy","id":8,"damage":1,"crit":false,"lost":1,"armor_lost":0,"hp":7,"dead":false,)"
            R"("pips":[]}],"band":"","margin":0,"grade":0,"sure":false,"countered":false,"hero_dead":false,)"
            R"("enemy_dead":false,"outcome":"win"})");
}

}  // namespace
}  // namespace game
