/*
 * Checks where the Wizard depends on the Run around it. One group builds the arena and looks at
 * what it leaves in the maze, things, enemies and elites. The other places the hero, things and
 * enemies by hand and asks the Wizard's queries whether a marked area can be escaped, a cell is
 * blocked or the hero is in sight.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../floors/floor_checks.hpp"
#include "../floors/maze_kit.hpp"
#include "core/bosses/wizard.hpp"
#include "core/rules/run.hpp"
#include "counting_rng.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(WizardInRun, TheArenaReplacesTheRunsLevelWithFiveDraws) {
  game::Run run(31);
  // A leftover trap from the earlier level, so that the empty list below proves it was cleared.
  run.traps.push_back(WallTrap::make(0, DIR_E, {{0, 0}}));
  testkit::CountingRng rng(4);
  const Wizard wizard = Wizard::build(run, rng, 4001);
  // The count is fixed because one draw more or less would shift all later results from the same
  // generator.
  EXPECT_EQ(rng.draws(), 5);

  EXPECT_EQ(run.maze.size(), (Point{Wizard::SIZE, Wizard::SIZE}));
  EXPECT_EQ(run.maze.seed_value, run.seed_value);
  EXPECT_EQ(run.maze.start, Wizard::START);
  EXPECT_THAT(run.traps, IsEmpty());
  EXPECT_EQ(run.things.size(), 1u + Wizard::CRATES);
  ASSERT_EQ(run.enemies.size(), 1u);
  EXPECT_EQ(run.enemies[0].id, 4001);
  ASSERT_EQ(run.elites.size(), 1u);
  // build() returns a Wizard of its own besides the one stored in the Run, so the two are compared
  // by signature.
  EXPECT_EQ(run.elites[0].signature(), wizard.signature());
  EXPECT_EQ(wizard.enemy(run), &run.enemies[0]);
  EXPECT_EQ(wizard.hp, Wizard::HP);
  EXPECT_TRUE(wizard.hero_inside(run));
}

TEST(WizardInRun, ATutorialArenaWizardHasTheSmallerLife) {
  game::Run run(31, false, std::vector<FloorData>(3));
  testkit::CountingRng rng(4);
  const Wizard wizard = Wizard::build(run, rng, 1);
  EXPECT_EQ(wizard.hp, Wizard::TUTORIAL_HP);
  EXPECT_EQ(run.enemies.at(0).life.current(), Wizard::TUTORIAL_HP);
}

// A corridor of five cells with the hero at its west end.
void corridor(Run& run) {
  run.maze = testkit::open_maze(5, 1);
  run.things.clear();
  run.enemies.clear();
  run.hero.at = {0, 0};
}

TEST(WizardInRun, AMarkIsEscapableWithinTwoStepsAroundWhatBlocks) {
  struct Row {
    const char* name;
    std::vector<Point> marked;
    std::vector<Point> unsafe;
    int32_t thing_on_first_step;  // -1 for none
    bool enemy_on_first_step;
    bool escapable;
  };
  const std::vector<Point> two = {{0, 0}, {1, 0}};
  const std::vector<Point> three = {{0, 0}, {1, 0}, {2, 0}};
  // The hero has two steps. With cells 0 and 1 marked, cell 2 is reached in time; with cell 2
  // marked as well, the first free cell is three steps away and too far. An unsafe cell does not
  // count as a refuge even when unmarked.
  const Row rows[] = {
      {"nothing marked", {}, {}, -1, false, true},
      {"the hero's cell unmarked", {{1, 0}, {2, 0}, {3, 0}}, {}, -1, false, true},
      {"a free cell two steps off", two, {}, -1, false, true},
      {"the free cell three steps off", three, {}, -1, false, false},
      {"the free cell unsafe", two, {{2, 0}}, -1, false, false},
      {"an enemy in the only gap", two, {}, -1, true, false},
      {"a crate in the way", two, {}, Thing::CRATE, false, false},
      {"rubble in the way", two, {}, Thing::RUBBLE, false, false},
      {"a crack in the way", two, {}, Thing::CRACK, false, true},
      {"a coin in the way", two, {}, Thing::COIN, false, true},
  };
  for (const Row& row : rows) {
    game::Run run(31);
    corridor(run);
    // In a corridor one cell high the index equals x, so key 1 is the cell (1, 0).
    if (row.thing_on_first_step >= 0) run.things[1] = Thing::make(row.thing_on_first_step, {1, 0});
    if (row.enemy_on_first_step) run.enemies.push_back(Enemy::make_goblin(1, {1, 0}));
    EXPECT_EQ(Wizard::escapable(run, row.marked, row.unsafe), row.escapable) << row.name;
  }
}

TEST(WizardInRun, BlockingThingsAndEveryEnemyBlock) {
  game::Run run(31);
  corridor(run);
  for (int32_t kind = Thing::TRAP; kind <= Thing::PIECE; ++kind) {
    // Each kind replaces the one before on the same cell, so the answer depends on that kind
    // alone.
    run.things[2] = Thing::make(kind, {2, 0});
    EXPECT_EQ(Wizard::blocked(run, {2, 0}), Thing::make(kind, {2, 0}).blocks()) << Thing::NAMES[kind];
  }
  run.enemies.push_back(Wizard::make_enemy(3, {4, 0}, 2));
  EXPECT_TRUE(Wizard::blocked(run, {4, 0}));
  EXPECT_FALSE(Wizard::blocked(run, {3, 0}));
}

TEST(WizardInRun, ARoomWizardSeesTheHeroOnlyInsideItsRoom) {
  game::Run run(31);
  run.maze = testkit::open_maze(8, 5);
  // The room covers columns 3 to 7, so moving the hero from x = 2 to x = 3 crosses its edge.
  testkit::add_rooms(run.maze, {{3, 0, 5, 5}}, Maze::ROOM_WIZARD);
  run.enemies = {Wizard::make_enemy(9, {5, 2}, 2)};
  const Wizard room = Wizard::in_room(run.maze, 0, 9, {5, 2});
  run.hero.at = {2, 2};
  EXPECT_FALSE(room.hero_inside(run));
  run.hero.at = {3, 2};
  EXPECT_TRUE(room.hero_inside(run));
  // A summoned Wizard has no room to limit it and sees the hero from the same spot.
  EXPECT_TRUE(Wizard::summoned(9, {5, 2}, 4, 9).hero_inside(run));

  EXPECT_EQ(room.enemy(run), &run.enemies[0]);
  run.enemies.clear();
  EXPECT_EQ(room.enemy(run), nullptr);
}

}  // namespace
}  // namespace game
