/*
 * Pins the numbers, lives, attack grades and state signatures of the enemy kinds. The factories
 * fix life, facing and depth, and the later tests read what follows from them: the grade profile,
 * the pips and the signature. Draws are scripted, so a change in how many are made, or in their
 * order, fails as surely as a wrong result. Directions count N, E, S, W from 0, which is how they
 * appear as digits in the signatures.
 */
#include "core/rules/enemy.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/floors/maze.hpp"
#include "core/replay/trace.hpp"
#include "scripted_rng.hpp"

namespace game {
namespace {

// A 3 x 3 floor whose walls are all closed but those opened from the middle cell.
Maze walled_with_exits(std::vector<int32_t> exits) {
  // Three by three is the smallest floor on which the middle cell has a neighbour on all four
  // sides.
  Maze maze(3, 3);
  for (int32_t d : exits) maze.open_wall({1, 1}, d);
  return maze;
}

TEST(EnemyTest, KindsKeepTheirNumbersNamesAndReach) {
  struct Row {
    int32_t kind;
    const char* name;
    bool melee;
  };
  const Row rows[] = {
      {Enemy::GOBLIN, "goblin", true},  {Enemy::SKELLY, "skelly", true},     {Enemy::ARCHER, "archer", false},
      {Enemy::WIZARD, "wizard", false}, {Enemy::HALBRAND, "halbrand", true}, {Enemy::NECROMANCER, "necromancer", false},
      {Enemy::WARDEN, "warden", true},
  };
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(rows)); ++i) {
    // Lab replays store the numbers: the rows are the kinds 0, 1, 2, ... in order.
    EXPECT_EQ(rows[i].kind, i);
    Enemy enemy;
    enemy.kind = rows[i].kind;
    enemy.id = 3;
    EXPECT_EQ(enemy.kind_name(), rows[i].name);
    EXPECT_EQ(enemy.trace_name(), std::string(rows[i].name) + ":3");
    EXPECT_EQ(enemy.is_melee(), rows[i].melee) << rows[i].name;
  }
  Enemy unknown;
  // The first number past the listed kinds gives an empty name rather than an error.
  unknown.kind = 7;
  EXPECT_EQ(unknown.kind_name(), "");
}

