/*
 * Pins the generator's outputs for fixed seeds and the number of raw 32-bit outputs that each kind
 * of draw uses up. Several tests run a second generator from the same seed as a reference: if both
 * give the same next output, they have consumed equally many. A change to either the values or the
 * consumption would alter every later draw of a seeded sequence.
 */
#include "base/rng.hpp"

#include <gtest/gtest.h>
#include <limits>

#include "counting_rng.hpp"

namespace game {
namespace {

constexpr int64_t I64_MIN = std::numeric_limits<int64_t>::min();
constexpr int64_t I64_MAX = std::numeric_limits<int64_t>::max();
constexpr int64_t TWO_TO_32 = int64_t{1} << 32;

TEST(Rng, GoldenFirstOutputs) {
  struct Row {
    int64_t seed;
    uint32_t outputs[3];
  };
  const Row rows[] = {
      {0, {174444157u, 2543941438u, 3225358906u}},
      {1, {4033076299u, 2971934609u, 4165137090u}},
      {42, {1898997482u, 1014631766u, 4096008554u}},
  };
  for (const Row& row : rows) {
    Rng rng(row.seed);
    for (uint32_t expected : row.outputs) EXPECT_EQ(rng.raw(), expected) << "seed " << row.seed;
  }
}

// Pinned from a fresh generator; the wide spans and the rejection rows were worked out independently.
TEST(Rng, RangePins) {
  struct Row {
    int64_t seed, lo, hi, expected;
    // Counts the outputs that range() takes, rejected ones included.
    int raws_used;
  };
  // The small spans agree with scaling an output, not with taking a remainder: seed 1 gives
  // 4033076299 * 6 / 2^32 = 5.63, cut to 5, plus lo 1 is 6, where a remainder would lead to 2. The
  // span 0..2^32 has one value more than a single output can tell apart, so it takes two.
  const Row rows[] = {
      {0, 1, 6, 1, 1},
      {1, 1, 6, 6, 1},
      {42, 1, 6, 3, 1},
      {0, 0, 99, 4, 1},
      {1, 0, 99, 93, 1},
      {42, 0, 99, 44, 1},
      {0, 0, TWO_TO_32, 174444157, 2},
      {1, 0, TWO_TO_32, 4033076300, 2},
      {42, 0, TWO_TO_32, 1898997482, 2},
      {0, 0, 3000000000, 1776922567, 2},  // one rejection
      {1, 0, 3000000000, 2817071252, 1},
      {42, 0, 3000000000, 1326434418, 1},
      {0, 0, 2999999999, 2828855957, 4},                         // three rejections on 32 bits
      {10, I64_MIN, int64_t{1} << 62, -1376437913764196389, 4},  // one rejection on 64 bits
      {16, I64_MIN, int64_t{1} << 62, -4572785239994553407, 6},
      {0, I64_MIN, I64_MAX, -8474140085017544898, 2},
      {1, I64_MIN, I64_MAX, 8098558772594876305, 2},
      {42, I64_MIN, I64_MAX, -1067239955463795370, 2},
  };
  for (const Row& row : rows) {
    Rng rng(row.seed);
    EXPECT_EQ(rng.range(row.lo, row.hi), row.expected) << "seed " << row.seed << " " << row.lo << ".." << row.hi;
    Rng reference(row.seed);
    for (int i = 0; i < row.raws_used; ++i) reference.raw();
    EXPECT_EQ(rng.raw(), reference.raw()) << "outputs used by " << row.lo << ".." << row.hi;
  }
}

TEST(Rng, SpanOfExactlyTwoTo32TakesOneOutput) {
  Rng rng(7);
  Rng reference(7);
  // The output is widened before the addition, since -5 plus a uint32_t would wrap around in
  // unsigned arithmetic. Both bounds count, so -5 to 2^32 - 6 is exactly 2^32 values.
  EXPECT_EQ(rng.range(-5, TWO_TO_32 - 6), -5 + int64_t{reference.raw()});
  EXPECT_EQ(rng.range(100, 100 + TWO_TO_32 - 1), 100 + int64_t{reference.raw()});
}

TEST(Rng, SwappedBoundsAndSingleValueSpans) {
  Rng a(42);
  Rng b(42);
  EXPECT_EQ(a.range(6, 1), b.range(1, 6));
  Rng c(5);
  Rng reference(5);
  EXPECT_EQ(c.range(9, 9), 9);
  reference.raw();
  EXPECT_EQ(c.raw(), reference.raw()) << "range(lo, lo) still draws";
}

TEST(Rng, RangeStaysWithinItsBounds) {
  Rng rng(3);
  for (int i = 0; i < 2000; ++i) {
    int64_t v = rng.range(-3, 3);
    ASSERT_TRUE(v >= -3 && v <= 3);
    int64_t w = rng.range(I64_MAX - 1, I64_MAX);
    // Only the lower bound needs a check, as no int64_t lies above I64_MAX.
    ASSERT_TRUE(w >= I64_MAX - 1);
  }
}

TEST(Rng, UnitIsOneOutputOverTwoTo32) {
  Rng rng(1);
  // Dividing by a power of two is exact in a double here, so the comparison needs no tolerance.
  EXPECT_EQ(rng.unit(), 4033076299.0 / 4294967296.0);
  Rng zero(0);
  for (int i = 0; i < 1000; ++i) {
    double u = zero.unit();
    ASSERT_TRUE(u >= 0.0 && u < 1.0);
  }
}

TEST(Rng, ReseedingStartsTheSequenceAgain) {
  Rng rng(42);
  rng.raw();
  rng.seed(1);
  EXPECT_EQ(rng.raw(), 4033076299u);
}

TEST(Rng, OneCallIsOneDrawWhateverItConsumes) {
  testkit::CountingRng rng(0);
  rng.range(0, 2999999999);  // consumes four outputs
  rng.range(I64_MIN, I64_MAX);
  rng.raw();
  rng.unit();
  EXPECT_EQ(rng.ranges, 2);
  EXPECT_EQ(rng.raws, 1);
  EXPECT_EQ(rng.units, 1);
  // Calls are counted, not outputs: two ranges, one raw and one unit make 4.
  EXPECT_EQ(rng.draws(), 4);
}

TEST(Rng, FreshSeedsDiffer) { EXPECT_NE(fresh_seed(), fresh_seed()); }

}  // namespace
}  // namespace game
