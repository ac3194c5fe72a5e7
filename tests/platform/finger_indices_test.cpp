#include "platform/finger_indices.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(FingerIndices, AFingerTakesTheLowestFreeIndexAndKeepsItUntilLifted) {
  FingerIndices fingers;
  EXPECT_EQ(fingers.press(7001), 0);
  EXPECT_EQ(fingers.press(42), 1);
  EXPECT_EQ(fingers.press(7001), 0);  // already down
  EXPECT_EQ(fingers.find(42), 1);
  EXPECT_EQ(fingers.release(7001), 0);
  EXPECT_EQ(fingers.find(7001), std::nullopt);
  EXPECT_EQ(fingers.press(-5), 0);  // the freed index, while 42 keeps 1
  EXPECT_EQ(fingers.press(9), 2);
  EXPECT_EQ(fingers.release(42), 1);
  EXPECT_EQ(fingers.release(42), std::nullopt);
  EXPECT_EQ(fingers.release(9), 2);
  EXPECT_EQ(fingers.release(-5), 0);
  EXPECT_EQ(fingers.press(3), 0);  // all lifted: numbering starts again
}

}  // namespace
}  // namespace game