TEST(EnemyTest, FactoriesGiveEachKindItsLifeForTheDepth) {
  struct Row {
    const char* name;
    std::function<Enemy()> make;
    int32_t kind;
    std::string life;  // the life's signature
    int64_t max_hit;
    int64_t depth;
    int32_t dir;
    bool summoned;
  };
  const Point cell{1, 1};
  // A life's signature is its maximum, a colon and its hearts, so 3:FH is 2 + 1 points. Depth 4 is
  // where goblins and skellies grow; the other kinds ignore the depth passed and keep 1. Summoned
  // enemies have armour on their last heart, and a max_hit of 1 belongs to the three bosses.
  const Row rows[] = {
      {"goblin at depth 3", [&] { return Enemy::make_goblin(1, cell, 3); }, Enemy::GOBLIN, "2:F", 0, 3, DIR_E, false},
      {"goblin at depth 4", [&] { return Enemy::make_goblin(1, cell, 4); }, Enemy::GOBLIN, "3:FH", 0, 4, DIR_E, false},
      {"plain goblin", [&] { return Enemy::make_plain(Enemy::GOBLIN, 1, cell, 4); }, Enemy::GOBLIN, "3:FH", 0, 4, DIR_E,
       false},
      {"skelly at depth 3", [&] { return Enemy::make_plain(Enemy::SKELLY, 1, cell, 3); }, Enemy::SKELLY, "2:F", 0, 3,
       DIR_E, false},
      {"skelly at depth 4", [&] { return Enemy::make_plain(Enemy::SKELLY, 1, cell, 4); }, Enemy::SKELLY, "4:FF", 0, 4,
       DIR_E, false},
      {"an unknown kind is a skelly", [&] { return Enemy::make_plain(9, 1, cell, 5); }, Enemy::SKELLY, "4:FF", 0, 5,
       DIR_E, false},
      {"a negative kind is a skelly", [&] { return Enemy::make_plain(-1, 1, cell); }, Enemy::SKELLY, "2:F", 0, 1, DIR_E,
       false},
      {"archer", [&] { return Enemy::make_archer(1, cell); }, Enemy::ARCHER, "1:H", 0, 1, DIR_E, false},
      {"plain archer ignores the depth", [&] { return Enemy::make_plain(Enemy::ARCHER, 1, cell, 6); }, Enemy::ARCHER,
       "1:H", 0, 1, DIR_E, false},
      {"wizard keeps depth 1", [&] { return Enemy::make_plain(Enemy::WIZARD, 1, cell, 6); }, Enemy::WIZARD, "4:FF", 0,
       1, DIR_E, false},
      {"Halbrand", [&] { return Enemy::make_plain(Enemy::HALBRAND, 1, cell, 6); }, Enemy::HALBRAND, "8:FFFF", 1, 1,
       DIR_E, false},
      {"Necromancer", [&] { return Enemy::make_plain(Enemy::NECROMANCER, 1, cell, 6); }, Enemy::NECROMANCER, "8:FFFF",
       1, 1, DIR_E, false},
      {"Warden", [&] { return Enemy::make_plain(Enemy::WARDEN, 1, cell, 6); }, Enemy::WARDEN, "8:FFFF", 1, 1, DIR_E,
       false},
      {"summoned skelly faces the first open side",
       [&] {
         // West is opened first and the skelly still faces north: the fixed search order decides,
         // not the order in which walls were opened.
         return Enemy::make_summon(Enemy::SKELLY, 1, cell, walled_with_exits({DIR_W, DIR_N}));
       },
       Enemy::SKELLY, "2:Fa", 0, 1, DIR_N, true},
      {"summoned skelly with only the west open",
       [&] { return Enemy::make_summon(Enemy::SKELLY, 1, cell, walled_with_exits({DIR_W})); }, Enemy::SKELLY, "2:Fa", 0,
       1, DIR_W, true},
      {"summoned skelly keeps east when walled in",
       [&] { return Enemy::make_summon(Enemy::SKELLY, 1, cell, walled_with_exits({})); }, Enemy::SKELLY, "2:Fa", 0, 1,
       DIR_E, true},
      {"summoned wizard keeps east",
       [&] { return Enemy::make_summon(Enemy::WIZARD, 1, cell, walled_with_exits({DIR_N})); }, Enemy::WIZARD, "4:FFa",
       0, 1, DIR_E, true},
      {"summoned goblin has the unlisted life",
       [&] { return Enemy::make_summon(Enemy::GOBLIN, 1, cell, walled_with_exits({DIR_N})); }, Enemy::GOBLIN, "2:Fa", 0,
       1, DIR_E, true},
  };
  for (const Row& row : rows) {
    Enemy enemy = row.make();
    EXPECT_EQ(enemy.kind, row.kind) << row.name;
    EXPECT_EQ(enemy.life.signature(), row.life) << row.name;
    EXPECT_EQ(enemy.life.max_hit, row.max_hit) << row.name;
    EXPECT_EQ(enemy.depth, row.depth) << row.name;
    EXPECT_EQ(enemy.dir, row.dir) << row.name;
    EXPECT_EQ(enemy.summoned, row.summoned) << row.name;
    EXPECT_EQ(enemy.id, 1);
    EXPECT_EQ(enemy.at, cell);
  }
}

// A summoned skelly faces the first open side in the order N, E, S, W, and keeps E when none is:
// every set of open sides of its cell.
TEST(EnemyTest, ASummonedSkellyTriesItsExitsNorthEastSouthWest) {
  struct Row {
    std::vector<int32_t> exits;
    int32_t faces;
  };
  // Four sides make 2 x 2 x 2 x 2 = 16 sets, one row each. East is both second in the search and
  // the fallback, so only the rows without north and east show that south and west are tried at
  // all.
  const Row rows[] = {
      {{}, DIR_E},
      {{DIR_N}, DIR_N},
      {{DIR_E}, DIR_E},
      {{DIR_S}, DIR_S},
      {{DIR_W}, DIR_W},
      {{DIR_N, DIR_E}, DIR_N},
      {{DIR_N, DIR_S}, DIR_N},
      {{DIR_N, DIR_W}, DIR_N},
      {{DIR_E, DIR_S}, DIR_E},
      {{DIR_E, DIR_W}, DIR_E},
      {{DIR_S, DIR_W}, DIR_S},
      {{DIR_N, DIR_E, DIR_S}, DIR_N},
      {{DIR_N, DIR_E, DIR_W}, DIR_N},
      {{DIR_N, DIR_S, DIR_W}, DIR_N},
      {{DIR_E, DIR_S, DIR_W}, DIR_E},
      {{DIR_N, DIR_E, DIR_S, DIR_W}, DIR_N},
  };
  for (const Row& row : rows) {
    std::string sides;
    for (int32_t d : row.exits) sides += "NESW"[d];
    const Maze maze = walled_with_exits(row.exits);
    EXPECT_EQ(Enemy::make_summon(Enemy::SKELLY, 1, {1, 1}, maze).dir, row.faces) << "open: " << sides;
    // Only a skelly turns; a summoned wizard keeps E whatever is open.
    EXPECT_EQ(Enemy::make_summon(Enemy::WIZARD, 1, {1, 1}, maze).dir, DIR_E) << "open: " << sides;
  }
}

