// Whole frames of play, the board under the HUD, for the render check (see capture_program.hpp): every button with
// an item and its badge, the item picker open over a floor item, and the boss strips of Halbrand and the
// Necromancer with the buttons lifted above them. The frames stand side by side, each the 180 x 320 view.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "capture_program.hpp"
#include "core/rules/run.hpp"
#include "platform/scene_tree.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/play/hud.hpp"

namespace game {
namespace {

constexpr int64_t SEED = 7;
constexpr RectF BOARD_RECT = {0.0f, Hud::BOARD_TOP, Hud::VIEW_W, Hud::BOARD_BOTTOM - Hud::BOARD_TOP};
// Long enough for the floor's opening wipe to have run.
constexpr double SETTLE = 2.0;

enum class Shot { Buttons, Picker, Halbrand, Necromancer };
constexpr std::array<Shot, 4> SHOTS = {Shot::Buttons, Shot::Picker, Shot::Halbrand, Shot::Necromancer};

std::unique_ptr<Run> run_for(Shot shot) {
  if (shot == Shot::Halbrand || shot == Shot::Necromancer) {
    const std::string foe = shot == Shot::Halbrand ? "halbrand" : "necromancer";
    return std::make_unique<Run>(SEED, false, std::vector<FloorData>{}, "", 1, true, Dict{}, Dict{{"foe", foe}, {"phase", 1}});
  }
  return std::make_unique<Run>(SEED);
}

// One frame's play scene in miniature: the board clipped below the top bar, and the HUD over it.
struct PlayFrame {
  explicit PlayFrame(Shot shot)
      : run(run_for(shot)),
        clip(tree.root().add<Node>("BoardClip")),
        board(clip.add<BoardRenderer>()),
        hud(tree.root().add<Hud>()) {
    clip.set_clip_rect(BOARD_RECT);
    board.hud = &hud;
    board.reveal_all = true;
    run->hero.infinite_skill = true;
    run->hero.slots = {{"potion", 2}, {"elixir", 1}, {}};
    if (shot == Shot::Picker) {
      run->things.insert_or_assign(run->maze.idx(run->hero.at), Thing::make(Thing::POTION, run->hero.at, 1));
    }
    if (run->boss) {
      hud.set_boss(run->boss.get());
      hud.set_button_lift(Hud::boss_button_lift());
    }
    hud.bind(run.get());
    board.bind(*run, false);
    hud.set_duel(true);
    if (shot == Shot::Picker) hud.set_radial_open(true);
    if (run->boss) hud.set_boss_hp(run->boss->max_hp() - 3);
    tree.frame(SETTLE);
  }

  std::unique_ptr<Run> run;
  SceneTree tree;
  Node& clip;
  BoardRenderer& board;
  Hud& hud;
};

Image capture_frames(GlCanvas& canvas, int32_t scale) {
  return capture_side_by_side(canvas, scale, static_cast<int32_t>(Hud::VIEW_W), static_cast<int32_t>(Hud::VIEW_H),
                              SHOTS.size(), [](size_t i, Canvas& target) { PlayFrame(SHOTS[i]).tree.draw(target); });
}

// The window shows the frame with every button.
void show_frame(Node& root) {
  static Run run(SEED);
  run.hero.infinite_skill = true;
  run.hero.slots = {{"potion", 2}, {"elixir", 1}, {}};
  Node& clip = root.add<Node>("BoardClip");
  clip.set_clip_rect(BOARD_RECT);
  BoardRenderer& board = clip.add<BoardRenderer>();
  Hud& hud = root.add<Hud>();
  board.hud = &hud;
  board.reveal_all = true;
  hud.bind(&run);
  board.bind(run, false);
  hud.set_duel(true);
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return game::run_capture_program(arguments, {"play frames", game::capture_frames, game::show_frame});
}
