/*
 * Checks what a hit does to a Wizard in its arena, room and summoned forms, from a teleport with
 * falling rubble to death and its rewards. The setup helpers fill a Run and return a reference to
 * the Wizard in run.elites; the tests then call take_hit(), hit_rubble() or crumble() and compare
 * events, draws and the Run's state. The body is a separate entry in run.enemies with its own life
 * and position, so a test that lowers the hit points by hand changes both. Death removes the body
 * but keeps the entry in run.elites, so the reference can still be read afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/bosses/wizard.hpp"
#include "core/rules/run.hpp"
#include "wizard_kit.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using testkit::arena_with;
using testkit::draw_labels;
using testkit::json_of;
using testkit::kinds_of;
using testkit::WIZARD_ID;

const std::vector<std::string> OPEN_ARENA = {".....", ".....", ".....", ".....", "@...."};

// A 9 x 9 crypt floor with a freshly summoned, armoured Wizard on its top row.
Wizard& summon_in_crypt(Run& run) {
  testkit::lay_out(run, std::vector<std::string>(9, "........."));
  run.hero.at = {4, 8};
  run.enemies.push_back(Enemy::make_summon(Enemy::WIZARD, WIZARD_ID, {4, 0}, run.maze));
  // The Wizard takes its hit points from the enemy just added, so the body has to be in the list
  // first and the two counts start out equal.
  run.elites = {Wizard::summoned(WIZARD_ID, {4, 0}, run.enemies.back().life.current(), 9)};
  return run.elites.front();
}

// The 5 x 5 room 0 at the top left of a 6 x 5 floor, open to the east column through (4, 4).
Wizard& room_wizard(Run& run, Point hero) {
  testkit::lay_out(run, {"......", "......", "......", "......", "......"});
  // Rows 0 to 3 get a wall between columns 4 and 5. Row 4 stays open, which makes (4, 4) the
  // room's only door cell.
  for (int32_t y = 0; y < 4; ++y) testkit::close_wall(run.maze, {4, y}, DIR_E);
  run.maze.rooms = {Rect{0, 0, 5, 5}};
  run.maze.room.assign(static_cast<size_t>(run.maze.cell_count()), -1);
  for (Point cell : run.maze.active_cells()) {
    if (cell.x < 5) run.maze.room[static_cast<size_t>(run.maze.idx(cell))] = 0;
  }
  run.hero.at = hero;
  run.enemies.push_back(Wizard::make_enemy(WIZARD_ID, {2, 2}, Wizard::ROOM_HP));
  run.elites = {Wizard::in_room(run.maze, 0, WIZARD_ID, {2, 2})};
  return run.elites.front();
}

TEST(WizardHits, AHitTeleportsTheBodyAndBringsDownWhatItsFormDrops) {
  struct Row {
    const char* name;
    std::vector<std::string> kinds;
    std::vector<std::string> draws;
    int64_t hp;
    size_t rubble;
  };
  // Each falling block or crate costs one draw after the teleport's, but all the blocks of a hit
  // share one rubble event. That is why the room row has four draws and only three events.
  const Row rows[] = {
      {"arena",
       {"elite_hit", "elite_teleport", "rubble", "crate_spawn"},
       {"elite_teleport", "elite_rubble", "elite_rubble", "elite_crate"},
       3,
       2},
      {"room",
       {"elite_hit", "elite_teleport", "rubble"},
       {"elite_teleport", "elite_rubble", "elite_rubble", "elite_rubble"},
       1,
       3},
      // The armour of a fresh summon takes the first hit.
      {"summon", {"elite_hit", "elite_teleport"}, {"elite_teleport"}, 4, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    game::Run run(7);
    const std::string name = row.name;
    Wizard& wizard = name == "arena"  ? arena_with(run, OPEN_ARENA, {2, 0})
                     : name == "room" ? room_wizard(run, {4, 4})
                                      : summon_in_crypt(run);
    const size_t things = run.things.size();
    // take_hit() overwrites side, so the old value is kept to show that the body moved to a
    // different side.
    const int32_t side = wizard.side;
    Trace trace;
    run.start_trace(trace);
    Array events;
    wizard.take_hit(run, events, "bump");
    EXPECT_EQ(kinds_of(events), row.kinds);
    EXPECT_EQ(draw_labels(trace), row.draws);
    EXPECT_EQ(wizard.hp, row.hp);
    // The Wizard's hit points and the body's life are stored apart and must agree after the hit.
    EXPECT_EQ(run.enemies.front().life.current(), row.hp);
    EXPECT_EQ(wizard.rubble.size(), row.rubble);
    // The arena form adds a crate on top of its two rubble blocks, three things in all.
    EXPECT_EQ(run.things.size(), things + row.rubble + (name == "arena" ? 1 : 0));
    EXPECT_NE(wizard.side, side);
    const Dict hit = testkit::first_of(events, "elite_hit");
    EXPECT_EQ(hit.get_text("by"), "bump");
    EXPECT_FALSE(hit.get_bool("dead"));
    // A hit leaves the cadence as it was.
    EXPECT_EQ(wizard.cadence(), name == "room" ? Wizard::DORMANT : Wizard::REST);
    EXPECT_EQ(run.invariants(), std::vector<std::string>{});
  }
}

TEST(WizardHits, ATeleportOffersEveryOtherSideFarFromTheHeroWithCornersUnderBothSides) {
  struct Spot {
    Point at;
    int32_t side;
  };
  // From the top side, with the hero at (0, 4) and the stairs' cell (4, 0) taken.
  const std::vector<Spot> spots = {
      {{4, 1}, Wizard::RIGHT},  {{4, 2}, Wizard::RIGHT},  {{4, 3}, Wizard::RIGHT},  {{4, 4}, Wizard::RIGHT},
      {{2, 4}, Wizard::BOTTOM}, {{3, 4}, Wizard::BOTTOM}, {{4, 4}, Wizard::BOTTOM}, {{0, 0}, Wizard::LEFT},
      {{0, 1}, Wizard::LEFT},   {{0, 2}, Wizard::LEFT},
  };
  std::vector<bool> seen(spots.size(), false);
  for (int64_t seed = 1; seed <= 60; ++seed) {
    game::Run run(seed);
    Wizard& wizard = arena_with(run, {"....S", ".....", ".....", ".....", "@...."}, {2, 0});
    Trace trace;
    run.start_trace(trace);
    Array events;
    wizard.take_hit(run, events, "bump");
    const TraceEntry draw = *std::find_if(trace.entries.begin(), trace.entries.end(),
                                          [](const TraceEntry& entry) { return entry.get_text("type") == "draw"; });
    ASSERT_EQ(draw.get_text("label"), "elite_teleport");
    // The upper bound is inclusive: ten spots give 9.
    ASSERT_EQ(draw.get_int("hi"), static_cast<int64_t>(spots.size()) - 1);
    const size_t chosen = static_cast<size_t>(draw.get_int("value"));
    EXPECT_EQ(run.enemies.front().at, spots[chosen].at);
    EXPECT_EQ(wizard.side, spots[chosen].side);
    EXPECT_EQ(json_of({events[1]}), "[{\"kind\":\"elite_teleport\",\"id\":9,\"from\":[2,0],\"to\":[" +
                                        std::to_string(spots[chosen].at.x) + "," + std::to_string(spots[chosen].at.y) +
                                        "]}]");
    seen[chosen] = true;
  }
  // Over the 60 seeds each of the ten entries must come up at least once, including both entries
  // for the corner.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), static_cast<int64_t>(spots.size()));
}

TEST(WizardHits, WithNowhereToGoTheBodyStaysAndAnEmptyRubbleIsStillTold) {
  game::Run run(7);
  // Apart from the body's cell and the hero's, the whole floor is filled, so the teleport, the
  // rubble and the crate all find no place. The first and the last then raise no event, while
  // rubble is reported with an empty list, and no step draws from the dice.
  Wizard& wizard = arena_with(run, {"ccccc", "ccccc", "cc.cc", "ccccc", "@cccc"}, {2, 2});
  const uint32_t next = testkit::next_dice_draw(run);
  Array events;
  wizard.take_hit(run, events, "throw");
  EXPECT_EQ(kinds_of(events), (std::vector<std::string>{"elite_hit", "rubble"}));
  EXPECT_EQ(json_of({events[1]}), R"([{"kind":"rubble","cells":[]}])");
  EXPECT_EQ(testkit::next_dice_draw(run), next);
  EXPECT_EQ(run.enemies.front().at, (Point{2, 2}));
}

TEST(WizardHits, RubbleNeverFallsOnTheDoorsNorCutsTheRoom) {
  for (int64_t seed = 1; seed <= 30; ++seed) {
    game::Run run(seed);
    Wizard& wizard = room_wizard(run, {3, 3});
    Array events;
    wizard.take_hit(run, events, "bump");
    std::vector<Point> room = run.maze.room_cells(0);
    // The door cell is taken out first, so the rest of the room has to stay in one piece around
    // the rubble without a path through the door.
    std::erase(room, Point{4, 4});
    EXPECT_TRUE(Wizard::_connected_without(run.maze, room, wizard.rubble, {-1, -1}));
    for (Point block : wizard.rubble) {
      EXPECT_NE(block, (Point{4, 4}));
      EXPECT_NE(block, run.hero.at);
    }
  }
}

TEST(WizardHits, ARubbleBlockTakesThreeHitsAndLeavesItsOwnersList) {
  game::Run run(7);
  Wizard& wizard = arena_with(run, OPEN_ARENA, {2, 0});
  run.things[run.maze.idx({1, 1})] = Thing::make(Thing::RUBBLE, {1, 1}, Wizard::RUBBLE_HITS);
  // Only (1, 1) has a thing on the floor. The entry for (3, 3) is there to show that breaking one
  // block removes just that block from the list.
  wizard.rubble = {{3, 3}, {1, 1}};
  Array events;
  // The return value is the number of hits left. The block is looked up again for each call, as
  // the last hit removes it from the Run.
  EXPECT_EQ(wizard.hit_rubble(run, *run.thing_at({1, 1}), events), 2);
  EXPECT_EQ(wizard.hit_rubble(run, *run.thing_at({1, 1}), events), 1);
  EXPECT_EQ(wizard.hit_rubble(run, *run.thing_at({1, 1}), events), 0);
  EXPECT_EQ(json_of(events), R"([{"kind":"rubble_hit","at":[1,1],"left":2},{"kind":"rubble_hit","at":[1,1],"left":1},)"
                             R"({"kind":"rubble_break","at":[1,1]}])");
  EXPECT_EQ(run.thing_at({1, 1}), nullptr);
  EXPECT_EQ(wizard.rubble, (std::vector<Point>{{3, 3}}));
}

TEST(WizardDeath, TheArenaWizardLeavesTheKeyWhereItFell) {
  game::Run run(7);
  Wizard& wizard = arena_with(run, OPEN_ARENA, {2, 0}, 1);
  // The Wizard dies in the middle of a warning, so the empty cells checked below show that death
  // cancels a pending blast.
  wizard._set_phase(Wizard::WARN, "rows");
  wizard.cells = {{0, 0}};
  const int64_t kills = run.kills;
  Array events;
  wizard.take_hit(run, events, "throw");
  EXPECT_EQ(json_of(events), R"([{"kind":"elite_hit","id":9,"at":[2,0],"hp":0,"by":"throw","dead":true,"pips":[]},)"
                             R"({"kind":"elite_dead","id":9,"at":[2,0],"key":[2,0]}])");
  // The key is recorded twice, as a position in the maze and as a thing on the floor, and both
  // must name the cell where the body fell.
  EXPECT_EQ(run.maze.key, (Point{2, 0}));
  ASSERT_NE(run.thing_at({2, 0}), nullptr);
  EXPECT_EQ(run.thing_at({2, 0})->kind, Thing::KEY);
  EXPECT_TRUE(run.enemies.empty());
  EXPECT_EQ(run.kills, kills + 1);
  EXPECT_EQ(wizard.cadence(), Wizard::DEAD);
  EXPECT_TRUE(wizard.cells.empty());
  EXPECT_EQ(run.elites.size(), 1u);
  Array later;
  // The dead Wizard is still in run.elites, so act() may be called on it and must do nothing.
  EXPECT_FALSE(wizard.act(run, later));
  EXPECT_TRUE(later.empty());
}

TEST(WizardDeath, ARoomWizardDropsItsLootAndFiveCoins) {
  game::Run run(7);
  Wizard& wizard = room_wizard(run, {4, 4});
  // Body and Wizard are both brought down to 1, so that the next hit kills.
  run.enemies.front().life = Life(2, 1);
  wizard.hp = 1;
  Trace trace;
  run.start_trace(trace);
  const int64_t gold = run.hero.gold;
  Array events;
  wizard.take_hit(run, events, "bump");
  // The loot costs a single draw; the coins are a fixed amount and need none.
  EXPECT_EQ(draw_labels(trace), std::vector<std::string>{"drop.elite"});
  const std::vector<std::string> kinds = kinds_of(events);
  // What lies between the first three events and the last two can vary with the loot. Five events
  // are the least that keep the two checks from overlapping.
  ASSERT_GE(kinds.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(kinds.begin(), kinds.begin() + 3),
            (std::vector<std::string>{"elite_hit", "elite_dead", "drop"}));
  EXPECT_EQ(json_of({events[1]}), R"([{"kind":"elite_dead","id":9,"at":[2,2],"key":[-1,-1]}])");
  EXPECT_EQ(testkit::first_of(events, "drop").get_text("source"), "elite");
  EXPECT_EQ(json_of({events[events.size() - 2], events.back()}),
            R"([{"kind":"drop","at":[2,2],"what":"coin","amount":5,"source":"elite"},)"
            R"({"kind":"coin","at":[2,2],"amount":5,"gold":)" +
                std::to_string(gold + Wizard::LOOT_COINS) + "}]");
  EXPECT_EQ(run.hero.gold, gold + Wizard::LOOT_COINS);
}

TEST(WizardDeath, ASummonedWizardGivesTheSummonRewardAndACrumbledOneEndsQuietly) {
  game::Run run(7);
  Wizard& wizard = summon_in_crypt(run);
  // Replacing the whole life also takes away the armour, which would otherwise absorb this hit and
  // leave the Wizard alive.
  run.enemies.front().life = Life(4, 1);
  wizard.hp = 1;
  Array events;
  wizard.take_hit(run, events, "bump");
  EXPECT_EQ(kinds_of(events), (std::vector<std::string>{"elite_hit", "elite_dead", "summon_reward", "coin"}));
  EXPECT_EQ(json_of({events[1], events[2]}),
            R"([{"kind":"elite_dead","id":9,"at":[4,0],"key":[-1,-1]},)"
            R"({"kind":"summon_reward","id":9,"enemy_kind":"wizard","at":[4,0],"what":"coin","amount":10}])");

  // This Wizard belongs to no Run. crumble() receives neither a Run nor an event list, so it can
  // only change the Wizard's own state: no hit points, no marked cells and a cadence of DEAD.
  Wizard other = Wizard::summoned(10, {0, 4}, 4, 9);
  other._set_phase(Wizard::WARN, "aim_box");
  other.cells = {{0, 3}};
  other.crumble();
  EXPECT_EQ(other.hp, 0);
  EXPECT_EQ(other.cadence(), Wizard::DEAD);
  EXPECT_EQ(other.phase, Wizard::PHASE_REST);
  EXPECT_TRUE(other.cells.empty());
}

}  // namespace
}  // namespace game
