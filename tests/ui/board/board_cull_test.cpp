#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <vector>

#include "base/packaged_data.hpp"
#include "core/rules/run.hpp"
#include "platform/recording_canvas.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {
namespace {

// A board whose pass walks every cell of the floor, whatever the window shows.
class WholeFloorBoard : public BoardRenderer {
 public:
  Rect _cells_in_view() const override { return {0, 0, maze.width, maze.height}; }
};

// A draw that puts pixels on the board's view, with everything that decides them.
struct Shown {
  RecordingCanvas::Call::Kind kind;
  Texture texture;
  RectF source;
  RectF destination;
  Color color;
  Transform transform;

  friend bool operator==(const Shown&, const Shown&) = default;
};

bool meets_view(const RecordingCanvas::Call& call, const BoardRenderer& board) {
  const Vec2 a = call.transform.apply({call.destination.x, call.destination.y});
  const Vec2 b =
      call.transform.apply({call.destination.x + call.destination.w, call.destination.y + call.destination.h});
  const auto view_w = static_cast<float>(BoardRenderer::VIEW.x);
  const auto view_h = static_cast<float>(BoardRenderer::VIEW.y);
  return std::max(a.x, b.x) > board.place.x && std::min(a.x, b.x) < board.place.x + view_w &&
         std::max(a.y, b.y) > board.place.y && std::min(a.y, b.y) < board.place.y + view_h;
}

// The frame's draws that reach the view, in their order, and how many draws were made in all.
std::pair<std::vector<Shown>, size_t> drawn(BoardRenderer& board) {
  RecordingCanvas canvas;
  board.draw(canvas);
  std::vector<Shown> shown;
  for (const auto& call : canvas.calls()) {
    const bool pixels =
        call.kind == RecordingCanvas::Call::Kind::Texture || call.kind == RecordingCanvas::Call::Kind::Fill;
    if (!pixels || meets_view(call, board)) {
      shown.push_back({call.kind, call.texture, call.source, call.destination, call.color, call.transform});
    }
  }
  return {shown, canvas.calls().size()};
}

// A shake whose offset moves the picture by amp on both axes, up and to the left.
void shake_up_left(BoardRenderer& board, float amp) {
  board.now = 1.5 * std::numbers::pi / 97.0;
  board._shake_t0 = board.now;
  board._shake_dur = 1.0;
  board._shake_amp = amp;
}

class BoardCullTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Art::use_data(PackagedData::beside_executable());
    for (BoardRenderer* board : {static_cast<BoardRenderer*>(&culled), static_cast<BoardRenderer*>(&whole)}) {
      board->reveal_all = true;
      board->bind(run, false);
    }
  }
  void TearDown() override { Art::clear_cache(); }

  // The largest floors, with things of every kind about.
  game::Run run{7, false, {}, "", 13};
  BoardRenderer culled;
  WholeFloorBoard whole;
};

TEST_F(BoardCullTest, ThePassWalksTheCellsThatReachTheWindowGrownByTheMargin) {
  ASSERT_GE(run.maze.width, 10);
  ASSERT_GE(run.maze.height, 14);
  struct Row {
    const char* name;
    Vec2 cam;
    double zoom;
    bool shake;
    Rect cells;
  };
  // At zoom 1.125 the window is 160 x 256 px, five cells by eight: with the camera on a cell corner each edge of
  // the grown window falls on a cell edge, and the cell beyond it is left out.
  const std::vector<Row> rows = {
      {"edges on cell edges", {64, 96}, 1.125, false, {1, 2, 7, 10}},
      {"the same window under a shake", {60, 92}, 1.125, true, {1, 2, 7, 10}},
      {"a pixel south-east brings the next column and row", {65, 97}, 1.125, false, {1, 2, 8, 11}},
      {"a pixel north-west brings the previous ones", {63, 95}, 1.125, false, {0, 1, 8, 11}},
      {"the duel zoom", {64, 96}, 2.0, false, {1, 2, 5, 7}},
      {"past the floor's north-west corner", {-100, -100}, 1.0, false, {0, 0, 4, 7}},
      {"beside the floor", {-400, 0}, 1.0, false, {0, 0, 0, 10}},
  };
  for (const Row& row : rows) {
    if (row.shake) {
      shake_up_left(culled, 4.0f);
      ASSERT_EQ(culled._shake_offset(), (Vec2{-4, -4})) << row.name;
    } else {
      culled._shake_t0 = BoardRenderer::NONE_T;
    }
    culled.cam = row.cam;
    culled.zoom = row.zoom;
    EXPECT_EQ(culled._cells_in_view(), row.cells) << row.name;
  }
}

TEST_F(BoardCullTest, WhereverTheCameraIsTheViewShowsWhatTheWholeFloorsPassShows) {
  const auto floor_w = static_cast<float>(run.maze.width * BoardRenderer::CELL);
  const auto floor_h = static_cast<float>(run.maze.height * BoardRenderer::CELL);
  size_t frames = 0;
  size_t fewer = 0;
  for (const double zoom : {1.0, 1.5, 2.0}) {
    for (float x = -70.0f; x < floor_w - 40.0f; x += 45.0f) {
      for (float y = -90.0f; y < floor_h - 60.0f; y += 53.0f) {
        for (BoardRenderer* board : {static_cast<BoardRenderer*>(&culled), static_cast<BoardRenderer*>(&whole)}) {
          board->_shake_t0 = BoardRenderer::NONE_T;
          if (frames % 3 == 0) shake_up_left(*board, 3.0f);
          board->cam = {x, y};
          board->zoom = zoom;
        }
        const auto [seen, calls] = drawn(culled);
        const auto [expected, all_calls] = drawn(whole);
        ASSERT_EQ(seen, expected) << "camera " << x << ", " << y << " at zoom " << zoom;
        fewer += calls < all_calls ? 1 : 0;
        ++frames;
      }
    }
  }
  EXPECT_GT(fewer, frames / 2);
}

}  // namespace
}  // namespace game
