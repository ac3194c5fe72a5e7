// Frames per second of the board's live pass over a whole floor in sight, on the software renderer: natively
// SDL's offscreen driver over Mesa, in the browser headless Chromium's WebGL. Each frame steps the board and
// draws it into the logical view's render target, as the game does before it shows the view. A real frame
// never reads its pixels back, so frames are let run ahead of the rasteriser as they do under a swap chain,
// and the target is read back once a second's worth of frames and once at the end, inside the timing: every
// frame's rasterising is counted and the wait is the same in both builds. The fastest of a few rounds is
// kept, since other programs on the machine only ever slow a round down. Our own loop in both builds prints
// one JSON line, which the browser build also hands to the page (window.benchLine).
#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <string>

#include "base/error_log.hpp"
#include "base/packaged_data.hpp"
#include "core/rules/run.hpp"
#include "platform/host.hpp"
#include "platform/scene_tree.hpp"
#include "platform/texture.hpp"
#include "ui/board/art.hpp"
#include "ui/board/board_renderer.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

EM_JS(void, hand_line_to_page, (const char* line), { window.benchLine = UTF8ToString(line); });
#endif

namespace {

constexpr int64_t SEED = 7;
// Past the depth at which floors reach their largest size, and no elite or boss depth.
constexpr int64_t DEPTH = 13;
constexpr int64_t WARM_UP = 30;
constexpr int64_t ROUNDS = 5;
constexpr int64_t MIN_FRAMES = 120;
constexpr double SECONDS = 1.0;
constexpr double FRAME_DT = 1.0 / 60.0;
constexpr int64_t FRAMES_PER_WAIT = 60;

// Steps the board one frame and draws it into the target.
void draw_frame(game::SceneTree& tree, game::BoardRenderer& board, game::GlCanvas& canvas,
                const game::Texture& target) {
  tree.frame(FRAME_DT);
  canvas.begin_frame(1, 1);
  canvas.push_target(target);
  canvas.clear(game::Art::INK);
  board.draw(canvas);
  canvas.pop_target();
  canvas.end_frame();
}

struct Round {
  int64_t frames = 0;
  double seconds = 0.0;

  double ms_per_frame() const { return seconds * 1000.0 / static_cast<double>(frames); }
};

// Draws frames for at least MIN_FRAMES and SECONDS, waiting for the pixels every FRAMES_PER_WAIT frames
// and after the last.
Round timed_round(game::SceneTree& tree, game::BoardRenderer& board, game::GlCanvas& canvas,
                  const game::Texture& target) {
  Round round;
  const auto begin = std::chrono::steady_clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(); };
  while (round.frames < MIN_FRAMES || round.seconds < SECONDS) {
    draw_frame(tree, board, canvas, target);
    ++round.frames;
    if (round.frames % FRAMES_PER_WAIT == 0) canvas.capture(target);
    round.seconds = elapsed();
  }
  canvas.capture(target);
  round.seconds = elapsed();
  return round;
}

}  // namespace

int main() {
  using namespace game;
  ErrorLog::set_title("board_draw_bench");
  Art::use_data(PackagedData::beside_executable());
  const std::unique_ptr<Host> host = Host::open({"board_draw_bench", true, 1});
  if (!host) return 1;
  const Run run(SEED, false, {}, "", DEPTH);
  SceneTree tree;
  BoardRenderer& board = tree.root().add<BoardRenderer>();
  board.place = {};
  board.reveal_all = true;
  board.bind(run, false);
  const Texture target = Texture::render_target(BoardRenderer::VIEW.x, BoardRenderer::VIEW.y);
  for (int64_t i = 0; i < WARM_UP; ++i) draw_frame(tree, board, host->canvas(), target);
  host->canvas().capture(target);
  Round best;
  for (int64_t i = 0; i < ROUNDS; ++i) {
    const Round round = timed_round(tree, board, host->canvas(), target);
    if (best.frames == 0 || round.ms_per_frame() < best.ms_per_frame()) best = round;
  }
  const std::string line = fmt::format(
      "{{\"name\": \"board_draw_full_floor\", \"cells\": {}, \"frames\": {}, \"fps\": {:.1f}, "
      "\"ms_per_frame\": {:.3f}}}",
      run.maze.active_cells().size(), best.frames, 1000.0 / best.ms_per_frame(), best.ms_per_frame());
  fmt::print("{}\n", line);
#ifdef __EMSCRIPTEN__
  hand_line_to_page(line.c_str());
#endif
  return 0;
}
