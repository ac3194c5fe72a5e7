// Real runs' batches fed to the board one by one on a scripted clock: the board is never busy forever, and once
// it is idle its enemy views stand where the run's enemies are. Endless runs go down past the Wizard's floor to
// Halbrand's; fights meet each boss and the Wizard in their arenas.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/rules/attributes.hpp"
#include "core/rules/run.hpp"
#include "necromancer_player.hpp"
#include "platform/scene_tree.hpp"
#include "random_player.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/play/null_hud.hpp"
#include "warden_player.hpp"

namespace game {
namespace {

constexpr double FRAME = 1.0 / 60.0;
// No batch the rules make lasts this long.
constexpr double LONGEST_BATCH = 12.0;

// What differs between the enemy views and the run's enemies; a boss's body may stay as its corpse, and a view
// with its removal set is on its way off, whether or not the next batch has dropped it yet.
std::vector<std::string> drift(BoardRenderer& board, const Run& run) {
  std::vector<std::string> faults;
  for (const Enemy& enemy : run.enemies) {
    const auto view = board.enemies.find(enemy.id);
    if (view == board.enemies.end()) {
      faults.push_back("no view of enemy " + std::to_string(enemy.id));
    } else if (view->second.cell != enemy.at) {
      faults.push_back("enemy " + std::to_string(enemy.id) + " shown off its cell");
    }
  }
  for (const auto& [id, view] : board.enemies) {
    const bool corpse = run.boss && run.boss->enemy_id == id;
    const bool removed = view.remove_t < BoardRenderer::NEVER;
    if (run.enemy_by_id(id) == nullptr && !corpse && !removed)
      faults.push_back("a view of gone enemy " + std::to_string(id));
  }
  return faults;
}

// The kinds of the events the run has answered with, each counted.
using KindCounts = std::map<std::string, int64_t, std::less<>>;

class PlayedBoard {
 public:
  PlayedBoard() : board(tree.root().add<BoardRenderer>()) { board.hud = &hud; }

  // Plays up to the number of actions, or until the run is over, and stops at the first drift.
  template <typename Player>
  KindCounts play(Run& run, Player& player, int steps) {
    KindCounts kinds;
    board.bind(run);
    for (int step = 0; step < steps && !run.over; ++step) {
      // Its debug edits may take the hero's immortality away.
      run.hero.immortal = true;
      const Array events = player.play(run);
      for (const Value& event : events) ++kinds[event.if_dict()->get_text("kind")];
      board.play(events);
      const double until = board.now + LONGEST_BATCH;
      while (board.is_busy() && board.now < until) tree.frame(FRAME);
      EXPECT_FALSE(board.is_busy()) << "step " << step << " leaves the board busy";
      tree.frame(FRAME);
      const std::vector<std::string> faults = drift(board, run);
      EXPECT_TRUE(faults.empty()) << "step " << step << ": " << faults.front();
      if (board.is_busy() || !faults.empty()) break;
    }
    return kinds;
  }

 private:
  SceneTree tree;
  BoardRenderer& board;
  NullHud hud;
};

class BoardPlayedTest : public ::testing::TestWithParam<int64_t> {};

TEST_P(BoardPlayedTest, EveryBatchEndsAndLeavesTheViewsOnTheRunsEnemies) {
  game::Run run(GetParam());
  // Now and then it sets off for the key and the stairs, so that floors are left.
  testkit::RandomPlayer player(GetParam(), {.stairs_one_in = 8, .trip_steps = 60});
  const KindCounts kinds = PlayedBoard().play(run, player, 1500);
  EXPECT_GT(kinds.count("kill"), 0u) << "the walk should meet and beat enemies";
  EXPECT_GT(kinds.count("elite_dead"), 0u) << "and the Wizard on the fourth floor";
  EXPECT_EQ(run.depth, Run::FIRST_BOSS_DEPTH) << "and meet Halbrand";
}

INSTANTIATE_TEST_SUITE_P(Seeds, BoardPlayedTest, ::testing::Values(1, 2, 5, 6, 7, 9, 11, 12));

class BoardFightTest : public ::testing::TestWithParam<std::string> {};

// The rules tests' best players beat the bosses: the Warden's keeps off his hall's dangers, the other goes at
// the boss and throws when it can. The Wizard falls to a careful player at random.
KindCounts fought(Run& run) {
  constexpr int STEPS = 1500;
  if (run.fight_foe == "warden") {
    testkit::WardenPlayer player(true);
    return PlayedBoard().play(run, player, STEPS);
  }
  if (run.boss) {
    testkit::NecromancerPlayer player(true);
    return PlayedBoard().play(run, player, STEPS);
  }
  testkit::RandomPlayer player(run.seed_value, {.careful = true});
  return PlayedBoard().play(run, player, STEPS);
}

TEST_P(BoardFightTest, EveryBatchOfAFightEndsAndLeavesTheViewsOnTheRunsEnemies) {
  const Dict fight{{"foe", GetParam()}, {"phase", 1}};
  game::Run run(3, false, {}, "", 1, true, Attributes::max_stats(), fight);
  EXPECT_GT(fought(run).count("fight_won"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Foes, BoardFightTest, ::testing::Values("wizard", "halbrand", "necromancer", "warden"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace game
