// The board's own views of a duel, a level fade, debug edits, floaters and where the hero stands on the screen.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "base/packaged_data.hpp"
#include "core/rules/run.hpp"
#include "platform/scene_tree.hpp"
#include "play_doubles.hpp"
#include "ui/board/art.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {
namespace {

// Checks the board's state and its answers directly, without a log of steps. A test puts its
// enemies and flags into the run first and binds after, so that the board's views are made from
// them.
class BoardViewsTest : public ::testing::Test {
 protected:
  BoardViewsTest() : board(tree.root().add<BoardRenderer>()) {
    board.hud = &hud;
    run.enemies.clear();
    here = run.hero.at;
  }
  void SetUp() override { Art::use_data(PackagedData(GAME_FIXTURES "/board_timing")); }
  void TearDown() override { Art::use_data(PackagedData::beside_executable()); }

  Point at(int32_t dx, int32_t dy) const { return {here.x + dx, here.y + dy}; }

  game::Run run{11};
  SceneTree tree;
  BoardRenderer& board;
  testkit::CountingHud hud;
  Point here;
};

TEST_F(BoardViewsTest, ADuelTurnsThePairToFaceEachOtherOrTheEnemyAwayFromTheHero) {
  struct Case {
    const char* where;
    Point enemy;
    bool hero_flip_before;
    bool hero_flip;
    bool enemy_flip;
  };
  // A true flip faces east. Beside each other in a row, the two turn to face one another.
  // Otherwise the hero keeps his facing and the enemy takes the opposite one: two cells east with
  // the hero facing west, the goblin faces east, away from him.
  const std::vector<Case> cases = {
      {"east", {1, 0}, false, true, false},
      {"west", {-1, 0}, true, false, true},
      {"north, hero facing east", {0, -1}, true, true, false},
      {"north, hero facing west", {0, -1}, false, false, true},
      {"two cells east", {2, 0}, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    run.enemies = {Enemy::make_goblin(70, at(c.enemy.x, c.enemy.y))};
    board.bind(run);
    board.hero.flip = c.hero_flip_before;
    board._start_duel(70);
    EXPECT_EQ(board.duel_id, 70);
    EXPECT_EQ(board.hero.flip, c.hero_flip);
    EXPECT_EQ(board.enemies.at(70).flip, c.enemy_flip);
    // The hero's cell comes first, then the enemy's.
    EXPECT_EQ(board._spot_cells, (std::vector<Point>{here, at(c.enemy.x, c.enemy.y)}));
  }
}

TEST_F(BoardViewsTest, TheLevelFadeRisesToItsMiddleAndFallsBackOverItsLength) {
  board.bind(run);
  EXPECT_FALSE(board.fading()) << "no fade before the first";
  EXPECT_EQ(board.fade_alpha(), 0.0);
  tree.frame(1.0);
  // Started by hand after the clock has moved on from 0. The fade lasts 0.2: alpha reaches 1 at
  // 0.1, is back to 0.5 at 0.15 and is over at 0.2. The middle values allow a tiny error because
  // the frames' lengths are summed.
  board._fade_t0 = board.now;
  EXPECT_TRUE(board.fading());
  EXPECT_DOUBLE_EQ(board.fade_alpha(), 0.0);
  tree.frame(0.1);
  EXPECT_NEAR(board.fade_alpha(), 1.0, 1e-9);
  tree.frame(0.05);
  EXPECT_NEAR(board.fade_alpha(), 0.5, 1e-9);
  tree.frame(0.05);
  EXPECT_FALSE(board.fading());
  EXPECT_EQ(board.fade_alpha(), 0.0);
}

TEST_F(BoardViewsTest, ADebugEditToastNamesTwoChangesAndCountsTheRest) {
  struct Case {
    Array changes;
    const char* toast;
  };
  // Covers each form of the toast: none gives "edit", one or two are named in full, and from three
  // on the rest are counted, so four give "+2 more".
  const std::vector<Case> cases = {
      {{}, "debug: edit"},
      {{"immortal on"}, "debug: immortal on"},
      {{"immortal on", "gold 5"}, "debug: immortal on, gold 5"},
      {{"a", "b", "c", "d"}, "debug: a, b +2 more"},
  };
  for (const Case& c : cases) EXPECT_EQ(BoardRenderer::edit_toast(c.changes), c.toast);
}

TEST_F(BoardViewsTest, ADropPopsItsOwnPictureAndSparklesAfterIt) {
  board.bind(run);
  struct Case {
    const char* what;
    const char* art;
  };
  // The last entry is a kind without a picture of its own, which falls back to the coin's.
  for (const Case& c : std::vector<Case>{{"health", "items.heart_full"}, {"armor", "items.armor"}, {"coin", "items.coin"},
                                         {"elixir", "items.coin"}}) {
    SCOPED_TRACE(c.what);
    // Emptied for each kind so that the front entry is the one just made; no frame runs in between
    // to clear old ones.
    board._floaters.clear();
    board._effects.clear();
    board._drop_pop(GameEvent{{"what", c.what}, {"at", at(1, 0)}}, 0.2);
    ASSERT_EQ(board._floaters.size(), 1u);
    EXPECT_EQ(board._floaters.front().e, c.art);
    EXPECT_DOUBLE_EQ(board._floaters.front().t0, board.now + 0.2);
    ASSERT_EQ(board._effects.size(), 1u);
    EXPECT_EQ(board._effects.front().e, "effects.item_pickup");
    // The pop's delay of 0.2 plus 0.3 more, so the sparkle comes when the drop is taken.
    EXPECT_DOUBLE_EQ(board._effects.front().t0, board.now + 0.5);
  }
}

TEST_F(BoardViewsTest, AWordRidingOnAViewFollowsItsGlideAndStaysWhereItWasWhenTheViewGoes) {
  run.enemies = {Enemy::make_goblin(71, at(2, 0))};
  board.bind(run);
  board._float_text(at(2, 0), "?", 0.0, "font_black", 71);
  // A copy, so the checks below do not depend on how long the board keeps its own.
  const Floater word = board._floaters.front();
  const Vec2 start = board.floater_pos(word);
  board.enemies.at(71).glide_to(at(3, 0), board.now, BoardRenderer::GLIDE);
  // Just long enough for the glide to end, so the word has moved by one whole cell.
  tree.frame(BoardRenderer::GLIDE);
  EXPECT_EQ(board.floater_pos(word).x, start.x + BoardRenderer::CELL);
  board.enemies.erase(71);
  // With no view left to ride on, the position falls back to the one stored in the floater.
  EXPECT_EQ(board.floater_pos(word), word.pos);
}

TEST_F(BoardViewsTest, AnEffectOfStillArtIsGoneBeforeItIsEverDrawn) {
  board.bind(run);
  board._fx_at("effects.alert_icon", here, 0.0);
  board._fx_at("effects.poof", here, 0.0);
  // A frame of no length is enough: still art has no running time, so its effect is over as soon
  // as it starts, while the poof has frames left to play.
  tree.frame(0.0);
  ASSERT_EQ(board._effects.size(), 1u);
  EXPECT_EQ(board._effects.front().e, "effects.poof");
}

TEST_F(BoardViewsTest, BeforeAnyFloorTheHeroStandsAtTheBoardsCentre) {
  // With no run bound there is no cell to ask about, so a fixed point is given. After binding it
  // is the middle of the hero's 32 px cell, 16 px in from each edge.
  EXPECT_EQ(board.hero_screen_px(), (Vec2{90.0f, 176.0f}));
  board.bind(run);
  const Vec2 centre = board.hero_screen_px();
  const RectF cell = board.cell_screen_rect(here);
  EXPECT_EQ(centre, (Vec2{cell.x + 16.0f, cell.y + 16.0f}));
  EXPECT_EQ(board.duel_dir(), (Point{0, 0}));
}

TEST_F(BoardViewsTest, TheDuelDirectionPointsFromTheHeroTowardTheEnemyWhateverTheDistance) {
  run.enemies = {Enemy::make_goblin(72, at(-1, -3))};
  board.bind(run);
  board._start_duel(72);
  // Each axis is cut down to its sign, so an offset of (-1, -3) gives (-1, -1). Ending the duel
  // sets the id to -1 and the direction to zero.
  EXPECT_EQ(board.duel_dir(), (Point{-1, -1}));
  board._end_duel();
  EXPECT_EQ(board.duel_id, -1);
  EXPECT_EQ(board.duel_dir(), (Point{0, 0}));
}

TEST_F(BoardViewsTest, ARefusedExitSaysLockedOrSealedByTheLookOfTheExits) {
  struct Case {
    bool medallion_look;
    const char* kind;
    const char* word;
  };
  // The run's room flag changes the word for locked stairs only; the trapdoor is sealed even with
  // the flag off.
  const std::vector<Case> cases = {
      {false, "stairs_locked", "locked"},
      {true, "stairs_locked", "sealed"},
      {false, "trapdoor_sealed", "sealed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Set before binding, where the board takes up the run for this case.
    run.rooms_on = c.medallion_look;
    board.bind(run);
    EXPECT_DOUBLE_EQ(board.play({GameEvent{{"kind", c.kind}, {"at", at(0, 1)}}}), 0.1);
    // No frame passes between the cases, so a count of one also needs `bind` to drop the word of
    // the case before.
    ASSERT_EQ(board._floaters.size(), 1u);
    EXPECT_EQ(board._floaters.front().s, c.word);
  }
}

TEST_F(BoardViewsTest, OnlyABatchOfFreeKindsLeavesTheWarningsBlinking) {
  struct Case {
    std::vector<const char*> kinds;
    bool warned_after;
  };
  // One kind outside the free ones is enough to clear the warnings, even next to a free one, as
  // "item" with "move" shows. An empty batch has none and leaves them alone.
  const std::vector<Case> cases = {
      {{"item", "cycle", "swap", "debug_edit", "rejected"}, true},
      {{}, true},
      {{"item", "move"}, false},
      {{"tutorial_clear"}, false},
  };
  for (const Case& c : cases) {
    board.bind(run);
    // Set after binding and before the batch, so that only `play` can be what clears them.
    board._warn_cells = {at(1, 1)};
    board._warn_lane_dirs = {{3, {DIR_E}}};
    Array events;
    for (const char* kind : c.kinds) events.push_back(GameEvent{{"kind", kind}});
    board.play(events);
    EXPECT_EQ(!board._warn_cells.empty(), c.warned_after) << events.size() << " events";
    EXPECT_EQ(!board._warn_lane_dirs.empty(), c.warned_after);
  }
}

TEST_F(BoardViewsTest, TheChallengeBoxKeepsClearOfANorthernEnemysLifeBarOrGoesUnderTheHero) {
  // Infinity stands for no limit and compares equal to itself, so it can be tested exactly.
  constexpr double FREE = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    Point enemy;
    const char* box;
    bool pips;
    bool tell;
    bool below;
    // Above the enemy's cell on the screen; FREE for none.
    double clear_above_cell;
  };
  // A limit applies only with the box above and the enemy to the north: 13 px over the cell's top
  // when there are pips, 10 for them and 3 of gap, or the top itself without. With the box by the
  // hero it goes below instead, except during a tell.
  const std::vector<Case> cases = {
      {"north, above, pips: 3 px over the pips", {0, -2}, "above", true, false, false, 10.0 + 3.0},
      {"north, above, no pips: the cell's top", {0, -1}, "above", false, false, false, 0.0},
      {"north, by the hero", {0, -1}, "hero", true, false, true, FREE},
      {"north during a tell", {0, -1}, "hero", true, true, false, FREE},
      {"east", {1, 0}, "above", true, false, false, FREE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Point enemy = at(c.enemy.x, c.enemy.y);
    run.enemies = {Enemy::make_goblin(73, enemy)};
    run.pending_qte = c.tell ? "tell" : "";
    board.bind(run);
    board.set_qte_box(c.box);
    board._start_duel(73);
    if (!c.pips) board.enemies.at(73).pips.clear();
    const QteAnchor anchor = board.qte_anchor();
    EXPECT_EQ(anchor.rect, board.hero_screen_rect());
    EXPECT_EQ(anchor.below, c.below);
    // A smaller y is higher on the screen, hence the subtraction. The free case is kept apart
    // because subtracting infinity would give minus infinity, not the absence of a limit.
    const double expected = c.clear_above_cell == FREE ? FREE : board.cell_screen_rect(enemy).y - c.clear_above_cell;
    EXPECT_EQ(anchor.clear_y, expected);
  }
}

TEST_F(BoardViewsTest, TheNecromancerIsOnTheScreenUntilHisViewGoesAndFadesInAfterATeleport) {
  // A run that starts in the boss fight, so the view comes from a real boss and its id is read
  // from the run.
  game::Run fight(5, false, {}, "", 1, true, {}, Dict{{"foe", "necromancer"}, {"phase", 1}});
  ASSERT_TRUE(fight.boss);
  const int64_t id = fight.boss->enemy_id;
  board.bind(fight);
  ActorView& necro = board.enemies.at(id);
  EXPECT_EQ(board.necro_screen_rect(), board.cell_screen_rect(necro.cell));
  const Point to = fight.hero.at;
  board._necro_teleport(id, necro.cell, to, 0.0);
  // With no delay he fades in from 0.250 to 0.400. This lands on 0.325, halfway, so alpha is 0.5;
  // the next 0.1 passes the end and alpha stays at 1.
  tree.frame(BoardRenderer::NECRO_APPEAR + 0.075);
  EXPECT_NEAR(board.actor_alpha(necro), 0.5, 1e-6);
  tree.frame(0.1);
  EXPECT_EQ(board.actor_alpha(necro), 1.0);
  // A removal time that has been reached counts as gone, even while the view is still in the
  // board's list.
  necro.remove_t = board.now;
  EXPECT_EQ(board.necro_screen_rect(), RectF{});
  board.bind(run);
  EXPECT_EQ(board.necro_screen_rect(), RectF{}) << "no Necromancer on an ordinary floor";
}

}  // namespace
}  // namespace game
