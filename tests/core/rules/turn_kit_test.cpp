/*
 * Lays out one small level and checks that its characters became the right cells, things and
 * enemies.
 */
#include <gtest/gtest.h>

#include "turn_kit.hpp"

namespace game {
namespace {

TEST(TurnKit, LaysOutTheHeroThingsAndEnemiesInReadingOrder) {
  game::Run run(1);
  testkit::lay_out(run, {"@.g", "#cS"});
  EXPECT_EQ(run.hero.at, (Point{0, 0}));
  // Points are column then row, so this is the '#' opening the second row.
  EXPECT_FALSE(run.maze.is_active(Point{0, 1}));
  ASSERT_EQ(run.enemies.size(), 1u);
  EXPECT_EQ(run.enemies[0].id, 1);
  EXPECT_EQ(run.things.at(run.maze.idx({1, 1})).kind, Thing::COIN);
  EXPECT_TRUE(run.maze.is_open({0, 0}, DIR_E));
  EXPECT_TRUE(run.invariants().empty());
}

}  // namespace
}  // namespace game
