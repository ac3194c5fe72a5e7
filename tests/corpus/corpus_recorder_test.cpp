// Recording golden replays: the stairs-seeking player takes the stairs, and a lab run sets its foe down again
// whenever the room is empty, as the re-run then repeats.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/json_readers.hpp"
#include "core/rules/attributes.hpp"
#include "corpus_recorder.hpp"
#include "corpus_rerun.hpp"
#include "lab_room.hpp"
#include "random_player.hpp"

namespace game::corpus {
namespace {

constexpr testkit::PlayHabits HABITS{.stairs_one_in = 20, .trip_steps = 40, .careful = true};

TEST(CorpusRecorderTest, TheStairsSeekingPlayerLeavesFloorsThatTheCarelessOneDoesNot) {
  int64_t left = 0;
  for (int64_t seed = 1; seed <= 6; ++seed) {
    const auto recorded = [seed](testkit::PlayHabits habits) {
      game::Run run(seed, false, {}, "", 5, true, Attributes::max_stats());
      return record_run(run, 1, seed, 200, habits).depth;
    };
    EXPECT_EQ(recorded({}), 5) << "seed " << seed;
    left += recorded(HABITS) > 5 ? 1 : 0;
  }
  EXPECT_GE(left, 4);
}

TEST(CorpusRecorderTest, ALabRunSetsItsFoeDownAgainAndItsReplayRepeatsThat) {
  game::Run run(4, false, {lab_room(Enemy::SKELLY)}, "lab");
  run.lab = true;
  run.hero.immortal = true;
  run.hero.infinite_skill = true;
  const CorpusReplay replay = record_run(run, 9, 4, 150, HABITS, LabFoe{Enemy::SKELLY, LAB_FOE_CELL}).replay;
  const ReplayRecord record = Replay::parse_text(replay.record);
  const Dict* lab = read_dict(record.get("lab"));
  ASSERT_NE(lab, nullptr);
  const Array* respawns = read_array(lab->get("respawns"));
  ASSERT_NE(respawns, nullptr);
  EXPECT_GE(respawns->size(), 2u);
  EXPECT_EQ(rerun_difference(replay), std::nullopt);
}

}  // namespace
}  // namespace game::corpus
