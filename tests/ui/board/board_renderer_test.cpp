/*
 * Drives the board through a scene tree on a scripted clock, where each frame moves the time on
 * and runs the steps that have come due. Playing a batch leaves its end to a later frame, which
 * syncs the HUD and snaps the views to the run. Binding starts afresh: it drops waiting steps and
 * rebuilds the views. The sound and HUD doubles record what the board asks of them, and tests set
 * the board's fields directly where real events would take longer.
 */
#include "ui/board/board_renderer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/rules/run.hpp"
#include "platform/scene_tree.hpp"
#include "play_doubles.hpp"

namespace game {
namespace {

class BoardRendererTest : public ::testing::Test {
 protected:
  BoardRendererTest() : sfx(tree.root().add<testkit::RecordingSfx>()), board(tree.root().add<BoardRenderer>()) {
    board.hud = &hud;
  }

  void frame(double dt) { tree.frame(dt); }
  // Steps that note their name when they run.
  void at(double t_rel, std::string name) {
    // The name is captured by value because the step runs in a later frame, when this call's
    // argument is gone. The time counts from the board's present clock, not from the start of the
    // test.
    board._at(t_rel, [this, name] { ran.push_back(name); });
  }

  // Declared first, because sfx and board are references to nodes that the constructor adds to
  // this tree.
  SceneTree tree;
  testkit::RecordingSfx& sfx;
  BoardRenderer& board;
  testkit::CountingHud hud;
  std::vector<std::string> ran;
};

TEST_F(BoardRendererTest, AnEmptyBatchEndsInTheNextFrameAndLeavesTheBoardIdle) {
  game::Run run(11);
  board.bind(run);
  EXPECT_EQ(board.play({}), 0.0);
  EXPECT_FALSE(board.is_busy());
  EXPECT_EQ(hud.syncs, 0);
  // No time needs to pass: the end of the batch is already due, but it waits for a frame to run
  // it.
  frame(0.0);
  EXPECT_EQ(hud.syncs, 1);
}

TEST_F(BoardRendererTest, StepsOfEqualTimeRunInTheOrderGivenAcrossBatches) {
  game::Run run(11);
  board.bind(run);
  at(0.5, "first batch");
  board.play({});
  frame(0.25);
  // The clock stands at 0.25, so this step falls due at 0.5 like the first batch's. All these
  // times are exact in binary, so they are truly equal and the order of adding decides.
  at(0.25, "second batch");
  at(0.0, "due now");
  at(0.25, "second batch, later");
  frame(0.0);
  EXPECT_EQ(ran, (std::vector<std::string>{"due now"}));
  frame(0.25);
  EXPECT_EQ(ran, (std::vector<std::string>{"due now", "first batch", "second batch", "second batch, later"}));
}

TEST_F(BoardRendererTest, AStepGivenWhileTheDueOnesRunWaitsForTheNextFrame) {
  game::Run run(11);
  board.bind(run);
  board._at(0.0, [this] {
    ran.push_back("outer");
    // Due at once, at the time the outer step runs, yet held back for the next frame. A step that
    // keeps adding others without delay therefore cannot keep one frame going forever.
    at(0.0, "inner");
  });
  frame(0.1);
  EXPECT_EQ(ran, (std::vector<std::string>{"outer"}));
  frame(0.0);
  EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(BoardRendererTest, WhilePausedTheClockStandsAndNothingRuns) {
  game::Run run(11);
  board.bind(run);
  at(0.2, "a");
  at(0.4, "b");
  board.paused = true;
  frame(10.0);
  EXPECT_TRUE(ran.empty());
  // The ten seconds are lost rather than saved up: "a" still needs its full 0.2 s after the pause.
  EXPECT_EQ(board.now, 0.0);
  board.paused = false;
  frame(0.2);
  EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
  frame(0.2);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}

TEST_F(BoardRendererTest, BindingMidBatchDropsItsStepsAndMakesTheBoardIdle) {
  game::Run run(11);
  board.bind(run);
  int deaths = 0;
  board.died_shown.connect([&] { ++deaths; });
  board._at(BoardRenderer::DEATH_BEAT, [this] { board.died_shown.emit(); });
  // Set by hand, because an empty batch alone would not keep the board busy.
  board.busy_until = board.now + 2.0;
  board.play({});
  board._hold_read(1.0);
  EXPECT_TRUE(board.is_busy());
  EXPECT_FALSE(board.words_read());
  board.bind(run);
  EXPECT_FALSE(board.is_busy());
  EXPECT_TRUE(board.words_read());
  // Long enough for the dropped steps to have run. Neither the death signal nor the HUD sync of
  // the old batch's end may come through after the new binding.
  frame(5.0);
  EXPECT_EQ(deaths, 0);
  EXPECT_EQ(hud.syncs, 0);
}

TEST_F(BoardRendererTest, AReadingHoldLastsAWordPastItsDelayAndOnlyGrows) {
  game::Run run(11);
  board.bind(run);
  board._hold_read(1.0);
  // This hold would end at 0.2 + WORD_READ, before the one already set, so the later end is kept.
  board._hold_read(0.2);
  EXPECT_DOUBLE_EQ(board.read_until, 1.0 + BoardRenderer::WORD_READ);
}

TEST_F(BoardRendererTest, AToastHoldsReadingAWordPastItsStartAndShowsAloneWhileZoomed) {
  game::Run run(11);
  board.bind(run);
  board._toast("first", 0.0);
  board._toast("second", 0.5);
  // The second toast starts at 0.5 and sets the end of the hold, though at time 0 just the first
  // is on show. At 0.6 both are, and while zoomed the newest one alone is left.
  EXPECT_DOUBLE_EQ(board.read_until, 0.5 + BoardRenderer::WORD_READ);
  EXPECT_EQ(board.shown_toasts().size(), 1u);
  frame(0.6);
  EXPECT_EQ(board.shown_toasts().size(), 2u);
  board.zoom = 1.5;
  ASSERT_EQ(board.shown_toasts().size(), 1u);
  EXPECT_EQ(board.shown_toasts().front().text, "second");
}

TEST_F(BoardRendererTest, AnEnemyGoneFromTheRunLeavesItsViewOnlyOnceItsRemovalTimeHasCome) {
  game::Run run(11);
  const Point cell = run.hero.at;
  run.enemies.clear();
  run.enemies.push_back(Enemy::make_goblin(501, {cell.x + 1, cell.y}));
  run.enemies.push_back(Enemy::make_goblin(502, {cell.x, cell.y + 1}));
  board.bind(run);
  ASSERT_EQ(board.enemies.size(), 2u);
  // Goblin 501 gets no such time, so the two differ in this alone once the run has dropped them
  // both.
  board.enemies.at(502).remove_t = 1.0;
  run.enemies.clear();
  board.play({});
  frame(0.5);
  EXPECT_EQ(board.enemies.size(), 2u);
  frame(0.5);
  // The clock has now come to 1.0, the removal time itself, and another empty batch gives the
  // board the occasion to drop the view.
  board.play({});
  frame(0.0);
  EXPECT_EQ(board.enemies.count(502), 0u);
  EXPECT_EQ(board.enemies.count(501), 1u) << "never given a removal time, it stays until the next binding";
  // Binding builds the views anew from the run, whose list of enemies is empty by now.
  board.bind(run);
  EXPECT_TRUE(board.enemies.empty());
}

TEST_F(BoardRendererTest, TheEndOfABatchSnapsViewsToTheRunButNotOnAFloorStillToBeSwapped) {
  game::Run run(11);
  const Point start = run.hero.at;
  run.enemies.clear();
  board.bind(run);
  run.enemies.push_back(Enemy::make_goblin(601, {start.x + 1, start.y}));
  run.hero.at = {start.x, start.y + 1};
  board.play({});
  frame(0.0);
  EXPECT_EQ(board.hero.cell, run.hero.at);
  EXPECT_EQ(board.enemies.count(601), 1u);
  // The run is already on the next floor while the board still shows the old one. Snapping now
  // would put the hero at a new floor's cell in the old maze, so the view has to keep its last
  // cell.
  run.depth += 1;
  run.hero.at = start;
  board.play({});
  frame(0.0);
  EXPECT_EQ(board.hero.cell, (Point{start.x, start.y + 1}));
}

TEST_F(BoardRendererTest, EnemyViewsTakeTheirKindFacingPipsAndChaseAndTheDuelIsFocused) {
  game::Run run(11);
  const Point cell = run.hero.at;
  run.enemies.clear();
  Enemy east = Enemy::make_goblin(701, {cell.x + 1, cell.y});
  east.dir = DIR_E;
  Enemy west = Enemy::make_goblin(702, {cell.x, cell.y + 1});
  west.dir = DIR_W;
  west.chase_turns = 2;
  run.enemies = {east, west};
  run.duel_enemy_id = 702;
  board.bind(run);
  // These references point into the board's map of views, which binding refills, so they must not
  // be read after the second bind below.
  const ActorView& a = board.enemies.at(701);
  const ActorView& b = board.enemies.at(702);
  EXPECT_EQ(a.kind, "goblin");
  EXPECT_EQ(a.cell, east.at);
  EXPECT_TRUE(a.flip);
  EXPECT_FALSE(a.chase);
  EXPECT_FALSE(b.flip);
  EXPECT_TRUE(b.chase);
  // The chase mark follows from chase_turns being above zero, here 2 against none, and the pips
  // are the enemy's own.
  EXPECT_EQ(a.pips, east.pips());
  EXPECT_EQ(board.duel_id, 702);
  EXPECT_EQ(board.hero.id, 0);
  EXPECT_EQ(board.hero.kind, "fighter");
  EXPECT_FALSE(board.hero.dead);
  // The Warden's broken edge is a tell of no one.
  run.pending_qte = "tell";
  // The run still names 702 as its duel enemy, but a tell in this slot takes precedence and leaves
  // no one focused.
  run.qte_data = {{"slot", "boss_edge"}};
  board.bind(run);
  EXPECT_EQ(board.duel_id, -1);
}

TEST_F(BoardRendererTest, RevealAllShowsEveryActiveCellAndNoOther) {
  game::Run run(11);
  run.maze.active.assign(static_cast<size_t>(run.maze.cell_count()), 1);
  // One inactive cell among active ones. The loop below starts at index 1 to leave it out.
  run.maze.active[0] = 0;
  board.reveal_all = true;
  board.bind(run);
  EXPECT_FALSE(board.fog->is_visible({0, 0}));
  EXPECT_EQ(board.fog->get_state({0, 0}), Fog::UNKNOWN);
  for (int32_t i = 1; i < run.maze.cell_count(); ++i) EXPECT_TRUE(board.fog->is_visible(run.maze.cell_at(i))) << i;
  board.reveal_all = false;
  board.bind(run);
  // Compared by address: without reveal_all the board reads the run's own fog, so what the run
  // uncovers needs no copying.
  EXPECT_EQ(board.fog, &run.fog);
}

TEST_F(BoardRendererTest, SettersStoreOnlyTheValuesTheyKnow) {
  EXPECT_EQ(board.memory_mode(), "on");
  board.set_memory_mode("off");
  EXPECT_EQ(board.memory_mode(), "off");
  // An unknown value gives the default and does not leave the old one in place: "off" turns into
  // "on" here, and "hero" into "above" below.
  board.set_memory_mode("x");
  EXPECT_EQ(board.memory_mode(), "on");
  EXPECT_EQ(board.qte_box(), "above");
  board.set_qte_box("hero");
  EXPECT_EQ(board.qte_box(), "hero");
  board.set_qte_box("below");
  EXPECT_EQ(board.qte_box(), "above");
}

TEST_F(BoardRendererTest, AnEliteFloorOpensWithItsBannerAndSound) {
  game::Run plain(11);
  board.bind(plain);
  EXPECT_EQ(board._banner, "");
  game::Run elite(11, false, {}, "", Run::ELITE_EVERY);
  board.bind(elite);
  EXPECT_EQ(board._banner, "elite");
  EXPECT_EQ(sfx.calls, (std::vector<std::string>{"play elite_intro"}));
  sfx.calls.clear();
  // Banner and sounds are emptied first, so the quiet binding is judged by what it adds itself.
  board.show_banner("");
  board.bind(elite, false);
  EXPECT_EQ(board._banner, "");
  EXPECT_TRUE(sfx.calls.empty());
}

TEST_F(BoardRendererTest, FloorMusicIsEliteOnEliteDepths) {
  // A missing run is allowed and gets the ordinary floor's music.
  EXPECT_EQ(BoardRenderer::floor_music(nullptr), "floor");
  const game::Run plain(11);
  EXPECT_EQ(BoardRenderer::floor_music(&plain), "floor");
  const game::Run elite(11, false, {}, "", Run::ELITE_EVERY);
  EXPECT_EQ(BoardRenderer::floor_music(&elite), "elite");
}

}  // namespace
}  // namespace game
