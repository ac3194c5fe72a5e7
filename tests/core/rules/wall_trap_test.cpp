/*
 * Checks which cells a wall trap's lane holds and the exact text of its signature, for built traps
 * and a default one.
 */
#include "core/rules/wall_trap.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(WallTrap, LaneMembership) {
  WallTrap trap = WallTrap::make(3, DIR_E, {{1, 2}, {2, 2}, {3, 2}});
  EXPECT_EQ(trap.room, 3);
  EXPECT_EQ(trap.dir, DIR_E);
  EXPECT_TRUE(trap.in_lane({1, 2}));
  EXPECT_TRUE(trap.in_lane({3, 2}));
  EXPECT_FALSE(trap.in_lane({2, 1}));
  EXPECT_FALSE(trap.in_lane({4, 2}));
  EXPECT_FALSE(WallTrap().in_lane({0, 0}));
  EXPECT_EQ(WallTrap::DAMAGE, 1);
}

TEST(WallTrap, SignaturesArePinnedTexts) {
  // Room, direction number, then the lane's cells in order; a default trap has -1 for both numbers
  // and no cells.
  EXPECT_EQ(WallTrap::make(3, DIR_E, {{1, 2}, {2, 2}}).signature(), "wt3:1:[(1, 2), (2, 2)]");
  EXPECT_EQ(WallTrap::make(0, DIR_N, {{5, 0}}).signature(), "wt0:0:[(5, 0)]");
  EXPECT_EQ(WallTrap().signature(), "wt-1:-1:[]");
}

}  // namespace
}  // namespace game
