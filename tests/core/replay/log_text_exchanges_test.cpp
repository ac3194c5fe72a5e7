/*
 * Feeds hand-built event arrays to LogText and compares the text that comes back, word for word.
 * One test checks whole exchanges, with a map tying each sentence to an event index; another
 * checks the cues for an arrow that lands in a duel; the last checks the small pieces, namely
 * headline, grade word and dice total. The events come from the rules' own constructors, so a
 * change there can show up here as changed wording. The tests share no mutable state and may run
 * in any order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/replay/log_text.hpp"
#include "core/rules/events/duel_events.hpp"
#include "core/rules/events/hazard_events.hpp"
#include "core/rules/events/hero_events.hpp"
#include "core/rules/events/hit_events.hpp"
#include "core/rules/events/late_keys.hpp"

namespace game {
namespace {

constexpr int64_t GOBLIN = 2001;
constexpr int64_t HALBRAND = 100;

// Name lookup handed to exchange_sentences. Any id other than the two constants becomes "Enemy",
// so that word in a sentence would point to a wrong id.
std::string name_of(int64_t id) { return id == GOBLIN ? "Goblin" : id == HALBRAND ? "Halbrand" : "Enemy"; }

// set_lucky marks its argument in place; handing the event back lets a row build it inside an
// initialiser list.
GameEvent lucky(GameEvent sure) {
  set_lucky(sure);
  return sure;
}

// The key in sentences is a zero-based index into events. The whole map is compared, so an index
// left out asserts that no sentence stands there, and an empty map asserts none at all.
struct Row {
  const char* name;
  Array events;
  std::map<size_t, std::string> sentences;
};

TEST(LogTextExchanges, SentencesStandAfterTheLastEventOfEachExchange) {
  const HitOutcome one{.damage = 1, .lost = 1, .hp = 1};
  // The dead flag alone adds no words: "skill blow" uses this outcome and expects just "Goblin
  // takes 2". "Goblin slain" is expected where a kill_event follows the hit.
  const HitOutcome two{.damage = 2, .lost = 2, .hp = 0, .dead = true};
  // Nothing lost but one armor gone, which must read "your armor blocks it" and not "you take 0".
  const HitOutcome armoured{.damage = 1, .lost = 0, .armor_lost = 1, .hp = 4};
  const GameEvent player_strike = attack_event("player", GOBLIN, false, false);
  const GameEvent goblin_hit = duel_hit_event(GOBLIN, one, Array{});
  // The number before the outcome is the gap between the totals: 3+4 against 2+3 gives 7 - 5 = 2.
  // The heavy row has 5+6+1 against 1+2, so 9.
  const GameEvent enemy_clash = clash_event("enemy", GOBLIN, {3, 4}, {2, 3}, 0, 0, 2, "hit");
  const GameEvent hero_hit = hero_hit_event("enemy", GOBLIN, one, false, Array{});
  // Two exchanges in one array get a sentence each: the third row has eight events, with the
  // player's blow told at 3 and the goblin's at 7. In the arrow row the sentence sits at 1, on the
  // sure event, and the arrow's damage stays out of it, hence "no damage".
  const Row rows[] = {
      {"graded strike",
       {qte_result_event("swing", 2, "attack"), sure_event("player", GOBLIN, "swing", 2, "hit", 1), player_strike, goblin_hit},
       {{3, "GOOD swing: you hit 1"}}},
      {"enemy strike on dice", {windup_event(GOBLIN, false, 1), enemy_clash, attack_event("enemy", GOBLIN, false, false), hero_hit},
       {{3, "Rolled 7 v 5: you take 1"}}},
      {"a windup after the hero's blow joins it",
       {qte_result_event("swing", 2, "attack"), sure_event("player", GOBLIN, "swing", 2, "hit", 1), player_strike, goblin_hit,
        windup_event(GOBLIN, false, 1), enemy_clash, attack_event("enemy", GOBLIN, false, false), hero_hit},
       {{3, "GOOD swing: you hit 1"}, {7, "Rolled 7 v 5: you take 1"}}},
      {"perfect parry",
       {qte_result_event("parry", 3, "defend"), sure_event("player", GOBLIN, "parry", 3, "riposte", 1),
        counter_event("player", GOBLIN), goblin_hit},
       {{3, "PERFECT parry! Goblin takes 1"}}},
      {"parry blocked", {qte_result_event("parry", 2, "defend"), sure_event("enemy", GOBLIN, "parry", 2, "block", 0)},
       {{1, "GOOD parry: blocked"}}},
      {"tell read", {qte_result_event("tell", 3, "hazard"), tell_dodge_event({1, 1}, "trap")}, {{1, "Tell 3/3: dodged"}}},
      {"tell missed", {qte_result_event("tell", 1, "hazard"), hero_hit_event("trap", 0, one, false, Array{})},
       {{1, "Tell 1/3: you take 1"}}},
      {"lock drawn", {qte_result_event("lock", 1, "skill"), lock_event("draw", GOBLIN)}, {{1, "LOCK drawn: no hit"}}},
      {"final lock won",
       {qte_result_event("lock", 2, "boss_lock"), lock_event("win", HALBRAND), boss_hit_event(HALBRAND, one)},
       {{2, "FINAL LOCK won: Halbrand takes 1"}}},
      {"lucky heavy",
       {lucky(sure_event("player", GOBLIN, "", -1, "heavy", 2)), attack_event("player", GOBLIN, true, false),
        duel_hit_event(GOBLIN, {.damage = 2, .crit = true, .lost = 2}, Array{})},
       {{2, "Lucky heavy: Goblin takes 2"}}},
      {"lucky counter",
       {lucky(sure_event("player", GOBLIN, "", -1, "counter", 1)), counter_event("player", GOBLIN), goblin_hit},
       {{2, "Lucky counter: Goblin takes 1"}}},
      {"heavy on dice and a kill",
       {qte_result_event("strike", 1, "attack"), clash_event("player", GOBLIN, {5, 6}, {1, 2}, 1, 0, 9, "heavy"),
        attack_event("player", GOBLIN, true, false),
        duel_hit_event(GOBLIN, {.damage = 2, .crit = true, .lost = 2, .dead = true}, Array{}),
        kill_event(GOBLIN, "goblin", {2, 1})},
       {{4, "GOOD strike, rolled 11+1 v 3: heavy, Goblin takes 2, Goblin slain"}}},
      {"armour takes the blow", {enemy_clash, attack_event("enemy", GOBLIN, false, false),
                                 hero_hit_event("enemy", GOBLIN, armoured, false, Array{})},
       {{2, "Rolled 7 v 5: your armor blocks it"}}},
      {"skill blow", {qte_result_event("swing", 3, "skill"), sure_event("player", GOBLIN, "swing", 3, "heavy", 3),
                      skill_event(GOBLIN, 3), duel_hit_event(GOBLIN, two, Array{})},
       {{3, "PERFECT swing: Goblin takes 2"}}},
      {"dodged on dice", {clash_event("player", GOBLIN, {1, 1}, {6, 6}, 0, 0, -10, "dodge"), dodge_event("enemy", GOBLIN)},
       {{1, "Rolled 2 v 12: dodged"}}},
      {"challenge with nothing after it", {qte_result_event("swing", 2, "attack"), move_event({1, 1}, {2, 1}, 1)}, {}},
      {"an arrow closes the exchange",
       {qte_result_event("swing", 2, "attack"), sure_event("player", GOBLIN, "swing", 2, "hit", 1), player_strike,
        hero_hit_event("arrow", 2003, one, false, Array{})},
       {{1, "GOOD swing: no damage"}}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(LogText::exchange_sentences(row.events, name_of), row.sentences) << row.name;
  }
}

// The arrow is the last event, so its cues are the last two: the blow itself, then the loss with
// the HP left. Earlier cues are left unchecked.
TEST(LogTextExchanges, AnArrowInsideADuelIsToldOnItsOwn) {
  const Array events = {qte_result_event("swing", 2, "attack"),
                        sure_event("player", GOBLIN, "swing", 2, "hit", 1), attack_event("player", GOBLIN, false, false),
                        hero_hit_event("arrow", 2003, {.damage = 1, .lost = 1, .hp = 5}, false, Array{})};
  const std::vector<NarrationCue> cues = LogText::event_cues(events, {});
  ASSERT_FALSE(cues.empty());
  EXPECT_EQ(cues[cues.size() - 2], LogText::cue(0, "hit", "An arrow hits you: you take 1"));
  EXPECT_EQ(cues.back(), LogText::cue(1, "hit", "You lose 1, 5 HP left"));
}

// The slot changes the headline but not the word: "overdrive" at grade 1 is "WEAK skill" or "WEAK
// charge", yet "WEAK" in both. A grade or name without wording gives "?", while an empty name
// gives an empty headline.
TEST(LogTextExchanges, HeadlinesAndWords) {
  struct Case {
    const char* qte;
    int64_t grade;
    const char* slot;
    const char* head;
    const char* word;
  };
  const Case cases[] = {
      {"overdrive", 1, "skill", "WEAK skill", "WEAK"},     {"overdrive", 1, "attack", "WEAK charge", "WEAK"},
      {"overdrive", 1, "boss_skill", "WEAK skill", "WEAK"}, {"overdrive", 3, "attack", "OVERDRIVE", "OVERDRIVE"},
      {"strike", 0, "attack", "MISSED strike", "MISS"},     {"strike", 3, "attack", "?", "?"},
      {"lock", 0, "attack", "LOCK lost", "LOSE"},           {"lock", 2, "boss_lock", "FINAL LOCK won", "WIN"},
      {"parry", 0, "defend", "FLINCH", "FLINCH"},           {"tell", 2, "hazard", "Tell 2/3", "2/3"},
      {"swing", -1, "attack", "?", "?"},                    {"juggle", 0, "attack", "?", "?"},
      {"", 0, "attack", "", "?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LogText::grade_head(c.qte, c.grade, c.slot), c.head) << c.qte << " " << c.grade << " " << c.slot;
    EXPECT_EQ(LogText::grade_word(c.qte, c.grade), c.word) << c.qte << " " << c.grade;
  }
  EXPECT_EQ(LogText::roll_side(Array{3, 4}, 0), "7");
  EXPECT_EQ(LogText::roll_side(Array{3, 4}, 1), "7+1");
  // Numbers held as doubles must still print without a decimal point, and a negative modifier
  // brings its own sign.
  EXPECT_EQ(LogText::roll_side(Array{2.0, 4.0}, -2), "6-2");
  // Dice and modifiers from a hand-made file are held to a range whose sums cannot overflow.
  constexpr int64_t HUGE = std::numeric_limits<int64_t>::max();
  // Each value is held at 2147483647, so the two dice add up to 4294967294 and the modifier prints
  // as the limit itself.
  EXPECT_EQ(LogText::roll_side(Array{HUGE, HUGE}, HUGE), "4294967294+2147483647");
}

}  // namespace
}  // namespace game
