/*
 * Times the random generator, the hash of a value's text form, and JSON writing and reading under
 * Google Benchmark. Each body builds its generator or input before the timed loop, so the loop
 * measures the calls alone, and DoNotOptimize keeps the compiler from dropping their unused
 * results.
 */
#include <benchmark/benchmark.h>

#include "base/hash.hpp"
#include "base/json.hpp"
#include "base/rng.hpp"
#include "base/text_form.hpp"

namespace game {
namespace {

Value sample_event() {
  return Dict{{"kind", "duel"},
              {"at", Point{4, 7}},
              {"rolls", Array{3, 5, 6, 1}},
              {"grade", 2},
              {"bonus", 0.35},
              {"enemy", Dict{{"id", 17}, {"kind", "goblin"}}},
              {"hp", Array{4, 6}},
              {"toast", "The goblin \"Gnash\" falls"}};
}

void BM_RngRaw(benchmark::State& state) {
  Rng rng(42);
  for (auto _ : state) benchmark::DoNotOptimize(rng.raw());
}
BENCHMARK(BM_RngRaw);

void BM_RngRangeDie(benchmark::State& state) {
  Rng rng(42);
  for (auto _ : state) benchmark::DoNotOptimize(rng.range(1, 6));
}
BENCHMARK(BM_RngRangeDie);

void BM_RngRangeWide(benchmark::State& state) {
  Rng rng(42);
  // The upper bound, about 3.3e12, does not fit 32 bits; shifting a plain int by 40 would be
  // undefined.
  for (auto _ : state) benchmark::DoNotOptimize(rng.range(0, int64_t{3} << 40));
}
BENCHMARK(BM_RngRangeWide);

void BM_TextFormHash(benchmark::State& state) {
  Value event = sample_event();
  for (auto _ : state) benchmark::DoNotOptimize(string_hash(text_form(event)));
}
BENCHMARK(BM_TextFormHash);

void BM_JsonRoundTrip(benchmark::State& state) {
  Value event = sample_event();
  for (auto _ : state) benchmark::DoNotOptimize(parse_json(write_json(event)));
}
BENCHMARK(BM_JsonRoundTrip);

// An outside text with many keys in one object: reading it must stay linear.
void BM_JsonWideObject(benchmark::State& state) {
  std::string text = "{";
  // Keys are distinct: a range of 3 gives {"k0":0,"k1":1,"k2":2}.
  for (int64_t i = 0; i < state.range(0); ++i) {
    if (i > 0) text += ",";
    text += "\"k" + std::to_string(i) + "\":" + std::to_string(i);
  }
  text += "}";
  for (auto _ : state) benchmark::DoNotOptimize(parse_json(text));
  state.SetComplexityN(state.range(0));
}
// Runs from 1,024 to 131,072 keys; Complexity() fits the times against the N each run sets.
BENCHMARK(BM_JsonWideObject)->Range(1 << 10, 1 << 17)->Complexity();

}  // namespace
}  // namespace game
