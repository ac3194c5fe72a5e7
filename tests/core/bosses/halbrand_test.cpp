/*
 * Checks Halbrand's arena, his life and phases, his arrow lanes, his signature and what he leaves
 * behind. Halbrand::build() rewrites an existing run in place: it lays the board, installs the
 * boss and adds his body to the run's enemies. His life is therefore held twice, in the boss's hp
 * and in the body, and the two must agree. The tests then strike him or move the pieces by hand
 * and read the events and the changed run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../rules/turn_kit.hpp"
#include "base/text_form.hpp"
#include "core/bosses/halbrand.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/run.hpp"
#include "counting_rng.hpp"
#include "halbrand_kit.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(HalbrandArena, TheArenaIsSevenBySevenWithFivePillarsAndNoDraw) {
  game::Run run(5);
  // A leftover trap, put there so that the empty list further down proves that build() clears what
  // the run held before.
  run.traps.push_back(WallTrap::make(0, DIR_E, {{0, 0}}));
  // Counts draws: the arena is the same for every seed and must not advance the generator.
  testkit::CountingRng rng(3);
  const Halbrand& boss = Halbrand::build(run, rng, 8001, 1);
  EXPECT_EQ(rng.draws(), 0);
  EXPECT_EQ(run.boss.get(), &boss);

  const Maze& maze = run.maze;
  // One character for each cell, a pillar being a cell that is not active, and a slash after each
  // row. The five pillars are (1,1), (5,1), (3,3), (1,5) and (5,5).
  std::string rows;
  for (int32_t y = 0; y < Halbrand::SIZE; ++y) {
    for (int32_t x = 0; x < Halbrand::SIZE; ++x) rows += maze.is_active(Point{x, y}) ? '.' : '#';
    rows += '/';
  }
  EXPECT_EQ(rows, "......./.#...#./......./...#.../......./.#...#./......./");
  // No side opens onto a pillar or out of the board.
  EXPECT_FALSE(maze.is_open({0, 1}, DIR_E));
  EXPECT_FALSE(maze.is_open({3, 2}, DIR_S));
  EXPECT_FALSE(maze.is_open({0, 0}, DIR_W));
  EXPECT_TRUE(maze.is_open({0, 0}, DIR_E));
  // All open floor is one room, and a pillar belongs to none.
  EXPECT_EQ(maze.room_of({2, 2}), 0);
  EXPECT_EQ(maze.room_of({3, 3}), -1);
  EXPECT_EQ(maze.start, Halbrand::START);
  EXPECT_EQ(maze.stairs, Boss::NO_CELL);
  EXPECT_EQ(maze.key, Boss::NO_CELL);
  EXPECT_EQ(maze.seed_value, 5);
  EXPECT_THAT(run.things, IsEmpty());
  EXPECT_THAT(run.traps, IsEmpty());

  // Stops the test here if it fails, since the next line reads the first enemy.
  ASSERT_EQ(run.enemies.size(), 1u);
  const Enemy& body = run.enemies[0];
  EXPECT_EQ(body.id, 8001);
  EXPECT_EQ(body.kind, Enemy::HALBRAND);
  EXPECT_EQ(body.at, Halbrand::SPAWN);
  EXPECT_EQ(body.dir, DIR_S);
  EXPECT_EQ(body.life.signature(), "8:FFFF");
  EXPECT_EQ(body.life.max_hit, 1);
  EXPECT_EQ(boss.enemy_id, 8001);
  // The hp at which his phases change, counted upward: he enters phase 2 at 6 and phase 3 at 3.
  EXPECT_EQ(boss.ticks(), (std::vector<int64_t>{3, 6}));
  EXPECT_EQ(boss.display_name(), "Halbrand, Vanguard Captain");
}

TEST(HalbrandArena, TheStartPhaseSetsHisLifeAndADescentFloorHasStairs) {
  struct Row {
    int64_t phase;
    bool descent;
    int64_t hp;
    int64_t shown;
  };
  // A phase outside 1 to 3 is pulled to the nearest one: 0 starts him like phase 1 with 8 hp and 9
  // like phase 3 with 3.
  for (const Row& row : {Row{1, false, 8, 1}, Row{2, true, 6, 2}, Row{3, false, 3, 3}, Row{0, false, 8, 1},
                         Row{9, true, 3, 3}}) {
    SCOPED_TRACE(row.phase);
    game::Run run(5);
    Rng rng(1);
    const Halbrand& boss = Halbrand::build(run, rng, 12001, row.phase, row.descent);
    EXPECT_EQ(boss.hp, row.hp);
    EXPECT_EQ(run.enemies[0].life.current(), row.hp);
    // A later start phase lowers the current life only; the maximum stays, so he looks already
    // wounded.
    EXPECT_EQ(run.enemies[0].life.max_hp, Halbrand::HP);
    EXPECT_EQ(boss.shown_phase, row.shown);
    EXPECT_EQ(boss.current_phase(), row.shown);
    EXPECT_EQ(boss.descent, row.descent);
    EXPECT_EQ(run.maze.stairs, row.descent ? Halbrand::STAIRS : Boss::NO_CELL);
    // A descent floor begins with one thing on the board, a plain fight with none.
    EXPECT_EQ(run.things.size(), row.descent ? 1u : 0u);
  }
}

TEST(HalbrandArena, TheLanesRunFromTheBorderUntilAPillarOrTheFarSide) {
  game::Run run(5);
  Rng rng(1);
  Halbrand::build(run, rng, 1, 1);
  std::vector<std::string> lanes;
  for (const BossLane& lane : Halbrand::all_lanes(run.maze)) lanes.push_back(testkit::lane_text(lane));
  // The order is east, west, south, north, with the seven rows or columns counted up within each,
  // 28 lanes in all. Row 3 is cut by the pillar at (3,3): eastward it ends at (2,3), and westward
  // at (4,3). A lane whose second cell is a pillar is one cell long.
  EXPECT_THAT(lanes,
              ElementsAre("E (0, 0)-(6, 0)", "E (0, 1)-(0, 1)", "E (0, 2)-(6, 2)", "E (0, 3)-(2, 3)",
                          "E (0, 4)-(6, 4)", "E (0, 5)-(0, 5)", "E (0, 6)-(6, 6)", "W (6, 0)-(0, 0)",
                          "W (6, 1)-(6, 1)", "W (6, 2)-(0, 2)", "W (6, 3)-(4, 3)", "W (6, 4)-(0, 4)",
                          "W (6, 5)-(6, 5)", "W (6, 6)-(0, 6)", "S (0, 0)-(0, 6)", "S (1, 0)-(1, 0)",
                          "S (2, 0)-(2, 6)", "S (3, 0)-(3, 2)", "S (4, 0)-(4, 6)", "S (5, 0)-(5, 0)",
                          "S (6, 0)-(6, 6)", "N (0, 6)-(0, 0)", "N (1, 6)-(1, 6)", "N (2, 6)-(2, 0)",
                          "N (3, 6)-(3, 4)", "N (4, 6)-(4, 0)", "N (5, 6)-(5, 6)", "N (6, 6)-(6, 0)"));
  EXPECT_EQ(Halbrand::lane_cells(run.maze, DIR_E, 3).size(), 3u);
  // A row or way that does not exist gives an empty lane, so callers must not take its first or
  // last cell unchecked.
  EXPECT_THAT(Halbrand::lane_cells(run.maze, DIR_E, 7), IsEmpty());
  EXPECT_THAT(Halbrand::lane_cells(run.maze, 4, 0), IsEmpty());
  EXPECT_THAT(Halbrand::lane_cells(run.maze, DIR_S, -1), IsEmpty());
}

TEST(HalbrandHits, EachPhaseIsAnnouncedOnceAndHisDeathLeavesTheKeyOnlyOnAnEndlessFloor) {
  struct Row {
    const char* name;
    const char* mode;
    bool descent;
    Point key;
    size_t lanes_left;
  };
  for (const Row& row : {Row{"a fight", "endless", false, Boss::NO_CELL, 1},
                         Row{"an endless floor", "endless", true, Halbrand::SPAWN, 0},
                         Row{"an adventure", "adventure", true, Boss::NO_CELL, 0}}) {
    SCOPED_TRACE(row.name);
    game::Run run(5, false, {}, "", 1, true, {}, {}, row.mode);
    Rng rng(1);
    Halbrand& boss = Halbrand::build(run, rng, 8001, 1, row.descent);
    // A volley is pending when he dies, to show that a descent floor drops it and returns to rest
    // while a plain fight leaves it standing.
    boss.lanes = {{DIR_E, {{0, 2}, {1, 2}}}};
    boss.cadence = "warn";
    std::vector<std::string> kinds;
    // Eight blows of one point each. The second brings him to 6 and the fifth to 3, so the phase
    // events follow those two hits, and the eighth ends him.
    for (int64_t blow = 0; blow < Halbrand::HP; ++blow) {
      Array events;
      const bool dead = boss.take_hit(run, events, 1, blow == 0);
      EXPECT_EQ(dead, blow == Halbrand::HP - 1);
      for (const std::string& kind : testkit::kinds_of(events)) kinds.push_back(kind);
      if (blow == 1) {
        EXPECT_EQ(testkit::json_of({testkit::first_of(events, "boss_phase")}),
                  R"([{"kind":"boss_phase","id":8001,"phase":2,"from":1,"hp":6}])");
      }
      if (dead) {
        // The event always carries a key cell; where no key is left it is NO_CELL.
        EXPECT_EQ(testkit::first_of(events, "boss_dead").get("key"), Value(row.key));
      }
    }
    EXPECT_THAT(kinds, ElementsAre("hit", "hit", "boss_phase", "hit", "hit", "hit", "boss_phase", "hit", "hit",
                                   "hit", "boss_dead"));
    EXPECT_EQ(boss.hp, 0);
    EXPECT_EQ(run.kills, 1);
    EXPECT_THAT(run.enemies, IsEmpty());
    // The body is gone while the boss object remains, so enemy() can give null and its callers
    // must allow for that.
    EXPECT_EQ(boss.enemy(run), nullptr);
    EXPECT_EQ(run.maze.key, row.key);
    EXPECT_EQ(run.thing_at(Halbrand::SPAWN) != nullptr, row.key != Boss::NO_CELL);
    EXPECT_EQ(boss.lanes.size(), row.lanes_left);
    EXPECT_EQ(boss.cadence, row.lanes_left ? "warn" : "rest");

    // With no body a hit answers his death and says nothing.
    Array after;
    EXPECT_TRUE(boss.take_hit(run, after, 1));
    EXPECT_THAT(after, IsEmpty());
    EXPECT_EQ(boss.skill_refusal(run), "no_duel");
  }
}

TEST(HalbrandHits, TheSignatureWritesEveryFieldInOrder) {
  game::Run run(5, false, {}, "", 1, true, {}, testkit::halbrand_fight());
  Halbrand& boss = testkit::halbrand_of(run);
  // The fields after "hb" are hp, enemy id, engage direction, cadence, wait, lanes, kited and
  // phase, divided by bars. The direction is -1 until the first exchange.
  EXPECT_EQ(boss.signature(), "hb8|1001|-1|rest|2|[]|false|1");
  boss.engage(DIR_N);
  boss.cadence = "warn";
  boss.wait = 1;
  boss.kited = true;
  boss.lanes = {{DIR_E, {{0, 3}, {1, 3}, {2, 3}}}, {DIR_S, {{3, 0}}}};
  // Each lane becomes a pair of its way and the text of its cells. That text is an item inside an
  // array, hence the quotes around it.
  EXPECT_EQ(boss.signature(), "hb8|1001|0|warn|1|[[1, \"[(0, 3), (1, 3), (2, 3)]\"], [2, \"[(3, 0)]\"]]|true|1");
}

TEST(HalbrandHits, TheSkillIsAllowedNextToHimThroughAnOpenSideBelowHisLastPhase) {
  struct Row {
    const char* name;
    Point hero;
    int64_t phase;
    const char* refusal;
  };
  // An empty refusal means the skill may be used. He stands at (3,1), so (2,1), (3,2) and (4,1)
  // touch him while (2,2) is only diagonal. In his last phase being next to him is not enough and
  // the answer changes to "boss_lock".
  for (const Row& row : {Row{"far off", Halbrand::START, 1, "no_duel"}, Row{"beside him", {2, 1}, 1, ""},
                         Row{"beside him in phase 2", {3, 2}, 2, ""},
                         Row{"beside him in phase 3", {4, 1}, 3, "boss_lock"},
                         Row{"diagonal", {2, 2}, 1, "no_duel"}}) {
    SCOPED_TRACE(row.name);
    game::Run run(5, false, {}, "", 1, true, {}, testkit::halbrand_fight(row.phase));
    run.hero.at = row.hero;
    EXPECT_EQ(run.boss->skill_refusal(run), row.refusal);
  }
  // A closed side between them is no opening.
  game::Run run(5, false, {}, "", 1, true, {}, testkit::halbrand_fight());
  run.hero.at = {0, 1};
  testkit::halbrand_body(run).at = {0, 2};
  // The two are still neighbours by position; only the closed side between them makes the
  // difference.
  testkit::close_wall(run.maze, {0, 1}, DIR_S);
  EXPECT_EQ(run.boss->skill_refusal(run), "no_duel");
}

TEST(BossLoot, TheLootFallsAroundTheKeyAndIsLostWithoutAFreeCell) {
  for (const bool crowded : {false, true}) {
    SCOPED_TRACE(crowded ? "no free cell" : "free cells");
    game::Run run(5, false, {}, "", 8);
    run.stats.set("elixir_unlocked", true);
    const Point key = Halbrand::SPAWN;
    // The stairs north of him hold a thing, the hero stands south: the first free cell is east.
    run.enemies.clear();
    run.hero.at = {3, 2};
    if (crowded) {
      for (Point cell : run.maze.active_cells()) {
        // Fills every open cell but those two, so no place for the item is left.
        if (cell != key && cell != run.hero.at) run.things[run.maze.idx(cell)] = Thing::make(Thing::COIN, cell);
      }
    }
    // The key cell and the hero's are never the answer, even empty.
    const Point free_cell = crowded ? Boss::NO_CELL : Point{4, 1};
    EXPECT_EQ(Boss::loot_cell(run, key), free_cell);
    // Seed the dice until the elite drop is a potion, so the item's cell shows.
    for (int64_t seed = 1;; ++seed) {
      run.dice = Rng(seed);
      // The probe starts from the same seed as the run's dice, so the drop rolled inside
      // drop_loot() repeats what is seen here. That holds only while the elite roll is the first
      // draw made there.
      Rng probe(seed);
      if (Duel::roll_elite_drop(probe, nullptr, true).what == "potion") break;
    }
    const int64_t gold = run.hero.gold;
    Array events;
    run.boss->drop_loot(run, key, events);
    EXPECT_EQ(testkit::kinds_of(events), (std::vector<std::string>{"drop", "drop", "armor", "drop", "coin"}));
    // With no free cell the drop is still announced, but at NO_CELL.
    EXPECT_EQ(events[0].if_dict()->get("at"), Value(free_cell));
    EXPECT_EQ(events[1].if_dict()->get_text("what"), "armor");
    EXPECT_EQ(events[3].if_dict()->get_int("amount"), Boss::LOOT_COINS);
    // The coins go straight to the hero's purse and need no cell, so they are paid even when the
    // item is lost.
    EXPECT_EQ(run.hero.gold, gold + Boss::LOOT_COINS);
    const Thing* potion = run.thing_at({4, 1});
    // In the crowded case this cell holds a coin, so the kind must be checked and not just whether
    // something lies there.
    EXPECT_EQ(potion && potion->kind == Thing::POTION, !crowded);
  }
}

}  // namespace
}  // namespace game
