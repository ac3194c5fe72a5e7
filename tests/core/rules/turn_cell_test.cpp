/*
 * Checks what happens when the hero steps onto a cell: things are taken or left, and stairs stay
 * shut, lead down or end the run. The levels are a few characters wide, one character to a cell,
 * and Turn::move returns the events in the order they happened. A goblin placed beside the target
 * cell serves as a probe, since a closing duel_start shows that the world still answered after the
 * cell had its effect. The first tests call Turn::_auto_pick directly, without a move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/error_log.hpp"
#include "turn_kit.hpp"

namespace game {
namespace {

TEST(TurnAutoPickTest, DropsApplyAtOnce) {
  game::Run run(7);
  testkit::lay_out(run, {"@."});
  // The life "FH" counts 3 hp, so the health drop of 2 brings it to 5, just as 2 gold and a coin
  // drop of 3 make 5.
  run.hero.life = testkit::life_of(6, "FH");
  run.hero.gold = 2;
  const Point cell{1, 0};
  Array events;
  Turn::_auto_pick(run, DropRoll{"coin", 3}, cell, events);
  Turn::_auto_pick(run, DropRoll{"health", 2}, cell, events);
  Turn::_auto_pick(run, DropRoll{"armor", 1}, cell, events);
  Turn::_auto_pick(run, DropRoll{"potion", 1}, cell, events);
  // The elixir comes after the potion has gone into slot 0. It adds no event and leaves nothing on
  // the floor.
  Turn::_auto_pick(run, DropRoll{"elixir", 1}, cell, events);
  EXPECT_EQ(testkit::json_of(events), R"([{"kind":"coin","at":[1,0],"amount":3,"gold":5},)"
                                      R"({"kind":"heal","amount":2,"gained":2,"hp":5},)"
                                      R"({"kind":"armor","amount":1,"added":1,"armor":1},)"
                                      R"({"kind":"pickup","at":[1,0],"item":"potion","slot":0,"uses":1}])");
  EXPECT_TRUE(run.things.empty());
}

TEST(TurnAutoPickTest, APotionWithNoRoomTakesThePlaceOfWhatLayThere) {
  game::Run run(7);
  testkit::lay_out(run, {"@c"});
  // The elixir alone fills the bag, so the potion has nowhere to go.
  run.hero.add_item(Hero::ITEM_ELIXIR, 1);
  Array events;
  Turn::_auto_pick(run, DropRoll{"potion", 2}, {1, 0}, events);
  EXPECT_EQ(events, (Array{Dict{{"kind", "bag_full"}, {"at", Point{1, 0}}, {"item", "potion"}}}));
  // A cell holds one thing at most: the potion with its 2 uses now lies where the coin was, and
  // the coin is gone.
  const Thing* left = run.thing_at({1, 0});
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->kind, Thing::POTION);
  EXPECT_EQ(left->value, 2);
}

using Kinds = std::vector<std::string>;

TEST(TurnCellTest, WhatLiesOnTheNewCellIsTaken) {
  struct Case {
    const char* name;
    char thing;
    const char* json;
  };
  const std::vector<Case> cases = {
      {"a coin", 'c',
       R"([{"kind":"move","from":[0,0],"to":[1,0],"dir":1},{"kind":"coin","at":[1,0],"amount":1,"gold":1}])"},
      {"a potion", 'p',
       R"([{"kind":"move","from":[0,0],"to":[1,0],"dir":1},{"kind":"pickup","at":[1,0],"item":"potion","slot":0,"uses":1}])"},
      {"an elixir", 'e',
       R"([{"kind":"move","from":[0,0],"to":[1,0],"dir":1},{"kind":"pickup","at":[1,0],"item":"elixir","slot":0,"uses":1}])"},
      {"the key", 'K', R"([{"kind":"move","from":[0,0],"to":[1,0],"dir":1},{"kind":"key","at":[1,0]}])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new run for each case keeps the gold at 0 and the bag empty beforehand, which is why the
    // events can name gold 1 and slot 0.
    game::Run run(8);
    testkit::lay_out(run, {std::string("@") + c.thing + "."});
    EXPECT_EQ(testkit::json_of(Turn::move(run, DIR_E)), c.json);
    EXPECT_EQ(run.thing_at({1, 0}), nullptr);
  }
}

TEST(TurnCellTest, AFullBagLeavesTheStackWhereItLies) {
  game::Run run(8);
  testkit::lay_out(run, {"@p."});
  run.hero.add_item(Hero::ITEM_ELIXIR, 1);
  const Array events = Turn::move(run, DIR_E);
  EXPECT_EQ(events.back(), Value(Dict{{"kind", "bag_full"}, {"at", Point{1, 0}}, {"item", "potion"}}));
  // A full bag does not stop the step. The hero stands on the stack, the step is counted, and the
  // potion stays a thing of that cell.
  EXPECT_EQ(run.hero.at, (Point{1, 0}));
  EXPECT_EQ(run.steps, 1);
  ASSERT_NE(run.thing_at({1, 0}), nullptr);
  EXPECT_EQ(run.thing_at({1, 0})->kind, Thing::POTION);
}

// Depth 5 of an endless run with rooms is a medallion floor.
void make_medallion_floor(game::Run& run, const std::vector<std::string>& rows) {
  run.rooms_on = true;
  run.depth = 5;
  testkit::lay_out(run, rows);
  run.pieces_needed = 2;
  // A failed ASSERT ends only this helper, not the test that called it, which then goes on with a
  // wrong floor.
  ASSERT_TRUE(run.medallion_floor());
}

TEST(TurnCellTest, OnAMedallionFloorTheKeyGoesIntoTheBag) {
  game::Run run(8);
  make_medallion_floor(run, {"@K."});
  const Array events = Turn::move(run, DIR_E);
  EXPECT_EQ(events.back(),
            Value(Dict{{"kind", "pickup"}, {"at", Point{1, 0}}, {"item", "key"}, {"slot", 0}, {"uses", 1}}));
  // Here the key is an item in a slot, not the has_key flag that opens ordinary stairs, so code
  // that looks for a key must know which kind of floor it is on.
  EXPECT_FALSE(run.hero.has_key);
  EXPECT_TRUE(run.invariants().empty());
}

TEST(TurnCellTest, TheSealedStairsWaitForTheWholeMedallion) {
  game::Run run(8);
  make_medallion_floor(run, {"@MS", "..g"});
  EXPECT_FALSE(run.medallion_whole());
  // After the first step the goblin at (2, 1) is only diagonal to the hero at (1, 0), so no duel
  // follows the piece. From the stairs at (2, 0) it is a direct neighbour, and the duel opens
  // there.
  EXPECT_EQ(Turn::move(run, DIR_E).back(),
            Value(Dict{{"kind", "piece"}, {"at", Point{1, 0}}, {"held", 1}, {"needed", 2}}));
  // Even with no key the stairs answer with the count of pieces, 1 of 2, and not with
  // stairs_locked.
  run.hero.has_key = false;
  const Array events = Turn::move(run, DIR_E);
  EXPECT_EQ(testkit::kinds_of(events), (Kinds{"move", "trapdoor_sealed", "duel_start"}));
  EXPECT_EQ(events[1], Value(Dict{{"kind", "trapdoor_sealed"}, {"at", Point{2, 0}}, {"held", 1}, {"needed", 2}}));
  run.pieces_held = 2;
  EXPECT_TRUE(run.medallion_whole());
}

TEST(TurnCellTest, TheMedallionIsNeverWholeOffAMedallionFloor) {
  game::Run run(8);
  // With 0 held of 0 needed a bare comparison of the two counts would call the medallion whole, so
  // the kind of floor has to be part of the answer.
  run.pieces_held = 0;
  run.pieces_needed = 0;
  EXPECT_FALSE(run.medallion_whole());
}

TEST(TurnCellTest, LockedStairsStillLetTheWorldAnswer) {
  game::Run run(8);
  testkit::lay_out(run, {"@Sg"});
  const Array events = Turn::move(run, DIR_E);
  EXPECT_EQ(testkit::kinds_of(events), (Kinds{"move", "stairs_locked", "duel_start"}));
  EXPECT_EQ(events[1], Value(Dict{{"kind", "stairs_locked"}, {"at", Point{2 - 1, 0}}}));
  EXPECT_EQ(run.depth, 1);
}

TEST(TurnCellTest, ADoorOrArrivalCellLeadingNowhereIsOnlyACell) {
  // Goblin 1 is beside the cell, so the world's answer shows as a duel.
  for (const int32_t kind : {Thing::DOOR, Thing::ARRIVE}) {
    SCOPED_TRACE(kind);
    game::Run run(4);
    testkit::lay_out(run, {"@.g"});
    // The things are stored by cell index, so the index used here must belong to the same cell as
    // the point inside the thing.
    run.things[run.maze.idx({1, 0})] = Thing::make(kind, {1, 0}, 0);
    // The capture starts just before the move, so the one message counted below comes from
    // stepping on the cell.
    ErrorLogCapture log;
    const Array events = Turn::move(run, DIR_E);
    EXPECT_EQ(testkit::kinds_of(events), (std::vector<std::string>{"move", "duel_start"}));
    EXPECT_EQ(run.level, 0);
    EXPECT_EQ(log.texts().size(), 1u);
  }
}

TEST(TurnCellTest, TheKeyOpensTheStairsToTheNextFloor) {
  game::Run run(8);
  testkit::lay_out(run, {"@KSg"});
  // These 6 coins stay unbanked through the descent, which the check of banked below relies on.
  run.hero.gold = 6;
  EXPECT_EQ(testkit::kinds_of(Turn::move(run, DIR_E)), (Kinds{"move", "key"}));
  const Array events = Turn::move(run, DIR_E);
  // Floor 1 of an endless run is no checkpoint; nothing of the old floor answers after the descent.
  EXPECT_EQ(testkit::kinds_of(events), (Kinds{"move", "descend"}));
  EXPECT_EQ(events[1],
            Value(Dict{{"kind", "descend"}, {"depth", 2}, {"size", run.maze.size()}, {"start", run.maze.start}}));
  EXPECT_EQ(run.depth, 2);
  EXPECT_EQ(run.hero.at, run.maze.start);
  EXPECT_FALSE(run.hero.has_key);
  // The turn count of the floor starts again at 0 while that of the run goes on, here to 2 after
  // two moves.
  EXPECT_EQ(run.floor_turn, 0);
  EXPECT_EQ(run.turn, 2);
  EXPECT_EQ(run.banked, 0);
  EXPECT_TRUE(run.invariants().empty());
}

TEST(TurnCellTest, LeavingACheckpointFloorBanksBeforeTheDescent) {
  struct Case {
    const char* mode;
    int64_t depth;
    int64_t banked;
  };
  const std::vector<Case> cases = {{"adventure", 1, 7}, {"endless", 4, 7}, {"endless", 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.depth));
    game::Run run(8, false, {}, "", c.depth, true, {}, {}, c.mode);
    testkit::lay_out(run, {"@S"});
    run.hero.has_key = true;
    // Only coins gained since the last checkpoint are banked: 9 held less the 2 counted there
    // gives 7.
    run.hero.gold = 9;
    run.coins_at_checkpoint = 2;
    const Array events = Turn::move(run, DIR_E);
    EXPECT_EQ(run.depth, c.depth + 1);
    EXPECT_EQ(run.banked, c.banked);
    // Endless floor 3 is no checkpoint, so its descent follows the move directly. On the others
    // the bank event comes first and names the floor being left.
    if (c.banked == 0) {
      EXPECT_EQ(testkit::kinds_of(events), (Kinds{"move", "descend"}));
      continue;
    }
    EXPECT_EQ(testkit::kinds_of(events), (Kinds{"move", "bank", "descend"}));
    EXPECT_EQ(
        events[1],
        Value(Dict{{"kind", "bank"}, {"amount", 7}, {"reason", "checkpoint"}, {"depth", c.depth}, {"banked", 7}}));
  }
}

TEST(TurnCellTest, TheLastTutorialFloorsStairsClearTheRunAndNothingElseActs) {
  game::Run run(8);
  testkit::lay_out(run, {"@Sg"});
  // Tutorial mode turns these stairs into the end of the run: depth stays 1 in the event, and the
  // goblin beside them opens no duel.
  run.mode = "tutorial";
  run.hero.has_key = true;
  const Array events = Turn::move(run, DIR_E);
  EXPECT_EQ(testkit::kinds_of(events), (Kinds{"move", "tutorial_clear"}));
  EXPECT_EQ(events[1], Value(Dict{{"kind", "tutorial_clear"}, {"depth", 1}, {"score", run.score_card()}}));
  EXPECT_TRUE(run.over);
  EXPECT_TRUE(run.cleared);
  EXPECT_EQ(run.duel_enemy_id, Run::NO_ENEMY);
}

}  // namespace
}  // namespace game
