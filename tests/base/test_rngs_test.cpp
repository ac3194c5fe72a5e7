/*
 * Checks that ScriptedRng hands out its queued answers in order, and that a draw with nothing
 * queued, an answer outside the bounds or a draw of another kind fails the running test.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "scripted_rng.hpp"

namespace game {
namespace {

TEST(ScriptedRng, AnswersEachDrawInTurn) {
  testkit::ScriptedRng rng;
  rng.then_range(4).then_raw(99).then_unit(0.75);
  Rng& draws = rng;
  EXPECT_EQ(draws.range(1, 6), 4);
  EXPECT_EQ(draws.raw(), 99u);
  EXPECT_EQ(draws.unit(), 0.75);
  EXPECT_TRUE(rng.exhausted());
}

TEST(ScriptedRng, FailsTheTestOnADrawItWasNotGiven) {
  // Passes only if the block raises exactly one nonfatal failure whose message contains the given
  // text.
  EXPECT_NONFATAL_FAILURE(
      {
        testkit::ScriptedRng rng;
        rng.raw();
      },
      "past the end");
  EXPECT_NONFATAL_FAILURE(
      {
        testkit::ScriptedRng rng;
        rng.then_range(7);
        rng.range(1, 6);
      },
      "outside 1..6");
  EXPECT_NONFATAL_FAILURE(
      {
        testkit::ScriptedRng rng;
        rng.then_unit(0.5);
        rng.raw();
      },
      "another kind of draw");
}

}  // namespace
}  // namespace game
