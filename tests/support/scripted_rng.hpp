#pragma once

#include <gtest/gtest.h>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "base/rng.hpp"

namespace game::testkit {

// A generator that answers each draw with the next scripted value. The test fails when a draw finds no
// value left or a ranged answer outside its bounds, so a rule that draws more than it should shows.
class ScriptedRng : public Rng {
 public:
  ScriptedRng& then_raw(uint32_t value) { return push(Draw::Raw, static_cast<int64_t>(value), 0.0); }
  ScriptedRng& then_range(int64_t value) { return push(Draw::Range, value, 0.0); }
  // A ranged answer that also expects the draw's bounds, so that the size of the pool it picks from shows.
  ScriptedRng& then_range(int64_t value, int64_t lo, int64_t hi) {
    script_.push_back({Draw::Range, value, 0.0, {{lo, hi}}});
    return *this;
  }
  ScriptedRng& then_unit(double value) { return push(Draw::Unit, 0, value); }

  bool exhausted() const { return script_.empty(); }

  uint32_t raw() override { return static_cast<uint32_t>(take(Draw::Raw).whole); }

  int64_t range(int64_t lo, int64_t hi) override {
    if (hi < lo) std::swap(lo, hi);
    Step step = take(Draw::Range);
    int64_t value = step.whole;
    if (step.bounds) {
      EXPECT_EQ(step.bounds->first, lo) << "the scripted draw " << value << " expected other bounds";
      EXPECT_EQ(step.bounds->second, hi) << "the scripted draw " << value << " expected other bounds";
    }
    EXPECT_TRUE(lo <= value && value <= hi) << "scripted " << value << " outside " << lo << ".." << hi;
    return value;
  }

  double unit() override { return take(Draw::Unit).real; }

 private:
  enum class Draw { Raw, Range, Unit };
  struct Step {
    Draw draw;
    int64_t whole;
    double real;
    std::optional<std::pair<int64_t, int64_t>> bounds = std::nullopt;
  };

  ScriptedRng& push(Draw draw, int64_t whole, double real) {
    script_.push_back({draw, whole, real});
    return *this;
  }

  Step take(Draw draw) {
    if (script_.empty()) {
      ADD_FAILURE() << "a draw past the end of the script";
      return {draw, 0, 0.0};
    }
    Step step = script_.front();
    script_.pop_front();
    EXPECT_EQ(static_cast<int>(step.draw), static_cast<int>(draw)) << "the script expected another kind of draw";
    return step;
  }

  std::deque<Step> script_;
};

}  // namespace game::testkit
