/*
 * Draws numbers from a PCG engine whose stream is fixed, so the seed alone sets the sequence. The
 * order and count of engine outputs per draw are part of the result.
 */
#include "base/rng.hpp"

#include <random>
#include <utility>

namespace game {

namespace {

constexpr uint64_t STREAM = 0xda3e39cb94b95bdbULL;
constexpr uint64_t SPAN32 = 0xffffffffULL;

}  // namespace

Rng::Rng(int64_t seed) : engine_(static_cast<uint64_t>(seed), STREAM) {}

void Rng::seed(int64_t seed) { engine_.seed(static_cast<uint64_t>(seed), STREAM); }

uint32_t Rng::raw() { return next(); }

double Rng::unit() { return static_cast<double>(next()) / 4294967296.0; }

uint64_t Rng::next64() {
  // Separate statements fix the order: the first output is the high half.
  uint64_t high = next();
  uint64_t low = next();
  return (high << 32) | low;
}

int64_t Rng::range(int64_t lo, int64_t hi) {
  if (hi < lo) std::swap(lo, hi);
  const uint64_t base = static_cast<uint64_t>(lo);
  // Unsigned arithmetic holds the distance between any two int64 bounds; -3..3 gives 6.
  const uint64_t d = static_cast<uint64_t>(hi) - base;
  uint64_t offset = 0;
  if (d < SPAN32) {
    // Lemire's nearly divisionless method on 32 bits.
    const uint32_t s = static_cast<uint32_t>(d + 1);
    // This is 2^32 mod s, 4 for s = 6. Products whose low half lies below it are drawn again,
    // which leaves every offset equally likely.
    const uint32_t threshold = static_cast<uint32_t>(-s) % s;
    uint64_t m = uint64_t{next()} * s;
    while (static_cast<uint32_t>(m) < threshold) m = uint64_t{next()} * s;
    offset = m >> 32;
  } else if (d == SPAN32) {
    // Here d + 1 would not fit 32 bits, and each output is already a valid offset.
    offset = next();
  } else if (d == UINT64_MAX) {
    offset = next64();
  } else {
    // The same method on 64 bits, each try drawing two outputs.
    const uint64_t s = d + 1;
    const uint64_t threshold = (0 - s) % s;
    unsigned __int128 m = static_cast<unsigned __int128>(next64()) * s;
    while (static_cast<uint64_t>(m) < threshold) m = static_cast<unsigned __int128>(next64()) * s;
    offset = static_cast<uint64_t>(m >> 64);
  }
  // The sum wraps modulo 2^64: lo = -3 with offset 5 gives 2.
  return static_cast<int64_t>(base + offset);
}

uint64_t fresh_seed() {
  std::random_device device;
  uint64_t high = device();
  uint64_t low = device();
  return (high << 32) | low;
}

}  // namespace game
