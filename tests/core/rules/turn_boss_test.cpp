/*
 * Plays exchanges with Halbrand through the run's own actions and checks the events, his state and
 * the random draws they leave in the trace. A bump or the skill opens an exchange and leaves a
 * challenge pending, and resolve_qte carries it on until he breaks away, so the calls in a test
 * must follow the order of the exchange. Beside gives the single exchanges their common start. The
 * later tests build their own runs, to follow his death in three kinds of run and to compare one
 * whole fight with a stored fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../bosses/halbrand_kit.hpp"
#include "core/bosses/halbrand.hpp"
#include "core/rules/duel.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/mode.hpp"
#include "core/rules/run.hpp"
#include "fixture_lines.hpp"
#include "turn_kit.hpp"

namespace game {
namespace {

using Kinds = std::vector<std::string>;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A Halbrand fight in that phase with the hero just south of him, facing him.
struct Beside {
  // The trace starts after the floor is built and the hero is placed, so draws(), which reads from
  // entry 0, holds the draws of the test's own actions and none from building the run.
  explicit Beside(int64_t phase, const Dict& slots = {})
      : run(7, false, {}, "", 1, true, {}, testkit::halbrand_fight(phase)), boss(testkit::halbrand_of(run)) {
    run.hero.at = {3, 2};
    run.qte_slots = Run::clean_qte_slots(slots);
    run.start_trace(trace);
  }
  std::vector<std::string> draws() const { return testkit::draw_labels_since(trace, 0); }
  // The latest decision the trace holds.
  TraceEntry decision() const {
    for (auto entry = trace.entries.rbegin(); entry != trace.entries.rend(); ++entry) {
      if (entry->get_text("type") == "decide") return *entry;
    }
    return {};
  }
  // The order of these members matters: run is built before boss, which refers into it, and trace
  // is destroyed after the run it was handed to.
  Trace trace;
  game::Run run;
  Halbrand& boss;
};

TEST(TurnBoss, ABumpOpensAnExchangeThatWaitsForTheHerosStrike) {
  Beside at(1);
  const Array events = at.run.move(DIR_N);
  EXPECT_EQ(testkit::json_of(events),
            R"([{"kind":"boss_engage","id":1001,"at":[3,1],"dir":0,"phase":1,"hp":8},)"
            R"({"kind":"qte","qte":"swing","slot":"boss_attack","id":1001}])");
  // A bump takes a turn but no step: the hero stays at (3, 2), south of the boss at (3, 1).
  EXPECT_EQ(at.run.hero.at, (Point{3, 2}));
  EXPECT_EQ(at.run.turn, 1);
  EXPECT_EQ(at.boss.engage_dir, DIR_N);
  EXPECT_EQ(testkit::halbrand_body(at.run).dir, DIR_S);
  EXPECT_EQ(at.run.pending_qte, "swing");
  EXPECT_EQ(at.run.qte_data, (Dict{{"slot", "boss_attack"}, {"id", 1001}}));
  // in_duel() stays false during an exchange with him although the mode is DUEL_QTE, so a check of
  // in_duel() alone misses a pending boss challenge.
  EXPECT_FALSE(at.run.in_duel());
  EXPECT_EQ(at.run.fsm_mode(), Mode::DUEL_QTE);
  // No act of his follows the bump: his cadence has not moved.
  EXPECT_EQ(at.boss.wait, Halbrand::FIRST_REST);
  EXPECT_THAT(at.draws(), IsEmpty());
}

TEST(TurnBoss, InHisLastPhaseEveryBumpIsALockWithHisGradeEvenWithoutAStrikeChallenge) {
  // The slot for strikes is set to none, and the lock must come all the same. His grade is drawn
  // once, at the bump, and the event and the pending data must carry the same number.
  Beside at(3, {{"attack", "none"}});
  const Array events = at.run.move(DIR_N);
  EXPECT_EQ(testkit::kinds_of(events), (Kinds{"boss_engage", "qte"}));
  const Dict qte = testkit::first_of(events, "qte");
  EXPECT_EQ(qte.get_text("qte"), "lock");
  EXPECT_EQ(qte.get_text("slot"), "boss_lock");
  EXPECT_EQ(qte.get_int("grade"), at.run.qte_data.get_int("grade"));
  EXPECT_THAT(at.draws(), ElementsAre("enemy_grade"));
  const TraceEntry decision = at.decision();
  EXPECT_EQ(decision.get_text("actor"), "halbrand:1001");
  EXPECT_EQ(decision.get_text("reason"), "profile");
  EXPECT_EQ(at.run.refusal("skill"), "qte");
}

TEST(TurnBoss, AnExchangeRunsStrikeThenParryThenHeBreaksAwayAndTakesHisTurn) {
  Beside at(1);
  at.run.move(DIR_N);
  const Array strike = at.run.resolve_qte(2);
  EXPECT_EQ(testkit::kinds_of(strike).front(), "qte_result");
  const Dict parry = testkit::first_of(strike, "qte");
  EXPECT_EQ(parry.get_text("qte"), "parry");
  EXPECT_EQ(parry.get_text("slot"), "boss_defend");
  EXPECT_EQ(at.run.qte_data.get_int("grade"), parry.get_int("grade"));
  const Array answer = at.run.resolve_qte(3);
  const Kinds kinds = testkit::kinds_of(answer);
  // He breaks away, then his first act only rests.
  ASSERT_GE(kinds.size(), 3u);
  EXPECT_EQ(kinds.front(), "qte_result");
  EXPECT_EQ(kinds.back(), "boss_release");
  EXPECT_TRUE(std::find(kinds.begin(), kinds.end(), "boss_leap") != kinds.end() ||
              std::find(kinds.begin(), kinds.end(), "boss_shove") != kinds.end());
  // The whole exchange costs his rest a single count, taken by the act that follows his breaking
  // away.
  EXPECT_EQ(at.boss.wait, Halbrand::FIRST_REST - 1);
  EXPECT_FALSE(at.run.qte_pending());
  EXPECT_EQ(at.run.fsm_mode(), Mode::EXPLORE);
  // His hp is kept twice, in the boss and in his body's life, and the two must agree after the
  // exchange.
  EXPECT_EQ(at.boss.hp, testkit::halbrand_body(at.run).life.current());
}

TEST(TurnBoss, TheSkillBesideHimOpensAnExchangeAndARandomKindIsDrawnBeforeItsChallenge) {
  Beside at(1, {{"skill", "random"}});
  at.run.hero.skill_unlocked = true;
  // From (2, 1) he stands to the east, at (3, 1). skill() takes no direction, so the facing of
  // both comes from where they stand.
  at.run.hero.at = {2, 1};
  const Array events = at.run.skill();
  EXPECT_EQ(testkit::kinds_of(events), (Kinds{"boss_engage", "qte"}));
  EXPECT_TRUE(testkit::first_of(events, "boss_engage").get_bool("skill"));
  EXPECT_EQ(testkit::first_of(events, "boss_engage").get_int("dir"), DIR_E);
  EXPECT_EQ(testkit::first_of(events, "qte").get_text("slot"), "boss_skill");
  EXPECT_THAT(at.draws(), ElementsAre("skill_qte"));
  // The skill is spent when the exchange opens, before any grade is known.
  EXPECT_EQ(at.run.hero.skill_spent, 1);
  EXPECT_EQ(at.run.hero.facing, DIR_E);
  EXPECT_EQ(testkit::halbrand_body(at.run).dir, DIR_W);
  EXPECT_EQ(at.run.turn, 1);
  // No span of an exchange is opened for him.
  EXPECT_EQ(at.trace.open_span("exchange"), 0);
}

TEST(TurnBoss, ARockTakesOnePointAndMayBringANewPhase) {
  Beside at(1);
  Array first;
  // One point taken beforehand brings him from 8 to 7, so the rock's single point takes him to 6,
  // and that hit brings phase 2.
  at.boss.take_hit(at.run, first, 1);
  const Array events = at.run.throw_rock(DIR_N);
  const Kinds kinds = testkit::kinds_of(events);
  ASSERT_GE(kinds.size(), 3u);
  EXPECT_THAT((Kinds{kinds[0], kinds[1], kinds[2]}), ElementsAre("throw", "hit", "boss_phase"));
  EXPECT_EQ(testkit::first_of(events, "hit").get_int("damage"), 1);
  EXPECT_EQ(at.boss.hp, 6);
  EXPECT_EQ(at.boss.shown_phase, 2);
}

TEST(TurnBoss, HisDeathEndsTheFightWinsTheAdventureOrDropsTheLootOnAnEndlessFloor) {
  struct Row {
    const char* name;
    Dict fight;
    const char* mode;
    int64_t floor;
    Kinds tail;
  };
  const std::vector<Row> rows = {
      {"a fight", testkit::halbrand_fight(), "", 1, {"boss_dead", "fight_won"}},
      {"an adventure", {}, "adventure", 6, {"boss_dead", "bank", "adventure_won"}},
      {"an endless floor", {}, "", 8, {"boss_dead", "drop", "drop", "drop", "coin"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    game::Run run(7, false, {}, "", row.floor, true, {}, row.fight, row.mode, "halbrand");
    // Where the run did not come up with a boss, the row's floor is set and built by hand.
    if (!run.boss) {
      run.depth = row.floor;
      run.build_floor();
    }
    ASSERT_NE(run.boss, nullptr);
    Enemy& body = testkit::halbrand_body(run);
    // The body's life and the boss's hp go to 1 together, so the rock's one point kills him and
    // the two records stay equal.
    body.life = Life(Halbrand::HP, 1);
    run.boss->hp = 1;
    run.hero.at = {body.at.x, body.at.y + 1};
    run.refresh_fog();
    const Array events = run.throw_rock(DIR_N);
    Kinds kinds = testkit::kinds_of(events);
    // The throw and its hit are cut off the front. Armour and heal events go too, so the tail pins
    // the drops and the coin but not what the hero gained from the rest.
    kinds.erase(kinds.begin(), kinds.begin() + 2);
    std::erase(kinds, "armor");
    std::erase(kinds, "heal");
    EXPECT_EQ(kinds, row.tail);
    EXPECT_EQ(run.over, row.floor != 8);
    EXPECT_TRUE(run.invariants().empty()) << run.invariants().front();
  }
}

// A player who walks the shortest way to him, bumps him and plays every challenge at its best grade; he never
// dodges a volley.
Array scripted_action(Run& run) {
  // A pending challenge is answered before anything else. When no step leads toward him, shown by
  // a negative direction, the player still acts by moving north.
  if (run.qte_pending()) return run.resolve_qte(Duel::qte_best(run.pending_qte));
  const int32_t toward = testkit::step_toward(run, run.boss->enemy(run)->at);
  return run.move(toward >= 0 ? toward : DIR_N);
}

// The whole fight, action by action, as the game log writes its events. When a change is meant, the test writes
// the new fight where its failure says; replacing the fixture with it is part of that change.
TEST(TurnBoss, AWholeFightPlayedByAScriptedPlayer) {
  game::Run run(11, false, {}, "", 1, true, {}, testkit::halbrand_fight());
  // His volleys would outlast a hero who never dodges them.
  run.hero.immortal = true;
  std::vector<std::string> lines;
  // The bound of 200 actions keeps a fight that never ends from hanging the test.
  for (int64_t n = 0; n < 200 && !run.over; ++n) {
    const Array events = scripted_action(run);
    ASSERT_TRUE(run.invariants().empty()) << run.invariants().front();
    // A line is the last character of run.inputs after the action, then the action's events.
    lines.push_back(run.inputs.substr(run.inputs.size() - 1) + " " + testkit::json_of(events));
  }
  EXPECT_TRUE(run.cleared);
  testkit::expect_fixture_lines(lines, "halbrand_fight.txt");
}

}  // namespace
}  // namespace game
