// Playing runs: a random player's actions over runs from a table of seeds, each run played to its end or to a
// cap and then started again. Actions per second is the figure to watch: the tools replay and bot thousands of
// runs, and the board asks for the state hash after every action.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "core/rules/run.hpp"
#include "random_player.hpp"

namespace game {
namespace {

constexpr int64_t SEEDS = 64;
constexpr int64_t ACTIONS_PER_RUN = 400;

// One run after another: the player keeps pressing, and a run that ended or ran long makes way for the next seed.
class Session {
 public:
  Array act() {
    if (!run_ || run_->over || actions_ >= ACTIONS_PER_RUN) _next();
    ++actions_;
    return player_->play(*run_);
  }
  const Run& run() const { return *run_; }

 private:
  void _next() {
    seed_ = seed_ % SEEDS + 1;
    run_ = std::make_unique<Run>(seed_, true);
    player_ = std::make_unique<testkit::RandomPlayer>(seed_);
    actions_ = 0;
  }

  int64_t seed_ = 0;
  int64_t actions_ = 0;
  std::unique_ptr<Run> run_;
  std::unique_ptr<testkit::RandomPlayer> player_;
};

void play_actions(benchmark::State& state) {
  Session session;
  for (auto _ : state) benchmark::DoNotOptimize(session.act());
  state.counters["actions_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(play_actions);

void play_actions_with_state_hash(benchmark::State& state) {
  Session session;
  for (auto _ : state) {
    benchmark::DoNotOptimize(session.act());
    benchmark::DoNotOptimize(session.run().state_hash());
  }
  state.counters["actions_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(play_actions_with_state_hash);

}  // namespace
}  // namespace game
