// The play scene with its own floor intro and score card: the reveal's box closes on a tap only once armed, and a
// death's card restarts on a tap of its restart button only once armed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/packaged_data.hpp"
#include "platform/scene_tree.hpp"
#include "platform/touch_event.hpp"
#include "ui/board/art.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/play/game.hpp"
#include "ui/play/score_card.hpp"
#include "ui/play/transition.hpp"
#include "ui/state/web.hpp"

namespace game {
namespace {

// One step of the simulated clock; the waits below are whole numbers of these steps.
constexpr double FRAME = 1.0 / 60.0;

class GameCoversTest : public ::testing::Test {
 protected:
  GameCoversTest() {
    // A key that names no link keeps the map non-empty, so no real page parameter can choose the
    // run.
    Web::test_params() = {{"-", ""}};
    Art::use_data(PackagedData::beside_executable());
    Transition::reset();
  }
  ~GameCoversTest() override {
    Web::test_params().clear();
    Art::clear_cache();
  }

  // The run begins as the scene enters the tree, so the static next_ values, the seed and the
  // pointers must be set before add_child. The reference is bound first because the move leaves
  // made empty.
  Game& enter(std::string_view mode, int64_t floor) {
    Game::next_mode = mode;
    Game::next_descent_floor = floor;
    Game::next_boss = "halbrand";
    auto made = std::make_unique<Game>();
    made->start_seed = 7;
    made->settings = &settings;
    made->profile = &profile;
    Game& scene = *made;
    tree.root().add_child(std::move(made));
    return scene;
  }
  void tap(Vec2 at) {
    TouchEvent down(0, at, true);
    tree.input(down);
    TouchEvent up(0, at, false);
    tree.input(up);
  }
  void run_for(double seconds) {
    // The 1e-9 slack absorbs rounding in the summed steps: 0.2 s is 12 frames, and a sum just
    // under 0.2 would otherwise run a thirteenth.
    for (double t = 0.0; t < seconds - 1e-9; t += FRAME) tree.frame(FRAME);
  }

  SceneTree tree;
  NullSettings settings;
  NullProfile profile;
};

TEST_F(GameCoversTest, TheRevealOpensOnItsFloorAndATapClosesItOnlyOnceArmed) {
  Game& scene = enter("adventure", 4);
  for (int i = 0; i < 600 && !scene.intro->visible(); ++i) tree.frame(FRAME);
  ASSERT_TRUE(scene.intro->visible());
  // Taps come as the box appears, 0.2 s later and 0.3 s later, and only the last closes it. The
  // empty inputs at the end show that the closing tap is not also played as a move.
  tap({90.0f, 200.0f});
  run_for(0.2);
  tap({90.0f, 200.0f});
  EXPECT_TRUE(scene.intro->visible()) << "0.2 s after showing the tap is used up and the box stays";
  run_for(0.1);
  tap({90.0f, 200.0f});
  EXPECT_FALSE(scene.intro->visible());
  EXPECT_TRUE(scene.run->inputs.empty());
}

TEST_F(GameCoversTest, ADeathsCardRestartsOnItsButtonOnlyOnceArmed) {
  Game& scene = enter("endless", 1);
  tree.frame(FRAME);
  // Kept for comparing addresses only, since the restart replaces the run it points to.
  const game::Run* died = scene.run.get();
  // The end is set by hand and the board's signal emitted directly, so no death has to be played
  // out.
  scene.run->over = true;
  scene.board().died_shown.emit();
  ASSERT_TRUE(scene.card->visible());
  EXPECT_EQ(scene.card->card().get_int("seed"), 7);
  const RectF restart = ScoreCard::restart_rect();
  const Vec2 on_restart{restart.x + restart.w / 2.0f, restart.y + restart.h / 2.0f};
  run_for(0.5);
  tap(on_restart);
  EXPECT_EQ(scene.run.get(), died) << "not armed yet";
  run_for(0.1);
  tap(on_restart);
  EXPECT_NE(scene.run.get(), died);
  EXPECT_FALSE(scene.run->over);
  EXPECT_FALSE(scene.card->visible());
}

TEST_F(GameCoversTest, WhileATransitionRunsIntentsWaitAndTheSceneAsksItToOpenFromTheHero) {
  Game& scene = enter("endless", 1);
  Transition::cover("iris", Transition::VIEW_CENTRE, [] {}, &tree);
  // By 0.75 s the iris is opening again, its centre moved from VIEW_CENTRE to the hero; by 1.35 s
  // the scene is released.
  run_for(0.75);
  ASSERT_EQ(Transition::phase(), Transition::Phase::UNCOVER);
  EXPECT_EQ(Transition::center(), scene.board().hero_screen_px());
  EXPECT_TRUE(scene.transition_held());
  scene.request("dir", 0);
  scene.request("dir", 1);
  EXPECT_TRUE(scene.run->inputs.empty());
  run_for(0.6);
  EXPECT_FALSE(scene.transition_held());
  Transition::reset();
}

}  // namespace
}  // namespace game
