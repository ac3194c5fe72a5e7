#include "core/floors/populate.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/number_forms.hpp"
#include "base/text_form.hpp"
#include "floor_checks.hpp"
#include "maze_kit.hpp"
#include "scripted_rng.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testkit::add_rooms;
using testkit::open_maze;
using testkit::open_route;
using testkit::ScriptedRng;

constexpr Point NOWHERE = {-1, -1};
constexpr int64_t FACE_TRAP = 0;
constexpr int64_t FACE_ENEMY = 20;
constexpr int64_t FACE_COIN = 40;   // depth 1
constexpr int64_t FACE_CRATE = 85;  // depth 1
constexpr int64_t FACE_NOTHING = 279;

// A floor without markers unless a test sets them.
Maze bare(Maze maze, Point start) {
  maze.start = start;
  maze.key = NOWHERE;
  maze.stairs = NOWHERE;
  return maze;
}

ScriptedRng& faces(ScriptedRng& rng, std::initializer_list<int64_t> list) {
  for (int64_t face : list) rng.then_range(face, 0, Populate::ROLL_MAX);
  return rng;
}

// Things by their signatures, in cell order.
std::vector<std::string> things_of(const PopulateResult& result) {
  std::vector<std::string> texts;
  for (const auto& [index, thing] : result.things) texts.push_back(thing.signature());
  return texts;
}

std::vector<std::string> enemies_of(const PopulateResult& result) {
  std::vector<std::string> texts;
  for (const Enemy& enemy : result.enemies) texts.push_back(enemy.trace_name() + " " + text_form(Value(enemy.at)));
  return texts;
}

TEST(Populate, EnemyBandsAndFacesFollowTheLogarithmicGrowthUpToTheCap) {
  struct Row {
    int64_t depth;
    int32_t faces;
  };
  const Row rows[] = {{-3, 20}, {0, 20}, {1, 20}, {2, 28}, {3, 38}, {4, 50}, {5, 64}, {6, 70}, {7, 70}, {1000000, 70}};
  for (const Row& row : rows) {
    const double d = static_cast<double>(std::max<int64_t>(row.depth, 1));
    const double formula =
        std::min(Populate::MAX_ENEMY_BAND, Populate::BASE_ENEMY_BAND + Populate::ENEMY_GROWTH_K * d * std::log(d));
    EXPECT_DOUBLE_EQ(Populate::enemy_band(row.depth), formula) << "depth " << row.depth;
    EXPECT_EQ(Populate::enemy_faces(row.depth), row.faces) << "depth " << row.depth;
    EXPECT_EQ(nearest_int(Populate::enemy_band(row.depth) * Populate::FACES_PER_POINT).value_or(-1), row.faces);
  }
  EXPECT_EQ(Populate::enemy_band(6), 7.0);
}

TEST(Populate, AReservedCellCountsTheCooldownsDownWithoutADraw) {
  Maze maze = bare(open_maze(7, 1), {0, 0});
  maze.key = {3, 0};
  maze.stairs = {6, 0};
  ScriptedRng rng;
  // (1, 0) is safe; (2, 0) gets a trap; the key cell counts, so (4, 0) may take one again and (5, 0) may not.
  faces(rng, {FACE_TRAP, FACE_TRAP, FACE_TRAP, FACE_TRAP});
  rng.then_range(0, 0, 0);  // the guaranteed crate: (5, 0) is the only free cell
  const PopulateResult result = Populate::fill(rng, maze, 1);
  EXPECT_TRUE(rng.exhausted());
  EXPECT_THAT(things_of(result),
              ElementsAre("trap(2, 0)1", "key(3, 0)1", "trap(4, 0)1", "crate(5, 0)1", "stairs(6, 0)1"));
  EXPECT_EQ(result.crate_added, 5);
  EXPECT_THAT(result.enemies, IsEmpty());
}

// Columns 0 to 4 are a wizard room opening at (4, 2) onto the corridor of column 5.
Maze wizard_corridor() {
  Maze maze = bare(Maze(6, 5), {5, 0});
  for (int32_t y = 0; y < 5; ++y) {
    for (int32_t x = 0; x < 5; ++x) {
      if (x < 4) maze.open_wall({x, y}, DIR_E);
      if (y < 4) maze.open_wall({x, y}, DIR_S);
    }
  }
  add_rooms(maze, {{0, 0, 5, 5}}, Maze::ROOM_WIZARD);
  open_route(maze, {{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}});
  maze.open_wall({4, 2}, DIR_E);
  return maze;
}

