// The rules core's bodies under Google Benchmark: per unit the median, the 99th percentile and the mean, the time
// per cell of a floor, the time per letter and the letters per second of a re-run, the allocations, and the median as a multiple of the kernel B's.
#include <benchmark/benchmark.h>

#include <string>

#include "rules_cases.hpp"

namespace game::bench {
namespace {

double kernel_median_ns = 0;

void run_case(benchmark::State& state, const CaseEntry& entry) {
  const std::unique_ptr<RulesCase> work = entry.make();
  Samples samples;
  for (auto _ : state) {
    samples.measure(*work);
    state.SetIterationTime(samples.last_ns() * 1e-9);
  }
  const double median = samples.median_ns();
  if (entry.name == rules_cases().front().name) kernel_median_ns = median;
  state.counters["median_us"] = median / 1000.0;
  state.counters["p99_us"] = samples.p99_ns() / 1000.0;
  state.counters["mean_us"] = samples.total_ns() / static_cast<double>(samples.units()) / 1000.0;
  state.counters["allocs"] = samples.allocations_per_unit();
  state.counters["xB"] = median / kernel_median_ns;
  if (work->cells() > 0) state.counters["ns_per_cell"] = median / static_cast<double>(work->cells());
  if (work->letters() > 0) {
    state.counters["ns_per_letter"] = samples.ns_per_letter(work->letters());
    state.counters["letters_per_s"] = samples.letters_per_second(work->letters());
  }
}

}  // namespace
}  // namespace game::bench

int main(int argc, char** argv) {
  for (const game::bench::CaseEntry& entry : game::bench::rules_cases()) {
    benchmark::RegisterBenchmark(std::string(entry.name).c_str(), game::bench::run_case, entry)->UseManualTime();
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