TEST(EnemyTest, SkellyArmourTakesOneDrawOrTwoAfterAZero) {
  struct Row {
    std::vector<int64_t> draws;
    int64_t depth;
    std::string life;
  };
  // A first draw of 0 grants the armour and a second draw picks the heart, counted from 0: 1 gives
  // FFa and 0 gives FaF. Other first draws leave the life bare and end there. At depth 1 the
  // second draw is made although there is one heart to pick, and dropping it would shift the draws
  // that follow.
  const Row rows[] = {
      {{0, 1}, 4, "4:FFa"}, {{0, 0}, 4, "4:FaF"}, {{0, 0}, 1, "2:Fa"}, {{1}, 4, "4:FF"}, {{2}, 1, "2:F"},
  };
  for (const Row& row : rows) {
    testkit::ScriptedRng rng;
    for (int64_t draw : row.draws) rng.then_range(draw);
    Enemy skelly = Enemy::make_skelly(2, {0, 0}, rng, row.depth);
    EXPECT_EQ(skelly.life.signature(), row.life) << row.draws.size() << " draws at depth " << row.depth;
    EXPECT_EQ(skelly.kind, Enemy::SKELLY);
    EXPECT_EQ(skelly.depth, row.depth);
    EXPECT_TRUE(rng.exhausted());
  }
}

TEST(EnemyTest, TuningAndProfilesByKindAndDepth) {
  // Depths 1 to 3 share one band and 4 opens the next, the step at which the lives above change.
  EXPECT_EQ(Enemy::band(3), 0);
  EXPECT_EQ(Enemy::band(4), 1);
  // The first number is the life's maximum, 2 for a skelly at depth 3, and the three after it are
  // the weights of the grades 0, 1 and 2, which sum to 100.
  EXPECT_EQ(Enemy::tuning(Enemy::SKELLY, 3), (Enemy::Tuning{2, {30, 50, 20}}));
  EXPECT_EQ(Enemy::tuning(Enemy::GOBLIN, 9), (Enemy::Tuning{3, {0, 80, 20}}));
  // Kinds without a tuning give no value, so a caller must test for one before reading it.
  EXPECT_FALSE(Enemy::tuning(Enemy::ARCHER, 1).has_value());
  EXPECT_EQ(Enemy::profile_for(Enemy::WARDEN, 1), (AtkProfile{20, 50, 30}));
  EXPECT_EQ(Enemy::profile_for(Enemy::NECROMANCER, 1), Enemy::ATK_PROFILE_PLAIN);
  EXPECT_EQ(Enemy::profile_for(Enemy::GOBLIN, 4), (AtkProfile{0, 80, 20}));
}

