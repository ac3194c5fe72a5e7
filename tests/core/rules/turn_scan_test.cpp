/*
 * Checks which neighbour _scan takes into a duel, and when it takes none. The tests set the state
 * the scan reads by hand, such as who moved this turn or how often an archer may still back off.
 * They then compare the returned flag, run.duel_enemy_id and the events, which must agree. The
 * traced decision adds the reason, and one test reaches the scan through _kill_and_rescan instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "turn_kit.hpp"

namespace game {
namespace {

// The last decision the scan wrote into the trace.
Dict scan_decision(const Trace& trace) {
  // Goes backwards, so the newest scan decision is met first; an empty Dict means there was none.
  for (auto entry = trace.entries.rbegin(); entry != trace.entries.rend(); ++entry) {
    if (entry->get_text("type") == "decide" && entry->get_text("actor") == "scan") return *entry;
  }
  return {};
}

// Having stepped up decides only when it singles out one neighbour. When both or neither did,
// direction order decides, and north comes before west.
TEST(TurnScanTest, TheNeighbourThatSteppedUpWinsElseTheFirstInDirectionOrder) {
  struct Case {
    const char* name;
    bool north_moved;
    bool west_moved;
    int64_t chosen;
    const char* reason;
  };
  // Skelly 1 stands north of the hero, goblin 2 west.
  const std::vector<Case> cases = {
      {"only the west one stepped up", false, true, 2, "moved_in"},
      {"only the north one stepped up", true, false, 1, "moved_in"},
      {"both stepped up", true, true, 1, "first"},
      {"neither stepped up", false, false, 1, "first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::Run run(3);
    testkit::lay_out(run, {".k.", "g@.", "..."});
    Trace trace;
    run.start_trace(trace);
    // Enemies are numbered in reading order, so index 0 is the skelly in the top row and index 1
    // the goblin in the row below.
    run.enemies[0].moved_this_turn = c.north_moved;
    run.enemies[1].moved_this_turn = c.west_moved;
    Array events;
    EXPECT_TRUE(Turn::_scan(run, events));
    EXPECT_EQ(run.duel_enemy_id, c.chosen);
    ASSERT_EQ(testkit::kinds_of(events), std::vector<std::string>{"duel_start"});
    const Dict decision = scan_decision(trace);
    EXPECT_EQ(decision.get_text("choice"), c.chosen == 1 ? "skelly:1" : "goblin:2");
    EXPECT_EQ(decision.get_text("reason"), c.reason);
    EXPECT_EQ(decision.get("rejected"), (Array{c.chosen == 1 ? "goblin:2" : "skelly:1"}));
  }
}

TEST(TurnScanTest, TheScanAfterAKillForgetsWhoSteppedUpBefore) {
  game::Run run(3);
  // In a duel with goblin 3 south of the hero; goblin 2 to the west stepped up on the turn the duel began.
  testkit::lay_out(run, {".g.", "g@.", ".g."});
  run.duel_enemy_id = 3;
  // If this flag still counted, goblin 2 would win as the one that stepped up. Goblin 1 to the
  // north wins instead, by direction order.
  run.enemies[1].moved_this_turn = true;
  Array events;
  Turn::_kill_and_rescan(run, events);
  EXPECT_EQ(testkit::first_of(events, "duel_start").get_int("id"), 1);
  EXPECT_EQ(run.duel_enemy_id, 1);
}

TEST(TurnScanTest, ALoneNeighbourOpensTheDuelWithItsSpan) {
  game::Run run(3);
  testkit::lay_out(run, {"@g", ".."});
  Trace trace;
  run.start_trace(trace);
  Array events;
  EXPECT_TRUE(Turn::_scan(run, events));
  EXPECT_EQ(testkit::json_of(events), R"([{"kind":"duel_start","id":1,"enemy_kind":"goblin","at":[1,0],"dir":1,)"
                                      R"("pips":[{"fill":2,"armored":false}]}])");
  EXPECT_EQ(scan_decision(trace).get_text("reason"), "only");
  // The span must still be open after the scan, as the duel goes on; 0 means no such span.
  const int64_t duel = trace.open_span("duel");
  ASSERT_NE(duel, 0);
  // The span writes the direction as a letter, while the event above has it as a number.
  EXPECT_EQ(trace.span(duel).get("attrs"), (Value(Dict{{"id", 1},
                                                       {"enemy_kind", "goblin"},
                                                       {"at", Array{1, 0}},
                                                       {"dir", "E"},
                                                       {"enemy_hp", 2},
                                                       {"hero_hp", run.hero.hp()}})));
}

TEST(TurnScanTest, ArchersDuelOnlyOnceTheyCannotBackOff) {
  game::Run run(3);
  testkit::lay_out(run, {"@a", ".."});
  Array events;
  EXPECT_FALSE(Turn::_scan(run, events));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(run.duel_enemy_id, Run::NO_ENEMY);
  // The level stays the same, so having no steps back left is all that turns the refusal into a
  // duel.
  run.enemies[0].repositions = 0;
  EXPECT_TRUE(Turn::_scan(run, events));
  EXPECT_EQ(run.duel_enemy_id, 1);
}

TEST(TurnScanTest, NoDuelAcrossAWallOrWithTheWizard) {
  game::Run run(3);
  testkit::lay_out(run, {"@g", ".."});
  testkit::close_wall(run.maze, {0, 0}, DIR_E);
  // The Wizard stands right south of the hero with no wall closed between them, so it is his kind
  // that keeps him out of the duel, not the maze.
  run.enemies.push_back(Enemy::make_plain(Enemy::WIZARD, 9, {0, 1}));
  Array events;
  EXPECT_FALSE(Turn::_scan(run, events));
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace game
