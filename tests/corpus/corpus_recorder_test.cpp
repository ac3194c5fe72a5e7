// Recording golden runs: the stairs-seeking player takes the stairs.
#include <gtest/gtest.h>

#include <string>

#include "core/rules/attributes.hpp"
#include "corpus_recorder.hpp"
#include "random_player.hpp"

namespace game::corpus {
namespace {

constexpr testkit::PlayHabits HABITS{.stairs_one_in = 20, .trip_steps = 40, .careful = true};

CorpusRun start_of(const char* mode, bool rooms, bool interiors, int64_t floor, int64_t seed) {
  CorpusRun start;
  start.mode = mode;
  start.rooms = rooms;
  start.interiors = interiors;
  start.floor = floor;
  start.seed = seed;
  start.stats = Attributes::max_stats();
  return start;
}

TEST(CorpusRecorderTest, TheStairsSeekingPlayerLeavesFloorsThatTheCarelessOneDoesNot) {
  int64_t left = 0;
  for (int64_t seed = 1; seed <= 6; ++seed) {
    const CorpusRun start = start_of("endless", false, true, 5, seed);
    EXPECT_EQ(record_run(start, 200, {}).depth, 5) << "seed " << seed;
    left += record_run(start, 200, HABITS).depth > 5 ? 1 : 0;
  }
  EXPECT_GE(left, 4);
}

}  // namespace
}  // namespace game::corpus
