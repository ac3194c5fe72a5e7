/*
 * Checks that drawing through Trace::roll and Trace::pick costs the random generator the same with
 * a trace as without one. Generators with equal seeds are run side by side, one draw logged and
 * the other bare, and their values and draw counts are compared. A scripted generator supplies
 * chosen values where the logged entry itself is under test. If logging used up a number, a traced
 * run would drift away from the untraced one.
 */
#include <gtest/gtest.h>

#include "base/rng.hpp"
#include "base/text_form.hpp"
#include "core/replay/trace.hpp"
#include "counting_rng.hpp"
#include "scripted_rng.hpp"

namespace game {
namespace {

TEST(TraceDraws, RollDrawsOnceAndLogsTheChanceOfTheThreshold) {
  struct Row {
    int64_t lo;
    int64_t hi;
    int64_t threshold;
    double p;
  };
  // The chance is the share of values at or below the threshold: 3 of 6 gives 0.5, and 0 in 0..3
  // gives 1 of 4. It is held between 0 and 1, so threshold 9 on a die gives 1.0. A threshold of -1
  // or reversed bounds log -1.0, meaning no chance.
  const Row rows[] = {
      {1, 6, -1, -1.0}, {1, 6, 3, 0.5}, {1, 6, 6, 1.0},  {1, 6, 9, 1.0},   {2, 6, 0, 0.0},
      {0, 3, 0, 0.25},  {4, 4, 4, 1.0}, {6, 1, 3, -1.0}, {0, 99, 49, 0.5},
  };
  for (const Row& row : rows) {
    testkit::CountingRng traced_rng(7);
    testkit::CountingRng bare_rng(7);
    Trace trace;
    int64_t value = Trace::roll(traced_rng, &trace, "die", row.lo, row.hi, row.threshold, "note");
    EXPECT_EQ(Trace::roll(bare_rng, nullptr, "die", row.lo, row.hi, row.threshold), value);
    EXPECT_EQ(traced_rng.ranges, 1);
    EXPECT_EQ(traced_rng.draws(), 1);
    EXPECT_EQ(bare_rng.draws(), 1);

    ASSERT_EQ(trace.entries.size(), 1u);
    const TraceEntry& entry = trace.entries[0];
    EXPECT_EQ(entry.get_int("value"), value);
    EXPECT_EQ(entry.get_int("lo"), row.lo);
    EXPECT_EQ(entry.get_int("hi"), row.hi);
    EXPECT_EQ(entry.get_int("threshold"), row.threshold);
    EXPECT_EQ(entry.get_real("p"), row.p) << row.lo << ".." << row.hi << " at most " << row.threshold;
    EXPECT_EQ(entry.get_text("outcome"), "note");
  }
}

TEST(TraceDraws, RollChanceOverTheWidestBoundsStaysInRange) {
  testkit::ScriptedRng rng;
  rng.then_range(0);
  Trace trace;
  // The number of values here is 2^64, which does not fit in 64 bits, so hi - lo + 1 in int64_t
  // would overflow.
  Trace::roll(rng, &trace, "wide", INT64_MIN, INT64_MAX, INT64_MAX);
  EXPECT_EQ(trace.entries[0].get_real("p"), 1.0);
}

TEST(TraceDraws, PickDrawsOnceEvenOverOneOption) {
  for (bool traced : {true, false}) {
    testkit::CountingRng rng(3);
    Trace trace;
    EXPECT_EQ(Trace::pick(rng, traced ? &trace : nullptr, "only", {Point{4, 5}}), 0);
    EXPECT_EQ(rng.ranges, 1);
    EXPECT_EQ(rng.draws(), 1);
    if (traced) {
      EXPECT_EQ(
          text_form(trace.entries[0]),
          R"x({"seq": 0, "step": 0, "depth": 1, "span": 0, "level": 1, "type": "draw", "label": "only", "value": 0, "lo": 0, "hi": 0, "threshold": -1, "p": 1.0, "outcome": "(4, 5)"})x");
    } else {
      EXPECT_TRUE(trace.entries.empty());
    }
  }
}

TEST(TraceDraws, PickLogsTheChosenOptionsTextForm) {
  testkit::ScriptedRng rng;
  rng.then_range(2).then_range(1);
  Trace trace;
  Array options{"goblin", Point{1, 2}, Array{1, "a"}, 2.0};
  EXPECT_EQ(Trace::pick(rng, &trace, "target", options), 2);
  EXPECT_EQ(Trace::pick(rng, &trace, "target", options), 1);
  // The drawn number is an index from 0, so 2 chooses the third option, and "hi" is the last
  // index, 3, not the count.
  EXPECT_EQ(trace.entries[0].get_text("outcome"), R"([1, "a"])");
  EXPECT_EQ(trace.entries[0].get_int("hi"), 3);
  EXPECT_EQ(trace.entries[0].get_real("p"), 0.25);
  EXPECT_EQ(trace.entries[1].get_text("outcome"), "(1, 2)");
  EXPECT_TRUE(rng.exhausted());
}

TEST(TraceDraws, PickOverNothingMakesNoDrawAndLogsNothing) {
  testkit::CountingRng rng;
  Trace trace;
  EXPECT_EQ(Trace::pick(rng, &trace, "none", {}), -1);
  EXPECT_EQ(rng.draws(), 0);
  EXPECT_TRUE(trace.entries.empty());
}

TEST(TraceDraws, TracedAndBareDrawsFollowOneSequence) {
  Rng traced_rng(42);
  Rng bare_rng(42);
  Trace trace;
  const Array options{"a", "b", "c"};
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Trace::roll(traced_rng, &trace, "d", 1, 20, 10), Trace::roll(bare_rng, nullptr, "d", 1, 20, 10));
    EXPECT_EQ(Trace::pick(traced_rng, &trace, "p", options), Trace::pick(bare_rng, nullptr, "p", options));
  }
  // The next raw number matches just when both generators have advanced equally far, which equal
  // results alone would not show.
  EXPECT_EQ(traced_rng.raw(), bare_rng.raw());
}

}  // namespace
}  // namespace game
