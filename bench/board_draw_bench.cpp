// Frames per second of the board's live pass over a whole floor in sight, on the software renderer: natively
// SDL's offscreen driver over Mesa, in the browser headless Chromium's WebGL. Each frame steps the board and
// draws it into a render target that is read back, so the rasteriser's work is counted; our own loop in both
// builds prints one JSON line, which the browser build also hands to the page (window.benchLine).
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
constexpr int64_t MIN_FRAMES = 120;
constexpr double SECONDS = 2.0;
constexpr double FRAME_DT = 1.0 / 60.0;

// Steps the board one frame and draws it into the target, waiting for the pixels.
void draw_frame(game::SceneTree& tree, game::BoardRenderer& board, game::GlCanvas& canvas,
                const game::Texture& target) {
  tree.frame(FRAME_DT);
  canvas.begin_frame(1, 1);
  canvas.push_target(target);
  canvas.clear(game::Art::INK);
  board.draw(canvas);
  canvas.pop_target();
  canvas.end_frame();
  canvas.capture(target);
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
  int64_t frames = 0;
  const auto begin = std::chrono::steady_clock::now();
  double seconds = 0.0;
  while (frames < MIN_FRAMES || seconds < SECONDS) {
    draw_frame(tree, board, host->canvas(), target);
    ++frames;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  const std::string line = fmt::format(
      "{{\"name\": \"board_draw_full_floor\", \"cells\": {}, \"frames\": {}, \"fps\": {:.1f}, "
      "\"ms_per_frame\": {:.3f}}}",
      run.maze.active_cells().size(), frames, static_cast<double>(frames) / seconds,
      seconds * 1000.0 / static_cast<double>(frames));
  fmt::print("{}\n", line);
#ifdef __EMSCRIPTEN__
  hand_line_to_page(line.c_str());
#endif
  return 0;
}