TEST(Populate, WizardRoomCellsNeitherDrawNorCountAndTheirCasterComesLast) {
  const Maze maze = wizard_corridor();
  ScriptedRng rng;
  // The five wizard cells between (5, 2) and (5, 3) leave the trap cooldown where it was.
  faces(rng, {FACE_COIN, FACE_TRAP, FACE_TRAP, FACE_ENEMY});
  rng.then_range(0, 0, 2).then_range(1, 0, 2).then_range(0, 0, 0);  // a skelly, unarmoured, facing its only side
  rng.then_range(0, 0, 0);                                          // the guaranteed crate on (5, 3)
  // Rubble among the room's cells but the centre and the door cell, each keeping the room whole.
  rng.then_range(22, 0, 22).then_range(0, 0, 21).then_range(0, 0, 20);
  const PopulateResult result = Populate::fill(rng, maze, 1, 1001);
  EXPECT_TRUE(rng.exhausted());

  EXPECT_THAT(things_of(result), ElementsAre("rubble(0, 0)3", "rubble(1, 0)3", "coin(5, 1)1", "trap(5, 2)1",
                                             "crate(5, 3)1", "rubble(4, 4)3"));
  EXPECT_THAT(enemies_of(result), ElementsAre("skelly:1001 (5, 4)", "wizard:1002 (2, 2)"));
  EXPECT_EQ(result.enemies[0].dir, DIR_N);
  ASSERT_EQ(result.elites.size(), 1u);
  const Wizard& elite = result.elites[0];
  EXPECT_EQ(elite.enemy_id, 1002);
  EXPECT_FALSE(elite.body.has_value());
  EXPECT_THAT(elite.rubble, ElementsAre(Point{0, 0}, Point{1, 0}, Point{4, 4}));
  EXPECT_THAT(result.traps, IsEmpty());
}

TEST(Populate, ALargeRoomHoldsOneGoblinAndTheStartsNeighboursOnlyHarmlessThings) {
  Maze maze = open_maze(4, 3);
  add_rooms(maze, {{0, 0, 4, 3}});
  maze.start = {0, 0};
  maze.stairs = {3, 0};
  maze.key = {3, 2};
  ScriptedRng rng;
  faces(rng,
        {FACE_ENEMY, FACE_ENEMY, FACE_COIN, FACE_ENEMY, FACE_CRATE, FACE_TRAP, FACE_TRAP, FACE_ENEMY, FACE_NOTHING});
  // Every lane of the room is clean and starts at the edge: three rows, then four columns, each both ways.
  rng.then_range(3, 0, 13);
  const PopulateResult result = Populate::fill(rng, maze, 1);
  EXPECT_TRUE(rng.exhausted());

  EXPECT_THAT(enemies_of(result), ElementsAre("goblin:1 (2, 0)"));
  EXPECT_THAT(things_of(result),
              ElementsAre("stairs(3, 0)1", "coin(0, 1)1", "crate(2, 1)1", "trap(3, 1)1", "key(3, 2)1"));
  ASSERT_EQ(result.traps.size(), 1u);
  EXPECT_EQ(result.traps[0].dir, DIR_W);
  EXPECT_THAT(result.traps[0].lane, ElementsAre(Point{3, 1}, Point{2, 1}, Point{1, 1}, Point{0, 1}));
  EXPECT_THAT(result.lane_crates, IsEmpty());
}

