/*
 * Pins which parts of a Run its state hash covers and in what order the optional ones stand.
 * state_parts lists the values that state_hash is taken over, so some tests compare hashes around
 * a change while others read the end of the array as text. Fields are set by hand on new runs
 * instead of by playing turns, which ties a difference to its cause. The last test sets three
 * hashes side by side: floor and state follow the live fields, while the layout keeps its value
 * from the build.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/text_form.hpp"
#include "core/rules/run.hpp"
#include "run_kit.hpp"

namespace game {
namespace {

using testkit::pend;

// The elements that follow the thirteen every state hash has, as text.
std::string tail_of(const game::Run& run) {
  // The array must hold at least thirteen elements, or the range would start past its end. A new
  // fixed element at the front means changing the 13 here.
  const Array parts = run.state_parts();
  return text_form(Array(parts.begin() + 13, parts.end()));
}

// A medallion floor as the interiors will make it: the hero inside interior 0, the main level stashed.
void enter_an_interior(game::Run& run) {
  run.interiors.resize(1);
  run.interiors[0].level = 1;
  // Only the maze and fog are copied into the stash; its things and enemies stay empty. The live
  // fields are not replaced, so the hero still stands on the main level's maze.
  LevelState main_level;
  main_level.maze = run.maze;
  main_level.fog = run.fog;
  run.levels.resize(2);
  run.levels[0] = std::move(main_level);
  run.level = 1;
}

TEST(RunHashesTest, WhatTheStateHashHolds) {
  using Change = std::function<void(game::Run&)>;
  // Rows marked false are as binding as the others: they fail if a field kept out of the hash,
  // such as the letters or the edits, gets into it.
  struct Row {
    const char* name;
    Change change;
    bool changes_hash;
  };
  const Row rows[] = {
      {"facing", [](game::Run& run) { run.hero.facing = (run.hero.facing + 1) % 4; }, true},
      {"a fog cell", [](game::Run& run) { run.fog.state.back() = Fog::REMEMBERED; }, true},
      {"a coin",
       [](game::Run& run) {
         // Things are filed by cell index, so key 0 goes with {0, 0}. The row needs seed 31 to
         // have no such coin there already, as writing an equal thing would leave the hash alone.
         run.things[0] = Thing::make(Thing::COIN, {0, 0});
       },
       true},
      {"turn", [](game::Run& run) { ++run.turn; }, true},
      {"floor turn", [](game::Run& run) { ++run.floor_turn; }, true},
      {"steps", [](game::Run& run) { ++run.steps; }, true},
      {"explored", [](game::Run& run) { ++run.explored; }, true},
      {"kills", [](game::Run& run) { ++run.kills; }, true},
      {"full bonus", [](game::Run& run) { ++run.full_bonus; }, true},
      {"over", [](game::Run& run) { run.over = true; }, true},
      {"the duel", [](game::Run& run) { run.duel_enemy_id = 1001; }, true},
      {"the stats", [](game::Run& run) { run.stats.set("sight_steps", 3); }, true},
      {"a debug flag", [](game::Run& run) { run.hero.infinite_skill = true; }, true},
      {"a pending grade", [](game::Run& run) { pend(run, "parry", pending_duel_defend(1001, 1)); }, true},
      {"the boss", [](game::Run& run) { testkit::give_boss(run, "halbrand"); }, true},
      {"an interior", enter_an_interior, true},
      {"full floors", [](game::Run& run) { ++run.full_floors; }, false},
      {"banked", [](game::Run& run) { run.banked = 5; }, false},
      {"the checkpoint", [](game::Run& run) { run.coins_at_checkpoint = 5; }, false},
      {"pieces needed", [](game::Run& run) { run.pieces_needed = 2; }, false},
      {"the letters", [](game::Run& run) { run.inputs = "NNE"; }, false},
      {"the edits", [](game::Run& run) { run.edits.push_back(EditEntry{}); }, false},
      {"the QTE slots", [](game::Run& run) { run.qte_slots.set("attack", "none"); }, false},
  };
  for (const Row& row : rows) {
    // A new run for each row keeps one change from hiding or causing the next one's difference.
    game::Run run(31);
    const uint32_t before = run.state_hash();
    row.change(run);
    EXPECT_EQ(run.state_hash() != before, row.changes_hash) << row.name;
  }
}

TEST(RunHashesTest, AStashedLevelIsHashedWithItsFog) {
  game::Run run(31, true, {}, "", 5);
  enter_an_interior(run);
  // Taken after entering, so that the next check sees the fog cell alone; stashed_fog below does
  // the same for the visited flag.
  const uint32_t before = run.state_hash();
  run.levels[0]->fog.state.front() = Fog::VISIBLE;
  EXPECT_NE(run.state_hash(), before);
  const uint32_t stashed_fog = run.state_hash();
  run.interiors[0].visited = true;
  EXPECT_NE(run.state_hash(), stashed_fog);
  // The expected text is 13 characters long, so this compares the first three values of the last
  // element and leaves the rest open. The number has nothing to do with the thirteen fixed
  // elements.
  EXPECT_EQ(text_form(run.state_parts().back()).substr(0, 13), "[1, 0, true, ");
}

TEST(RunHashesTest, PendingChallengesAddTheirKeys) {
  struct Row {
    const char* name;
    std::string kind;
    PendingQte data;
    std::string tail;
  };
  // The first inner array holds the kind, the slot and a number, which is -1 except for the parry
  // and the boss lock. Hazards and edges add a second array, with their directions as text in
  // quotes. The ids 1001 and 8001 show in no row, but the hazard's 4 does. Missing keys give 0,
  // "[]", "" and (-1, -1).
  const Row rows[] = {
      {"a duel attack", "swing", pending_duel_attack(1001), "[[\"swing\", \"attack\", -1]]"},
      {"a parry", "parry", pending_duel_defend(1001, 2), "[[\"parry\", \"defend\", 2]]"},
      {"a hazard tell", "tell", pending_hazard(4, "trap", {2, 3}, {1, 0, 3}),
       "[[\"tell\", \"hazard\", -1], [4, \"[1, 0, 3]\", \"trap\", (2, 3)]]"},
      {"a tell without its keys", "tell", Dict{{"slot", "hazard"}},
       "[[\"tell\", \"hazard\", -1], [0, \"[]\", \"\", (-1, -1)]]"},
      {"the Warden's edge", "tell", pending_edge(8001, {4, 4}, {2}, "shove"),
       "[[\"tell\", \"boss_edge\", -1], [\"[2]\", \"shove\", (4, 4)]]"},
      {"a boss lock", "lock", pending_boss_lock(8001, 1), "[[\"lock\", \"boss_lock\", 1]]"},
  };
  for (const Row& row : rows) {
    // A plain run of seed 31 adds no optional elements of its own, so the tail is the challenge
    // alone.
    game::Run run(31);
    pend(run, row.kind, row.data);
    EXPECT_EQ(tail_of(run), row.tail) << row.name;
  }
}

TEST(RunHashesTest, ModesAndTheBossCloseTheArray) {
  game::Run run(31, false, {}, "", 1, true, {}, {}, "adventure", "warden");
  run.hero.immortal = true;
  // The boss's text goes into the array as it is, so any marker will do to show that it stands
  // last, after the debug flags and the adventure's boss.
  testkit::give_boss(run, "warden").text = "wd|8";
  EXPECT_EQ(tail_of(run), "[[\"dbg\", true, false], [\"adv\", \"warden\"], \"wd|8\"]");
  game::Run fight(31, false, {}, "", 1, true, {}, {{"foe", "wizard"}});
  // Stops the test before elites[0] is read from an empty list.
  ASSERT_EQ(fight.elites.size(), 1u);
  EXPECT_EQ(tail_of(fight), "[\"" + fight.elites[0].signature() + "\", [\"fight\", \"wizard\", 1]]");
}

TEST(RunHashesTest, PickingUpACoinChangesTheFloorButNotTheLayout) {
  game::Run run(31, true, {}, "", 2);
  const uint32_t layout = run.layout_hash;
  // Depth 2 has no interiors, so the layout is the hash of this one level; with interiors the two
  // differ.
  EXPECT_EQ(run.floor_hash(), layout);
  const uint32_t state = run.state_hash();
  auto coin = std::find_if(run.things.begin(), run.things.end(),
                           [](const auto& filed) { return filed.second.kind == Thing::COIN; });
  // Erasing the end iterator is undefined, so the test must stop here if the floor has no coin.
  ASSERT_NE(coin, run.things.end());
  run.things.erase(coin);
  ++run.hero.gold;
  EXPECT_NE(run.floor_hash(), layout);
  EXPECT_NE(run.state_hash(), state);
  // layout_hash is a field set by the build, whereas floor_hash is worked out again from the
  // things now lying there.
  EXPECT_EQ(run.layout_hash, layout);
}

}  // namespace
}  // namespace game
