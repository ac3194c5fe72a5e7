// Whole generated floors over a fixed seed table: the median and worst time of one floor, floors per
// second and nanoseconds per cell. The goal is an 11x14 floor in well under a millisecond on one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "base/rng.hpp"
#include "core/floors/maze_generator.hpp"

// Every allocation of the program is counted, so that the benchmark shows how many one floor makes: a fixed
// handful for the maze and its records, none per search.
namespace {
std::atomic<int64_t> allocations{0};
}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  std::abort();
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, size_t) noexcept { std::free(block); }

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
  nanos.reserve(1 << 20);
  int64_t allocated = 0;
  int64_t k = 0;
  for (auto _ : state) {
    // The room floor runs from the kind's own upwards over the table, as deeper floors do.
    const int32_t room_floor = kind.room_floor == 0 ? 0 : kind.room_floor + static_cast<int32_t>(k % 8);
    Rng rng(1000 + k % SEEDS);
    const int64_t allocated_before = allocations;
    const auto begin = std::chrono::steady_clock::now();
    Maze maze = MazeGenerator::generate_with(rng, kind.width, kind.height, room_floor, {}, kind.interiors);
    const auto end = std::chrono::steady_clock::now();
    allocated += allocations - allocated_before;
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
  state.counters["allocs_per_floor"] = double(allocated) / double(state.iterations());
}

// One attempt after another on one workspace, as a tool that keeps it would run them: what is left to
// allocate is the maze and its room records, nothing in the searches.
void attempts_on_one_workspace(benchmark::State& state) {
  GeneratorWorkspace ws;
  int64_t allocated = 0;
  int64_t k = 0;
  for (auto _ : state) {
    Rng rng(1000 + k % SEEDS);
    const int64_t allocated_before = allocations;
    MazeGenerator::Attempt attempt =
        MazeGenerator::_generate_once(rng, 11, 14, 9 + static_cast<int32_t>(k % 8), {}, true, ws);
    allocated += allocations - allocated_before;
    benchmark::DoNotOptimize(attempt.maze.walls.data());
    ++k;
  }
  state.counters["allocs_per_floor"] = double(allocated) / double(state.iterations());
}
BENCHMARK(attempts_on_one_workspace);

BENCHMARK_CAPTURE(generate_floors, rooms_11x14, FloorKind{11, 14, 9, false});
BENCHMARK_CAPTURE(generate_floors, interiors_11x14, FloorKind{11, 14, 9, true});
BENCHMARK_CAPTURE(generate_floors, plain_11x14, FloorKind{11, 14, 0, false});
BENCHMARK_CAPTURE(generate_floors, rooms_7x10, FloorKind{7, 10, 1, false});
BENCHMARK_CAPTURE(generate_floors, plain_7x10, FloorKind{7, 10, 0, false});

}  // namespace
}  // namespace game
