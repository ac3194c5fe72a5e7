/*
 * Guards the stored state of a Halbrand fight in two ways. The first test pins the state hash and
 * the boss's signature on fixed seeds, before and after one scripted exchange. The second damages
 * a freshly built run in one or several ways and compares the complete list of messages from
 * invariants(), so the order of the checks is pinned as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../rules/turn_kit.hpp"
#include "core/bosses/halbrand.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/run.hpp"
#include "halbrand_kit.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The state hash and his signature on fixed seeds, as built and after a bump and its strike: stored replays of
// his floors and fights depend on both.
TEST(HalbrandState, TheStateHashAndSignatureOnFixedSeeds) {
  struct Row {
    const char* name;
    int64_t seed;
    Dict fight;
    const char* mode;
    int64_t floor;
    const char* built;
    const char* after;
  };
  // The enemy id follows the floor in these rows: floor 1 gives 1001, floor 8 gives 8001 and floor
  // 20 gives 20001. The endless rows pass no fight settings, so the boss comes from the floor
  // itself, and floor 20 starts him in phase 2 with 6 hp.
  const std::vector<Row> rows = {
      {"a phase 1 fight", 7, testkit::halbrand_fight(1), "", 1, "2bee1fd5 hb8|1001|-1|rest|2|[]|false|1",
       "da0b923d hb8|1001|0|rest|2|[]|false|1"},
      {"a phase 3 fight", 7, testkit::halbrand_fight(3), "", 1, "9e5ff338 hb3|1001|-1|rest|2|[]|false|3",
       "4ad5c7aa hb3|1001|0|rest|1|[]|false|3"},
      {"the endless floor 8", 42, {}, "", 8, "fcc13901 hb8|8001|-1|rest|2|[]|false|1",
       "59ec3abc hb8|8001|0|rest|2|[]|false|1"},
      {"the endless floor 20", -7, {}, "", 20, "e77d55dc hb6|20001|-1|rest|2|[]|false|2",
       "6dc7f855 hb5|20001|0|rest|2|[]|false|2"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The qualifier is needed inside a test body, where plain Run would find the member function
    // of gtest's Test class.
    game::Run run(row.seed, false, {}, "", row.floor, true, {}, row.fight, row.mode);
    std::string built = Trace::hex8(run.state_hash()) + " " + run.boss->signature();
    // The cell just south of him, so the move north runs into him and does not change place.
    run.hero.at = {3, 2};
    run.move(DIR_N);
    run.resolve_qte(1);
    // In each row the bump turns the engage direction from -1 to 0, which is north. Only on floor
    // 20 does the strike also cost him a point, from 6 to 5.
    std::string after = Trace::hex8(run.state_hash()) + " " + run.boss->signature();
    EXPECT_EQ(built, row.built);
    EXPECT_EQ(after, row.after);
  }
}

TEST(HalbrandState, HisRulesOfTheRunsStateAreCheckedInOrder) {
  struct Row {
    const char* name;
    bool descent;
    std::function<void(game::Run&)> spoil;
    std::vector<std::string> broken;
  };
  // With descent set the arena may hold potions, elixirs, keys and the like but no coin, while a
  // plain fight allows no things whatever. In the last row the crate lies on the cell where he
  // stands, so it is reported twice: as a thing in the arena and as something under the boss.
  const std::vector<Row> rows = {
      {"as built", false, [](game::Run&) {}, {}},
      {"hp apart from the body", false, [](game::Run& run) { run.boss->hp = 5; }, {"boss hp 5 != his enemy's life 8"}},
      {"hp with no body", false, [](game::Run& run) { run.enemies.clear(); }, {"boss hp 8 with no body"}},
      {"a duel on", false, [](game::Run& run) { run.duel_enemy_id = 1001; }, {"a duel on (enemy 1001) in the boss fight"}},
      {"things in a fight", false,
       [](game::Run& run) {
         run.things[run.maze.idx({0, 0})] = Thing::make(Thing::POTION, {0, 0});
         run.things[run.maze.idx({6, 6})] = Thing::make(Thing::COIN, {6, 6});
       },
       {"2 things in the boss arena"}},
      {"a coin on a boss floor", true,
       [](game::Run& run) { run.things[run.maze.idx({0, 0})] = Thing::make(Thing::COIN, {0, 0}); },
       {"a coin in the boss arena"}},
      {"loot on a boss floor", true,
       [](game::Run& run) {
         run.things[run.maze.idx({0, 0})] = Thing::make(Thing::POTION, {0, 0});
         run.things[run.maze.idx({6, 0})] = Thing::make(Thing::ELIXIR, {6, 0});
         run.things[run.maze.idx({6, 6})] = Thing::make(Thing::KEY, {6, 6});
       },
       {}},
      {"standing on the stairs", true, [](game::Run& run) { testkit::halbrand_body(run).at = Halbrand::STAIRS; },
       {"the boss on a stairs"}},
      {"a hero on a pillar", false, [](game::Run& run) { run.hero.at = {3, 3}; }, {"hero on a pillar at (3,3)"}},
      {"everything at once", false,
       [](game::Run& run) {
         run.boss->hp = 2;
         run.duel_enemy_id = 1001;
         run.hero.at = {1, 5};
         run.things[run.maze.idx(Halbrand::SPAWN)] = Thing::make(Thing::CRATE, Halbrand::SPAWN);
       },
       {"boss hp 2 != his enemy's life 8", "a duel on (enemy 1001) in the boss fight",
        "1 things in the boss arena", "the boss on a crate", "hero on a pillar at (1,5)"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    game::Run run(5, false, {}, "", 1, true, {}, testkit::halbrand_fight());
    // build() asks for a generator but makes no draw from it, so this seed has no effect.
    Rng unused(1);
    Halbrand::build(run, unused, 1001, 1, row.descent);
    // Must follow build(), which sets up board, boss and things afresh and would wipe out the
    // damage.
    row.spoil(run);
    EXPECT_EQ(run.boss->invariants(run), row.broken);
  }
}

}  // namespace
}  // namespace game
