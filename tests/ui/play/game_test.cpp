/*
 * Enters the Game scene into a SceneTree and checks how links, the menu's static values and the
 * settings choose its run, how the board is fitted, and when the reveal, the score card and the
 * play modes appear. enter() wires the doubles and then adds the scene, which begins the run; a
 * test changes the run or the board, usually steps a frame, and reads what the doubles were told.
 * Page parameters and the next_ values are static and shared by all scenes, so the fixture clears
 * them after each test. The tests at the end call static functions and need no scene.
 */
#include "ui/play/game.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/recording_canvas.hpp"
#include "platform/scene_tree.hpp"
#include "named_boss.hpp"
#include "play_doubles.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/play/hud.hpp"

namespace game {
namespace {

class TestSettings : public NullSettings {
 public:
  bool is_demo() const override { return demo; }
  bool tainted() const override { return cheat; }
  bool demo = false;
  bool cheat = false;
};

using TestBoss = testkit::NamedBoss;

class GameTest : public ::testing::Test {
 protected:
  GameTest() : sfx(tree.root().add<testkit::RecordingSfx>()) {}
  ~GameTest() override {
    Web::test_params().clear();
    Game::next_mode.clear();
    // Back to 1, the same value a scene leaves behind once it has taken the floor.
    Game::next_descent_floor = 1;
    Game::next_boss.clear();
  }

  // The scene enters the tree with the page parameters given and begins its run.
  Game& enter(std::map<std::string, std::string, std::less<>> params = {{"-", ""}}) {
    // A non-empty map answers alone, so the default entry, whose key names no link, stands for a
    // page without links.
    Web::test_params() = std::move(params);
    auto made = std::make_unique<Game>();
    made->start_seed = 7;
    made->settings = &settings;
    made->profile = &profile;
    made->hud = &hud;
    // Bound before the move; the tree owns the scene from then on.
    Game& scene = *made;
    tree.root().add_child(std::move(made));
    return scene;
  }
  // Frames until the board is idle, as a live run's would be.
  void frame(double dt = 1.0 / 60.0) { tree.frame(dt); }