TEST(Populate, CrateRollsStopAtTheCapAndAFloorWithoutOneGetsOneOnADeadEnd) {
  struct Row {
    std::vector<int64_t> faces;
    std::vector<std::string> things;
    int64_t capped;
    int32_t added;
  };
  const Row rows[] = {
      {{FACE_CRATE, FACE_CRATE, FACE_CRATE, FACE_CRATE},
       {"crate(1, 0)1", "crate(2, 0)1", "crate(3, 0)1", "coin(4, 0)1"},
       1,
       -1},
      {{FACE_NOTHING, FACE_NOTHING, FACE_NOTHING, FACE_NOTHING}, {"crate(4, 0)1"}, 0, 4},
  };
  for (const Row& row : rows) {
    ScriptedRng rng;
    for (int64_t face : row.faces) rng.then_range(face, 0, Populate::ROLL_MAX);
    if (row.added >= 0) rng.then_range(0, 0, 0);
    const PopulateResult result = Populate::fill(rng, bare(open_maze(5, 1), {0, 0}), 1);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(things_of(result), row.things);
    EXPECT_EQ(result.crates_capped, row.capped);
    EXPECT_EQ(result.crate_added, row.added);
  }
}

TEST(Populate, AnArrowRoomsCrateLiesOnItsTrapsLaneOnTopOfTheCap) {
  // A 3 x 3 arrow room opening at (2, 1) onto the corridor of column 3.
  Maze maze = bare(Maze(4, 3), {3, 0});
  maze.stairs = {3, 2};
  for (int32_t y = 0; y < 3; ++y) open_route(maze, {{0, y}, {1, y}, {2, y}});
  for (int32_t x = 0; x < 4; ++x) open_route(maze, {{x, 0}, {x, 1}, {x, 2}});
  maze.open_wall({2, 1}, DIR_E);
  add_rooms(maze, {{0, 0, 3, 3}}, Maze::ROOM_ARROW);
  ScriptedRng rng;
  faces(rng, {FACE_CRATE, FACE_COIN, FACE_TRAP, FACE_NOTHING, FACE_NOTHING, FACE_NOTHING, FACE_NOTHING, FACE_NOTHING,
              FACE_NOTHING, FACE_NOTHING});
  // The lanes through the doorway are not clean, so eight remain; the first is the top row flying east.
  rng.then_range(0, 0, 7);
  // The crate on (0, 0) keeps its cell; the coin and the trap are the cover, used as no lane cell is empty.
  rng.then_range(1, 0, 1);
  const PopulateResult result = Populate::fill(rng, maze, 1, 1, 1);
  EXPECT_TRUE(rng.exhausted());

  ASSERT_EQ(result.traps.size(), 1u);
  EXPECT_THAT(result.traps[0].lane, ElementsAre(Point{0, 0}, Point{1, 0}, Point{2, 0}));
  EXPECT_THAT(things_of(result), ElementsAre("crate(0, 0)1", "coin(1, 0)1", "crate(2, 0)1", "stairs(3, 2)1"));
  EXPECT_THAT(result.lane_crates, ElementsAre(2));
}

TEST(Populate, AnEnemyRollOutsideRoomsMakesAGoblinOrASkellyFacingAnOpenSide) {
  Maze maze = open_maze(3, 3);
  maze.walls[maze.idx({2, 2})] = ALL_WALLS;
  maze.walls[maze.idx({1, 2})] |= WALL_E;
  maze.walls[maze.idx({2, 1})] |= WALL_S;
  struct Row {
    Point cell;
    std::vector<std::pair<int64_t, int64_t>> draws;  // value, hi
    int32_t kind;
    int32_t dir;
    int64_t armour;
  };
  const Row rows[] = {
      {{0, 0}, {{1, 2}}, Enemy::GOBLIN, DIR_E, 0},
      {{0, 0}, {{0, 2}, {1, 2}, {1, 1}}, Enemy::SKELLY, DIR_S, 0},
      {{1, 1}, {{0, 2}, {0, 2}, {0, 1}, {3, 3}}, Enemy::SKELLY, DIR_W, 1},
      {{2, 2}, {{0, 2}, {2, 2}}, Enemy::SKELLY, DIR_E, 0},
  };
  for (const Row& row : rows) {
    ScriptedRng rng;
    for (auto [value, hi] : row.draws) rng.then_range(value, 0, hi);
    const Enemy enemy = Populate::spawn_enemy(rng, maze, 7, row.cell, 4);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(enemy.kind, row.kind);
    EXPECT_EQ(enemy.dir, row.dir);
    EXPECT_EQ(enemy.life.armor_count(), row.armour);
    EXPECT_EQ(enemy.depth, 4);
  }
}

}  // namespace
}  // namespace game
