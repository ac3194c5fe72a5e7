#pragma once

#include <cstdint>

#include "base/rng.hpp"

namespace game::testkit {

// A seeded generator that counts its draws, one per call whatever the call consumed inside.
class CountingRng : public Rng {
 public:
  explicit CountingRng(int64_t seed = 0) : Rng(seed) {}

  int64_t raws = 0;
  int64_t ranges = 0;
  int64_t units = 0;

  int64_t draws() const { return raws + ranges + units; }

  uint32_t raw() override {
    ++raws;
    return Rng::raw();
  }
  int64_t range(int64_t lo, int64_t hi) override {
    ++ranges;
    return Rng::range(lo, hi);
  }
  double unit() override {
    ++units;
    return Rng::unit();
  }
};

}  // namespace game::testkit