  SceneTree tree;
  testkit::RecordingSfx& sfx;
  TestSettings settings;
  NullProfile profile;
  testkit::CountingHud hud;
};

TEST_F(GameTest, LinksChooseTheRunAndTheMenusValuesComeLast) {
  struct Case {
    const char* name;
    std::map<std::string, std::string, std::less<>> params;
    bool demo;
    const char* mode;
    int64_t depth;
    const char* boss;  // "*" for the seed's own draw
  };
  // Any usable link sets the menu's values aside, while an unusable one leaves them in force.
  // Floors are clamped: 9 becomes 6 in an adventure, 0 and -3 become 1, and 123456789012 becomes
  // MAX_START_FLOOR. 99999999999999999999 does not fit in an int64, so like "2.5" it counts as no
  // link and the menu's adventure, floor 3 and necromancer stand.
  const std::vector<Case> cases = {
      {"adventure past its floors", {{"mode", "adventure"}, {"floor", "9"}}, false, "adventure", 6, "*"},
      {"adventure alone", {{"mode", "adventure"}}, false, "adventure", 1, "*"},
      {"adventure with a boss", {{"mode", "adventure"}, {"boss", "warden"}, {"floor", "2"}}, false, "adventure", 2,
       "warden"},
      {"adventure with no seal's boss", {{"mode", "adventure"}, {"boss", "wizard"}}, false, "adventure", 1, "*"},
      {"endless from a floor", {{"mode", "endless"}, {"floor", "3"}, {"boss", "warden"}}, false, "endless", 3, ""},
      {"a floor of 0", {{"floor", "0"}}, false, "endless", 1, ""},
      {"a floor of -3", {{"floor", "-3"}}, false, "endless", 1, ""},
      {"a floor past the deepest start", {{"floor", "123456789012"}}, false, "endless", Run::MAX_START_FLOOR, ""},
      {"an unknown mode keeps the floor link", {{"mode", "lab"}, {"floor", "2"}}, false, "endless", 2, ""},
      {"a floor that is no integer", {{"floor", "2.5"}}, false, "adventure", 3, "necromancer"},
      {"a floor beyond int64", {{"floor", "99999999999999999999"}}, false, "adventure", 3, "necromancer"},
      {"the demo ignores links", {{"mode", "endless"}, {"floor", "3"}}, true, "adventure", 3, "halbrand"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each row, because the scene takes these values and resets them as it starts.
    Game::next_mode = "adventure";
    Game::next_descent_floor = 3;
    Game::next_boss = "necromancer";
    settings.demo = c.demo;
    Game& scene = enter(c.params);
    ASSERT_TRUE(scene.run);
    EXPECT_EQ(scene.run->mode, c.mode);
    EXPECT_EQ(scene.run->depth, c.depth);
    // The 7 must match the start_seed given in enter(), or the draw would differ.
    const std::string boss = std::string(c.boss) == "*" ? Run::draw_adv_boss(7) : c.boss;
    if (scene.run->is_adventure()) {
      EXPECT_EQ(scene.run->adv_boss, boss);
    }
    EXPECT_EQ(Game::next_mode, "");
    EXPECT_EQ(Game::next_descent_floor, 1);
    EXPECT_EQ(Game::next_boss, "");
    // The scene is freed in the following frame, so that frame has to run before the next row adds
    // another.
    scene.queue_free();
    frame();
  }
}

TEST_F(GameTest, TheDemoPlaysWithEveryNodeOwned) {
  settings.demo = true;
  Game& scene = enter();
  EXPECT_EQ(scene.run->stats, Attributes::clean_stats(Attributes::demo_stats()));
}

TEST_F(GameTest, ARestartKeepsTheModeFirstFloorAndBoss) {
  Game& scene = enter({{"mode", "adventure"}, {"floor", "3"}, {"boss", "warden"}});
  const game::Run* first = scene.run.get();
  // Both ways to restart are tried, this one and the score card's, and neither may draw a new
  // boss.
  scene._restart();
  ASSERT_NE(scene.run.get(), first);
  EXPECT_EQ(scene.run->mode, "adventure");
  EXPECT_EQ(scene.run->depth, 3);
  EXPECT_EQ(scene.run->adv_boss, "warden");
  scene._card_restart();
  EXPECT_EQ(scene.run->adv_boss, "warden");
}

TEST_F(GameTest, TheBoardFitsBetweenTheButtonsAndTheBossStrip) {
  Game& scene = enter();
  BoardRenderer& board = scene.board();
  game::Run& run = *scene.run;
  run.boss = std::make_unique<TestBoss>("necromancer");
  // Called by hand because the boss is swapped in the middle of a floor.
  scene._fit_board(&run);
  EXPECT_EQ(hud.button_lift(), -16.0f);
  EXPECT_EQ(hud.foe_shown(), "necromancer");
  EXPECT_EQ(board.margin_bottom, 72.0f);
  EXPECT_EQ(board.margin_left, 42.0f);
  EXPECT_EQ(board.margin_right, 54.0f);
  EXPECT_EQ(board.focus_bottom, 218.0f);

  // Of the three bosses only this one keeps the narrow side margins of 10; the bottom margin stays
  // at 72 as for the others.
  run.boss = std::make_unique<TestBoss>("halbrand");
  scene._fit_board(&run);
  EXPECT_EQ(board.margin_left, 10.0f);
  EXPECT_EQ(board.margin_right, 10.0f);
  EXPECT_EQ(board.margin_bottom, 72.0f);

  run.boss = std::make_unique<TestBoss>("warden");
  scene._fit_board(&run);
  EXPECT_EQ(board.margin_left, 42.0f);

  run.boss.reset();
  scene._fit_board(&run);
  // With the boss gone the lift of -16 set for it is taken back.
  EXPECT_EQ(hud.button_lift(), 0.0f);
  EXPECT_EQ(hud.foe_shown(), "");
  EXPECT_EQ(board.margin_bottom, 54.0f);
  EXPECT_EQ(board.margin_left, 10.0f);
  EXPECT_EQ(board.focus_bottom, 234.0f);

  // A lift the lab set stays.
  hud.set_button_lift(-58.0f);
  scene._fit_board(&run);
  EXPECT_EQ(hud.button_lift(), -58.0f);
  // The focus follows the lift: 234 with none, 234 - 16 = 218 with a boss and 234 - 58 = 176 here.
  EXPECT_EQ(board.focus_bottom, 176.0f);
}

TEST_F(GameTest, TheBossIsRevealedOnTheFourthAdventureFloorOnly) {
  for (int64_t floor = 1; floor <= 6; ++floor) {
    SCOPED_TRACE(floor);
    Game& scene = enter({{"mode", "adventure"}, {"floor", std::to_string(floor)}, {"boss", "necromancer"}});
    NullIntro intro;
    // Soon enough although the run has begun, because the reveal is decided in a frame and not on
    // entry.
    scene.intro = &intro;
    frame();
    EXPECT_EQ(intro.visible(), floor == 4);
    // The floor is noted whether or not a reveal was shown; this is what keeps it to once per
    // arrival.
    EXPECT_EQ(scene._intro_depth, floor);
    if (floor == 4) {
      EXPECT_EQ(intro.title, "Zerie");
      EXPECT_EQ(intro.hint, "Zerie waits below.");
      EXPECT_EQ(intro.floor, 4);
      EXPECT_EQ(intro.floors, 6);
      intro.hide();
      frame();
      EXPECT_FALSE(intro.visible()) << "once per arrival";
    }
    scene.queue_free();
    frame();
  }
}

TEST_F(GameTest, EndlessRunsShowNoReveal) {
  // An adventure would show its reveal on floor 4, so only the mode can hold it back here.
  Game& scene = enter({{"floor", "4"}});
  NullIntro intro;
  scene.intro = &intro;
  frame();
  EXPECT_FALSE(intro.visible());
}

TEST_F(GameTest, AClearedAdventureEarnsItsSealUnlessWatchedOrTainted) {
  struct Case {
    const char* name;
    bool held;
    bool watching;
    bool tainted;
    bool seal_new;
  };
  for (const Case& c : {Case{"fresh", false, false, false, true}, Case{"held already", true, false, false, false},
                        Case{"watched", false, true, false, false}, Case{"tainted", false, false, true, false}}) {
    SCOPED_TRACE(c.name);
    settings.cheat = c.tainted;
    Game& scene = enter({{"mode", "adventure"}, {"boss", "warden"}});
    // A fresh profile for each row, so that a seal earned in one does not count as held in the
    // next.
    NullProfile seals;
    if (c.held) seals.add_seal("warden");
    scene.profile = &seals;
    NullCard card;
    scene.card = &card;
    scene.watching = c.watching;
    scene.run->boss = std::make_unique<TestBoss>("warden");
    // Only the flags are set; the following frame notices the end, awards the seal and shows the
    // card.
    scene.run->over = true;
    scene.run->cleared = true;
    frame();
    ASSERT_TRUE(card.visible());
    EXPECT_TRUE(hud.boss_won());
    const Dict& shown = card.card();
    EXPECT_EQ(shown.get_text("adventure"), "warden");
    EXPECT_EQ(shown.get_int("floors"), 6);
    EXPECT_TRUE(shown.get_bool("cleared"));
    EXPECT_EQ(shown.get_text("seal"), "warden");
    // The default is true, so in the rows that expect false a missing key fails too.
    EXPECT_EQ(shown.get_bool("seal_new", true), c.seal_new);
    // Watched and tainted runs still name the seal on the card, but neither the profile nor the
    // card's list of seals gains it.
    const bool sealed = c.held || c.seal_new;
    EXPECT_EQ(seals.seals(), sealed ? std::vector<std::string>{"warden"} : std::vector<std::string>{});
    EXPECT_EQ(shown.get("seals"), sealed ? Value(Array{Value("warden")}) : Value(Array{}));
    card.hide_card();
    frame();
    EXPECT_FALSE(card.visible()) << "the end is handled once";
    // seals lives only for this pass, so the scene is given the fixture's profile again before it
    // is freed.
    scene.profile = &profile;
    scene.queue_free();
    frame();
  }
}

TEST_F(GameTest, TheDeathBeatShowsTheCardWithoutASeal) {
  Game& scene = enter({{"mode", "adventure"}, {"boss", "halbrand"}});
  NullCard card;
  scene.card = &card;
  // The signal alone brings up the card; the run was never marked over.
  scene.board().died_shown.emit();
  ASSERT_TRUE(card.visible());
  EXPECT_FALSE(card.card().get_bool("cleared", true));
  EXPECT_FALSE(card.card().contains("seal"));
}

TEST_F(GameTest, EveryStartBindsTheBoardAndTheHudAndPlaysTheFloorsMusic) {
  // A floor that is a multiple of ELITE_EVERY gets the elite music; floor 1 below gets the
  // ordinary one.
  Game& scene = enter({{"floor", std::to_string(Run::ELITE_EVERY)}});
  EXPECT_EQ(hud.run(), scene.run.get());
  EXPECT_EQ(scene.board().run(), scene.run.get());
  EXPECT_EQ(sfx.calls.back(), "music elite");
  Game::next_descent_floor = 1;
  scene.descent_floor = 1;
  scene.new_run(3);
  EXPECT_EQ(sfx.calls.back(), "music floor");
  EXPECT_EQ(scene.run->seed_value, 3);
}

TEST_F(GameTest, LeavingWithoutAMenuStartsAFreshRunOfTheSameKindAtNormalSpeed) {
  Game& scene = enter({{"mode", "adventure"}, {"boss", "halbrand"}});
  // A speed other than 1 is set first, so the check at the end can tell that leaving put it back.
  tree.set_time_scale(4.0);
  const game::Run* first = scene.run.get();
  scene._leave();
  EXPECT_NE(scene.run.get(), first);
  EXPECT_EQ(scene.run->adv_boss, "halbrand");
  EXPECT_EQ(tree.time_scale(), 1.0);
}

// Each state is added on top of those before it, so the checks also fix the precedence: paused
// beats the death beat, which beats a busy board, which beats idle.
TEST_F(GameTest, PlayModeFollowsTheSceneAndItsTableAllowsOnlyItsMoves) {
  Game& scene = enter();
  EXPECT_EQ(scene.play_mode(), PlayMode::PLAY_IDLE);
  scene.board().busy_until = scene.board().now + 1.0;
  EXPECT_EQ(scene.play_mode(), PlayMode::ANIMATING);
  scene.run->over = true;
  EXPECT_EQ(scene.play_mode(), PlayMode::DEATH_BEAT);
  scene.paused = true;
  EXPECT_EQ(scene.play_mode(), PlayMode::PAUSED);
  const Fsm& fsm = play_mode_fsm();
  // The table works on plain integers, hence the casts.
  auto allows = [&](PlayMode from, PlayMode to) { return fsm.allows(static_cast<int32_t>(from), static_cast<int32_t>(to)); };
  EXPECT_TRUE(allows(PlayMode::DEATH_BEAT, PlayMode::CARD));
  EXPECT_FALSE(allows(PlayMode::CARD, PlayMode::PLAY_IDLE));
  EXPECT_FALSE(allows(PlayMode::PAUSED, PlayMode::QTE_OPEN));
  EXPECT_TRUE(allows(PlayMode::QTE_OPEN, PlayMode::QTE_PENDING));
  EXPECT_FALSE(allows(PlayMode::DEATH_BEAT, PlayMode::PAUSED));
}

TEST_F(GameTest, TheBoardIsClippedUnderTheTopBarWithItsMemoryLayerFirst) {
  Game& scene = enter();
  EXPECT_EQ(scene.board().memory_layer, &scene.memory_layer());
  RecordingCanvas canvas;
  tree.draw(canvas);
  ASSERT_FALSE(canvas.calls().empty());
  EXPECT_EQ(canvas.calls().front().kind, RecordingCanvas::Call::Kind::PushClip);
  // The clip leaves out the top 32 pixels: 32 + 288 reaches the bottom of a view 320 high.
  EXPECT_EQ(canvas.calls().front().destination, (RectF{0.0f, 32.0f, 180.0f, 288.0f}));
  const auto& clipped = scene.board().parent()->children();
  ASSERT_EQ(clipped.size(), 2u);
  EXPECT_EQ(clipped[0].get(), &scene.memory_layer());
  EXPECT_EQ(clipped[1].get(), &scene.board());
}

TEST(GameLinks, TheQueryNamesTheLastMemoryModeItHolds) {
  EXPECT_EQ(Game::memory_from_query("?memory=off"), "off");
  EXPECT_EQ(Game::memory_from_query("?memory=off&memory=on"), "off");
  // The value is found behind another parameter as well as at the start of the query. One that is
  // neither "on" nor "off" counts as none.
  EXPECT_EQ(Game::memory_from_query("?a=1&memory=on"), "on");
  EXPECT_EQ(Game::memory_from_query("?memory=x"), "");
  EXPECT_EQ(Game::memory_from_query(""), "");
}

TEST(GameLinks, TheViewerLinkIsExactlyOne) {
  Web::test_params() = {{"viewer", "1"}};
  EXPECT_TRUE(Game::viewer_link());
  // Only the text "1" turns the viewer on; other words for yes do not.
  Web::test_params() = {{"viewer", "true"}};
  EXPECT_FALSE(Game::viewer_link());
  Web::test_params().clear();
  EXPECT_FALSE(Game::viewer_link());
}

TEST(GameLinks, BossNamesAndTheirReveal) {
  EXPECT_EQ(Game::boss_name("halbrand"), "Halbrand");
  // The id and the shown name differ, and the reveal text is built from the shown name.
  EXPECT_EQ(Game::boss_name("necromancer"), "Zerie");
  EXPECT_EQ(Game::boss_name("warden"), "Marrogh");
  EXPECT_EQ(Game::reveal_text("warden"), "Marrogh waits below.");
}

TEST(Web, TestParametersAnswerAloneAndNativelyThePageHasNone) {
  Web::test_params() = {{"mode", "endless"}};
  EXPECT_EQ(Web::url_param("mode"), "endless");
  EXPECT_EQ(Web::url_param("floor"), "");
  Web::test_params().clear();
  // With the test map empty the query text could answer, but a native build ignores it. It is
  // static too, so it is emptied at the end.
  Web::set_query_text("?mode=adventure");
  EXPECT_FALSE(Web::is_web());
  EXPECT_EQ(Web::url_param("mode"), "");
  Web::set_query_text("");
}

}  // namespace
}  // namespace game
