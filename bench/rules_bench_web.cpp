// The rules core's bodies under our own timing loop, for the browser build under Node.js: each body runs for
// about a second of units after a warm-up, and one JSON line per body gives what the native program's counters
// give: the median, the 99th percentile and the mean of a unit, its allocations, the median as a multiple of the
// kernel B's, and for letters the time per letter and the letters per second. An argument keeps only the bodies
// whose names hold it, and B, which the multiples need.
#include <fmt/format.h>

#include <chrono>
#include <string_view>

#include "rules_cases.hpp"

namespace {

constexpr double SECONDS = 1.0;
constexpr int64_t WARM_UP = 50;
constexpr int64_t MIN_UNITS = 200;

}  // namespace

int main(int argc, char** argv) {
  using namespace game::bench;
  const std::string_view only = argc > 1 ? argv[1] : "";
  double kernel_median_ns = 0;
  for (const CaseEntry& entry : rules_cases()) {
    if (kernel_median_ns > 0 && entry.name.find(only) == std::string_view::npos) continue;
    const std::unique_ptr<RulesCase> work = entry.make();
    Samples warm_up;
    for (int64_t i = 0; i < WARM_UP; ++i) warm_up.measure(*work);
    Samples samples;
    const auto begin = std::chrono::steady_clock::now();
    while (samples.units() < MIN_UNITS ||
           std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() < SECONDS) {
      samples.measure(*work);
    }
    const double median = samples.median_ns();
    if (kernel_median_ns == 0) kernel_median_ns = median;
    fmt::print(
        "{{\"name\": \"{}\", \"units\": {}, \"median_us\": {:.4f}, \"p99_us\": {:.4f}, \"mean_us\": {:.4f}, "
        "\"allocs\": {:.2f}, \"xB\": {:.2f}, \"ns_per_letter\": {:.1f}, \"letters_per_s\": {:.0f}}}\n",
        entry.name, samples.units(), median / 1000.0, samples.p99_ns() / 1000.0,
        samples.total_ns() / static_cast<double>(samples.units()) / 1000.0, samples.allocations_per_unit(),
        median / kernel_median_ns, samples.ns_per_letter(work->letters()), samples.letters_per_second(work->letters()));
  }
  return 0;
}
