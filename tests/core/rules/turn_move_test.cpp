/*
 * Checks a move from its refusal or bump through to the world's answer, mostly by the kinds and
 * order of the events returned. Goblins are placed beside the hero so that a closing duel_start
 * proves the end of the turn was reached. Rooms, closed walls, flags and counters are set after
 * lay_out, which opens the walls and resets much of the run. Refused moves are held to leave
 * state, trace and dice alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules/events/refusal_events.hpp"
#include "run_kit.hpp"
#include "turn_kit.hpp"

namespace game {
namespace {

using Kinds = std::vector<std::string>;

TEST(TurnMoveTest, EveryBumpSpendsTheTurnAndTheWorldAnswers) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    const char* reason;
  };
  // The hero bumps east; goblin 1 to the west opens a duel in the tail, which shows that the tail ran.
  const std::vector<Case> cases = {
      {"a closed wall", {"g@."}, "wall"}, {"the edge of the floor", {"g@"}, "wall"}, {"an enemy", {"@g"}, "enemy"},
      {"a hole", {"g@O"}, "hole"},        {"loose rubble", {"g@R"}, "wall"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::Run run(4);
    testkit::lay_out(run, c.rows);
    // lay_out opens the wall between active neighbours, so this case has to close it again by
    // hand.
    if (std::string_view(c.name) == "a closed wall") testkit::close_wall(run.maze, {1, 0}, DIR_E);
    const Point from = run.hero.at;
    // The counters start at different values, so a mix-up would show: turn goes from 6 to 7 and
    // floor_turn from 2 to 3, while steps stays 3 because the hero did not leave the cell.
    run.turn = 6;
    run.floor_turn = 2;
    run.steps = 3;
    const Array events = Turn::move(run, DIR_E);
    EXPECT_EQ(testkit::kinds_of(events), (Kinds{"bonk", "duel_start"}));
    EXPECT_EQ(events[0], Value(Dict{{"kind", "bonk"}, {"at", from}, {"dir", DIR_E}, {"reason", c.reason}}));
    EXPECT_EQ(run.hero.at, from);
    // The hero faces the bump, even when the goblin that opens the duel stands to the west.
    EXPECT_EQ(run.hero.facing, DIR_E);
    EXPECT_EQ(run.turn, 7);
    EXPECT_EQ(run.floor_turn, 3);
    EXPECT_EQ(run.steps, 3);
    EXPECT_EQ(run.duel_enemy_id, 1);
  }
}

TEST(TurnMoveTest, AStepMovesTheHeroAndTheNewNeighbourIsDueled) {
  game::Run run(4);
  testkit::lay_out(run, {"@.g", "..."});
  const Array events = Turn::move(run, DIR_E);
  EXPECT_EQ(testkit::json_of(events), R"([{"kind":"move","from":[0,0],"to":[1,0],"dir":1},)"
                                      R"({"kind":"duel_start","id":1,"enemy_kind":"goblin","at":[2,0],"dir":1,)"
                                      R"("pips":[{"fill":2,"armored":false}]}])");
  EXPECT_EQ(run.hero.at, (Point{1, 0}));
  EXPECT_EQ(run.steps, 1);
  EXPECT_EQ(run.turn, 1);
}

TEST(TurnMoveTest, TheFogFollowsTheStep) {
  game::Run run(4);
  testkit::lay_out(run, {"@........."});
  // One cell beyond sight from column 0. With the baseline sight of 1 this is column 2, which
  // comes into view from column 1.
  const Point edge{static_cast<int32_t>(run.stats.get_int("sight_steps")) + 1, 0};
  ASSERT_FALSE(run.fog.is_visible(edge));
  Turn::move(run, DIR_E);
  EXPECT_TRUE(run.fog.is_visible(edge));
}

// The hero steps into a room of the lab: the hole there is set again, the fog shows the room, archer 2 (alert
// already) shoots down the column, archer 3 notices the hero, and goblin 1 beside the new cell opens a duel.
TEST(TurnMoveTest, TheWorldAnswersAStepWithTheLabThenTheFogThenTheArchersThenTheScan) {
  game::Run run(4);
  testkit::lay_out(run, {"#...O", "@.g..", "#....", "#a..a"});
  testkit::add_rooms(run.maze, {Rect{1, 0, 4, 4}});
  run.lab = true;
  // Enemies are stored from index 0 and their ids start at 1, so this is archer 2. Being alert it
  // shoots in this turn, while archer 3 only notices.
  run.enemies[1].alert = true;
  // lay_out drew the fog before the room was added, so it is refreshed here for the check that the
  // far corner is still hidden.
  run.refresh_fog();
  ASSERT_FALSE(run.fog.is_visible({4, 3}));
  const Array events = Turn::move(run, DIR_E);
  EXPECT_EQ(testkit::kinds_of(events), (Kinds{"move", "rearm", "shot", "hit", "archer_alert", "duel_start"}));
  EXPECT_EQ(testkit::first_of(events, "shot").get_int("id"), 2);
  EXPECT_EQ(testkit::first_of(events, "archer_alert").get_int("id"), 3);
  EXPECT_EQ(run.duel_enemy_id, 1);
  // The fog saw the hole after it became a crack again.
  EXPECT_EQ(run.fog.remembered({4, 0}), (Dict{{"kind", "crack"}}));
}

TEST(TurnMoveTest, StepsKeepTheTracesRoomInStep) {
  game::Run run(4);
  testkit::lay_out(run, {"@...", "...."});
  // The room covers columns 2 and 3. The first step ends in column 1, where no span is open and
  // open_span gives 0; the second enters the room, and the third stays inside and must keep the
  // same span.
  testkit::add_rooms(run.maze, {Rect{2, 0, 2, 2}});
  Trace trace;
  run.start_trace(trace);
  Turn::move(run, DIR_E);
  EXPECT_EQ(trace.open_span("room"), 0);
  Turn::move(run, DIR_E);
  const int64_t room = trace.open_span("room");
  ASSERT_NE(room, 0);
  EXPECT_EQ(trace.span(room).get("attrs").if_dict()->get("at"), (Value(Array{2, 0})));
  Turn::move(run, DIR_S);
  EXPECT_EQ(trace.open_span("room"), room);
}

TEST(TurnMoveTest, AStepUpFromAnEarlierTurnWinsNoTieBreak) {
  game::Run run(4);
  // Goblin 1 stands north of the hero, goblin 2 west; goblin 2 stepped up on some earlier turn.
  testkit::lay_out(run, {".g.", "g@."});
  run.enemies[1].moved_this_turn = true;
  // South is the edge of the floor, so the hero stays between both goblins. If the old flag still
  // counted, goblin 2 would win the duel over goblin 1.
  const Array events = Turn::move(run, DIR_S);
  EXPECT_EQ(testkit::kinds_of(events), (Kinds{"bonk", "duel_start"}));
  EXPECT_EQ(run.duel_enemy_id, 1);
  EXPECT_EQ(run.hero.facing, DIR_S);
}

TEST(TurnMoveTest, ACrateIsBrokenFromWhereTheHeroStands) {
  game::Run run(4);
  testkit::lay_out(run, {"g@B"});
  const Array events = Turn::move(run, DIR_E);
  EXPECT_EQ(run.hero.at, (Point{1, 0}));
  EXPECT_EQ(run.turn, 1);
  // Just the last kind is checked, so the events of the breaking crate are left open.
  EXPECT_EQ(testkit::kinds_of(events).back(), "duel_start");
}

TEST(TurnMoveTest, RefusedMovesChangeNothing) {
  struct Case {
    const char* name;
    int64_t dir;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"a direction below the four", -1, "bad_dir"},
      {"a direction past the four", 4, "bad_dir"},
      {"in a duel", DIR_E, "duel"},
      {"while a tell waits", DIR_E, "qte"},
      {"once over", DIR_E, "over"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::Run run(4);
    // The goblin already touches the hero, so a refused move that still ran the end of the turn
    // could start a duel and change the hash.
    testkit::lay_out(run, {"@..", "g.."});
    const std::string_view name = c.name;
    if (name == "in a duel") run.duel_enemy_id = 1;
    if (name == "while a tell waits") {
      run.pending_qte = "tell";
      run.qte_data = PendingQte{{"slot", "hazard"}, {"stage", Turn::MOVE_TAIL}};
    }
    if (name == "once over") run.over = true;
    Trace trace;
    run.start_trace(trace);
    // Counted after start_trace, so entries made by starting the trace are not blamed on the move.
    const size_t entries = trace.entries.size();
    const uint32_t hash = run.state_hash();
    // A copy, drawn from only at the end: equal draws show that the refusal used no dice. Drawing
    // advances the run's own dice, so that check comes after the hash.
    Rng dice = run.dice;
    EXPECT_EQ(Turn::move(run, c.dir), (Array{rejected_event("move", c.reason)}));
    EXPECT_EQ(run.state_hash(), hash);
    EXPECT_EQ(run.turn, 0);
    EXPECT_EQ(trace.entries.size(), entries);
    EXPECT_EQ(run.dice.raw(), dice.raw());
  }
}

TEST(TurnMoveTest, TheDoorRecordsAcceptedMovesOnly) {
  game::Run run(4);
  testkit::lay_out(run, {"@..", "..."});
  run.move(DIR_E);
  // Not one of the directions 0 to 3, so it is refused and leaves no letter between E and S.
  run.move(7);
  run.move(DIR_S);
  EXPECT_EQ(run.inputs, "ES");
  EXPECT_EQ(run.hero.at, (Point{1, 1}));
}

}  // namespace
}  // namespace game
