#pragma once

#include <cstdint>
#include <pcg_random.hpp>

namespace game {

// The seeded generator every rule draws from: PCG32 with a fixed stream. Replays depend on its exact
// sequence, so each operation below is a stored format.
//
// One call is one draw, whatever it consumes inside. The three draws are virtual so that tests can
// script or count them; the bounded forms never call raw() themselves.
class Rng {
 public:
  explicit Rng(int64_t seed = 0);
  virtual ~Rng() = default;
  Rng(const Rng&) = default;
  Rng& operator=(const Rng&) = default;

  // Starts the sequence of seed again from its first output.
  void seed(int64_t seed);

  // One 32-bit output.
  virtual uint32_t raw();
  // Uniform over lo..hi, both ends included; hi < lo swaps the bounds. range(lo, lo) still draws.
  virtual int64_t range(int64_t lo, int64_t hi);
  // Uniform in [0, 1): one output divided by 2^32.
  virtual double unit();

 private:
  uint32_t next() { return engine_(); }
  uint64_t next64();

  pcg32 engine_;
};

// 64 bits from the platform's real randomness, for callers that are given no seed.
uint64_t fresh_seed();

}  // namespace game
