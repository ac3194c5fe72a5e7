#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "base/rng.hpp"

namespace game::testkit {

// One draw as a rule made it: its kind and, for a ranged draw, its bounds.
struct Draw {
  enum Kind { RAW, RANGE, UNIT };
  Kind kind = RAW;
  int64_t lo = 0;
  int64_t hi = 0;

  friend bool operator==(const Draw&, const Draw&) = default;
  friend void PrintTo(const Draw& draw, std::ostream* out) {
    if (draw.kind == RANGE) {
      *out << "range " << draw.lo << ".." << draw.hi;
    } else {
      *out << (draw.kind == RAW ? "raw" : "unit");
    }
  }
};

inline Draw raw_draw() { return {Draw::RAW}; }
inline Draw range_draw(int64_t lo, int64_t hi) { return {Draw::RANGE, lo, hi}; }

// A seeded generator that writes down every draw, so that a test can compare the order of a rule's draws. Made
// from another generator, it goes on from the same place in that one's sequence.
class RecordingRng : public Rng {
 public:
  explicit RecordingRng(int64_t seed = 0) : Rng(seed) {}
  explicit RecordingRng(const Rng& from) : Rng(from) {}

  std::vector<Draw> draws;

  uint32_t raw() override {
    draws.push_back(raw_draw());
    return Rng::raw();
  }
  int64_t range(int64_t lo, int64_t hi) override {
    draws.push_back(range_draw(lo, hi));
    return Rng::range(lo, hi);
  }
  double unit() override {
    draws.push_back({Draw::UNIT});
    return Rng::unit();
  }
};

// Makes the draws again on rng, as the rule that made them did.
inline void repeat(Rng& rng, const std::vector<Draw>& made) {
  for (const Draw& draw : made) {
    if (draw.kind == Draw::RAW) rng.raw();
    if (draw.kind == Draw::RANGE) rng.range(draw.lo, draw.hi);
    if (draw.kind == Draw::UNIT) rng.unit();
  }
}

}  // namespace game::testkit
