/*
 * Pins Replay::to_b36 at its edges: nothing positive gives "0", 35 is the last one-digit value, 36
 * carries to "10", and the int64 maximum takes thirteen characters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/replay/replay.hpp"

namespace game {
namespace {

TEST(ReplayB36, DigitsThenCapitalLettersAndZeroForNothingPositive) {
  EXPECT_EQ(Replay::to_b36(0), "0");
  EXPECT_EQ(Replay::to_b36(-5), "0");
  EXPECT_EQ(Replay::to_b36(std::numeric_limits<int64_t>::min()), "0");
  EXPECT_EQ(Replay::to_b36(35), "Z");
  EXPECT_EQ(Replay::to_b36(36), "10");
  EXPECT_EQ(Replay::to_b36(2147483647), "ZIK0ZJ");
  EXPECT_EQ(Replay::to_b36(std::numeric_limits<int64_t>::max()), "1Y2P0IJ32E8E7");
}

}  // namespace
}  // namespace game
