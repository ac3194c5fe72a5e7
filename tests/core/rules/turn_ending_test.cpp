/*
 * Checks how a run banks gold, how a death closes it, and how the lab puts a new enemy on the
 * floor. Most tests draw a tiny floor from text rows, set fields of the run by hand and call a
 * single Turn step, so no full move is played. Results are read from the event list, where order
 * matters, and from the run's own counters. Where spans or decisions are checked, a Trace is
 * started on the run before the step that writes them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/rules/events/refusal_events.hpp"
#include "turn_kit.hpp"

namespace game {
namespace {

using Kinds = std::vector<std::string>;

// The share is the gold gained since the checkpoint, halved and rounded down, and never below
// zero. With 12 gold and a checkpoint at 5 the gain is 7, so 3 are banked; 4 gold against a
// checkpoint of 9 banks 0. The bank event is sent even for an amount of 0, and it comes before the
// death event.
TEST(TurnEndingTest, DeathBanksHalfOfWhatWasGatheredSinceTheCheckpoint) {
  struct Case {
    int64_t gold;
    int64_t checkpoint;
    int64_t banked;
  };
  for (const Case& c : std::vector<Case>{{7, 0, 3}, {0, 0, 0}, {12, 5, 3}, {4, 9, 0}}) {
    SCOPED_TRACE(c.gold);
    game::Run run(5);
    testkit::lay_out(run, {"@."});
    run.hero.gold = c.gold;
    run.coins_at_checkpoint = c.checkpoint;
    Array events;
    Turn::_die(run, events, "trap");
    EXPECT_EQ(testkit::kinds_of(events), (Kinds{"bank", "death"}));
    EXPECT_EQ(testkit::first_of(events, "bank"),
              (Dict{{"kind", "bank"}, {"amount", c.banked}, {"reason", "death"}, {"depth", 1}, {"banked", c.banked}}));
    EXPECT_EQ(run.banked, c.banked);
    // The checkpoint is set to the gold held, even where that lowers it from 9 to 4, while the
    // hero's own gold stays untouched.
    EXPECT_EQ(run.coins_at_checkpoint, c.gold);
    EXPECT_EQ(run.hero.gold, c.gold);
    EXPECT_TRUE(run.over);
  }
}

// A checkpoint pays in full where a death pays half: 11 - 4 = 7 is added to the 4 already banked,
// giving the total of 11 in the event.
TEST(TurnEndingTest, ACheckpointBanksEverythingSinceTheLastOne) {
  game::Run run(5);
  run.hero.gold = 11;
  run.coins_at_checkpoint = 4;
  run.banked = 4;
  Array events;
  Turn::_bank(run, events, "checkpoint");
  EXPECT_EQ(events,
            (Array{Dict{{"kind", "bank"}, {"amount", 7}, {"reason", "checkpoint"}, {"depth", 1}, {"banked", 11}}}));
  EXPECT_EQ(run.coins_at_checkpoint, 11);
}

// Any one of the three settings is enough to switch banking off, so each gets a fresh run. A death
// must still send its own event, just without a bank event ahead of it.
TEST(TurnEndingTest, PracticeAndSetPiecesNeverBank) {
  const std::vector<std::pair<const char*, std::function<void(game::Run&)>>> settings = {
      {"tutorial", [](game::Run& run) { run.mode = "tutorial"; }},
      {"lab", [](game::Run& run) { run.lab = true; }},
      {"fight", [](game::Run& run) { run.fight_foe = "wizard"; }},
  };
  for (const auto& [name, set] : settings) {
    SCOPED_TRACE(name);
    game::Run run(5);
    testkit::lay_out(run, {"@."});
    set(run);
    run.hero.gold = 9;
    Array events;
    Turn::_bank(run, events, "checkpoint");
    Turn::_die(run, events, "enemy");
    EXPECT_EQ(testkit::kinds_of(events), (Kinds{"death"}));
    EXPECT_EQ(run.banked, 0);
  }
}

TEST(TurnEndingTest, DeathInADuelEndsItAndClosesItsSpans) {
  game::Run run(5);
  testkit::lay_out(run, {"@g"});
  Trace trace;
  run.start_trace(trace);
  run.hero.gold = 2;
  Array events;
  // The goblin stands next to the hero, so the scan opens the duel that the death has to end. The
  // open exchange and the unanswered parry are then added by hand.
  ASSERT_TRUE(Turn::_scan(run, events));
  Turn::_trace_exchange(run, "attack");
  run.pending_qte = "parry";
  run.qte_data = PendingQte{{"slot", "defend"}, {"id", 1}, {"grade", 0}};
  // Drops what the scan sent, so that index 0 below is the death's own duel_end.
  events.clear();
  Turn::_die(run, events, "enemy");
  EXPECT_EQ(testkit::kinds_of(events), (Kinds{"duel_end", "bank", "death"}));
  EXPECT_EQ(events[0], Value(Dict{{"kind", "duel_end"}, {"id", 1}, {"reason", "death"}}));
  const Dict death = testkit::first_of(events, "death");
  EXPECT_EQ(death.get_point("at"), run.hero.at);
  EXPECT_EQ(death.get_text("cause"), "enemy");
  EXPECT_EQ(death.get("score"), Value(run.score_card()));
  EXPECT_EQ(run.duel_enemy_id, Run::NO_ENEMY);
  EXPECT_TRUE(run.pending_qte.empty());
  EXPECT_TRUE(run.qte_data.empty());
  EXPECT_TRUE(run.invariants().empty());

  // Every span is closed: the exchange and the duel by the death, the floor and the run by the trace's end.
  for (const TraceSpan& span : trace.spans) EXPECT_NE(span.get_int("step_end"), -1) << span.get_text("kind");
  // Gives the attributes of the first span of a kind, or an empty dict when the trace holds none.
  const auto attrs_of = [&](std::string_view kind) {
    for (const TraceSpan& span : trace.spans) {
      if (span.get_text("kind") == kind) return *span.get("attrs").if_dict();
    }
    return Dict{};
  };
  EXPECT_EQ(attrs_of("exchange").get_text("end"), "death");
  EXPECT_EQ(attrs_of("duel").get_text("reason"), "death");
  EXPECT_EQ(attrs_of("run").get_text("end"), "death");
  EXPECT_EQ(attrs_of("run").get_text("cause"), "enemy");
}

TEST(TurnEndingTest, TheEnemyGradeNamesTheOtherGradesItsProfileCouldGive) {
  game::Run run(5);
  testkit::lay_out(run, {"@k"});
  Trace trace;
  run.start_trace(trace);
  // The grade is passed in as already chosen, so the step has to find the alternatives itself: 0
  // and 2 are listed as rejected and the chosen 1 is left out.
  Turn::_trace_grade(run, run.enemies[0], 1, run.forced_grade_reason());
  const TraceEntry& decision = trace.entries.back();
  EXPECT_EQ(decision.get_text("actor"), "skelly:1");
  EXPECT_EQ(decision.get_text("choice"), "grade:+1");
  EXPECT_EQ(decision.get_text("reason"), "profile");
  EXPECT_EQ(decision.get("rejected"), (Array{"grade:+0", "grade:+2"}));
}

TEST(TurnLabRespawnTest, AnEnemySpawnedNextToTheHeroOpensADuelAtOnce) {
  game::Run run(5);
  testkit::lay_out(run, {"@..", "..."});
  run.lab = true;
  // Kept to show that a respawn costs no turn, even when it opens a duel.
  const int64_t turn = run.turn;
  Array events = Turn::lab_respawn(run, Enemy::GOBLIN, {1, 0});
  EXPECT_EQ(testkit::kinds_of(events), (Kinds{"spawn", "duel_start"}));
  EXPECT_EQ(
      events[0],
      Value(Dict{{"kind", "spawn"}, {"id", 1}, {"enemy_kind", "goblin"}, {"at", Point{1, 0}}, {"source", "lab"}}));
  EXPECT_EQ(run.duel_enemy_id, 1);
  EXPECT_EQ(run.next_enemy_id, 2);
  EXPECT_EQ(run.turn, turn);
}

TEST(TurnLabRespawnTest, AFarSpawnWaitsAndAnUnknownKindIsASkelly) {
  game::Run run(5);
  testkit::lay_out(run, {"@..", "..."});
  run.lab = true;
  // Kind 42 matches no enemy and falls back to a skelly instead of being refused. The cell is not
  // next to the hero, so no duel_start follows.
  EXPECT_EQ(testkit::kinds_of(Turn::lab_respawn(run, 42, {2, 1})), (Kinds{"spawn"}));
  ASSERT_EQ(run.enemies.size(), 1u);
  EXPECT_EQ(run.enemies[0].kind, Enemy::SKELLY);
  EXPECT_EQ(run.duel_enemy_id, Run::NO_ENEMY);
}

TEST(TurnLabRespawnTest, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    bool lab;
    Point cell;
    const char* reason;
  };
  // The cell {2, 1} is free, so in the first and last cases only the lab flag or the waiting tell
  // can cause the refusal.
  const std::vector<Case> cases = {
      {"outside the lab", false, {2, 1}, "lab"},     {"on the hero", true, {0, 0}, "busy"},
      {"on a crate", true, {1, 1}, "busy"},          {"on an enemy", true, {2, 0}, "busy"},
      {"on an inactive cell", true, {0, 1}, "busy"}, {"off the grid", true, {5, -1}, "busy"},
      {"while a tell waits", true, {2, 1}, "busy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::Run run(5);
    testkit::lay_out(run, {"@.g", "#B."});
    run.lab = c.lab;
    // This set-up is picked by the case's name, so the two strings must stay the same.
    if (std::string_view(c.name) == "while a tell waits") {
      run.pending_qte = "tell";
      run.qte_data = PendingQte{{"slot", "hazard"}};
    }
    // Taken after the set-up, so that the hash covers the lab flag and the waiting tell as they
    // were before the call.
    const uint32_t hash = run.state_hash();
    const int64_t next_id = run.next_enemy_id;
    EXPECT_EQ(Turn::lab_respawn(run, Enemy::GOBLIN, c.cell), (Array{rejected_event("lab_respawn", c.reason)}));
    EXPECT_EQ(run.state_hash(), hash);
    EXPECT_EQ(run.next_enemy_id, next_id);
    EXPECT_EQ(run.enemies.size(), 1u);
  }
}

}  // namespace
}  // namespace game
