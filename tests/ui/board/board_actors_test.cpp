/*
 * Draws actors, their outlines, life pips and bang mark onto a recording canvas and compares the
 * recorded calls with what the board should have drawn. Most tests set fields of an ActorView by
 * hand and call one drawing or layout function of the fixture's board; two put a board in a scene
 * tree to check the material it draws through. Times are relative to the board's clock, which the
 * fixture sets to 5.0. The art's data and cache are static state, set before each test and cleared
 * after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/packaged_data.hpp"
#include "core/rules/run.hpp"
#include "drawn_art.hpp"
#include "platform/recording_canvas.hpp"
#include "platform/scene_tree.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {
namespace {

using testkit::drawn_art;
using Strings = std::vector<std::string>;

// The art paths given to drawn_art along with the canvas. The poses that drawn() is expected to
// report are named here, so a test of another pose needs its path added.
const std::vector<std::string_view> ACTOR_ART = {
    "actors.goblin.shadow", "actors.goblin.idle", "actors.goblin.flash", "actors.halbrand.shadow", "actors.halbrand.hurt",
    "actors.fighter.shadow", "actors.fighter.idle", "actors.fighter.flash", "actors.fighter.dead"};

// Where the entry goes for an actor drawn at (40, 60).
std::string at_point(std::string_view path, int32_t frame, std::string_view marks = "") {
  // Builds "path#frame@x,y" plus marks. With an entry offset of (-8, -16), frame 2 and the mark
  // "~" it ends in "#2@32,44~".
  const Point offset = Art::offset(Art::entry(path));
  return std::string(path) + "#" + std::to_string(frame) + "@" + std::to_string(40 + offset.x) + "," +
         std::to_string(60 + offset.y) + std::string(marks);
}

class BoardActorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Art::use_data(PackagedData::beside_executable());
    // The clock is set after bind, so it reads 5.0 whatever bind leaves in it, and a start such as
    // now - 0.2 is still a positive time.
    board.bind(run, false);
    board.now = 5.0;
  }
  void TearDown() override { Art::clear_cache(); }

  Strings drawn(const ActorView& view, bool outline = false) {
    // A new canvas for each call keeps the draws of an earlier pose out of the result.
    RecordingCanvas canvas;
    board.draw_actor(canvas, view, POINT, outline);
    return drawn_art(canvas, ACTOR_ART);
  }

  // Must agree with the 40 and 60 written out in at_point.
  static constexpr Vec2 POINT{40.0f, 60.0f};
  // Declared before the board bound to it, so it is destroyed after the board.
  game::Run run{21};
  BoardRenderer board;
};

TEST_F(BoardActorsTest, AnActorShowsItsShadowThenTheFirstPoseThatApplies) {
  const std::string shadow = at_point("actors.goblin.shadow", 0);
  ActorView goblin(1, "goblin", {1, 1}, board.now);
  const ArtEntry& idle = Art::entry("actors.goblin.idle");
  // The idle pose of this goblin, id 1, is expected at 0.13 on the animation's clock, not at its
  // start.
  EXPECT_EQ(drawn(goblin), (Strings{shadow, at_point("actors.goblin.idle", Art::anim_frame(idle, 0.13))}));
  goblin.flash_until = board.now + 0.1;
  EXPECT_EQ(drawn(goblin), (Strings{shadow, at_point("actors.goblin.flash", 0)}));
  goblin.flip = true;
  EXPECT_EQ(drawn(goblin).back(), at_point("actors.goblin.flash", 0, "~"));

  ActorView boss(2, "halbrand", {1, 1}, board.now);
  boss.flash_until = board.now + 0.1;
  // Half way through: begun 0.2 ago and lasting 0.4. The boss shows this pose although its flash
  // is on as well, while the hero further down flashes with the same kind of pose running.
  boss.play_once("hurt", board.now - 0.2, 0.4);
  const ArtEntry& hurt = Art::entry("actors.halbrand.hurt");
  // Guards the check below: if the hurt art were still on frame 0 at 0.2, a pose stuck on its
  // first frame would pass too.
  ASSERT_GT(Art::anim_frame(hurt, 0.2), 0);
  EXPECT_EQ(drawn(boss), (Strings{at_point("actors.halbrand.shadow", 0),
                                  at_point("actors.halbrand.hurt", Art::anim_frame(hurt, 0.2))}));

  const std::string hero_shadow = at_point("actors.fighter.shadow", 0);
  ActorView hero(0, "fighter", {1, 1}, board.now);
  // For the hero the dead pose beats the running hurt pose, and the flash then beats both.
  hero.dead = true;
  hero.play_once("hurt", board.now, 1.0);
  EXPECT_EQ(drawn(hero), (Strings{hero_shadow, at_point("actors.fighter.dead", 0)}));
  hero.flash_until = board.now + 0.1;
  EXPECT_EQ(drawn(hero), (Strings{hero_shadow, at_point("actors.fighter.flash", 0)}));
}

TEST_F(BoardActorsTest, AFadingInActorIsTintedByItsAlphaShadowIncluded) {
  ActorView necro(3, "goblin", {1, 1}, board.now);
  // The fade runs from 4.95 to 5.05, so at 5.0 the alpha is one half, and adding 0.05 to the clock
  // lands on its end.
  board._fade_in[3] = {board.now - 0.05, board.now + 0.05};
  EXPECT_DOUBLE_EQ(board.actor_alpha(necro), 0.5);
  RecordingCanvas canvas;
  board.draw_actor(canvas, necro, POINT, false);
  // One call for the shadow and one for the sprite; both must carry the alpha, or the shadow would
  // be there before its owner.
  ASSERT_EQ(canvas.calls().size(), 2u);
  for (const RecordingCanvas::Call& call : canvas.calls()) EXPECT_FLOAT_EQ(call.color.a, 0.5f);
  board.now += 0.05;
  EXPECT_DOUBLE_EQ(board.actor_alpha(necro), 1.0);
}

TEST_F(BoardActorsTest, AChasingEnemyIsOutlinedByFourMarkedCopiesUnderItsSprite) {
  ActorView goblin(1, "goblin", {1, 1}, board.now);
  EXPECT_FALSE(BoardRenderer::outlined(goblin));
  goblin.chase = true;
  goblin.flip = true;
  EXPECT_TRUE(BoardRenderer::outlined(goblin));
  RecordingCanvas canvas;
  board.draw_actor(canvas, goblin, POINT, true);
  // Call 0 is the shadow, calls 1 to 4 are the copies and call 5 is the sprite. The sprite has to
  // come last, so that it covers the copies and leaves just the one-pixel rim they add on each
  // side.
  ASSERT_EQ(canvas.calls().size(), 6u);
  const RecordingCanvas::Call& sprite = canvas.calls()[5];
  EXPECT_EQ(sprite.color, WHITE);
  const Point steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (size_t i = 0; i < 4; ++i) {
    const RecordingCanvas::Call& copy = canvas.calls()[1 + i];
    const Point step = steps[i];
    EXPECT_EQ(copy.color, BoardRenderer::OUTLINE_MARK) << i;
    EXPECT_EQ(copy.source, sprite.source) << i;
    EXPECT_EQ(copy.destination, (RectF{sprite.destination.x + static_cast<float>(step.x),
                                       sprite.destination.y + static_cast<float>(step.y), sprite.destination.w,
                                       sprite.destination.h}))
        << i;
  }
  // A flipped sprite is drawn with a negative width. The copies were compared with that same
  // width, so they are mirrored with it.
  EXPECT_LT(sprite.destination.w, 0.0f);

  ActorView hero(0, "fighter", {1, 1}, board.now);
  hero.chase = true;
  EXPECT_FALSE(BoardRenderer::outlined(hero));
}

TEST_F(BoardActorsTest, TheBoardDrawsThroughTheOutlineMaterialAndOutlinesChasersOnItsLivePass) {
  SceneTree tree;
  // A board of its own, apart from the fixture's, but bound to the same run.
  BoardRenderer& shown = tree.root().add<BoardRenderer>();
  ASSERT_NE(shown.material(), nullptr);
  EXPECT_EQ(shown.material()->shader, "outline");
  EXPECT_FALSE(shown.material()->source.empty());
  ASSERT_NE(shown.material()->param("outline_color"), nullptr);
  EXPECT_EQ(std::get<Color>(*shown.material()->param("outline_color")), BoardRenderer::OUTLINE_COLOR);

  shown.reveal_all = true;
  shown.bind(run, false);
  ASSERT_FALSE(run.enemies.empty());
  // Marks one enemy as a chaser, so four marked calls in the whole frame mean that it was outlined
  // in a single pass.
  shown.enemies.begin()->second.chase = true;
  RecordingCanvas canvas;
  tree.draw(canvas);
  ASSERT_FALSE(canvas.calls().empty());
  EXPECT_EQ(canvas.calls().front().kind, RecordingCanvas::Call::Kind::PushMaterial);
  EXPECT_EQ(canvas.calls().back().kind, RecordingCanvas::Call::Kind::PopMaterial);
  const auto marked = std::count_if(canvas.calls().begin(), canvas.calls().end(), [](const RecordingCanvas::Call& call) {
    return call.color == BoardRenderer::OUTLINE_MARK;
  });
  EXPECT_EQ(marked, 4);
}

TEST_F(BoardActorsTest, AGivenMaterialIsKept) {
  SceneTree tree;
  auto own = std::make_shared<Material>(Material{"plain", "", {}});
  auto board_node = std::make_unique<BoardRenderer>();
  // Set before the node joins the tree, since a board added without a material has the outline one
  // by the time add returns. The pointers are compared, so an equal copy would not do.
  board_node->set_material(own);
  BoardRenderer& shown = static_cast<BoardRenderer&>(tree.root().add_child(std::move(board_node)));
  EXPECT_EQ(shown.material(), own);
}

// The pips of an enemy, each a fill of 1 (half) or 2 (full), armoured where asked.
std::vector<HeartView> hearts(std::initializer_list<int32_t> fills, int32_t armored = 0) {
  std::vector<HeartView> out;
  for (const int32_t fill : fills) out.push_back({fill, false});
  // Armours pips from the front and stops at the end of the list: hearts({2, 1}, 1) gives an
  // armoured full pip and a plain half one.
  for (int32_t i = 0; i < armored && i < static_cast<int32_t>(out.size()); ++i) out[static_cast<size_t>(i)].armored = true;
  return out;
}

TEST_F(BoardActorsTest, ThePipLayoutCentresTheBarKeepsItOnTheViewAndDodgesTheHero) {
  struct Row {
    const char* name;
    std::vector<HeartView> pips;
    Vec2 px;
    Point enemy_cell;
    Point hero_cell;
    Rect heart_plate;
    Rect shield_plate;
    Point bang;
  };
  const Point far{9, 9};
  // A full pip takes 9 pixels, a half one 5, and a plate adds 4. At x 60 the cell's middle is 76,
  // so one full heart has a 13-pixel plate at 69, and the bang stands 4 past its right end, at 86.
  // Plates stay between 3 and 177; at the right edge the bang moves to the left side. Nineteen
  // hearts need 175 pixels, one more than the 174 available, so that plate is not pushed.
  const Row rows[] = {
      {"one half heart", hearts({1}), {60, 100}, {3, 3}, far, {71, 88, 9, 12}, {}, {84, 88}},
      {"one full heart", hearts({2}), {60, 100}, {3, 3}, far, {69, 88, 13, 12}, {}, {86, 88}},
      {"two hearts, one armoured", hearts({2, 1}, 1), {60, 100}, {3, 3}, far, {74, 88, 18, 12}, {59, 88, 13, 12}, {96, 88}},
      {"pushed in from the left edge", hearts({2, 2}), {-4, 100}, {3, 3}, far, {3, 88, 22, 12}, {}, {29, 88}},
      {"pushed in from the right edge", hearts({2, 2}), {170, 100}, {3, 3}, far, {155, 88, 22, 12}, {}, {151, 88}},
      {"hero north: under the enemy", hearts({2}), {60, 100}, {3, 3}, {3, 1}, {69, 132, 13, 12}, {}, {86, 132}},
      {"hero east: bang on the left", hearts({2}), {60, 100}, {3, 3}, {5, 3}, {69, 88, 13, 12}, {}, {65, 88}},
      {"clamped to the top", hearts({2}), {60, 0}, {3, 3}, far, {69, 3, 13, 12}, {}, {86, 3}},
      {"wider than the view's room: left alone", std::vector<HeartView>(19, {2, false}), {-10, 100}, {3, 3}, far,
       {-82, 88, 175, 12}, {}, {97, 88}},
  };
  for (const Row& row : rows) {
    ActorView view(1, "goblin", row.enemy_cell, board.now);
    view.pips = row.pips;
    // The layout reads the hero's cell from the board: a hero to the north sends the bar under the
    // enemy, one to the east sends the bang to the left.
    board.hero.cell = row.hero_cell;
    const BoardRenderer::PipLayout layout = board.pip_layout(view, row.px);
    EXPECT_EQ(layout.heart_plate, row.heart_plate) << row.name;
    EXPECT_EQ(layout.shield_plate, row.shield_plate) << row.name;
    EXPECT_EQ(layout.bang, row.bang) << row.name;
  }
}

TEST_F(BoardActorsTest, PipsGoHeartsFirstThenShieldsAndNoneMeansNoBar) {
  ActorView view(1, "goblin", {3, 3}, board.now);
  view.pips = hearts({2, 1}, 1);
  const BoardRenderer::PipLayout layout = board.pip_layout(view, {60, 100});
  // Two pips give three pictures, because the armoured one counts as a heart and as a shield. Each
  // picture sits 2 pixels inside its plate: the plates at 74 and 59 give 76 and 61, and the second
  // heart follows 9 further on, at 85.
  ASSERT_EQ(layout.pips.size(), 3u);
  EXPECT_EQ(layout.pips[0].art, "hud.enemy_life.full");
  EXPECT_EQ(layout.pips[0].at, (Point{76, 90}));
  EXPECT_EQ(layout.pips[1].art, "hud.enemy_life.half");
  EXPECT_EQ(layout.pips[1].at, (Point{85, 90}));
  EXPECT_EQ(layout.pips[2].art, "hud.enemy_life.armored");
  EXPECT_EQ(layout.pips[2].at, (Point{61, 90}));
  view.pips = hearts({0});
  EXPECT_TRUE(board.pip_layout(view, {60, 100}).pips.empty());
  EXPECT_EQ(board.pip_layout(view, {60, 100}).heart_plate, Rect{});
  EXPECT_EQ(BoardRenderer::_pip_lift(1.0), 10);
  EXPECT_EQ(BoardRenderer::_pip_lift(2.0), 10);
  EXPECT_EQ(BoardRenderer::_pip_lift(0.5), 11);
}

TEST_F(BoardActorsTest, TheBangMarkIsABarAndADotRimmedInBlackInTheGradesColour) {
  board.bang_grade = 2;
  RecordingCanvas canvas;
  board.draw_bang_mark(canvas, {50, 20});
  // The black rims are drawn first and reach one pixel past the coloured parts on every side, so
  // the 3x8 bar lies on a 5x10 rim. The x given is the middle column: 49 to 51 for 50.
  ASSERT_EQ(canvas.calls().size(), 4u);
  EXPECT_EQ(canvas.calls()[0].destination, (RectF{48, 19, 5, 10}));
  EXPECT_EQ(canvas.calls()[1].destination, (RectF{48, 29, 5, 5}));
  EXPECT_EQ(canvas.calls()[2].destination, (RectF{49, 20, 3, 8}));
  EXPECT_EQ(canvas.calls()[3].destination, (RectF{49, 30, 3, 3}));
  EXPECT_EQ(canvas.calls()[0].color, Art::UI_BLACK);
  EXPECT_EQ(canvas.calls()[3].color, Art::UI_GOLD_HI);
}

}  // namespace
}  // namespace game
