/*
 * Drives a Game scene wired to test doubles and checks what becomes of each intent handed to
 * request(). An accepted action adds a letter to the run's inputs, a refused one reaches the
 * telemetry double as "action reason", and an ignored one leaves neither trace. The tests set up a
 * situation by writing fields of the run, the board and the scene directly, then send the intent.
 * A kept action or a pending challenge is taken up in a later frame, so those tests also step the
 * tree. The table tests share one scene and start each row with new_run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/error_log.hpp"
#include "core/rules/pending_qte.hpp"
#include "platform/scene_tree.hpp"
#include "play_doubles.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/play/game.hpp"
#include "ui/play/qte_overlay.hpp"

namespace game {
namespace {

class DebugSettings : public NullSettings {
 public:
  bool debug_enabled() const override { return debug; }
  // Off by default, which leaves the qte box as the pause menu's one row; the debug tests turn it
  // on before pausing.
  bool debug = false;
};

class RecordingTelemetry : public PlayTelemetry {
 public:
  // Joins both parts into one string, such as "move qte", so a test can compare the whole list,
  // order and count included.
  void on_rejected(std::string_view action, std::string_view reason) override {
    refused.push_back(std::string(action) + " " + std::string(reason));
  }
  void swipe_tap(int32_t) override {}
  std::vector<std::string> refused;
};

// A menu with pages, stepped the way the test says.
class PagedMenu : public NullPauseMenu {
 public:
  bool has_page(std::string_view id) const override { return id == "debug"; }
  // The page id is dropped, so page holds whichever page was set last.
  void set_page(std::string_view, MenuPage made) override { page = std::move(made); }
  int64_t last_step() const override { return step; }
  MenuPage page;
  // The direction of the last step on a row: 1 goes forward and -1 back.
  int64_t step = 1;
};

using Strings = std::vector<std::string>;

class GameIntentsTest : public ::testing::Test {
 public:
  // The doubles are wired in before add_child because the scene begins its run on entry. That is
  // also why run() can be used right after it.
  GameIntentsTest() : sfx(tree.root().add<testkit::RecordingSfx>()) {
    Web::test_params() = {{"-", ""}};
    auto made = std::make_unique<Game>();
    made->start_seed = 7;
    made->settings = &settings;
    made->profile = &profile;
    made->hud = &hud;
    made->intro = &intro;
    made->pause_menu = &menu;
    made->telemetry = &telemetry;
    game = made.get();
    tree.root().add_child(std::move(made));
    run().hero.immortal = true;
  }
  ~GameIntentsTest() override { Web::test_params().clear(); }

  // Looks the run up on each call because new_run and the restarts replace the object; a reference
  // kept across one of them would dangle.
  game::Run& run() { return *game->run; }
  BoardRenderer& board() { return game->board(); }
  void fade() {
    // Moves the board's clock on and starts the fade at that very moment, so the next intent meets
    // a cross-fade that has only just begun.
    board().now += 1.0;
    board()._fade_t0 = board().now;
  }
  // 100 s is far beyond the few frames a test steps, so the board stays busy until idle() is
  // called.
  void busy() { board().busy_until = board().now + 100.0; }
  void idle() { board().busy_until = board().now; }
  void frame() { tree.frame(1.0 / 60.0); }
  // A direction the hero may walk.
  int64_t open_dir() {
    for (int32_t d = 0; d < 4; ++d) {
      // An occupied cell is skipped as well as a wall, so that the swipe is a plain step and not a
      // move at a foe.
      if (run().maze.has_neighbor(run().hero.at, d) && run().enemy_at(run().hero.at + Maze::DELTA[d]) == nullptr) {
        return d;
      }
    }
    // Marks the test as failed but still returns a valid direction, so the caller can run on.
    ADD_FAILURE() << "the hero is walled in";
    return 0;
  }
  // A duel with a goblin east of the hero.
  void duel() {
    // The id 900 ties together the goblin, the duel and the data pending() builds. With the goblin
    // to the east, DIR_E is the swipe on target and DIR_W is off target.
    run().enemies.push_back(Enemy::make_goblin(900, run().hero.at + Maze::DELTA[Maze::DIR_E]));
    run().duel_enemy_id = 900;
  }
  void pending(std::string_view kind) {
    // The kind is stored unchecked, which lets a test plant one the overlay does not know. The
    // data is that of a duel attack whatever the kind.
    run().pending_qte = kind;
    run().qte_data = pending_duel_attack(900);
  }
  size_t letters() { return run().inputs.size(); }
  // Searches every sound since the fixture was built. A test that expects silence must therefore
  // ask before it provokes a refusal that sounds.
  bool denied() const { return std::count(sfx.calls.begin(), sfx.calls.end(), "play denied") > 0; }

  // Must stay above sfx, whose initialiser adds the sound double to this tree.
  SceneTree tree;
  testkit::RecordingSfx& sfx;
  DebugSettings settings;
  NullProfile profile;
  testkit::CountingHud hud;
  NullIntro intro;
  PagedMenu menu;
  RecordingTelemetry telemetry;
  Game* game = nullptr;
};

TEST_F(GameIntentsTest, TheGatesTakeAnIntentInTheirOrder) {
  struct Case {
    const char* name;
    std::function<void(GameIntentsTest&)> setup;
    const char* kind;
    // The exact list expected; an empty one means the intent was performed or dropped without a
    // report.
    Strings refused;
    std::function<void(GameIntentsTest&)> check;
  };
  const auto no_letter = [](GameIntentsTest& t) { EXPECT_EQ(t.letters(), 0u); };
  const std::vector<Case> cases = {
      {"a swipe closes the intro and is not performed", [](auto& t) { t.intro.show_floor("A", "b", 4, 6); }, "dir", {},
       [&](auto& t) {
         EXPECT_FALSE(t.intro.visible());
         no_letter(t);
       }},
      {"the memory key neither closes the intro nor acts", [](auto& t) { t.intro.show_floor("A", "b", 4, 6); },
       "toggle_memory", {},
       [](auto& t) {
         EXPECT_TRUE(t.intro.visible());
         EXPECT_EQ(t.board().memory_mode(), "on");
       }},
      {"pause opens over the intro", [](auto& t) { t.intro.show_floor("A", "b", 4, 6); }, "pause", {},
       [](auto& t) { EXPECT_TRUE(t.game->paused); }},
      {"a challenge press without an open challenge does nothing", [](auto&) {}, "qte_press", {}, no_letter},
      {"paused, a swipe is ignored", [](auto& t) { t.game->pause(); }, "dir", {}, no_letter},
      {"the viewer ignores swipes", [](auto& t) { t.game->viewer = true; }, "dir", {}, no_letter},
      {"the viewer steps the memory mode", [](auto& t) { t.game->viewer = true; }, "toggle_memory", {},
       [](auto& t) {
         // The mode is put back to "on" before each row, so a single step must land on "off".
         EXPECT_EQ(t.board().memory_mode(), "off");
         EXPECT_EQ(t.board()._banner, "memory off");
       }},
      {"watching, swipes are ignored", [](auto& t) { t.game->watching = true; }, "dir", {}, no_letter},
      {"watching, the skill does not act", [](auto& t) { t.game->watching = true; }, "skill", {}, no_letter},
      {"a pending challenge refuses a run intent", [](auto& t) { t.pending("strike"); }, "dir", {"move qte"},
       no_letter},
      {"a pending challenge ignores pause", [](auto& t) { t.pending("strike"); }, "pause", {},
       [](auto& t) { EXPECT_FALSE(t.game->paused); }},
      {"a pending challenge in a duel names a swipe an attack",
       [](auto& t) {
         t.duel();
         t.pending("strike");
       },
       "dir", {"attack qte"}, no_letter},
      {"the cross-fade refuses a run intent", [](auto& t) { t.fade(); }, "item",
       {"item fade"}, no_letter},
      {"the cross-fade lets pause through", [](auto& t) { t.fade(); }, "pause", {},
       [](auto& t) { EXPECT_TRUE(t.game->paused); }},
      {"attack outside a duel", [](auto&) {}, "attack", {"attack no_duel"}, no_letter},
      {"an ended run refuses a swipe", [](auto& t) { t.run().over = true; }, "dir", {"move over"}, no_letter},
      {"an ended run does not pause", [](auto& t) { t.run().over = true; }, "pause", {},
       [](auto& t) { EXPECT_FALSE(t.game->paused); }},
      {"a swipe walks", [](auto&) {}, "dir", {}, [](auto& t) { EXPECT_EQ(t.letters(), 1u); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new run drops the enemies, the pending challenge and the ended state of the row before. It
    // must also clear paused, which is not reset below: "a pending challenge ignores pause"
    // follows rows that paused the scene.
    game->new_run(7);
    // The flag set in the constructor went with the run that was just replaced.
    run().hero.immortal = true;
    // These flags, the intro, the fade and the memory mode live outside the run, so each is put
    // back by hand.
    game->viewer = false;
    game->watching = false;
    intro.hide();
    board()._fade_t0 = BoardRenderer::PAST;
    board().set_memory_mode("on");
    telemetry.refused.clear();
    c.setup(*this);
    // The std::string makes this compare text and not pointers. The direction is picked after the
    // setup, so in the duel row it avoids the goblin's cell; that does not matter, because the
    // challenge refuses the swipe before its aim counts.
    game->request(c.kind, c.kind == std::string("dir") ? open_dir() : 0);
    EXPECT_EQ(telemetry.refused, c.refused);
    c.check(*this);
  }
}

// While the board is busy one action is kept and tried again once it is idle. With two swipes the
// first is kept and the second refused as "move buffered", so one letter results. A kept action is
// also dropped if its meaning changed: a step kept before a duel began, or an attack kept after it
// ended, is "stale".
TEST_F(GameIntentsTest, OneActionWaitsForTheBoardAndTheRestAreRefused) {
  struct Case {
    const char* name;
    std::function<void(GameIntentsTest&)> before;  // with the board busy
    std::function<void(GameIntentsTest&)> during;  // after the swipes, before the board is idle
    int swipes;
    Strings refused;
    size_t letters;
  };
  const auto nothing = [](GameIntentsTest&) {};
  const std::vector<Case> cases = {
      {"two swipes during one animation", nothing, nothing, 2, {"move buffered"}, 1},
      {"a swipe while a grade settles", [](auto& t) { t.game->_settling = true; }, nothing, 1, {"move settling"}, 0},
      {"a swipe kept before the grade is dropped", nothing, [](auto& t) { t.game->_settling = true; }, 1,
       {"move settling"}, 0},
      {"a kept swipe toward a foe that started a duel", nothing, [](auto& t) { t.duel(); }, 1, {"move stale"}, 0},
      {"a kept duel swipe after the duel ended", [](auto& t) { t.duel(); }, [](auto& t) { t.run().duel_enemy_id = -1; },
       1, {"attack stale"}, 0},
      {"a kept swipe dropped by a challenge", nothing, [](auto& t) { t.pending("strike"); }, 1, {"move qte"}, 0},
      {"a kept swipe dropped by the picker", nothing, [](auto& t) {
         t.game->_radial_depth = t.run().depth;
         t.hud.set_radial_open(true);
       }, 1,
       {"move radial"}, 0},
      {"a kept swipe dropped by the cross-fade", nothing, [](auto& t) { t.fade(); }, 1,
       {"move fade"}, 0},
      {"a kept swipe dropped by pause", nothing, [](auto& t) { t.game->pause(); }, 1, {"move pause"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->new_run(7);
    run().hero.immortal = true;
    telemetry.refused.clear();
    // Chosen before the row's setup can place a goblin, while the hero is still free to walk.
    const int64_t dir = open_dir();
    busy();
    c.before(*this);
    for (int i = 0; i < c.swipes; ++i) {
      // Rows whose duel begins in before swipe at the goblin. Those whose duel begins in during
      // still send the walking direction, which is what makes the kept step stale.
      game->request("dir", run().in_duel() ? Maze::DIR_E : dir);
    }
    c.during(*this);
    // The first frame runs with the board still busy and the new situation in place. Only the
    // second, after idle(), can perform what was kept.
    frame();
    idle();
    frame();
    EXPECT_EQ(telemetry.refused, c.refused);
    // Whatever the outcome, performed or refused, nothing may stay kept for a later frame.
    EXPECT_FALSE(game->_pending.has_value());
    EXPECT_EQ(letters(), c.letters);
  }
}

TEST_F(GameIntentsTest, AnOffTargetSwipeIsQuietAndARunRefusalSoundsDenied) {
  duel();
  game->request("dir", Maze::DIR_W);
  EXPECT_EQ(telemetry.refused, Strings{"attack off_target"});
  EXPECT_FALSE(denied());

  run().duel_enemy_id = -1;
  telemetry.refused.clear();
  // The reason is asked of the run itself, so the test does not fix its wording. An empty reason
  // would mean that the action is allowed.
  const std::string reason = run().refusal("cycle");
  ASSERT_FALSE(reason.empty());
  game->request("cycle");
  EXPECT_EQ(telemetry.refused, Strings{"cycle " + reason});
  EXPECT_TRUE(denied());
}

TEST_F(GameIntentsTest, TheChallengeOpensOnceTheBoardIsIdleAndItsToastsRead) {
  pending("strike");
  busy();
  frame();
  EXPECT_FALSE(game->qte_active());
  idle();
  // An idle board is not enough: the challenge also waits until the reading time has passed.
  board().read_until = board().now + 10.0;
  frame();
  EXPECT_FALSE(game->qte_active());
  board().read_until = BoardRenderer::PAST;
  frame();
  ASSERT_TRUE(game->qte_active());
  EXPECT_EQ(game->overlay().kind(), "strike");
  EXPECT_EQ(game->overlay().challenge().anchor, board().hero_screen_rect());
  EXPECT_EQ(game->overlay().challenge().ev.get_int("id"), 900);
  EXPECT_TRUE(hud.qte_up());
}

TEST_F(GameIntentsTest, AnEndedRunNeverOpensItsChallenge) {
  pending("strike");
  // The board is idle here, so only the ended run can hold the challenge back.
  run().over = true;
  frame();
  EXPECT_FALSE(game->qte_active());
}

TEST_F(GameIntentsTest, AGradeGoesBackOnlyForThePendingKind) {
  duel();
  pending("strike");
  frame();
  ASSERT_TRUE(game->qte_active());
  // A grade for "lock" while "strike" is pending must be ignored. The matching grade of 2 is then
  // recorded as the letter "2" and starts the settling, during which moves are refused.
  game->_on_qte_done("lock", 2);
  EXPECT_EQ(letters(), 0u);
  game->resolve_qte(2);
  EXPECT_FALSE(game->qte_active());
  EXPECT_EQ(run().inputs, "2");
  EXPECT_TRUE(game->_settling);
}

TEST_F(GameIntentsTest, AnUnknownChallengeIsReportedOnceAndPauseStillOpens) {
  ErrorLogCapture errors;
  pending("dance");
  // The kind stays pending over all five frames, yet only one error may be logged. Runs stay
  // blocked with "move qte", but no overlay will ever take a grade, so pause must open, unlike
  // with a known kind.
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(errors.texts(), Strings{"QteOverlay: unknown QTE kind dance"});
  game->request("dir", 0);
  EXPECT_EQ(telemetry.refused, Strings{"move qte"});
  game->request("pause");
  EXPECT_TRUE(game->paused);
}

TEST_F(GameIntentsTest, ChallengeInputReachesOnlyAnOpenOverlay) {
  pending("lock");
  frame();
  ASSERT_TRUE(game->qte_active());
  for (int i = 0; i < 3; ++i) game->request("qte_press");
  EXPECT_EQ(game->overlay().challenge().presses, 3);
}

TEST_F(GameIntentsTest, PauseFreezesAndItsRowsAct) {
  pending("lock");
  frame();
  game->request("pause");
  EXPECT_FALSE(game->paused) << "pause waits while a challenge is up";
  // The challenge is ended and its leftovers cleared by hand, so that the next pause meets neither
  // a pending kind nor a settling grade.
  game->resolve_qte(0);
  run().pending_qte.clear();
  game->_settling = false;
  game->request("pause");
  ASSERT_TRUE(game->paused);
  EXPECT_TRUE(board().paused);
  EXPECT_TRUE(game->overlay().frozen);
  EXPECT_EQ(menu.mode, "play");
  EXPECT_EQ(menu.rows, (std::vector<MenuRow>{MenuRow::value_row("qte_box", "qte box", "above")}));

  // The qte box row changes its value in place, from "above" to "hero", and the menu stays open.
  game->_on_pause_chosen("qte_box");
  EXPECT_TRUE(game->paused);
  EXPECT_EQ(board().qte_box(), "hero");
  EXPECT_EQ(menu.rows.front().value, "hero");

  game->back_pause();
  EXPECT_FALSE(game->paused);
  EXPECT_FALSE(menu.shown);
  EXPECT_FALSE(game->overlay().frozen);
  // The same call works both ways: it resumes a paused scene and pauses a running one.
  game->back_pause();
  EXPECT_TRUE(game->paused);

  // Pause and lost focus each freeze the overlay, so it thaws only when both are over.
  game->set_focus(false);
  game->resume();
  EXPECT_TRUE(game->overlay().frozen) << "focus is still out";
  game->set_focus(true);
  EXPECT_FALSE(game->overlay().frozen);
}

TEST_F(GameIntentsTest, EveryChosenRowButTheQteBoxResumesFirst) {
  struct Case {
    const char* id;
    bool new_run;
  };
  // "menu" also gives a new run, because no menu scene is set here to leave to.
  for (const Case& c : {Case{"restart", true}, Case{"menu", true}, Case{"mark", false}, Case{"resume", false}}) {
    SCOPED_TRACE(c.id);
    game->pause();
    const game::Run* before = game->run.get();
    menu.chosen.emit(c.id);
    EXPECT_FALSE(game->paused);
    EXPECT_FALSE(menu.shown);
    EXPECT_EQ(game->run.get() != before, c.new_run);
  }
}

TEST_F(GameIntentsTest, TheDebugRowAndTheSealsStepRound) {
  settings.debug = true;
  game->pause();
  EXPECT_EQ(menu.rows.back(), MenuRow::link("debug", "debug"));
  EXPECT_EQ(menu.page, Game::debug_page(0));
  std::vector<int64_t> seen;
  for (int i = 0; i < 4; ++i) {
    game->_on_pause_page("debug_seals");
    seen.push_back(static_cast<int64_t>(profile.seals().size()));
  }
  // The count wraps after three seals: 1, 2, 3, 0. Stepping back from 0 then gives 3.
  EXPECT_EQ(seen, (std::vector<int64_t>{1, 2, 3, 0}));
  menu.step = -1;
  game->_on_pause_page("debug_seals");
  EXPECT_EQ(profile.seals().size(), 3u);
  EXPECT_EQ(menu.page.rows.back().value, "3");

  // The step is still -1, so a change that slipped through would leave 2 seals.
  game->watching = true;
  game->_on_pause_page("debug_seals");
  EXPECT_EQ(profile.seals().size(), 3u) << "no debug page while watching";
}

TEST_F(GameIntentsTest, TheDebugTreeOpensWithTheProfileAndItsEditsReachTheRun) {
  settings.debug = true;
  profile.add_coins(40);
  settings.set_infinite_skill(true);
  game->pause();
  game->_on_pause_page("debug_tree");
  ASSERT_TRUE(menu.tree.has_value());
  // The values are the owned nodes, the coins, immortal and infinite skill, in the same order as
  // the arguments of tree_changed.
  EXPECT_EQ(*menu.tree, (NullPauseMenu::TreeGiven{{}, 40, false, true}));

  const NodeIds owned = {std::string(Attributes::TUTORIAL_NODES.front())};
  menu.tree_changed.emit(owned, 25, true, false);
  EXPECT_EQ(profile.owned(), owned);
  EXPECT_EQ(profile.coins(), 25);
  EXPECT_TRUE(settings.is_immortal());
  EXPECT_FALSE(settings.is_infinite_skill());
  EXPECT_EQ(run().inputs, "D");
  EXPECT_EQ(Attributes::signature(run().stats), Attributes::signature(Attributes::resolve(owned)));

  // Emptied so that a value found afterwards could only come from a new opening.
  menu.tree.reset();
  settings.debug = false;
  game->_on_pause_page("debug_tree");
  EXPECT_FALSE(menu.tree.has_value()) << "the tree opens only with debugging allowed";
}

TEST_F(GameIntentsTest, ADebugEditActsOnlyOnAChange) {
  // The fixture already made the hero immortal, so this asks for the state the run is in and
  // records nothing. The next call turns it off and adds one "D".
  EXPECT_TRUE(game->debug_edit(run().stats, true, false).empty());
  const Array events = game->debug_edit(run().stats, false, false);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(run().inputs, "D");
  EXPECT_FALSE(run().hero.immortal);
  // Asking for immortal again would be a change, so only the ended run can stop it.
  run().over = true;
  EXPECT_TRUE(game->debug_edit(run().stats, true, false).empty());
}

TEST_F(GameIntentsTest, CoinsAreBankedOnlyInPlay) {
  // The two amounts add up to 7. Watching and the lab are tried one at a time, and either one
  // letting the events through would add another 7.
  const Array events = {Dict{{"kind", "bank"}, {"amount", 5}}, Dict{{"kind", "bank"}, {"amount", 2}}};
  game->_bank(events);
  EXPECT_EQ(profile.coins(), 7);
  game->watching = true;
  game->_bank(events);
  run().lab = true;
  game->watching = false;
  game->_bank(events);
  EXPECT_EQ(profile.coins(), 7);
}

}  // namespace
}  // namespace game
