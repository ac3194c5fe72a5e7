#pragma once

#include <gtest/gtest.h>
#include <cstdint>
#include <deque>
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
  ScriptedRng& then_unit(double value) { return push(Draw::Unit, 0, value); }

  bool exhausted() const { return script_.empty(); }

  uint32_t raw() override { return static_cast<uint32_t>(take(Draw::Raw).whole); }

  int64_t range(int64_t lo, int64_t hi) override {
    if (hi < lo) std::swap(lo, hi);
    int64_t value = take(Draw::Range).whole;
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
