// The headless tools: floors per second of the density measure and whole simulator runs per second, on one core
// and on every core; the output of all cores against one core's on 10,000 seeds; the peak memory from 1,000 to
// 100,000 seeds; and what a simulator run costs next to replaying its letters (its floors and its steps alone).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "core/rules/run.hpp"
#include "core/tools/density.hpp"
#include "core/tools/sim_options.hpp"
#include "core/tools/sim_report.hpp"
#include "core/tools/sim_tally.hpp"
#include "worker_pool.hpp"

namespace game {
namespace {

const tools::Progress QUIET("bench", "items", 0, 0);

Density::Options density_options(int64_t seeds) {
  return *Density::read_options(ToolArgs::parse({"seeds=" + std::to_string(seeds)}));
}

Density::Tally density_on(const Density::Options& options, int64_t threads) {
  return tools::work_items<Density::Tally>(
      1, options.seeds, threads, 16, QUIET,
      [&](int64_t first, int64_t last) { return Density::measure_seeds(options, first, last); },
      [](Density::Tally& into, const Density::Tally& from) { into.merge(from); });
}

SimTally sim_on(const SimOptions& options, int64_t threads) {
  return tools::work_items<SimTally>(
      0, options.runs - 1, threads, 1, QUIET,
      [&](int64_t first, int64_t last) { return SimPlay::play_range(options, "good", first, last); },
      [](SimTally& into, const SimTally& from) { into.merge(from); });
}

int64_t peak_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Arg: 1 for one core, 0 for every core.
void density_floors(benchmark::State& state) {
  const int64_t threads = state.range(0) == 1 ? 1 : tools::default_threads();
  const Density::Options options = density_options(40 * threads);
  for (auto _ : state) benchmark::DoNotOptimize(density_on(options, threads).floors().size());
  const double floors = double(state.iterations() * options.seeds * options.floors);
  state.counters["floors_per_s"] = benchmark::Counter(floors, benchmark::Counter::kIsRate);
  state.counters["floors_per_s_per_core"] = benchmark::Counter(floors / double(threads), benchmark::Counter::kIsRate);
}
BENCHMARK(density_floors)->ArgName("one_core")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void sim_runs(benchmark::State& state) {
  const int64_t threads = state.range(0) == 1 ? 1 : tools::default_threads();
  SimOptions options;
  options.runs = 2 * threads;
  for (auto _ : state) benchmark::DoNotOptimize(sim_on(options, threads).runs);
  state.counters["runs_per_s"] =
      benchmark::Counter(double(state.iterations() * options.runs), benchmark::Counter::kIsRate);
}
BENCHMARK(sim_runs)->ArgName("one_core")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every core gives one core's table on 10,000 seeds, and the peak memory stays where 1,000 seeds left it.
void density_all_cores_equal_one(benchmark::State& state) {
  for (auto _ : state) {
    const Density::Options small = density_options(1000);
    density_on(small, tools::default_threads());
    const int64_t after_small = peak_kib();
    const Density::Options options = density_options(10000);
    const std::string one = Density::table(options, density_on(options, 1));
    const std::string all = Density::table(options, density_on(options, tools::default_threads()));
    if (one != all) state.SkipWithError("every core printed another table than one core");
    density_on(density_options(100000), tools::default_threads());
    state.counters["peak_mib_1k_seeds"] = double(after_small) / 1024.0;
    state.counters["peak_mib_100k_seeds"] = double(peak_kib()) / 1024.0;
  }
}
BENCHMARK(density_all_cores_equal_one)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A simulator run against a replay of the letters it left: the difference is the bot and the counting.
void sim_run_against_its_replay(benchmark::State& state) {
  SimOptions options;
  options.runs = 1;
  double sim_seconds = 0;
  double replay_seconds = 0;
  for (auto _ : state) {
    ++options.seed;
    auto start = std::chrono::steady_clock::now();
    SimTally tally;
    const InputLetters letters = SimPlay::play(options, "good", 0, tally);
    sim_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    start = std::chrono::steady_clock::now();
    Run run(options.seed, true, {}, "", 1, true, options.stats(), {}, "adventure");
    run.hero.immortal = false;
    for (char letter : letters) {
      const auto [action, arg] = Run::letter_action(std::string_view(&letter, 1));
      benchmark::DoNotOptimize(run.act(action, arg).size());
    }
    replay_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["sim_over_replay"] = replay_seconds > 0 ? sim_seconds / replay_seconds : 0.0;
}
BENCHMARK(sim_run_against_its_replay)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game

BENCHMARK_MAIN();
