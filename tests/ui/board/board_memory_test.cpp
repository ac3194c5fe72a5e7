/*
 * Checks which remembered cells the memory layer draws, what is shown on them, and that the
 * board's covers reach over them. SetUp turns two unseen cells into remembered ones, one on the
 * trail and one off it with a coin. The tests draw onto a RecordingCanvas and read back its calls.
 * Art is set up on the class itself, so its data is chosen before a board is used and its cache is
 * cleared after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "base/packaged_data.hpp"
#include "core/rules/run.hpp"
#include "drawn_art.hpp"
#include "platform/recording_canvas.hpp"
#include "platform/scene_tree.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/board/memory_layer.hpp"

namespace game {
namespace {

using Call = RecordingCanvas::Call;

// A board that notes the cells whose tiles it draws.
class TileBoard : public BoardRenderer {
 public:
  std::vector<Point> tiles;

 protected:
  void _draw_tile(Canvas& target, Point cell, Vec2 origin) const override {
    // The override has to be const to match the base, so the cast lets it write; the boards in
    // these tests are not const objects. The list grows with each draw until it is cleared.
    const_cast<TileBoard&>(*this).tiles.push_back(cell);
    BoardRenderer::_draw_tile(target, cell, origin);
  }
};

// Whether a draw lands on the screen point: its destination through the transform in force.
bool lands_on(const Call& call, Vec2 point) {
  // Two opposite corners go through the transform, and min and max put them in order again, so a
  // mirrored draw works too. The left and top edges count as inside, the right and bottom ones
  // don't.
  const Vec2 a = call.transform.apply({call.destination.x, call.destination.y});
  const Vec2 b =
      call.transform.apply({call.destination.x + call.destination.w, call.destination.y + call.destination.h});
  return std::min(a.x, b.x) <= point.x && point.x < std::max(a.x, b.x) && std::min(a.y, b.y) <= point.y &&
         point.y < std::max(a.y, b.y);
}

class BoardMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Art::use_data(PackagedData::beside_executable());
    run.enemies.clear();
    BoardRenderer framing;
    framing.bind(run, false);
    for (const Point cell : run.maze.active_cells()) {
      if (!run.fog.is_visible(cell) && in_view(framing, cell)) unseen.push_back(cell);
    }
    // Both cells are indexed below, so the setup stops here if this seed's maze has fewer than two
    // unseen cells in view.
    ASSERT_GE(unseen.size(), 2u);
    trail_cell = unseen[0];
    off_trail = unseen[1];
    for (const Point cell : {trail_cell, off_trail}) {
      run.fog.state[static_cast<size_t>(run.fog.idx(cell))] = Fog::REMEMBERED;
    }
    run.fog.trail.push_back(trail_cell);
    run.fog.memory[static_cast<size_t>(run.fog.idx(off_trail))] = Thing::make(Thing::COIN, off_trail);
  }
  void TearDown() override { Art::clear_cache(); }

  std::vector<std::string> memory_art(BoardRenderer& board) {
    RecordingCanvas canvas;
    board.draw_memory(canvas);
    std::vector<std::string> art;
    for (const std::string& told : testkit::drawn_art(canvas, {"items.coin", "actors.goblin.idle"})) {
      if (told != "?" && told != "fill") art.push_back(told.substr(0, told.find('#')));
    }
    return art;
  }

  // The cell's centre on the screen, as the board frames it now.
  static Vec2 centre_of(const BoardRenderer& board, Point cell) {
    // The origin is added before the zoom, the place after it. With both at 0, cell (2, 1) has its
    // centre at (80, 48) for zoom 1 and at (160, 96) for zoom 2.
    const Vec2 o = board.origin();
    const auto z = static_cast<float>(board.zoom);
    return {board.place.x + (32.0f * cell.x + 16.0f + o.x) * z, board.place.y + (32.0f * cell.y + 16.0f + o.y) * z};
  }
  static bool in_view(const BoardRenderer& board, Point cell) {
    const Vec2 c = centre_of(board, cell);
    return c.x > 0.0f && c.x < 180.0f && c.y > 32.0f && c.y < 320.0f;
  }

  game::Run run{21};
  std::vector<Point> unseen;
  Point trail_cell;
  Point off_trail;
};

TEST_F(BoardMemoryTest, WithMemoryOnOnlyTheTrailIsDrawnAndWithItOffEveryRememberedCellWithWhatLayThere) {
  TileBoard board;
  board.bind(run, false);
  // The goblin stands on the cell off the trail, where the coin lies, so the empty art list below
  // proves that both are held back.
  board.enemies.insert_or_assign(7, ActorView(7, "goblin", off_trail, board.now));
  RecordingCanvas canvas;
  board.draw_memory(canvas);
  EXPECT_EQ(board.tiles, (std::vector<Point>{trail_cell}));
  EXPECT_EQ(memory_art(board), (std::vector<std::string>{}));

  board.set_memory_mode("off");
  board.tiles.clear();
  EXPECT_EQ(memory_art(board), (std::vector<std::string>{"items.coin", "actors.goblin.idle"}));
  std::vector<Point> both = {trail_cell, off_trail};
  // The layer is expected to draw in the order of the maze index, so the pair is sorted by it
  // whatever order active_cells gave.
  std::sort(both.begin(), both.end(), [&](Point a, Point b) { return run.maze.idx(a) < run.maze.idx(b); });
  EXPECT_EQ(board.tiles, both);
}

TEST_F(BoardMemoryTest, AnEnemyOnTheTrailIsDrawnAnimatedWithoutOutlineOrPips) {
  BoardRenderer board;
  board.bind(run, false);
  ActorView goblin(7, "goblin", trail_cell, board.now);
  // Chase and pips give the outline and the hearts a reason to show, so their absence below proves
  // that this layer leaves them out.
  goblin.chase = true;
  goblin.pips = {HeartView{}};
  board.enemies.insert_or_assign(7, goblin);
  ASSERT_EQ(board.enemy_layer(board.enemies.at(7)), "memory");
  const ArtEntry& idle = Art::entry("actors.goblin.idle");
  ASSERT_GT(Art::frames(idle), 1);
  std::vector<std::string> frames;
  // One moment in each of the first two frames; the extra 0.001 steps past the frame's edge. With
  // 4 frames in 0.8 the moments are 0.001 and 0.201.
  for (const double t : {0.0, Art::duration(idle) / Art::frames(idle)}) {
    board.now = t + 0.001;
    RecordingCanvas canvas;
    board.draw_memory(canvas);
    for (const Call& call : canvas.calls()) EXPECT_FALSE(call.color == BoardRenderer::OUTLINE_MARK);
    for (const std::string& told : testkit::drawn_art(canvas, {"actors.goblin.idle", "hud.enemy_life.full"})) {
      if (told.starts_with("hud.")) ADD_FAILURE() << "pips on the memory layer";
      if (told.starts_with("actors.")) frames.push_back(told.substr(0, told.find('@')));
    }
  }
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_NE(frames[0], frames[1]);
}

TEST_F(BoardMemoryTest, TheLevelFadeTheDimAndTheDeathFadeCoverARememberedCell) {
  SceneTree tree;
  // Added before the board so that its calls come first when the tree draws; the split at
  // first_own rests on that.
  MemoryLayer& layer = tree.root().add<MemoryLayer>();
  BoardRenderer& board = tree.root().add<BoardRenderer>();
  layer.renderer = &board;
  struct Cover {
    const char* name;
    std::function<void()> start;
  };
  const std::vector<Cover> covers = {
      {"level fade", [&] { board._fade_t0 = board.now - BoardRenderer::FADE / 2.0; }},
      {"dim",
       [&] {
         board._focus_tell(true);
         board.dim = 1.0;
       }},
      {"death fade", [&] { board._death_t0 = board.now - 10.0; }},
  };
  board.now = 5.0;
  for (const Cover& cover : covers) {
    board.bind(run, false);
    cover.start();
    const Vec2 centre = centre_of(board, trail_cell);
    RecordingCanvas memory;
    board.draw_memory(memory);
    // Drawing the memory alone tells how many calls it makes. In the tree's drawing that many come
    // from the memory layer and the rest from the board, so the first part must show the cell and
    // the second must cover it.
    const size_t first_own = memory.calls().size();
    RecordingCanvas canvas;
    tree.draw(canvas);
    const std::vector<Call>& calls = canvas.calls();
    ASSERT_GT(calls.size(), first_own);
    EXPECT_TRUE(std::any_of(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(first_own),
                            [&](const Call& call) { return lands_on(call, centre); }))
        << cover.name;
    const Texture fade = Art::texture(Art::entry("hud.death_fade").get_text("texture"));
    EXPECT_TRUE(std::any_of(calls.begin() + static_cast<std::ptrdiff_t>(first_own), calls.end(), [&](const Call& call) {
      const bool ink = call.kind == Call::Kind::Fill && call.color.r < 0.2f;
      const bool faded = call.kind == Call::Kind::Texture && call.texture == fade;
      return (ink || faded) && lands_on(call, centre);
    })) << cover.name;
  }
}

}  // namespace
}  // namespace game
