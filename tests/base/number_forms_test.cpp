/*
 * Checks the rounding, fixed-decimal and approximate-equality helpers. The rounding helpers treat
 * halves differently, so the rows lean on exact ties, where swapping one helper for another would
 * change a result.
 */
#include "base/number_forms.hpp"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace game {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

TEST(NumberForms, NearestIntRoundsHalvesAwayFromZeroAndSaturates) {
  struct Row {
    double x;
    std::optional<int64_t> expected;
  };
  // 0.49999999999999994 is the largest double below one half; adding 0.5 and taking the floor
  // would wrongly give 1. Infinity clamps here, and only NaN has no answer.
  const Row rows[] = {
      {0.5, 1},
      {-0.5, -1},
      {1.5, 2},
      {2.5, 3},
      {-2.5, -3},
      {0.49999999999999994, 0},
      {-0.0, 0},
      {1e300, std::numeric_limits<int64_t>::max()},
      {-1e300, std::numeric_limits<int64_t>::min()},
      {INF, std::numeric_limits<int64_t>::max()},
      {-INF, std::numeric_limits<int64_t>::min()},
      {std::nan(""), std::nullopt},
  };
  for (const Row& row : rows) EXPECT_EQ(nearest_int(row.x), row.expected) << row.x;
}

TEST(NumberForms, SnapToTakesTheNearestStepWithHalvesUpward) {
  struct Row {
    double x;
    int64_t per;
    double expected;
  };
  // Halves go up, not away from zero: 0.125 per 100 is 12.5 steps and becomes 13, while -0.125 is
  // -12.5 steps and becomes -12.
  const Row rows[] = {
      {0.35, 100, 0.35}, {0.345, 100, 0.35}, {0.125, 100, 0.13},    {-0.125, 100, -0.12},
      {0.5, 1, 1.0},     {-0.5, 1, 0.0},     {0.0625, 1000, 0.063}, {2.0 / 3.0, 1000, 0.667},
  };
  for (const Row& row : rows) EXPECT_EQ(snap_to(row.x, row.per), row.expected) << row.x << " per " << row.per;
  EXPECT_TRUE(std::isnan(snap_to(std::nan(""), 100)));
  EXPECT_EQ(snap_to(INF, 100), INF);
}

TEST(NumberForms, WithDecimalsGivesExactlyThatManyDigits) {
  struct Row {
    double x;
    int decimals;
    const char* expected;
  };
  // Exact ties go to the even digit: 0.0625 gives "0.062" where snap_to() gives 0.063, and 0.5
  // gives "0" but 1.5 gives "2". A negative value that rounds to zero keeps its sign.
  const Row rows[] = {
      {0.0625, 3, "0.062"}, {-0.0004, 3, "-0.000"},
      {2.0, 3, "2.000"},    {0.5, 0, "0"},
      {1.5, 0, "2"},        {1e21, 1, "1000000000000000000000.0"},
      {-INF, 2, "-inf"},    {std::nan(""), 2, "nan"},
  };
  for (const Row& row : rows) EXPECT_EQ(with_decimals(row.x, row.decimals), row.expected) << row.x;
}

TEST(NumberForms, ApproxEqualScalesWithTheLargerMagnitude) {
  EXPECT_TRUE(approx_equal(1.0, 1.0 + 1e-6));
  EXPECT_FALSE(approx_equal(1.0, 1.0 + 2e-5));
  // The tolerance doesn't shrink to nothing near zero, or no other value could match 0.0.
  EXPECT_TRUE(approx_equal(0.0, 1e-5));
  // At a million a gap of 5 passes and 20 fails, though both would fail near 1.
  EXPECT_TRUE(approx_equal(1e6, 1e6 + 5.0));
  EXPECT_FALSE(approx_equal(1e6, 1e6 + 20.0));
  EXPECT_FALSE(approx_equal(std::nan(""), std::nan("")));
}

}  // namespace
}  // namespace game
