// Shows a generated floor on the board, and captures it at fixed board times for the render check (see
// capture_program.hpp): the frames stand side by side, each the board view's size.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "capture_program.hpp"
#include "core/rules/run.hpp"
#include "platform/scene_tree.hpp"
#include "platform/texture.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {
namespace {

constexpr int64_t SEED = 7;
// Board times of the frames: the first toast on show, then the second in two lines.
constexpr std::array<double, 2> FRAME_TIMES = {0.5, 2.5};

// The floor of the seed bound on a board at time 0, with its two toasts given.
void bind_floor(BoardRenderer& board, const Run& run) {
  board.place = {};
  board.bind(run, false);
  board._toast("Floor 1: the stairs wait below", 0.0);
  board._toast("The goblin swings: you step aside, and its club hits stone", 2.2);
}

Image capture_frames(GlCanvas& canvas, int32_t scale) {
  const Run run(SEED);
  SceneTree tree;
  BoardRenderer& board = tree.root().add<BoardRenderer>();
  bind_floor(board, run);
  const Point view = BoardRenderer::VIEW;
  const Texture target =
      Texture::render_target(view.x * static_cast<int32_t>(FRAME_TIMES.size()) * scale, view.y * scale);
  canvas.begin_frame(1, 1);
  canvas.push_target(target);
  canvas.clear(Art::INK);
  canvas.push_transform(Transform::scaling(static_cast<float>(scale), static_cast<float>(scale)));
  for (size_t i = 0; i < FRAME_TIMES.size(); ++i) {
    tree.frame(FRAME_TIMES[i] - board.now);
    const auto left = static_cast<float>(static_cast<int32_t>(i) * view.x);
    canvas.push_transform(Transform::translation(left, 0.0f));
    canvas.push_clip({0.0f, 0.0f, static_cast<float>(view.x), static_cast<float>(view.y)});
    board.draw(canvas);
    canvas.pop_clip();
    canvas.pop_transform();
  }
  canvas.pop_transform();
  canvas.pop_target();
  canvas.end_frame();
  return canvas.capture(target);
}

// The window plays the same floor from its start, toasts and all.
void show_floor(Node& root) {
  static const Run run(SEED);
  bind_floor(root.add<BoardRenderer>(), run);
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return game::run_capture_program(arguments, {"board frames", game::capture_frames, game::show_floor});
}
