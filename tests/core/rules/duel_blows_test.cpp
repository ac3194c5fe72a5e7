/*
 * Tests single blows of a duel: the hero's attack, the hero's skill and the enemy's strike. A blow
 * is settled either by its played grade, by a luck draw, or by a clash of two dice against two,
 * whose margin selects a band. The band then decides the damage, the events, the trace entry and
 * the flags of the result. Since replays rest on the random stream, the tests fix the number and
 * order of draws as well as the outcome, using a counting generator or one with scripted values.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/rules/duel.hpp"
#include "counting_rng.hpp"
#include "duel_kit.hpp"

namespace game {
namespace {

using testkit::goblin_with;
using testkit::hearts_of;
using testkit::hero_with;
using testkit::json_of;

using Blow = std::function<DuelResult(Rng&, Hero&, Enemy&, Trace*)>;

// "windup clash attack hit": the kinds of a blow's events in order.
std::string kinds_of(const Array& events) {
  // Expects each event to be a dictionary; if_dict is dereferenced without a check.
  std::string kinds;
  for (const Value& event : events) {
    if (!kinds.empty()) kinds += ' ';
    kinds += event.if_dict()->get_text("kind");
  }
  return kinds;
}

// Returns the first event of the kind as a reference into result, so result has to outlive it.
const Dict& event_of(const DuelResult& result, std::string_view kind) {
  for (const Value& event : result.events) {
    if (event.if_dict()->get_text("kind") == kind) return *event.if_dict();
  }
  // Static, so that the returned reference stays valid after a failed lookup. ADD_FAILURE marks
  // the test as failed but lets it run on, and the caller then reads defaults from the empty
  // dictionary.
  static const Dict none;
  ADD_FAILURE() << "no " << kind << " event";
  return none;
}

// Runs each blow under 32 seeds and counts its draws. One draw more or less would shift every
// later number of the stream, so the count is a rule of its own, apart from the result.
TEST(DuelBlowsTest, EachBlowDrawsWhatItsRowSays) {
  constexpr int64_t LUCK_DECIDES = -1;  // one draw when lucky, five when not
  struct Row {
    const char* name;
    int64_t luck;
    Blow blow;
    int64_t draws;
  };
  // These makers fix kind and grade and return a blow that can be run again for each seed. The
  // lambda holds kind as a view, which is fine here because the callers pass string literals.
  auto attack = [](std::string_view kind, int64_t grade) {
    return
        [=](Rng& rng, Hero& hero, Enemy& enemy, Trace*) { return Duel::player_attack(rng, hero, enemy, kind, grade); };
  };
  auto skill = [](std::string_view kind, int64_t grade) {
    return [=](Rng& rng, Hero&, Enemy& enemy, Trace*) { return Duel::player_skill(rng, enemy, kind, grade, nullptr); };
  };
  // The strike's grade is always 1; only the parry varies, with -1 for unplayed.
  auto strike = [](int64_t parry) {
    return [=](Rng& rng, Hero& hero, Enemy& enemy, Trace*) { return Duel::enemy_attack(rng, enemy, hero, 1, parry); };
  };
  // A played grade skips luck: a sure row draws nothing and a roll row throws its four dice, even
  // at luck 100. An unplayed blow tries luck first, with one draw when luck is above 0; at luck 0
  // that draw is left out, which gives four and not five. Luck of 100 or more still takes its
  // draw, although the outcome is certain. The skill never tries luck.
  const Row rows[] = {
      {"attack, played hit row", 100, attack("swing", 2), 0},
      {"attack, played miss row", 100, attack("overdrive", 0), 0},
      {"attack, played heavy row", 100, attack("strike", 2), 0},
      {"attack, played roll row", 100, attack("swing", 1), 4},
      {"attack, strike MISS is a roll row", 100, attack("strike", 0), 4},
      {"attack, grade past the kind's rows", 100, attack("strike", 3), 4},
      {"attack unplayed, luck 0", 0, attack("", -1), 4},
      {"attack unplayed, luck 50", 50, attack("", -1), LUCK_DECIDES},
      {"attack unplayed, luck 100", 100, attack("", -1), 1},
      {"attack unplayed, luck 150", 150, attack("", -1), 1},
      {"attack with a kind and no grade is unplayed", 100, attack("swing", -1), 1},
      {"skill, played row", 100, skill("strike", 1), 0},
      {"skill, played whiff row", 100, skill("swing", 0), 0},
      {"skill, roll row tries no luck", 100, skill("swing", 1), 4},
      {"skill, unplayed", 100, skill("", -1), 4},
      {"enemy, parry row", 100, strike(3), 0},
      {"enemy, flinch row", 100, strike(0), 0},
      {"enemy, parry roll row", 100, strike(1), 4},
      {"enemy unplayed, luck 0", 0, strike(-1), 4},
      {"enemy unplayed, luck 50", 50, strike(-1), LUCK_DECIDES},
      {"enemy unplayed, luck 100", 100, strike(-1), 1},
  };
  for (const Row& row : rows) {
    std::array<bool, 2> seen{};  // lucky, unlucky
    for (int64_t seed = 0; seed < 32; ++seed) {
      testkit::CountingRng rng(seed);
      Hero hero = hero_with("FFFF", 8);
      // Both luck stats are set, as the table mixes the hero's attacks with the enemy's strikes.
      hero.luck_heavy = row.luck;
      hero.luck_counter = row.luck;
      Enemy goblin = goblin_with("FF");
      DuelResult result = row.blow(rng, hero, goblin, nullptr);
      int64_t expected = row.draws;
      if (row.draws == LUCK_DECIDES) {
        // In an unplayed blow, sure can only come from luck, so it tells which draw count to
        // expect.
        bool lucky = result.sure;
        seen[lucky ? 0 : 1] = true;
        expected = lucky ? 1 : 5;
      }
      EXPECT_EQ(rng.draws(), expected) << row.name << ", seed " << seed;
      // The two counters must match: the numbers are all to be taken as ranges.
      EXPECT_EQ(rng.ranges, rng.draws()) << row.name;
    }
    if (row.draws == LUCK_DECIDES) {
      // Without this, a luck row could pass on one outcome alone and leave the other draw count
      // untested.
      EXPECT_TRUE(seen[0] && seen[1]) << row.name << " meets both luck outcomes";
    }
  }
}

// The margin is the attacker's dice minus the defender's plus modifiers. From 5 up it is heavy, 1
// to 4 a hit, 0 to -2 a dodge, and -3 or less a counter. Some blows fold an end band into its
// neighbour: an unplayed attack turns heavy into hit, while the skill and the unplayed strike turn
// counter into dodge.
TEST(DuelBlowsTest, DiceOnBothSidesOfEachBandEdge) {
  const std::array<const char*, 5> blows = {"played attack", "unplayed attack", "skill", "late parry",
                                            "unplayed strike"};
  // In the order of the names above and of bands in each row; the loop pairs the three by index.
  const std::array<Blow, 5> blow = {
      [](Rng& rng, Hero& hero, Enemy& enemy, Trace* trace) {
        return Duel::player_attack(rng, hero, enemy, "swing", 1, trace);
      },
      [](Rng& rng, Hero& hero, Enemy& enemy, Trace* trace) {
        return Duel::player_attack(rng, hero, enemy, "", -1, trace);
      },
      [](Rng& rng, Hero&, Enemy& enemy, Trace* trace) { return Duel::player_skill(rng, enemy, "strike", 0, trace); },
      [](Rng& rng, Hero& hero, Enemy& enemy, Trace* trace) {
        return Duel::enemy_attack(rng, enemy, hero, 0, 1, trace);
      },
      [](Rng& rng, Hero& hero, Enemy& enemy, Trace* trace) {
        return Duel::enemy_attack(rng, enemy, hero, 0, -1, trace);
      },
  };
  struct Row {
    // In the order drawn: the attacker's two dice, then the defender's two. 6, 5 against 6, 1
    // gives 11 - 7 = 4, the last margin that is still a hit.
    std::array<int64_t, 4> dice;
    int64_t margin;
    std::array<std::string_view, 5> bands;  // by blow, as above
  };
  // The defender throws 7 every time; no side has a modifier.
  const Row rows[] = {
      {{6, 6, 6, 1}, 5, {"heavy", "hit", "heavy", "heavy", "heavy"}},
      {{6, 5, 6, 1}, 4, {"hit", "hit", "hit", "hit", "hit"}},
      {{4, 4, 6, 1}, 1, {"hit", "hit", "hit", "hit", "hit"}},
      {{4, 3, 6, 1}, 0, {"dodge", "dodge", "dodge", "dodge", "dodge"}},
      {{3, 2, 6, 1}, -2, {"dodge", "dodge", "dodge", "dodge", "dodge"}},
      {{2, 2, 6, 1}, -3, {"counter", "counter", "dodge", "counter", "dodge"}},
  };
  for (const Row& row : rows) {
    for (size_t b = 0; b < blow.size(); ++b) {
      // Fresh dice and fighters for every blow, since a blow uses up the script and changes the
      // lives.
      testkit::ScriptedRng rng;
      for (int64_t die : row.dice) rng.then_range(die);
      Hero hero = hero_with("FFFF", 8);
      // With luck at 0 no luck draw is made, so the first scripted number is the first die. Zero
      // roll stats make the margin equal the bare difference of the dice.
      hero.luck_heavy = 0;
      hero.luck_counter = 0;
      hero.roll_attack = 0;
      hero.roll_defend = 0;
      Enemy goblin = goblin_with("FF");
      Trace trace;
      DuelResult result = blow[b](rng, hero, goblin, &trace);
      EXPECT_EQ(result.band, row.bands[b]) << blows[b] << ", margin " << row.margin;
      EXPECT_EQ(result.margin, row.margin) << blows[b];
      // The crit flag follows the band after folding, so an unplayed attack with margin 5 is not
      // critical.
      EXPECT_EQ(result.crit, row.bands[b] == "heavy") << blows[b];
      EXPECT_FALSE(result.sure);
      EXPECT_TRUE(rng.exhausted()) << blows[b];
      // The band is written on the last die's entry, as the outcome is known only after that
      // throw.
      EXPECT_EQ(trace.entries.back().get_text("outcome"), row.bands[b]) << blows[b] << ", margin " << row.margin;
    }
  }
}

// When two bands are folded into one, the logged chance must cover both, or it would be too low
// for the outcome shown beside it.
TEST(DuelBlowsTest, AFoldedBandIsLoggedWithTheChanceOfBoth) {
  Hero hero = hero_with("FF");
  hero.luck_heavy = 0;
  hero.roll_attack = 0;
  Enemy goblin = goblin_with("FF");
  testkit::ScriptedRng rng;
  // The margin is 12 - 2 = 10, a heavy by the dice, which the unplayed attack reports as a hit.
  testkit::script(rng, {6, 6, 1, 1});
  Trace trace;
  EXPECT_EQ(Duel::player_attack(rng, hero, goblin, "", -1, &trace).band, "hit");
  // The sum of the two bands' chances, which is one step of rounding away from 575 / 1296.
  EXPECT_EQ(trace.entries.back().get_real("p"), 0.4436728395061728);
  // 1296 is the number of throws of four dice, and 575 of them give a margin above 0. The exact
  // inequality pins the result to the sum of two rounded numbers, so computing the chance in one
  // go would change the logged value.
  EXPECT_NE(trace.entries.back().get_real("p"), 575 / 1296.0);

  testkit::ScriptedRng skill_dice;
  // 7 against 7 gives margin 0, which is a plain dodge; the logged chance still includes counters,
  // since those would have been reported as a dodge too.
  testkit::script(skill_dice, {4, 3, 4, 3});
  Trace skill_trace;
  Duel::player_skill(skill_dice, goblin, "", -1, &skill_trace);
  Dict odds = Duel::band_odds(0, 0);
  EXPECT_EQ(skill_trace.entries.back().get_text("outcome"), "dodge") << "a rolled dodge of the skill counts counters";
  EXPECT_EQ(skill_trace.entries.back().get_real("p"), odds.get_real("dodge") + odds.get_real("counter"));
}

TEST(DuelBlowsTest, UnplayedAttackAtBaselineIsCappedToAHit) {
  Hero hero = hero_with("FF");
  Enemy goblin = goblin_with("FF");
  testkit::ScriptedRng rng;
  // The 57 goes to the luck draw and fails it. The dice then give 3 + 5 + 3 - (2 + 2) = 7, which
  // would be heavy but is capped to a hit.
  testkit::script(rng, {57, 3, 5, 2, 2});
  Trace trace;
  DuelResult result = Duel::player_attack(rng, hero, goblin, "", -1, &trace);
  EXPECT_EQ(result.band, "hit");
  EXPECT_EQ(result.margin, 7);
  // F is a full heart of two points and H a half heart of one, so one point of damage turns FF
  // into FH.
  EXPECT_EQ(hearts_of(goblin.life), "FH");
  std::vector<std::string> draws;
  // Shows label, value and outcome together: the luck draw comes first under its own label, and
  // just the last die carries the band.
  for (const TraceEntry& entry : trace.entries) {
    draws.push_back(entry.get_text("label") + "=" + std::to_string(entry.get_int("value")) + ":" +
                    entry.get_text("outcome"));
  }
  EXPECT_EQ(draws, (std::vector<std::string>{
                       "clash1.luck=57:", "clash1.a1=3:", "clash1.a2=5:", "clash1.d1=2:", "clash1.d2=2:hit"}));
  // With a modifier of +3, 435 of the 1296 throws reach margin 5 or more, and 551 give 1 to 4.
  // They are added as two fractions because the comparison is exact.
  EXPECT_EQ(trace.entries.back().get_real("p"), 435 / 1296.0 + 551 / 1296.0);
  EXPECT_EQ(json_of(result.events),
            R"([{"kind":"clash","by":"player","id":3,"a_dice":[3,5],"d_dice":[2,2],"a_mod":3,"d_mod":0,"margin":7,)"
            R"("band":"hit"},{"kind":"attack","by":"player","id":3,"crit":false,"skill":false},{"kind":"hit",)"
            R"("target":"enemy","id":3,"damage":1,"crit":false,"lost":1,"armor_lost":0,"hp":3,"dead":false,)"
            R"("pips":[{"fill":2,"armored":false},{"fill":1,"armored":false}]}])");
}

// Compares whole event lists as JSON text, so the order of events, the order of keys and every
// value in them are fixed.
TEST(DuelBlowsTest, EventListsOfWholeBlows) {
  struct Row {
    const char* name;
    std::function<DuelResult(Hero&, Enemy&, Enemy&)> blow;
    std::string events;
  };
  const Row rows[] = {
      {"a perfect swing is a sure heavy hit",
       [](Hero& hero, Enemy& goblin, Enemy&) {
         // No script: a perfect swing is settled without a draw. It is critical, yet takes a
         // single point.
         testkit::ScriptedRng rng;
         return Duel::player_attack(rng, hero, goblin, "swing", 3);
       },
       R"([{"kind":"sure","by":"player","id":3,"qte":"swing","grade":3,"band":"heavy","damage":1},)"
       R"({"kind":"crit","by":"player","id":3},{"kind":"attack","by":"player","id":3,"crit":true,"skill":false},)"
       R"({"kind":"hit","target":"enemy","id":3,"damage":1,"crit":true,"lost":1,"armor_lost":0,"hp":3,)"
       R"("dead":false,"pips":[{"fill":2,"armored":false},{"fill":1,"armored":false}]}])"},
      {"a lucky defence counters with its hit and throws no dice",
       [](Hero& hero, Enemy& goblin, Enemy&) {
         testkit::ScriptedRng rng;
         // The lowest draw passes the luck test. The sure event then shows an empty qte and grade
         // -1, as nothing was played, and is marked lucky.
         rng.then_range(0);
         return Duel::enemy_attack(rng, goblin, hero, 1);
       },
       R"([{"kind":"windup","by":"enemy","id":3,"crit":false,"grade":1},{"kind":"sure","by":"enemy","id":3,)"
       R"("qte":"","grade":-1,"band":"counter","damage":1,"lucky":true},{"kind":"attack","by":"enemy","id":3,)"
       R"("crit":false,"skill":false},{"kind":"counter","by":"player","id":3},{"kind":"hit","target":"enemy",)"
       R"("id":3,"damage":1,"crit":false,"lost":1,"armor_lost":0,"hp":3,"dead":false,)"
       R"("pips":[{"fill":2,"armored":false},{"fill":1,"armored":false}]}])"},
      {"a miss against an archer is a dodge that shows no damage",
       [](Hero& hero, Enemy&, Enemy& archer) {
         // The archer does not answer a miss, so the sure event shows damage 0 and a dodge
         // follows.
         testkit::ScriptedRng rng;
         return Duel::player_attack(rng, hero, archer, "overdrive", 0);
       },
       R"([{"kind":"sure","by":"player","id":5,"qte":"overdrive","grade":0,"band":"miss","damage":0},)"
       R"({"kind":"attack","by":"player","id":5,"crit":false,"skill":false},)"
       R"({"kind":"dodge","target":"enemy","id":5}])"},
      {"a miss against a goblin is countered",
       [](Hero& hero, Enemy& goblin, Enemy&) {
         // The goblin does answer a miss. The sure event shows the 1 point its counter deals, and
         // the hit that follows has the player as its target.
         testkit::ScriptedRng rng;
         return Duel::player_attack(rng, hero, goblin, "swing", 0);
       },
       R"([{"kind":"sure","by":"player","id":3,"qte":"swing","grade":0,"band":"miss","damage":1},)"
       R"({"kind":"attack","by":"player","id":3,"crit":false,"skill":false},{"kind":"counter","by":"enemy","id":3},)"
       R"({"kind":"hit","target":"player","id":0,"source":"enemy","source_id":3,"damage":1,"crit":false,"lost":1,)"
       R"("armor_lost":0,"hp":3,"dead":false,"life":[{"fill":2,"armored":false},{"fill":1,"armored":false}]}])"},
      {"a good parry blocks",
       [](Hero& hero, Enemy& goblin, Enemy&) {
         testkit::ScriptedRng rng;
         return Duel::enemy_attack(rng, goblin, hero, 2, 2);
       },
       R"([{"kind":"windup","by":"enemy","id":3,"crit":false,"grade":2},{"kind":"sure","by":"enemy","id":3,)"
       R"("qte":"parry","grade":2,"band":"block","damage":0},{"kind":"attack","by":"enemy","id":3,"crit":false,)"
       R"("skill":false},{"kind":"dodge","target":"player","id":0,"source":"enemy","source_id":3}])"},
  };
  for (const Row& row : rows) {
    // Built anew for each row, since a blow lowers the lives of the fighters it is given.
    Hero hero = hero_with("FF");
    Enemy goblin = goblin_with("FF");
    Enemy archer = Enemy::make_archer(5, {0, 0});
    EXPECT_EQ(json_of(row.blow(hero, goblin, archer).events), row.events) << row.name;
  }
}

// Checks what a blow does to both lives together with the summary flags and the damage, which
// describe the blow from the attacker's side.
TEST(DuelBlowsTest, BlowFlagsAndWhatEachSideTakes) {
  struct Row {
    const char* name;
    std::function<DuelResult(Rng&, Hero&, Enemy&)> blow;
    // The numbers the blow is to draw, in order; empty where the played grade settles it alone.
    std::vector<int64_t> draws;
    // Lives as heart letters; an empty string is a life with nothing left.
    std::string hero_before, goblin_before;
    std::string kinds;
    std::string band;
    std::string hero_after, goblin_after;
    // sure, miss, dodged, countered, killed, hero_dead, enemy_dead
    std::array<bool, 7> flags;
    // What the blow itself deals to its target. A counter or riposte is not included, so those
    // rows have 0 although the attacker is hurt.
    int64_t damage;
  };
  // killed means that the target of the blow died, and hero_dead or enemy_dead that the attacker
  // fell to the answer. So an enemy's deadly hit sets killed but not hero_dead, while a deadly
  // counter sets hero_dead alone. The late parry rolls 4 + 1 + 2 for the strike's grade - 2 = 5,
  // which is just heavy.
  const Row rows[] = {
      {"a flinch before a hard strike is heavy",
       [](Rng& rng, Hero& hero, Enemy& goblin) { return Duel::enemy_attack(rng, goblin, hero, 2, 0); },
       {},
       "FF",
       "FF",
       "windup sure crit attack hit",
       "take",
       "F",
       "FF",
       {true, false, false, false, false, false, false},
       2},
      {"a flinch before a light strike is a point",
       [](Rng& rng, Hero& hero, Enemy& goblin) { return Duel::enemy_attack(rng, goblin, hero, 1, 0); },
       {},
       "FF",
       "FF",
       "windup sure attack hit",
       "take",
       "FH",
       "FF",
       {true, false, false, false, false, false, false},
       1},
      {"a riposte takes a point and can kill",
       [](Rng& rng, Hero& hero, Enemy& goblin) { return Duel::enemy_attack(rng, goblin, hero, 2, 3); },
       {},
       "FF",
       "H",
       "windup sure attack counter hit",
       "riposte",
       "FF",
       "",
       {true, false, false, true, false, false, true},
       0},
      {"a late parry still rolls the enemy's grade",
       [](Rng& rng, Hero& hero, Enemy& goblin) { return Duel::enemy_attack(rng, goblin, hero, 2, 1); },
       {4, 1, 1, 1},
       "FF",
       "FF",
       "windup clash crit attack hit",
       "heavy",
       "F",
       "FF",
       {false, false, false, false, false, false, false},
       2},
      {"an enemy's hit can kill the hero",
       [](Rng& rng, Hero& hero, Enemy& goblin) { return Duel::enemy_attack(rng, goblin, hero, 0, 1); },
       {3, 1, 1, 1},
       "H",
       "FF",
       "windup clash attack hit",
       "hit",
       "",
       "FF",
       {false, false, false, false, true, false, false},
       1},
      {"a counter to the hero's attack can kill the hero",
       [](Rng& rng, Hero& hero, Enemy& goblin) { return Duel::player_attack(rng, hero, goblin, "strike", 0); },
       {1, 1, 6, 6},
       "H",
       "FF",
       "clash attack counter hit",
       "counter",
       "",
       "FF",
       {false, false, false, true, false, true, false},
       0},
      {"a good strike kills",
       [](Rng& rng, Hero& hero, Enemy& goblin) { return Duel::player_attack(rng, hero, goblin, "strike", 1); },
       {},
       "FF",
       "H",
       "sure attack hit",
       "hit",
       "FF",
       "",
       {true, false, false, false, true, false, false},
       1},
      {"a perfect skill is a critical hit of its amount",
       [](Rng& rng, Hero&, Enemy& goblin) { return Duel::player_skill(rng, goblin, "strike", 2, nullptr); },
       {},
       "FF",
       "FFa",
       "sure crit skill attack hit",
       "heavy",
       "FF",
       "H",
       {true, false, false, false, false, false, false},
       3},
      {"a whiffed skill is a dodge",
       [](Rng& rng, Hero&, Enemy& goblin) { return Duel::player_skill(rng, goblin, "overdrive", 0, nullptr); },
       {},
       "FF",
       "FF",
       "sure skill attack dodge",
       "whiff",
       "FF",
       "FF",
       {true, false, true, false, false, false, false},
       0},
      {"a skill whose dice counter never hurts the hero",
       [](Rng& rng, Hero&, Enemy& goblin) { return Duel::player_skill(rng, goblin, "swing", 1, nullptr); },
       {1, 1, 6, 6},
       "FF",
       "FF",
       "clash skill attack dodge",
       "dodge",
       "FF",
       "FF",
       {false, false, true, false, false, false, false},
       0},
  };
  for (const Row& row : rows) {
    testkit::ScriptedRng rng;
    for (int64_t draw : row.draws) rng.then_range(draw);
    Hero hero = hero_with(row.hero_before);
    hero.luck_counter = 0;
    Enemy goblin = goblin_with(row.goblin_before);
    DuelResult result = row.blow(rng, hero, goblin);
    EXPECT_EQ(kinds_of(result.events), row.kinds) << row.name;
    EXPECT_EQ(result.band, row.band) << row.name;
    EXPECT_EQ(hearts_of(hero.life), row.hero_after) << row.name;
    EXPECT_EQ(hearts_of(goblin.life), row.goblin_after) << row.name;
    std::array<bool, 7> flags = {result.sure,   result.miss,      result.dodged,    result.countered,
                                 result.killed, result.hero_dead, result.enemy_dead};
    EXPECT_EQ(flags, row.flags) << row.name;
    EXPECT_EQ(result.damage, row.damage) << row.name;
    // The attack event and the result must tell the same story about a critical hit.
    EXPECT_EQ(event_of(result, "attack").get_bool("crit"), result.crit) << row.name;
    // A script with numbers left over means that the blow drew fewer than its row says.
    EXPECT_TRUE(rng.exhausted()) << row.name;
  }
}

// Reads the modifiers from the clash event. Just the unplayed attack and strike use the stats of
// the fighters; a roll reached through play uses bare dice, apart from the grade a late parry
// leaves to the enemy.
TEST(DuelBlowsTest, ModifiersOfEachClash) {
  struct Row {
    const char* name;
    std::function<DuelResult(Rng&, Hero&, Enemy&)> blow;
    // The unplayed strike adds grade 1 and bonus 2 to reach 3, against the hero's defence of 3.
    // With a late parry both the bonus and the defence fall away, which leaves 1 against 0.
    int64_t a_mod, d_mod;
  };
  const Row rows[] = {
      {"unplayed attack: the hero's roll against the guard",
       [](Rng& rng, Hero& hero, Enemy& goblin) { return Duel::player_attack(rng, hero, goblin, "", -1, nullptr, 2); },
       3, 2},
      {"played attack roll: bare dice",
       [](Rng& rng, Hero& hero, Enemy& goblin) {
         return Duel::player_attack(rng, hero, goblin, "overdrive", 1, nullptr, 2);
       },
       0, 0},
      {"unplayed strike: grade and bonus against the hero's defence",
       [](Rng& rng, Hero& hero, Enemy& goblin) { return Duel::enemy_attack(rng, goblin, hero, 1, -1, nullptr, 2); }, 3,
       3},
      {"late parry: the grade alone",
       [](Rng& rng, Hero& hero, Enemy& goblin) { return Duel::enemy_attack(rng, goblin, hero, 1, 1, nullptr, 2); }, 1,
       0},
      {"skill: bare dice",
       [](Rng& rng, Hero&, Enemy& goblin) { return Duel::player_skill(rng, goblin, "", -1, nullptr); }, 0, 0},
  };
  for (const Row& row : rows) {
    // Any seed would do, since the modifiers do not depend on the dice.
    testkit::CountingRng rng(3);
    Hero hero = hero_with("FFFF", 8);
    // A lucky blow throws no dice and has no clash event, so luck has to be off for the lookup
    // below to find one.
    hero.luck_heavy = 0;
    hero.luck_counter = 0;
    Enemy goblin = goblin_with("FF");
    DuelResult result = row.blow(rng, hero, goblin);
    const Dict& clash = event_of(result, "clash");
    EXPECT_EQ(clash.get_int("a_mod"), row.a_mod) << row.name;
    EXPECT_EQ(clash.get_int("d_mod"), row.d_mod) << row.name;
  }
}

}  // namespace
}  // namespace game
