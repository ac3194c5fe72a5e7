/*
 * Drives duels through Turn::attack, Turn::skill and Turn::resolve_qte and checks events, pending
 * challenges, random draws and trace entries. An attack or skill spends the turn and usually stops
 * at a pending challenge. resolve_qte then grades it, picks up at the resume point given by the
 * challenge's kind and slot, and may leave the enemy's strike pending as a parry. Draws are
 * checked by label and number because the same seed must go on giving the same game. Many tests
 * skip the walk to the enemy by setting the duel or the pending challenge by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_log.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/events/refusal_events.hpp"
#include "core/rules/mode.hpp"
#include "run_kit.hpp"
#include "turn_kit.hpp"

namespace game {
namespace {

using testkit::json_of;
using testkit::kinds_of;
using testkit::pend;

// The labels of the draws the trace holds, oldest first.
std::vector<std::string> draws_of(const Trace& trace) {
  std::vector<std::string> labels;
  for (const TraceEntry& entry : trace.entries) {
    if (entry.get_text("type") == "draw") labels.push_back(entry.get_text("label"));
  }
  return labels;
}

// The decisions about one actor, as "choice/reason".
std::vector<std::string> decisions_of(const Trace& trace, std::string_view actor) {
  // Only entries whose actor matches exactly are kept, in the order they were made, so a test can
  // also show that an actor decided nothing at all.
  std::vector<std::string> decisions;
  for (const TraceEntry& entry : trace.entries) {
    if (entry.get_text("type") == "decide" && entry.get_text("actor") == actor) {
      decisions.push_back(entry.get_text("choice") + "/" + entry.get_text("reason"));
    }
  }
  return decisions;
}

// A level with the hero in a duel with its first enemy.
void duel_on(Run& run, const std::vector<std::string>& rows) {
  // The duel is set by hand with no duel_start event. The laid out enemies are numbered from 1 in
  // the order they appear, so id 1 is the first of them.
  testkit::lay_out(run, rows);
  run.duel_enemy_id = 1;
}

void unlock_skill(Run& run) {
  // Both fields are needed: the flag lifts the skill_locked refusal, and one use is just enough
  // for a single skill, after which the next is refused as used.
  run.hero.skill_unlocked = true;
  run.hero.skill_uses = 1;
}

TEST(TurnDuelTest, ResumePointOfEveryKindInEverySlot) {
  using enum Resume;
  // The columns of the table below follow this order, so a new slot needs a new entry in each row.
  // The empty slot and "dance" stand for slots with no meaning and must give NONE for every kind.
  constexpr std::array<std::string_view, 11> SLOTS = {"attack",      "skill",     "defend",     "boss_attack",
                                                      "boss_defend", "boss_lock", "boss_skill", "hazard",
                                                      "boss_edge",   "",          "dance"};
  struct Row {
    std::string_view kind;
    std::array<Resume, 11> points;
  };
  // The slot matters as much as the kind: a lock resumes at LOCK in "skill" and at BOSS_LOCK in
  // "boss_lock", while in "boss_skill" it shares BOSS_SKILL with the strikes. In "attack" it has
  // no resume point.
  const Row rows[] = {
      {"strike", {ATTACK_CLASH1, SKILL_CLASH1, NONE, BOSS_ATTACK, NONE, NONE, BOSS_SKILL, NONE, NONE, NONE, NONE}},
      {"swing", {ATTACK_CLASH1, SKILL_CLASH1, NONE, BOSS_ATTACK, NONE, NONE, BOSS_SKILL, NONE, NONE, NONE, NONE}},
      {"overdrive", {ATTACK_CLASH1, SKILL_CLASH1, NONE, BOSS_ATTACK, NONE, NONE, BOSS_SKILL, NONE, NONE, NONE, NONE}},
      {"lock", {NONE, LOCK, NONE, NONE, NONE, BOSS_LOCK, BOSS_SKILL, NONE, NONE, NONE, NONE}},
      {"parry", {NONE, NONE, CLASH2, NONE, BOSS_DEFEND, NONE, NONE, NONE, NONE, NONE, NONE}},
      {"tell", {NONE, NONE, NONE, NONE, NONE, NONE, NONE, TELL, EDGE, NONE, NONE}},
      {"", {NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE}},
      {"dance", {NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE}},
  };
  // All 88 pairs of 8 kinds and 11 slots are tried, so a pair that should lead nowhere is checked
  // as well as those that resume.
  for (const Row& row : rows) {
    for (size_t i = 0; i < SLOTS.size(); ++i) {
      EXPECT_EQ(Turn::resume_point(row.kind, SLOTS[i]), row.points[i]) << row.kind << " in " << SLOTS[i];
    }
  }
}

TEST(TurnDuelTest, AGradeOutOfRangeOrAPendingWithoutResumePointChangesNothing) {
  struct Row {
    std::string kind;
    PendingQte pending;
    int64_t grade;
    std::string reason;
    std::vector<std::string> console;
  };
  // The highest grade depends on the kind: 3 is too high for a strike or a lock, while a parry
  // refuses only from 4. A bad grade is refused quietly, but a kind that does not fit its slot
  // also writes to the error log, even with a grade in range.
  const Row rows[] = {
      {"strike", pending_duel_attack(1), 3, "bad_grade", {}},
      {"swing", pending_duel_attack(1), -1, "bad_grade", {}},
      {"parry", pending_duel_defend(1, 2), 4, "bad_grade", {}},
      {"lock", pending_duel_skill(1), 3, "bad_grade", {}},
      {"parry",
       pending_duel_attack(1),
       0,
       "bad_slot",
       {"Turn.resolve_qte: no resume point for parry in slot \"attack\""}},
      {"lock",
       pending_duel_attack(1),
       0,
       "bad_slot",
       {"Turn.resolve_qte: no resume point for lock in slot \"attack\""}},
  };
  for (const Row& row : rows) {
    game::Run run(5);
    Trace trace;
    run.start_trace(trace);
    duel_on(run, {"@g"});
    pend(run, row.kind, row.pending);
    // The hash and the number of trace entries are taken once the challenge is pending, so the
    // checks below prove that the refusal leaves the challenge waiting and records nothing.
    const uint32_t before = run.state_hash();
    const size_t entries = trace.entries.size();
    ErrorLogCapture log;
    const Array events = Turn::resolve_qte(run, row.grade);
    EXPECT_EQ(json_of(events), json_of(Array{rejected_event("qte", row.reason)})) << row.kind << " " << row.grade;
    EXPECT_EQ(log.texts(), row.console);
    EXPECT_EQ(run.state_hash(), before);
    EXPECT_EQ(run.pending_qte, row.kind);
    EXPECT_EQ(trace.entries.size(), entries);
  }
}

TEST(TurnDuelTest, EveryEntryHoldsItsDoorsRefusal) {
  game::Run run(5);
  testkit::lay_out(run, {"@g"});
  EXPECT_EQ(json_of(Turn::attack(run)), json_of(Array{rejected_event("attack", "no_duel")}));
  EXPECT_EQ(json_of(Turn::resolve_qte(run, 1)), json_of(Array{rejected_event("qte", "no_qte")}));
  // The refusals depend on the state, so the test moves through it: no duel, then a duel with a
  // locked skill, then a pending challenge, which blocks even an attack.
  run.duel_enemy_id = 1;
  EXPECT_EQ(json_of(Turn::skill(run)), json_of(Array{rejected_event("skill", "skill_locked")}));
  pend(run, "swing", pending_duel_attack(1));
  EXPECT_EQ(json_of(Turn::attack(run)), json_of(Array{rejected_event("attack", "qte")}));
  // A refused action costs no turn.
  EXPECT_EQ(run.turn, 0);
}

TEST(TurnDuelTest, ADuelPlayedToAKillWithEveryPauseGraded) {
  game::Run run(5);
  Trace trace;
  run.start_trace(trace);
  testkit::lay_out(run, {"@.g"});
  EXPECT_EQ(json_of(Turn::move(run, DIR_E)),
            R"([{"kind":"move","from":[0,0],"to":[1,0],"dir":1},)"
            R"({"kind":"duel_start","id":1,"enemy_kind":"goblin","at":[2,0],"dir":1,)"
            R"("pips":[{"fill":2,"armored":false}]}])");

  // The attack only opens the challenge. Nothing is hit until resolve_qte brings the grade.
  EXPECT_EQ(json_of(Turn::attack(run)), R"([{"kind":"qte","qte":"swing","id":1,"slot":"attack"}])");
  EXPECT_EQ(run.fsm_mode(), Mode::DUEL_QTE);
  EXPECT_EQ(run.qte_data, pending_duel_attack(1));
  // A perfect swing lands a heavy point; the goblin draws its grade and the parry waits.
  EXPECT_EQ(json_of(Turn::resolve_qte(run, 3)),
            R"([{"kind":"qte_result","qte":"swing","grade":3,"slot":"attack"},)"
            R"({"kind":"sure","by":"player","id":1,"qte":"swing","grade":3,"band":"heavy","damage":1},)"
            R"({"kind":"crit","by":"player","id":1},)"
            R"({"kind":"attack","by":"player","id":1,"crit":true,"skill":false},)"
            R"({"kind":"hit","target":"enemy","id":1,"damage":1,"crit":true,"lost":1,"armor_lost":0,"hp":1,)"
            R"("dead":false,"pips":[{"fill":1,"armored":false}]},)"
            R"({"kind":"qte","qte":"parry","id":1,"slot":"defend","grade":1}])");
  // The goblin's grade is drawn before the parry is shown and kept in the pending data, so the
  // parry is judged against a strike already settled.
  EXPECT_EQ(run.qte_data, pending_duel_defend(1, 1));
  EXPECT_EQ(json_of(Turn::resolve_qte(run, 2)),
            R"([{"kind":"qte_result","qte":"parry","grade":2,"slot":"defend"},)"
            R"({"kind":"windup","by":"enemy","id":1,"crit":false,"grade":1},)"
            R"({"kind":"sure","by":"enemy","id":1,"qte":"parry","grade":2,"band":"block","damage":0},)"
            R"({"kind":"attack","by":"enemy","id":1,"crit":false,"skill":false},)"
            R"({"kind":"dodge","target":"player","id":0,"source":"enemy","source_id":1}])");
  // The parry ends the exchange but not the duel: the mode goes back from DUEL_QTE to DUEL, and
  // the hero may attack again.
  EXPECT_EQ(run.fsm_mode(), Mode::DUEL);

  EXPECT_EQ(json_of(Turn::attack(run)), R"([{"kind":"qte","qte":"swing","id":1,"slot":"attack"}])");
  EXPECT_EQ(json_of(Turn::resolve_qte(run, 2)),
            R"([{"kind":"qte_result","qte":"swing","grade":2,"slot":"attack"},)"
            R"({"kind":"sure","by":"player","id":1,"qte":"swing","grade":2,"band":"hit","damage":1},)"
            R"({"kind":"attack","by":"player","id":1,"crit":false,"skill":false},)"
            R"({"kind":"hit","target":"enemy","id":1,"damage":1,"crit":false,"lost":1,"armor_lost":0,"hp":0,)"
            R"("dead":true,"pips":[]},)"
            R"({"kind":"kill","id":1,"enemy_kind":"goblin","at":[2,0]},)"
            R"({"kind":"drop","at":[2,0],"what":"health","amount":2,"source":"enemy"},)"
            R"({"kind":"heal","amount":2,"gained":2,"hp":4},)"
            R"({"kind":"duel_end","id":1,"reason":"kill"}])");

  EXPECT_EQ(run.fsm_mode(), Mode::EXPLORE);
  // The goblin began with 2 hp and lost 1 to each swing. The heavy band of the first swing marks
  // it as a crit but still deals 1.
  EXPECT_TRUE(run.enemies.empty());
  EXPECT_EQ(run.kills, 1);
  // The move and the two attacks count as turns, the three graded challenges do not, which gives
  // 3.
  EXPECT_EQ(run.turn, 3);
  EXPECT_EQ(run.floor_turn, 3);
  // Two exchanges draw only one enemy grade, because the second swing kills the goblin before it
  // can strike back.
  EXPECT_EQ(draws_of(trace), (std::vector<std::string>{"enemy_grade", "drop.enemy"}));
  EXPECT_EQ(trace.open_span("duel"), 0);
  EXPECT_EQ(trace.open_span("exchange"), 0);
  EXPECT_TRUE(run.invariants().empty());
}

TEST(TurnDuelTest, WithBothChallengesOffAnExchangeEndsInItsOwnAction) {
  game::Run run(5);
  Trace trace;
  run.start_trace(trace);
  duel_on(run, {"@g"});
  // With both slots set to none nothing stops the exchange, so the hero's blow and the goblin's
  // answer come out of the one call to attack().
  run.qte_slots.set("attack", "none");
  run.qte_slots.set("defend", "none");
  const std::vector<std::string> kinds = kinds_of(Turn::attack(run));
  EXPECT_FALSE(run.qte_pending());
  EXPECT_EQ(kinds.front(), "clash");
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), "windup"), kinds.end());
  const std::vector<std::string> draws = draws_of(trace);
  // The goblin's grade is still drawn, exactly once, although no parry shows it.
  EXPECT_EQ(std::count(draws.begin(), draws.end(), "enemy_grade"), 1);
  const TraceSpan& exchange = trace.spans.back();
  EXPECT_EQ(exchange.get_text("kind"), "exchange");
  // The span of the exchange must be closed with the reason it ended, here "done", even though no
  // challenge was ever resolved.
  EXPECT_EQ(exchange.get("attrs").if_dict()->get_text("end"), "done");
}

TEST(TurnDuelTest, AnArcherAnswersNoStrike) {
  game::Run run(5);
  Trace trace;
  run.start_trace(trace);
  duel_on(run, {"@a"});
  // The attack still asks for a swing. Only the answer to it is missing when the enemy is an
  // archer.
  Turn::attack(run);
  // A missed swing against an archer comes to nothing, and the archer never strikes back.
  const Array events = Turn::resolve_qte(run, 0);
  EXPECT_EQ(kinds_of(events), (std::vector<std::string>{"qte_result", "sure", "attack", "dodge"}));
  EXPECT_FALSE(run.qte_pending());
  EXPECT_EQ(run.duel_enemy_id, 1);
  // No grade is drawn for a strike that will not come, and the trace gives the reason instead. The
  // duel itself goes on.
  EXPECT_TRUE(draws_of(trace).empty());
  EXPECT_EQ(decisions_of(trace, "archer:1"), (std::vector<std::string>{"no_strike/not_melee"}));
}

// A missed swing on a fresh goblin, then its strike: the grade the parry waits for.
TEST(TurnDuelTest, AForcedGradeStillDrawsTheEnemysGrade) {
  struct Row {
    std::string name;
    // The setup lambdas capture nothing, which lets them convert to this plain function pointer.
    void (*setup)(game::Run&);
    int64_t grade;
    std::string reason;
  };
  // The grade is drawn in all three cases and only then replaced, so a forced grade uses up as
  // many draws as a free one. The lab's value is cut to the highest grade: 5 becomes 2.
  const Row rows[] = {
      {"drawn", [](game::Run&) {}, 1, "profile"},
      {"tutorial", [](game::Run& run) { run.mode = "tutorial"; }, 0, "tutorial_forced"},
      {"lab",
       [](game::Run& run) {
         run.lab = true;
         run.lab_enemy_grade = 5;
       },
       2, "lab_forced"},
  };
  for (const Row& row : rows) {
    game::Run run(5);
    Trace trace;
    run.start_trace(trace);
    duel_on(run, {"@g"});
    // The setup must come before the attack, since the grade is settled within the exchange that
    // starts there.
    row.setup(run);
    Turn::attack(run);
    const Array events = Turn::resolve_qte(run, 0);
    EXPECT_EQ(json_of(Array{events.back()}),
              json_of(Array{
                  GameEvent{{"kind", "qte"}, {"qte", "parry"}, {"id", 1}, {"slot", "defend"}, {"grade", row.grade}}}))
        << row.name;
    EXPECT_EQ(run.qte_data, pending_duel_defend(1, row.grade)) << row.name;
    EXPECT_EQ(draws_of(trace), (std::vector<std::string>{"enemy_grade"})) << row.name;
    // The trace records the grade that counts and not the one drawn, with the reason telling which
    // rule chose it.
    EXPECT_EQ(trace.entries.back().get_text("choice"), "grade:+" + std::to_string(row.grade)) << row.name;
    EXPECT_EQ(trace.entries.back().get_text("reason"), row.reason) << row.name;
  }
}

TEST(TurnDuelTest, ALockIsNeverAnsweredByAStrike) {
  struct Row {
    int64_t grade;
    std::vector<std::string> kinds;
    int64_t hero_hp;
  };
  // A lock settles the exchange by itself: grade 0 costs the hero 2 of his 4 hp, grade 1 hurts no
  // one, and grade 2 kills the goblin.
  const Row rows[] = {
      {0, {"qte_result", "lock", "hit"}, 2},
      {1, {"qte_result", "lock"}, 4},
      {2, {"qte_result", "lock", "hit", "kill", "drop", "coin", "duel_end"}, 4},
  };
  for (const Row& row : rows) {
    game::Run run(5);
    Trace trace;
    run.start_trace(trace);
    duel_on(run, {"@g"});
    // Four hp let the hero outlive the lost lock, so all three rows can check his hp afterwards.
    run.hero.life = testkit::life_of(6, "FF");
    unlock_skill(run);
    run.qte_slots.set("skill", "lock");
    EXPECT_EQ(json_of(Turn::skill(run)), R"([{"kind":"qte","qte":"lock","id":1,"slot":"skill"}])");
    EXPECT_EQ(kinds_of(Turn::resolve_qte(run, row.grade)), row.kinds) << row.grade;
    EXPECT_FALSE(run.qte_pending()) << row.grade;
    EXPECT_EQ(run.hero.hp(), row.hero_hp) << row.grade;
    const std::vector<std::string> draws = draws_of(trace);
    // With no strike to follow, no grade may be drawn for the goblin in any of the three outcomes.
    EXPECT_EQ(std::count(draws.begin(), draws.end(), "enemy_grade"), 0) << row.grade;
  }
}

TEST(TurnDuelTest, ALostLockCanKillTheHero) {
  game::Run run(5);
  // The hero keeps the 2 hp he starts with, exactly what a lost lock takes.
  duel_on(run, {"@g"});
  unlock_skill(run);
  run.qte_slots.set("skill", "lock");
  Turn::skill(run);
  const Array events = Turn::resolve_qte(run, 0);
  // The duel is closed and the coins are banked before the death event, which comes last.
  EXPECT_EQ(kinds_of(events), (std::vector<std::string>{"qte_result", "lock", "hit", "duel_end", "bank", "death"}));
  EXPECT_EQ(testkit::first_of(events, "death").get_text("cause"), "enemy");
  EXPECT_TRUE(run.over);
  EXPECT_TRUE(run.invariants().empty());
}

TEST(TurnDuelTest, ARiposteKillOpensTheNextDuelInTheSameAction) {
  game::Run run(5);
  Trace trace;
  run.start_trace(trace);
  duel_on(run, {"g@g"});
  // One hp is left to the goblin, so the single point of a riposte is enough.
  run.enemies[0].life = testkit::life_of(2, "H");
  // The test starts in the middle of an exchange, with the goblin's grade of 0 already in the
  // pending data. That is why no enemy_grade appears among the draws.
  pend(run, "parry", pending_duel_defend(1, 0));
  // A perfect parry of the wounded goblin's strike kills it, and its neighbour steps into the duel.
  EXPECT_EQ(json_of(Turn::resolve_qte(run, 3)),
            R"([{"kind":"qte_result","qte":"parry","grade":3,"slot":"defend"},)"
            R"({"kind":"windup","by":"enemy","id":1,"crit":false,"grade":0},)"
            R"({"kind":"sure","by":"enemy","id":1,"qte":"parry","grade":3,"band":"riposte","damage":1},)"
            R"({"kind":"attack","by":"enemy","id":1,"crit":false,"skill":false},)"
            R"({"kind":"counter","by":"player","id":1},)"
            R"({"kind":"hit","target":"enemy","id":1,"damage":1,"crit":false,"lost":1,"armor_lost":0,"hp":0,)"
            R"("dead":true,"pips":[]},)"
            R"({"kind":"kill","id":1,"enemy_kind":"goblin","at":[0,0]},)"
            R"({"kind":"drop","at":[0,0],"what":"coin","amount":5,"source":"enemy"},)"
            R"({"kind":"coin","at":[0,0],"amount":5,"gold":5},)"
            R"({"kind":"duel_end","id":1,"reason":"kill"},)"
            R"({"kind":"duel_start","id":2,"enemy_kind":"goblin","at":[2,0],"dir":1,)"
            R"("pips":[{"fill":2,"armored":false}]}])");
  EXPECT_EQ(run.duel_enemy_id, 2);
  EXPECT_EQ(run.fsm_mode(), Mode::DUEL);
  EXPECT_EQ(draws_of(trace), (std::vector<std::string>{"drop.enemy"}));
  // The first duel was set by hand, the second opened by the game itself, and the second one's
  // span must still be open here.
  EXPECT_NE(trace.open_span("duel"), 0);
  EXPECT_TRUE(run.invariants().empty());
}

// The loop runs over every value the slot allows, so a kind added to QTE_SKILL_VALUES is covered
// without a change here.
TEST(TurnDuelTest, OnlyARandomSkillDrawsItsKind) {
  for (std::string_view slot : QTE_SKILL_VALUES) {
    game::Run run(5);
    Trace trace;
    run.start_trace(trace);
    duel_on(run, {"@g"});
    unlock_skill(run);
    run.qte_slots.set("skill", slot);
    const Array events = Turn::skill(run);
    const std::vector<std::string> draws = draws_of(trace);
    if (slot == "random") {
      EXPECT_EQ(draws, (std::vector<std::string>{"skill_qte"}));
      // The drawn value is an index into Duel::SKILL_QTES, so the order of that list decides which
      // challenge a given seed brings.
      const int64_t index = trace.entries.back().get_int("value");
      EXPECT_EQ(run.pending_qte, Duel::SKILL_QTES[static_cast<size_t>(index)]);
    } else {
      EXPECT_TRUE(draws.empty()) << slot;
      EXPECT_EQ(run.pending_qte, slot);
    }
    EXPECT_EQ(kinds_of(events), (std::vector<std::string>{"qte"})) << slot;
    EXPECT_EQ(run.qte_data, pending_duel_skill(1)) << slot;
    // Opening the challenge already counts as the turn, whichever kind it is.
    EXPECT_EQ(run.turn, 1) << slot;
  }
}

TEST(TurnDuelTest, AMissedSkillIsStillSpent) {
  game::Run run(5);
  duel_on(run, {"@g"});
  unlock_skill(run);
  Turn::skill(run);
  // The use is taken when the skill opens, so the whiff that follows neither takes another nor
  // gives this one back.
  EXPECT_EQ(run.hero.skill_spent, 1);
  const Array events = Turn::resolve_qte(run, 0);
  EXPECT_EQ(testkit::first_of(events, "sure").get_text("band"), "whiff");
  EXPECT_EQ(run.hero.skill_spent, 1);
  // The goblin's strike is waiting for a parry after the whiff. Without this call the next skill
  // would be refused for the pending challenge and not because it is used up.
  Turn::resolve_qte(run, 2);
  EXPECT_EQ(json_of(Turn::skill(run)), json_of(Array{rejected_event("skill", "used")}));
}

TEST(TurnDuelTest, ASummonedEnemyGivesTheSummonRewardInPlaceOfADrop) {
  struct Row {
    bool summoned;
    std::vector<std::string> kinds;
    std::vector<std::string> draws;
  };
  const Row rows[] = {
      {false, {"kill", "drop", "coin", "duel_end"}, {"drop.enemy"}},
      {true, {"kill", "summon_reward", "coin", "duel_end"}, {"summon_reward"}},
  };
  for (const Row& row : rows) {
    game::Run run(5);
    Trace trace;
    run.start_trace(trace);
    // The level has no enemy yet. The duel already names id 1, which is the id given to the enemy
    // added next.
    duel_on(run, {"@."});
    run.enemies.push_back(row.summoned ? Enemy::make_summon(Enemy::SKELLY, 1, {1, 0}, run.maze)
                                       : Enemy::make_plain(Enemy::SKELLY, 1, {1, 0}));
    Array events;
    // Calling _kill directly leaves out the exchange, so the draws hold nothing but the reward's
    // own. A summon must use its own label in place of drop.enemy.
    Turn::_kill(run, events, 1, true);
    EXPECT_EQ(kinds_of(events), row.kinds) << row.summoned;
    EXPECT_EQ(draws_of(trace), row.draws) << row.summoned;
    EXPECT_EQ(run.kills, 1);
    EXPECT_FALSE(run.in_duel());
  }
}

// A lock drawn (the duel goes on) or won (the goblin dies), with a wall trap's lane across the hero.
TEST(TurnDuelTest, WallTrapsNeverFireAfterAnExchangeAndWarnOnlyOnceTheDuelIsOver) {
  struct Row {
    int64_t floor_turn;
    int64_t lock_grade;
    std::string decision;
    bool warned;
  };
  // A drawn lock leaves the duel open, and the traps hold whatever the floor turn. After a won
  // lock they warn when the action began at floor turn 0, and hold for the duel's grace when it
  // began at 1.
  const Row rows[] = {
      {0, 1, "hold/in_duel", false},
      {0, 2, "warn/rest_turn", true},
      {1, 1, "hold/in_duel", false},
      {1, 2, "hold/duel_grace", false},
  };
  for (const Row& row : rows) {
    game::Run run(5);
    Trace trace;
    run.start_trace(trace);
    duel_on(run, {"@g", ".."});
    // The lane covers the hero's cell and the one south of it, so a shot would cross him.
    run.traps.push_back(WallTrap::make(0, DIR_S, {{0, 0}, {0, 1}}));
    run.floor_turn = row.floor_turn;
    unlock_skill(run);
    run.qte_slots.set("skill", "lock");
    Turn::skill(run);
    const std::vector<std::string> kinds = kinds_of(Turn::resolve_qte(run, row.lock_grade));
    EXPECT_EQ(kinds.back() == "lane_warn", row.warned) << row.floor_turn << " " << row.lock_grade;
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "wall_arrow"), 0);
    // Exactly one decision across both calls shows that the traps are asked when the exchange is
    // over and not while its challenge is pending.
    EXPECT_EQ(decisions_of(trace, "wall_traps"), (std::vector<std::string>{row.decision}));
  }
}

TEST(TurnDuelTest, ACounterThatKillsTheHeroEndsTheExchangeAndTheRun) {
  game::Run run(5);
  Trace trace;
  run.start_trace(trace);
  duel_on(run, {"@g", ".."});
  run.traps.push_back(WallTrap::make(0, DIR_S, {{0, 0}, {0, 1}}));
  // One hp is left, so the counter to the missed swing kills.
  run.hero.life = testkit::life_of(2, "H");
  Turn::attack(run);
  const Array events = Turn::resolve_qte(run, 0);
  EXPECT_EQ(kinds_of(events),
            (std::vector<std::string>{"qte_result", "sure", "attack", "counter", "hit", "duel_end", "bank", "death"}));
  // The duel ends with the reason "death", where a won one ends with "kill".
  EXPECT_EQ(json_of(Array{testkit::first_of(events, "duel_end")}), R"([{"kind":"duel_end","id":1,"reason":"death"}])");
  EXPECT_TRUE(run.over);
  EXPECT_TRUE(run.invariants().empty());
  // The traps are not even asked once the hero is dead, although he stood in their lane.
  EXPECT_TRUE(decisions_of(trace, "wall_traps").empty());
  const TraceSpan& exchange = trace.spans.back();
  EXPECT_EQ(exchange.get_text("kind"), "exchange");
  // The exchange's span is closed on this early way out too, and its end tells a death from an
  // exchange that ran its course.
  EXPECT_EQ(exchange.get("attrs").if_dict()->get_text("end"), "death");
}

}  // namespace
}  // namespace game
