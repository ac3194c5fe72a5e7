// Random legal play over many seeds: the run's rules always hold, nothing crashes, and playing the recorded
// letters and edits again from the same seed retraces the same state after every step.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/rules/run.hpp"
#include "random_player.hpp"

namespace game {
namespace {

struct Start {
  const char* mode;
  bool rooms;
};
constexpr Start STARTS[] = {{"endless", false}, {"endless", true}, {"adventure", false}, {"adventure", true}};
constexpr int64_t SEEDS = 12;
constexpr int64_t MAX_ACTIONS = 400;

TEST(TurnProperty, RandomPlayKeepsTheRulesAndReplaysToTheSameStates) {
  for (const Start& start : STARTS) {
    for (int64_t seed = 1; seed <= SEEDS; ++seed) {
      SCOPED_TRACE(std::string(start.mode) + (start.rooms ? " rooms" : "") + " seed " + std::to_string(seed));
      game::Run run(seed, start.rooms, {}, "", 1, true, {}, {}, start.mode);
      testkit::RandomPlayer player(seed * 7919);
      std::vector<uint32_t> hashes;
      for (int64_t n = 0; n < MAX_ACTIONS && !run.over; ++n) {
        const size_t letters = run.inputs.size();
        player.play(run);
        const std::vector<std::string> broken = run.invariants();
        ASSERT_TRUE(broken.empty()) << "after action " << n << " (" << run.inputs << "): " << broken.front();
        if (run.inputs.size() > letters) hashes.push_back(run.state_hash());
      }
      ASSERT_EQ(hashes.size(), run.inputs.size());

      game::Run again(seed, start.rooms, {}, "", 1, true, {}, {}, start.mode);
      again.edit_plan = run.edits;
      for (size_t i = 0; i < run.inputs.size(); ++i) {
        testkit::replay_letter(again, run.inputs[i]);
        ASSERT_EQ(again.state_hash(), hashes[i]) << "letter " << i << " of " << run.inputs;
      }
      EXPECT_EQ(again.inputs, run.inputs);
    }
  }
}

}  // namespace
}  // namespace game
