// Frames per second of the board's live pass over a whole floor in sight, on the software renderer: natively
// SDL's offscreen driver over Mesa, in the browser headless Chromium's WebGL. Each frame steps the board and
// draws it into the logical view's render target, as the game does before it shows the view. A real frame
// never reads its pixels back, so frames are let run ahead of the rasteriser as they do under a swap chain,
// and the target is read back once a second's worth of frames and once at the end, inside the timing: every
// frame's rasterising is counted and the wait is the same in both builds; the time spent in those waits is
// reported apart, as what the rasteriser lags behind the frames. The same frames drawn into a canvas
// that draws nothing time the pass's own work, which is what the build's code costs apart from GL and the
// rasteriser. The fastest of a few rounds is kept, since other programs on the machine only ever slow a round
// down. Our own loop in both builds prints one JSON line a body, which the browser build also hands to the
// page (window.benchLine, the lines joined).
#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/error_log.hpp"
#include "base/packaged_data.hpp"
#include "core/rules/run.hpp"
#include "platform/canvas.hpp"
#include "platform/host.hpp"
#include "platform/scene_tree.hpp"
#include "platform/texture.hpp"
#include "ui/board/art.hpp"
#include "ui/board/board_renderer.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

EM_JS(void, hand_lines_to_page, (const char* lines), { window.benchLine = UTF8ToString(lines); });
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

// Takes every call and draws nothing.
class NullCanvas : public game::Canvas {
 public:
  void draw_texture(const game::Texture&, game::RectF, game::RectF, game::Color) override {}
  void fill_rect(game::RectF, game::Color) override {}
  void fill_polygon(std::span<const game::Vec2>, game::Color) override {}
  void polyline(std::span<const game::Vec2>, game::Color, float) override {}
  void push_target(const game::Texture&) override {}
  void pop_target() override {}
  void clear(game::Color) override {}
  void push_clip(game::RectF) override {}
  void pop_clip() override {}
  void push_material(const game::Material&) override {}
  void pop_material() override {}
};

// One frame, and the wait for what the frames drew so far.
struct Body {
  std::string name;
  std::function<void()> frame;
  std::function<void()> wait;
};

struct Round {
  int64_t frames = 0;
  double seconds = 0.0;
  // Of those, the time spent waiting for the pixels: what the rasteriser is behind the frames.
  double waiting = 0.0;

  double ms_per_frame() const { return seconds * 1000.0 / static_cast<double>(frames); }
  double ms_waiting() const { return waiting * 1000.0 / static_cast<double>(frames); }
};

// Draws frames for at least MIN_FRAMES and SECONDS, waiting every FRAMES_PER_WAIT frames and after the last.
Round timed_round(const Body& body) {
  Round round;
  const auto begin = std::chrono::steady_clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(); };
  const auto wait = [&] {
    const double start = elapsed();
    body.wait();
    round.waiting += elapsed() - start;
  };
  while (round.frames < MIN_FRAMES || round.seconds < SECONDS) {
    body.frame();
    ++round.frames;
    if (round.frames % FRAMES_PER_WAIT == 0) wait();
    round.seconds = elapsed();
  }
  wait();
  round.seconds = elapsed();
  return round;
}

Round fastest_round(const Body& body) {
  for (int64_t i = 0; i < WARM_UP; ++i) body.frame();
  body.wait();
  Round best;
  for (int64_t i = 0; i < ROUNDS; ++i) {
    const Round round = timed_round(body);
    if (best.frames == 0 || round.ms_per_frame() < best.ms_per_frame()) best = round;
  }
  return best;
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
  GlCanvas& canvas = host->canvas();
  const Texture target = Texture::render_target(BoardRenderer::VIEW.x, BoardRenderer::VIEW.y);
  NullCanvas nothing;
  const std::vector<Body> bodies = {
      {"board_draw_full_floor",
       [&] {
         tree.frame(FRAME_DT);
         canvas.begin_frame(1, 1);
         canvas.push_target(target);
         canvas.clear(Art::INK);
         board.draw(canvas);
         canvas.pop_target();
         canvas.end_frame();
       },
       [&] { canvas.capture(target); }},
      {"board_draw_pass_only",
       [&] {
         tree.frame(FRAME_DT);
         board.draw(nothing);
       },
       [] {}},
  };
  std::string lines;
  for (const Body& body : bodies) {
    const Round best = fastest_round(body);
    const std::string line = fmt::format(
        "{{\"name\": \"{}\", \"cells\": {}, \"frames\": {}, \"fps\": {:.1f}, \"ms_per_frame\": {:.3f}, \"ms_waiting\": "
        "{:.3f}}}",
        body.name, run.maze.active_cells().size(), best.frames, 1000.0 / best.ms_per_frame(), best.ms_per_frame(),
        best.ms_waiting());
    fmt::print("{}\n", line);
    lines += lines.empty() ? line : "\n" + line;
  }
#ifdef __EMSCRIPTEN__
  hand_lines_to_page(lines.c_str());
#endif
  return 0;
}
