// A real run's batches fed to the board one by one on a scripted clock: the board is never busy forever, and once
// it is idle its enemy views stand where the run's enemies are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules/run.hpp"
#include "platform/scene_tree.hpp"
#include "random_player.hpp"
#include "ui/play/null_hud.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {
namespace {

constexpr double FRAME = 1.0 / 60.0;
// No batch the rules make lasts this long.
constexpr double LONGEST_BATCH = 12.0;

// What differs between the enemy views and the run's enemies; a boss's body may stay as its corpse.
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
    if (run.enemy_by_id(id) == nullptr && !corpse) faults.push_back("a view of gone enemy " + std::to_string(id));
  }
  return faults;
}

class BoardPlayedTest : public ::testing::TestWithParam<int64_t> {
 protected:
  BoardPlayedTest() : board(tree.root().add<BoardRenderer>()) { board.hud = &hud; }

  SceneTree tree;
  BoardRenderer& board;
  NullHud hud;
};

TEST_P(BoardPlayedTest, EveryBatchEndsAndLeavesTheViewsOnTheRunsEnemies) {
  game::Run run(GetParam());
  run.hero.immortal = true;
  // Now and then it sets off for the key and the stairs, so that floors are left.
  testkit::RandomPlayer player(GetParam(), {.stairs_one_in = 8, .trip_steps = 60});
  board.bind(run);
  int64_t kills = 0;
  // Ordinary floors only: the Wizard's elite floor and the bosses' floors have kinds of their own.
  for (int step = 0; step < 400 && !run.over && run.depth < Run::ELITE_EVERY; ++step) {
    // Its debug edits may take the hero's immortality away.
    run.hero.immortal = true;
    const Array events = player.play(run);
    for (const Value& event : events) kills += event.if_dict() != nullptr && event.if_dict()->get_text("kind") == "kill";
    board.play(events);
    const double until = board.now + LONGEST_BATCH;
    while (board.is_busy() && board.now < until) tree.frame(FRAME);
    ASSERT_FALSE(board.is_busy()) << "step " << step << " leaves the board busy";
    tree.frame(FRAME);
    const std::vector<std::string> faults = drift(board, run);
    ASSERT_TRUE(faults.empty()) << "step " << step << ": " << faults.front();
  }
  EXPECT_GT(kills, 0) << "the walk should meet and beat enemies";
  EXPECT_GT(run.depth, 1) << "and leave a floor";
}

INSTANTIATE_TEST_SUITE_P(Seeds, BoardPlayedTest, ::testing::Values(1, 2, 5, 9));

}  // namespace
}  // namespace game
