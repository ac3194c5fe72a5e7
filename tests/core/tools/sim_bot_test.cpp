/*
 * Checks the simulated player: SimBot picks the next input for a Run and grades its challenges,
 * and SimSearch finds the first step of a path across the maze. Most tests strip a generated run
 * down to a small open grid, place a few things, and compare one step or input with the one the
 * layout forces. A search that finds no way, or is already at its target, answers with the
 * starting cell. The bot tests change the run between calls to next, so the order of those changes
 * is part of each test.
 */
#include "core/tools/sim_bot.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/bosses/warden.hpp"
#include "core/bosses/wizard.hpp"
#include "core/rules/run.hpp"
#include "core/rules/thing.hpp"
#include "core/tools/sim_options.hpp"
#include "../floors/maze_kit.hpp"

namespace game {
namespace {

using testkit::open_maze;

// A run whose floor is an open w x h grid holding nothing but the hero.
void bare_floor(Run& run, int32_t width, int32_t height, Point hero) {
  // The new maze comes first, since later calls to put index things by it. Old things, enemies and
  // elites go because their cells belong to the former grid.
  run.maze = open_maze(width, height);
  run.things.clear();
  run.enemies.clear();
  run.elites.clear();
  run.boss.reset();
  // A fresh fog of the same size leaves the cells unseen, which the trap test relies on before it
  // marks them visible.
  run.fog = Fog(width, height);
  run.hero.at = hero;
}

// Things are keyed by maze index, so a second put on a cell replaces the first. The tests use this
// to swap one kind for another.
void put(Run& run, int32_t kind, Point cell) { run.things[run.maze.idx(cell)] = Thing::make(kind, cell); }

TEST(SimBot, GradesChallengesByModeTellAndLock) {
  // Chances of 0 and 1 make the grades certain in spite of the bot's random draws. A lock chance
  // of 1 gives grade 2 even in mode off, and a tell chance of 0 gives grade 0 even in mode
  // perfect.
  const struct {
    const char* mode;
    double tell;
    double lock;
    const char* kind;
    int64_t grade;
  } cases[] = {
      {"good", 1.0, 0.0, "swing", 2},    {"good", 1.0, 0.0, "strike", 1},  {"off", 1.0, 0.0, "overdrive", 2},
      {"perfect", 1.0, 0.0, "swing", 3}, {"perfect", 1.0, 0.0, "lock", 2}, {"good", 1.0, 0.0, "lock", 1},
      {"good", 1.0, 1.0, "lock", 2},     {"off", 1.0, 1.0, "lock", 2},     {"good", 1.0, 0.0, "tell", 3},
      {"good", 0.0, 0.0, "tell", 0},     {"perfect", 0.0, 0.0, "tell", 0}, {"perfect", 1.0, 0.0, "parry", 3},
  };
  for (const auto& c : cases) {
    SimBot bot(c.mode, c.tell, c.lock, 5);
    EXPECT_EQ(bot.grade(c.kind), c.grade) << c.mode << " " << c.kind << " tell " << c.tell << " lock " << c.lock;
  }
}

TEST(SimBot, ReadsTellBeatsUntilTheFirstMissedOne) {
  // Over many Tells a middling chance reads every count of beats from none to all three.
  SimBot bot("good", 0.5, 0.0, 5);
  std::array<int64_t, 4> seen{};
  // The grade is used as an index, so it must stay within 0..3.
  for (int i = 0; i < 200; ++i) ++seen[static_cast<size_t>(bot.grade("tell"))];
  for (int64_t count : seen) EXPECT_GT(count, 0);
  // At a chance of 0.5 no beat is read about half the time and all three about one time in eight,
  // so roughly 100 against 25 in 200 Tells.
  EXPECT_GT(seen[0], seen[3]);
}

TEST(SimBot, DrawsTellBeatsOnItsOwnGeneratorUntilOneIsMissed) {
  SimBot bot("good", 0.5, 0.0, 5);
  // This generator has to stay in step with the bot's own. A Tell takes one to three draws: it
  // stops at the first miss, and after three beats there is no fourth draw. Draws of 0.2 and 0.7
  // give one beat and use up two numbers, so one draw too many would shift the Tells that follow.
  Rng draws(SimOptions::TELL_SEED_OFFSET + 5);
  for (int i = 0; i < 40; ++i) {
    int64_t beats = 0;
    while (beats < 3 && draws.unit() < 0.5) ++beats;
    EXPECT_EQ(bot.grade("tell"), beats) << "Tell " << i;
  }
}

TEST(SimSearch, PlainStepsKeepOffCracksHolesAndDoorsButTheTarget) {
  // The type needs its namespace here because gtest's Test::Run hides the plain name inside a test
  // body.
  game::Run run(1);
  SimSearch search;
  bare_floor(run, 3, 3, {0, 0});
  EXPECT_EQ(search.plain_step(run, {0, 0}, {2, 0}, true), Point(1, 0));
  EXPECT_EQ(search.plain_step(run, {0, 0}, {0, 0}, true), Point(0, 0));
  for (int32_t kind : {Thing::CRACK, Thing::HOLE, Thing::DOOR, Thing::ARRIVE, Thing::CHEST}) {
    // The direct way from {0, 0} to {2, 0} is blocked at {1, 0}, so the path has to start downward
    // at {0, 1}.
    put(run, kind, {1, 0});
    EXPECT_EQ(search.plain_step(run, {0, 0}, {2, 0}, false), Point(0, 1)) << kind;
  }
  put(run, Thing::DOOR, {1, 0});
  // A door may be entered when it is the target itself, but a crack may not, so the next case
  // stays at the start.
  EXPECT_EQ(search.plain_step(run, {0, 0}, {1, 0}, false), Point(1, 0));
  put(run, Thing::CRACK, {1, 0});
  EXPECT_EQ(search.plain_step(run, {0, 0}, {1, 0}, false), Point(0, 0));
}

TEST(SimSearch, SafeStepsGoAroundSeenTrapsAndOverThemWhenNothingElseLeads) {
  game::Run run(1);
  SimSearch search;
  bare_floor(run, 3, 2, {0, 0});
  put(run, Thing::TRAP, {1, 0});
  EXPECT_EQ(search.safe_step(run, {0, 0}, {2, 0}), Point(1, 0)) << "an unseen trap is not avoided";
  // Marking the whole fog visible is what turns the trap into one the search goes around, through
  // the second row.
  run.fog.state.assign(run.fog.state.size(), Fog::VISIBLE);
  EXPECT_EQ(search.safe_step(run, {0, 0}, {2, 0}), Point(0, 1));
  run.things[run.maze.idx({1, 0})].sprung = true;
  EXPECT_EQ(search.safe_step(run, {0, 0}, {2, 0}), Point(1, 0)) << "a sprung trap is not avoided";
  run.things[run.maze.idx({1, 0})].sprung = false;
  // With both cells of the middle column trapped, no clean way is left, and the search goes
  // straight over the nearer trap.
  put(run, Thing::TRAP, {1, 1});
  EXPECT_EQ(search.safe_step(run, {0, 0}, {2, 0}), Point(1, 0));
}

TEST(SimSearch, GoalStepsTakeTheNearestGoalAndPassNoEnemyOrAvoidedCell) {
  game::Run run(1);
  SimSearch search;
  // In a corridor one cell high there is no way round, so one blocked cell makes the search answer
  // with the starting cell.
  bare_floor(run, 4, 1, {0, 0});
  CellMarks goals;
  CellMarks avoid;
  goals.reset(run.maze);
  avoid.reset(run.maze);
  goals.add({3, 0});
  EXPECT_EQ(search.goal_step(run, {0, 0}, goals, avoid), Point(1, 0));
  avoid.add({2, 0});
  EXPECT_EQ(search.goal_step(run, {0, 0}, goals, avoid), Point(0, 0));
  // Resetting clears the avoided cell, so the goblin alone blocks the way in the next check.
  avoid.reset(run.maze);
  run.enemies.push_back(Enemy::make_goblin(9, {1, 0}));
  EXPECT_EQ(search.goal_step(run, {0, 0}, goals, avoid), Point(0, 0));
  // A summoned enemy still blocks the path while the last flag is false. With that flag true, the
  // search passes through it.
  run.enemies.back().summoned = true;
  EXPECT_EQ(search.necromancer_step(run, {0, 0}, goals, avoid, true, false), Point(0, 0));
  EXPECT_EQ(search.necromancer_step(run, {0, 0}, goals, avoid, true, true), Point(1, 0));
  // The flag before the last decides about traps: true keeps off this one, though the fog was
  // never lifted, and false walks over it.
  put(run, Thing::TRAP, {2, 0});
  EXPECT_EQ(search.necromancer_step(run, {0, 0}, goals, avoid, true, true), Point(0, 0));
  EXPECT_EQ(search.necromancer_step(run, {0, 0}, goals, avoid, false, true), Point(1, 0));
  EXPECT_EQ(SimSearch::first_closed_side(run.maze, {0, 0}), DIR_N);
  EXPECT_EQ(SimSearch::first_closed_side(open_maze(3, 3), {1, 1}), DIR_NONE);
}

TEST(SimBot, AnswersChallengesThenHealsThenDuels) {
  game::Run run(1);
  SimBot bot("good", 1.0, 0.0, 1);
  // A pending challenge goes before all else. The argument 2 is the grade that mode good gives a
  // parry.
  run.pending_qte = "parry";
  EXPECT_EQ(bot.next(run).name, "qte");
  EXPECT_EQ(bot.next(run).arg, 2);
  run.pending_qte.clear();
  run.duel_enemy_id = 5;
  run.hero.skill_unlocked = false;
  EXPECT_EQ(bot.next(run).name, "attack");
  // The elixir is used at once in the duel, without the life being lowered first.
  run.hero.slots.front() = {std::string(Hero::ITEM_ELIXIR), 1};
  EXPECT_EQ(bot.next(run).name, "item");
  run.hero.slots.front() = {std::string(Hero::ITEM_POTION), 1};
  // The potion waits for low life: Life(6, 2) drinks it and Life(6, 3) attacks, so the limit lies
  // between them.
  run.hero.life = Life(6, 2);
  EXPECT_EQ(bot.next(run).name, "item");
  run.hero.life = Life(6, 3);
  EXPECT_EQ(bot.next(run).name, "attack");
}

TEST(SimBot, WalksToTheKeyThenTheStairs) {
  game::Run run(1);
  SimBot bot("good", 1.0, 0.0, 1);
  // Key and stairs lie on opposite sides of the hero, so the direction alone tells which one the
  // bot is heading for.
  bare_floor(run, 3, 3, {1, 1});
  run.maze.key = {1, 0};
  run.maze.stairs = {1, 2};
  EXPECT_EQ(bot.next(run).arg, DIR_N);
  run.hero.has_key = true;
  EXPECT_EQ(bot.next(run).arg, DIR_S);
}

TEST(SimBot, FightsTheArenaWizardAndLeavesItsMarkedCells) {
  game::Run run(3, false, {}, "", 1, true, {}, Dict{{"foe", "wizard"}});
  SimBot bot("good", 1.0, 0.0, 3);
  Wizard& wizard = run.elites.front();
  const Point body = wizard.enemy(run)->at;
  // The hero is placed on the first open side of the wizard's body, so the bump that attacks it
  // goes in the opposite direction.
  const int32_t open = [&] {
    for (int32_t d : DIRECTIONS) {
      if (run.maze.is_open(body, d)) return d;
    }
    return DIR_NONE;
  }();
  ASSERT_NE(open, DIR_NONE);
  run.hero.at = run.maze.neighbor_cell(body, open);
  EXPECT_EQ(bot.next(run).arg, Maze::dir_opposite(open)) << "next to the body: a bump into it";
  wizard.phase = std::string(Wizard::PHASE_WARN);
  // Marking the hero's own cell in the warning phase must outweigh the attack. Which way the bot
  // leaves is open, as long as it is not into the wizard or a wall.
  wizard.cells = {run.hero.at};
  const int32_t away = static_cast<int32_t>(bot.next(run).arg);
  EXPECT_NE(away, Maze::dir_opposite(open)) << "on a marked cell: away first";
  EXPECT_TRUE(run.maze.is_open(run.hero.at, away));
}

TEST(SimBot, HeadsForTheLastLoosePieceThenTheStairs) {
  game::Run run(2, true, {}, "", 4, true, {}, {}, "adventure");
  ASSERT_TRUE(run.medallion_floor());
  SimBot bot("good", 1.0, 0.0, 2);
  bare_floor(run, 5, 1, {2, 0});
  run.level = 0;
  run.interiors.clear();
  run.exit_level = 0;
  run.pieces_needed = 2;
  run.pieces_held = 0;
  // Key and stairs share the west end, so a step east can be explained only by the piece at {4,
  // 0}, although the other piece is just as near.
  run.maze.key = {0, 0};
  run.maze.stairs = {0, 0};
  put(run, Thing::PIECE, {0, 0});
  put(run, Thing::PIECE, {4, 0});
  EXPECT_EQ(bot.next(run).arg, DIR_E);
  run.pieces_held = 2;
  EXPECT_EQ(bot.next(run).arg, DIR_W);
  run.hero.at = {0, 0};
  EXPECT_EQ(bot.next(run).arg, DIR_E) << "on the target: off to a free neighbour";
}

TEST(SimBot, LeavesTheBlastOfABombAboutToGoOffAndOnlyThat) {
  game::Run run(1, false, {}, "", 1, true, {}, Dict{{"foe", "warden"}});
  // The cast to a reference throws std::bad_cast if the arena holds another boss, which fails the
  // test at once.
  auto& warden = dynamic_cast<Warden&>(*run.boss);
  SimBot bot("good", 1.0, 0.0, 1);
  const Point hero = run.hero.at;
  warden.pools.clear();
  // The move chosen without pools or bombs is the baseline: a bomb with two turns left must not
  // change it.
  const int64_t calm = bot.next(run).arg;
  // East of the hero, so that the cells west of it lie outside the blast.
  const Point bomb = hero + Point{1, 0};
  warden.bombs = {WardenBomb{bomb, 2}};
  EXPECT_EQ(bot.next(run).arg, calm) << "a bomb with two turns left is no danger yet";
  warden.bombs = {WardenBomb{bomb, 1}};
  const std::vector<Point> blast = warden.blast_cells(run, bomb);
  const auto outside = [&](Point cell) { return std::find(blast.begin(), blast.end(), cell) == blast.end(); };
  // One step west has to be open and outside the blast. Without such a way out, the checks on the
  // flight below would prove nothing about the bot.
  ASSERT_TRUE(run.maze.is_open(hero, DIR_W) && outside(run.maze.neighbor_cell(hero, DIR_W)));
  const int32_t flee = static_cast<int32_t>(bot.next(run).arg);
  EXPECT_TRUE(run.maze.is_open(hero, flee));
  EXPECT_TRUE(outside(run.maze.neighbor_cell(hero, flee))) << "a step out of the blast";
}

}  // namespace
}  // namespace game