TEST(EnemyTest, GradeIsTheFirstRunningSumAboveTheDraw) {
  Enemy halbrand = Enemy::make_plain(Enemy::HALBRAND, 1, {0, 0});
  Enemy goblin = Enemy::make_goblin(2, {0, 0}, 1);
  Enemy deep_goblin = Enemy::make_goblin(3, {0, 0}, 4);
  Enemy archer = Enemy::make_archer(4, {0, 0});
  Enemy graded = Enemy::make_summon(Enemy::SKELLY, 5, {0, 0}, Maze(3, 3));
  graded.graded = true;
  struct Row {
    const Enemy& enemy;
    int64_t draw;
    int64_t grade;
  };
  // Halbrand's weights 20, 50, 30 have the running sums 20, 70, 100: a draw of 19 is below 20 and
  // gives 0, 20 gives 1, and 70 gives 2. The deep goblin has weight 0 for grade 0, so even a draw
  // of 0 skips to 1. The graded skelly uses weights of its own, 0, 70, 30, in place of those of
  // its kind.
  const Row rows[] = {
      {halbrand, 19, 0}, {halbrand, 20, 1}, {halbrand, 69, 1}, {halbrand, 70, 2}, {halbrand, 99, 2},
      {goblin, 49, 0},   {goblin, 50, 1},   {goblin, 89, 1},   {goblin, 90, 2},   {deep_goblin, 0, 1},
      {archer, 0, 0},    {archer, 99, 0},   {graded, 0, 1},    {graded, 69, 1},   {graded, 70, 2},
  };
  for (const Row& row : rows) {
    testkit::ScriptedRng rng;
    rng.then_range(row.draw);
    EXPECT_EQ(row.enemy.roll_grade(rng, nullptr), row.grade) << row.enemy.trace_name() << " draw " << row.draw;
    // The archer's grade is 0 whatever is drawn, yet the draw is still made, so its place in the
    // sequence of draws stays taken.
    EXPECT_TRUE(rng.exhausted());
  }

  testkit::ScriptedRng rng;
  rng.then_range(20);
  Trace trace;
  EXPECT_EQ(halbrand.roll_grade(rng, &trace), 1);
  ASSERT_EQ(trace.entries.size(), 1u);
  const TraceEntry& draw = trace.entries[0];
  EXPECT_EQ(draw.get_text("label"), "enemy_grade");
  EXPECT_EQ(draw.get_int("hi"), 99);
  EXPECT_EQ(draw.get_text("outcome"), "+1");
  // The chance belongs to the grade that came out: 50 of the 100 draws, 20 to 69, give +1.
  EXPECT_EQ(draw.get_real("p"), 0.5);
}

TEST(EnemyTest, PipsHoldTheFilledHeartsOfAllButBosses) {
  Enemy goblin;
  // A maximum of 6 with 3 points left is one full heart, one half and one empty; the view keeps
  // all three, the pips leave out the empty one.
  goblin.life = Life(6, 3);
  ASSERT_EQ(goblin.life.view().size(), 3u);
  EXPECT_EQ(goblin.pips(), (std::vector<HeartView>{{2, false}, {1, false}}));
  EXPECT_TRUE(Enemy::make_plain(Enemy::WARDEN, 1, {0, 0}).pips().empty());
  EXPECT_EQ(Enemy::make_plain(Enemy::WIZARD, 1, {0, 0}).pips().size(), 2u);
}

TEST(EnemyTest, SignaturesSpellTheHashedState) {
  Enemy goblin = Enemy::make_goblin(3, {2, 5});
  // The parts stand side by side without separators: id 3, the name, the cell, direction 1 for
  // east, then the life 2:F.
  EXPECT_EQ(goblin.signature(), "3goblin(2, 5)12:F");
  // Neither the depth, nor the move flag, nor the chase fields of an enemy that was not summoned.
  Enemy changed = goblin;
  changed.depth = 6;
  changed.moved_this_turn = true;
  changed.chase_turns = 4;
  changed.chase_armed = false;
  changed.graded = true;
  EXPECT_EQ(changed.signature(), goblin.signature());

  Enemy archer = Enemy::make_archer(4, {0, 1});
  archer.alert = true;
  archer.repositions = 1;
  // The "a" after the heart is not armour here: it opens the archer's own part, its alert flag and
  // its count of repositions.
  EXPECT_EQ(archer.signature(), "4archer(0, 1)11:Hatrue1");

  Enemy wizard = Enemy::make_plain(Enemy::WIZARD, 7, {3, 3});
  wizard.dir = DIR_S;
  // A wizard is spelled "elite" in the signature, though kind_name says "wizard"; the 2 before its
  // life is south.
  EXPECT_EQ(wizard.signature(), "7elite(3, 3)24:FF");

  Enemy summon = Enemy::make_summon(Enemy::SKELLY, 5, {1, 1}, walled_with_exits({DIR_N}));
  // A summoned enemy adds z, its chase turns and its armed flag, so these fields count for it
  // though they did not for the goblin above.
  EXPECT_EQ(summon.signature(), "5skelly(1, 1)02:Faz0true");
  summon.graded = true;
  summon.chase_turns = 2;
  summon.chase_armed = false;
  // The graded flag shows as a g before the z and leaves no mark when it is off.
  EXPECT_EQ(summon.signature(), "5skelly(1, 1)02:Fagz2false");
}

}  // namespace
}  // namespace game
