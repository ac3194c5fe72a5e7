/*
 * Checks in which order a frame is drawn and where its dim rectangles fall. TracedBoard replaces
 * the layer hooks with ones that note their names, so draw runs its real pass and leaves a list to
 * compare. Depth order is read from the list that _gather_upright builds, and rectangles from a
 * RecordingCanvas. Each board is bound to the fixture's run first; the tests then set its clock,
 * duel and dim fields by hand, so no real time has to pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/packaged_data.hpp"
#include "core/bosses/wizard.hpp"
#include "core/rules/run.hpp"
#include "platform/recording_canvas.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {
namespace {

using Kind = BoardRenderer::UprightItem::Kind;

// A board that notes each layer hook as the pass calls it, and draws nothing.
class TracedBoard : public BoardRenderer {
 public:
  std::vector<std::string> calls;
  // The cells in the order the tile hook met them, kept apart from the names so that the walk
  // itself can be compared.
  std::vector<Point> tiles;

 protected:
  void _draw_tile(Canvas&, Point cell, Vec2) const override {
    note("tile");
    traced().tiles.push_back(cell);
  }
  void _draw_decor_patch(Canvas&, Point, Vec2) const override { note("patch"); }
  void _draw_pit(Canvas&, Point, Vec2) override { note("pit"); }
  void _draw_floor_marks(Canvas&, Point, Vec2) override { note("floor marks"); }
  void _draw_decor_prop(Canvas&, Point, Vec2) const override { note("prop"); }
  void _draw_flat_thing(Canvas&, Point, Vec2) override { note("flat thing"); }
  void _draw_bridges(Canvas&, Vec2, bool) const override { note("bridges"); }
  void _draw_door_badges(Canvas&, Vec2) override { note("door badges"); }
  void _draw_hazard_marks(Canvas&, Vec2) override { note("hazard marks"); }
  // Items of other kinds, such as things, leave no trace, so a missing name does not mean that
  // nothing was gathered.
  void _draw_upright(Canvas&, const UprightItem& item, Vec2) override {
    if (item.kind == Kind::HERO) note("hero");
    if (item.kind == Kind::ENEMY) note("enemy " + std::to_string(item.ref));
    if (item.kind == Kind::WALL_ROW) note("wall row");
  }
  void _draw_pips(Canvas&, ActorView& view, Vec2) override { note("pips " + std::to_string(view.id)); }
  void _draw_bang(Canvas&, ActorView&, Vec2) override { note("bang"); }
  // One hook serves two passes, and the flag tells the effects under the dim from those drawn over
  // it.
  void _draw_effects(Canvas&, Vec2, bool, bool lit) const override { note(lit ? "lit effects" : "effects"); }
  void _draw_dim(Canvas&) const override { note("dim"); }
  void _draw_world_floaters(Canvas&, Vec2) override { note("floaters"); }
  void _draw_shots(Canvas&, Vec2) override { note("shots"); }
  void _draw_overlays(Canvas&) override { note("overlays"); }

 private:
  // Several hooks are const, yet have to write to the lists. Casting const away is allowed here
  // because the tests create their boards as non-const objects.
  TracedBoard& traced() const { return const_cast<TracedBoard&>(*this); }
  void note(std::string name) const { traced().calls.push_back(std::move(name)); }
};

// The calls with each run of one name, and the per-cell layers, told once.
std::vector<std::string> layers_of(const std::vector<std::string>& calls) {
  std::vector<std::string> out;
  for (std::string name : calls) {
    // The hooks called per cell get one shared name, so tile, patch, pit, floor marks, tile and so
    // on fold into a single entry. Only neighbours fold: walls on both sides of the hero stay two
    // entries.
    if (name == "tile" || name == "patch" || name == "pit" || name == "floor marks") name = "floor layer";
    if (name == "prop" || name == "flat thing") name = "flat layer";
    if (name == "wall row") name = "upright";
    if (out.empty() || out.back() != name) out.push_back(name);
  }
  return out;
}

class BoardDrawTest : public ::testing::Test {
 protected:
  void SetUp() override { Art::use_data(PackagedData::beside_executable()); }
  void TearDown() override { Art::clear_cache(); }

  // The k-th floor cell of the hero's row other than his own.
  Point in_hero_row(int32_t k) {
    // The counter goes down only for cells that pass the first two tests, so k 0 is the first
    // match and k 1 the second.
    for (const Point cell : run.maze.active_cells()) {
      if (cell.y == run.hero.at.y && cell != run.hero.at && k-- == 0) return cell;
    }
    // The failure is recorded but does not stop the test, so a default cell is handed back.
    ADD_FAILURE() << "the hero's row is too short";
    return {};
  }
  // A goblin's view in the hero's row, in sight.
  void goblin_beside(BoardRenderer& board, int64_t id) {
    board.enemies.insert_or_assign(id, ActorView(id, "goblin", in_hero_row(0), board.now));
  }
  // The pointers lead into the gathered list, so they are good only while that list stays as it
  // is. Keys are compared exactly, which works for actors at rest, whose key is a whole number of
  // pixels.
  std::vector<const BoardRenderer::UprightItem*> in_row(BoardRenderer& board, float key) {
    std::vector<const BoardRenderer::UprightItem*> out;
    for (const auto& item : board._gather_upright(false)) {
      if (item.key == key) out.push_back(&item);
    }
    return out;
  }

  game::Run run{21};
};

TEST_F(BoardDrawTest, TheLayersComeInTheirFixedOrderAndTheCellsRowByRow) {
  TracedBoard board;
  board.bind(run, false);
  RecordingCanvas canvas;
  board.draw(canvas);
  // Wall rows lie both behind and in front of the hero, hence the upright layer before and after
  // him.
  EXPECT_EQ(layers_of(board.calls),
            (std::vector<std::string>{"floor layer", "flat layer", "bridges", "door badges", "hazard marks", "upright",
                                      "hero", "upright", "effects", "floaters", "shots", "overlays"}));
  // The folded list hides the order within one cell, so the first cell's four hooks are checked
  // unfolded.
  EXPECT_EQ(std::vector<std::string>(board.calls.begin(), board.calls.begin() + 4),
            (std::vector<std::string>{"tile", "patch", "pit", "floor marks"}));
  // Nothing is revealed here, so the pass has to visit the visible cells and no others, in the
  // order the fog lists them.
  EXPECT_EQ(board.tiles, run.fog.visible_cells());
}

TEST_F(BoardDrawTest, InADuelTheDuelistsAndTheirMarksComeOverTheDimAndAnotherWizardsPipsUnderIt) {
  TracedBoard board;
  board.reveal_all = true;
  board.bind(run, false);
  goblin_beside(board, 7);
  const Point far = in_hero_row(1);
  // The second wizard stands in the run as well as in the board's views, and is not part of the
  // duel. His pips therefore belong under the dim, while goblin 7 has his drawn above it.
  run.elites.push_back(Wizard::summoned(8, far, Wizard::HP, 1));
  board.enemies.insert_or_assign(8, ActorView(8, "wizard", far, board.now));
  board.duel_id = 7;
  board._focus_duel(7);
  board._update_focus();
  // The focus is updated once at the start and once a full ZOOM_TIME later, so the zoom has run
  // its course and the dim is drawn.
  board.now += BoardRenderer::ZOOM_TIME;
  board._update_focus();
  RecordingCanvas canvas;
  board.draw(canvas);
  const std::vector<std::string> layers = layers_of(board.calls);
  // Gives the place of a name's first entry. An absent name comes out as the list's length, and so
  // fails wherever it is expected before another.
  const auto at = [&](const std::string& name) {
    return std::find(layers.begin(), layers.end(), name) - layers.begin();
  };
  EXPECT_LT(at("enemy 8"), at("pips 8"));
  EXPECT_LT(at("pips 8"), at("effects"));
  EXPECT_LT(at("effects"), at("dim"));
  EXPECT_LT(at("dim"), at("enemy 7"));
  EXPECT_LT(at("dim"), at("hero"));
  EXPECT_LT(at("enemy 7"), at("pips 7"));
  EXPECT_LT(at("pips 7"), at("bang"));
  EXPECT_LT(at("bang"), at("lit effects"));
  EXPECT_LT(at("lit effects"), at("floaters"));
}

TEST_F(BoardDrawTest, ADimmingTellLightsOnlyTheHeroAndADuelAtNoDimStillDrawsItsDuelistsLast) {
  struct Row {
    const char* name;
    bool tell;
    double dim;
    std::vector<std::string> tail;
  };
  // In the first row only the hero comes after the dim. In the second the dim layer is left out at
  // 0, yet both duelists still come after the effects, so they do not jump back among the walls
  // while the zoom runs out.
  const std::vector<Row> rows = {
      {"a dimming tell", true, 1.0, {"effects", "dim", "hero", "lit effects"}},
      {"a duel zooming out", false, 0.0, {"effects", "enemy 7", "hero", "pips 7", "bang", "lit effects"}},
  };
  for (const Row& row : rows) {
    TracedBoard board;
    board.reveal_all = true;
    board.bind(run, false);
    goblin_beside(board, 7);
    if (row.tell) {
      board._focus_tell(true);
    } else {
      // The duel is set field by field instead of through _focus_duel, and the dim is written
      // afterwards, so the two can be combined freely.
      board.duel_id = 7;
      board._spot_cells = {board.hero.cell, board.enemies.at(7).cell};
      board._spot_enemy = 7;
    }
    board.dim = row.dim;
    RecordingCanvas canvas;
    board.draw(canvas);
    std::vector<std::string> picked;
    for (const std::string& name : board.calls) {
      if (name != "wall row" && name != "floaters" && name != "shots" && name != "overlays") picked.push_back(name);
    }
    const auto first = std::find(picked.begin(), picked.end(), "effects");
    EXPECT_EQ(std::vector<std::string>(first, picked.end()), row.tail) << row.name;
  }
}

TEST_F(BoardDrawTest, AtAnEqualDepthWallsComeFirstThenThingsThenEnemiesThenTheHero) {
  BoardRenderer board;
  board.reveal_all = true;
  board.bind(run, false);
  const Point h = board.hero.cell;
  const Point coin = in_hero_row(1);
  // Coin and goblin get different cells of the hero's row, so all of them share the key 32 times
  // the row and only the order number can part them.
  run.things.insert_or_assign(run.maze.idx(coin), Thing::make(Thing::COIN, coin));
  goblin_beside(board, 7);
  std::vector<std::pair<Kind, int32_t>> seen;
  for (const auto* item : in_row(board, static_cast<float>(32 * h.y))) seen.emplace_back(item->kind, item->order);
  EXPECT_EQ(seen, (std::vector<std::pair<Kind, int32_t>>{{Kind::WALL_ROW, BoardRenderer::ORDER_WALL_ROW},
                                                         {Kind::THING, BoardRenderer::ORDER_THING},
                                                         {Kind::ENEMY, BoardRenderer::ORDER_ENEMY},
                                                         {Kind::HERO, BoardRenderer::ORDER_HERO}}));
}

TEST_F(BoardDrawTest, AnActorGlidingSouthIsDrawnBeforeItsRowsSouthWallsUntilItArrives) {
  BoardRenderer board;
  board.reveal_all = true;
  board.bind(run, false);
  const Point h = board.hero.cell;
  board.hero.glide_to({h.x, h.y + 1}, board.now, BoardRenderer::GLIDE);
  // Halfway through, the hero must still come before the walls of the row he leaves, or he would
  // be painted over them. Another full GLIDE later he has surely arrived and comes after them.
  board.now += BoardRenderer::GLIDE / 2.0;
  const auto order = [&board](Kind kind, int64_t ref) {
    const auto& items = board._gather_upright(false);
    return std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.kind == kind && i.ref == ref; }) -
           items.begin();
  };
  EXPECT_LT(order(Kind::HERO, 0), order(Kind::WALL_ROW, h.y));
  board.now += BoardRenderer::GLIDE;
  EXPECT_GT(order(Kind::HERO, 0), order(Kind::WALL_ROW, h.y));
  board._fall_hide = {board.now - 0.1, board.now + 0.1};
  // While the hide window covers the present he is not gathered at all, so the search runs to the
  // end and gives the list's size.
  EXPECT_EQ(order(Kind::HERO, 0), static_cast<int64_t>(board._gather_upright(false).size()));
}

TEST_F(BoardDrawTest, AnEnemyGlidingIntoFogIsDrawnLiveUntilItsGlideEnds) {
  BoardRenderer board;
  board.bind(run, false);
  const Point h = board.hero.cell;
  Point dark{-1, -1};
  for (const Point cell : run.maze.active_cells()) {
    // Remembered cells are ruled out too, since the cell must be one where an enemy has no layer
    // once it stands still. The last match is kept, and (-1, -1) means there was none.
    if (!run.fog.is_visible(cell) && !run.fog.is_remembered(cell)) dark = cell;
  }
  ASSERT_NE(dark, (Point{-1, -1}));
  ActorView view(7, "goblin", h, board.now);
  view.glide_to(dark, board.now, BoardRenderer::GLIDE);
  EXPECT_EQ(board.enemy_layer(view), "live");
  board.now += BoardRenderer::GLIDE;
  EXPECT_EQ(board.enemy_layer(view), "");
  // Being hidden outweighs sight: the view is put back on the hero's own cell and still gets no
  // layer.
  view.hide_between(board.now - 1.0, board.now + 1.0);
  view.snap_to(h);
  EXPECT_EQ(board.enemy_layer(view), "");
}

TEST_F(BoardDrawTest, AnEffectOnACellInFogIsStillDrawn) {
  BoardRenderer board;
  board.bind(run, false);
  Point dark{-1, -1};
  for (const Point cell : run.maze.active_cells()) {
    if (!run.fog.is_visible(cell)) dark = cell;
  }
  // The effect's place is in floor pixels, 32 to a cell; the board's origin is added on drawing,
  // which is how the draw is found again below.
  board._effects.push_back(
      {"floor.tile", dark, {static_cast<float>(dark.x * 32), static_cast<float>(dark.y * 32)}, board.now});
  RecordingCanvas canvas;
  board.draw(canvas);
  const Vec2 o = board.origin();
  const bool drawn = std::any_of(canvas.calls().begin(), canvas.calls().end(), [&](const RecordingCanvas::Call& call) {
    return call.destination.x == static_cast<float>(dark.x * 32) + o.x &&
           call.destination.y == static_cast<float>(dark.y * 32) + o.y;
  });
  EXPECT_TRUE(drawn);
}

TEST(DimRing, ARingIsUpToFourBandsAroundItsHole) {
  struct Row {
    const char* name;
    RectF outer;
    RectF inner;
    std::vector<RectF> bands;
  };
  // Bands come in the order top, bottom, left, right, and empty ones are left out. In the first
  // row they cover 30, 20, 10 and 20, which is the 100 of the outer area less the hole's 20. In
  // the third the hole is cut to x 0 to 3, so there is no left band.
  const std::vector<Row> rows = {
      {"a hole inside", {0, 0, 10, 10}, {2, 3, 4, 5}, {{0, 0, 10, 3}, {0, 8, 10, 2}, {0, 3, 2, 5}, {6, 3, 4, 5}}},
      {"a hole on the left edge", {0, 0, 10, 10}, {0, 0, 4, 10}, {{4, 0, 6, 10}}},
      {"a hole past the edge", {0, 0, 10, 10}, {-5, 2, 8, 3}, {{0, 0, 10, 2}, {0, 5, 10, 5}, {3, 2, 7, 3}}},
      {"no overlap fills it all", {0, 0, 10, 10}, {20, 20, 4, 4}, {{0, 0, 10, 10}}},
  };
  for (const Row& row : rows) {
    RecordingCanvas canvas;
    BoardRenderer::_fill_ring(canvas, row.outer, row.inner, Art::INK);
    std::vector<RectF> bands;
    for (const auto& call : canvas.calls()) bands.push_back(call.destination);
    EXPECT_EQ(bands, row.bands) << row.name;
  }
}

TEST_F(BoardDrawTest, TheDimFillsTheBoardOutsideTheLitCellsWithThreeSofterRings) {
  BoardRenderer board;
  board.bind(run, false);
  board.place = {0.0f, 32.0f};
  board.cam = {70.0f, 100.0f};
  board._spot_cells = {{3, 5}, {4, 5}};
  board.dim = 1.0;
  struct Row {
    double zoom;
    RectF lit;
  };
  // The two cells start at (96, 160). Less the camera that is (26, 60), at zoom 2 it is (52, 120),
  // and the board's place brings y to 152. At 1.25 the x of 32.5 is rounded to 33.
  for (const Row& row : {Row{2.0, {52, 152, 128, 64}}, Row{1.25, {33, 107, 80, 40}}}) {
    board.zoom = row.zoom;
    EXPECT_EQ(board.lit_rect(), row.lit) << row.zoom;
  }
  board.zoom = 2.0;
  RecordingCanvas canvas;
  canvas.push_transform(Transform::scaling(2.0f, 2.0f));
  board._draw_dim(canvas);
  ASSERT_EQ(canvas.calls().size(), 16u);
  const float a = BoardRenderer::DIM_ALPHA;
  // Four rings of four bands each: the outer area at full strength first, then the three soft
  // rings from the lightest at the lit cells outwards.
  const std::vector<float> alphas = {a, a / 4.0f, a / 2.0f, 3.0f * a / 4.0f};
  for (size_t i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(canvas.calls()[i].color.a, alphas[i / 4]) << i;
  // Here the board's place is left out, so the lit area starts at y 120. The first soft ring
  // reaches 2 pixels further, to 118, and is 132 wide. The third ends at 114, where the full dim,
  // begun at -8 and 122 high, stops.
  EXPECT_EQ(canvas.calls()[0].destination, (RectF{-8, -8, 196, 122}));
  EXPECT_EQ(canvas.calls()[4].destination, (RectF{50, 118, 132, 2}));
  board.dim = 0.0;
  // With no dim there is no lit area, even though the lit cells are still set.
  EXPECT_EQ(board.lit_rect(), (RectF{}));
}

}  // namespace
}  // namespace game
