// Whole generated floors over a fixed seed table: the median and worst time of one floor, floors per
// second and nanoseconds per cell. The goal is an 11x14 floor in well under a millisecond on one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "base/rng.hpp"
#include "core/floors/maze_generator.hpp"

namespace game {
namespace {

constexpr int64_t SEEDS = 64;

struct FloorKind {
  int32_t width;
  int32_t height;
  int32_t room_floor;
  bool interiors;
};

void generate_floors(benchmark::State& state, FloorKind kind) {
  std::vector<double> nanos;
  int64_t k = 0;
  for (auto _ : state) {
    // The room floor runs from the kind's own upwards over the table, as deeper floors do.
    const int32_t room_floor = kind.room_floor == 0 ? 0 : kind.room_floor + static_cast<int32_t>(k % 8);
    Rng rng(1000 + k % SEEDS);
    const auto begin = std::chrono::steady_clock::now();
    Maze maze = MazeGenerator::generate_with(rng, kind.width, kind.height, room_floor, {}, kind.interiors);
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(maze.walls.data());
    nanos.push_back(std::chrono::duration<double, std::nano>(end - begin).count());
    ++k;
  }
  std::sort(nanos.begin(), nanos.end());
  const double cells = double(kind.width) * kind.height;
  const double median = nanos[nanos.size() / 2];
  state.counters["median_us"] = median / 1000.0;
  state.counters["worst_us"] = nanos.back() / 1000.0;
  state.counters["floors_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["ns_per_cell"] = median / cells;
}

BENCHMARK_CAPTURE(generate_floors, rooms_11x14, FloorKind{11, 14, 9, false});
BENCHMARK_CAPTURE(generate_floors, interiors_11x14, FloorKind{11, 14, 9, true});
BENCHMARK_CAPTURE(generate_floors, plain_11x14, FloorKind{11, 14, 0, false});
BENCHMARK_CAPTURE(generate_floors, rooms_7x10, FloorKind{7, 10, 1, false});
BENCHMARK_CAPTURE(generate_floors, plain_7x10, FloorKind{7, 10, 0, false});

}  // namespace
}  // namespace game
