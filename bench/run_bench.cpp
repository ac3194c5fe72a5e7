// Making runs and building their floors: a run of depth 1 from its seed, then each depth from 1 to 7 built again
// and again over a table of seeds, depth 4 being the Wizard's floor. Floors per second is the figure to watch: the
// board builds a fresh copy of the current floor and the tools build thousands.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/rules/run.hpp"

namespace game {
namespace {

constexpr int64_t SEEDS = 64;

void construct_run(benchmark::State& state) {
  int64_t k = 0;
  for (auto _ : state) {
    Run run(1 + k % SEEDS, true);
    benchmark::DoNotOptimize(run.layout_hash);
    ++k;
  }
  state.counters["runs_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(construct_run);

void build_floor(benchmark::State& state) {
  Run run(1, state.range(1) != 0);
  run.depth = state.range(0);
  int64_t k = 0;
  for (auto _ : state) {
    run.seed_value = 1 + k % SEEDS;
    run.build_floor();
    benchmark::DoNotOptimize(run.layout_hash);
    ++k;
  }
  state.counters["floors_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(build_floor)->ArgNames({"depth", "rooms"})->ArgsProduct({{1, 2, 3, 4, 5, 6, 7}, {0, 1}});

}  // namespace
}  // namespace game
