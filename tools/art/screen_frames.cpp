// Shows the play screen's covers over a generated floor and captures them for the render check (see
// capture_program.hpp): a lock's challenge box, a tell's, the score card of a death, and each screen transition
// halfway closed onto the hero, side by side, each the view's size.

#include <memory>
#include <string_view>
#include <vector>

#include "capture_program.hpp"
#include "core/rules/run.hpp"
#include "platform/scene_tree.hpp"
#include "platform/texture.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/play/qte_overlay.hpp"
#include "ui/play/score_card.hpp"
#include "ui/play/transition.hpp"

namespace game {
namespace {

constexpr int64_t SEED = 7;
constexpr Point VIEW = {180, 320};
constexpr double COVERED = 0.6;
// Both challenge kinds drawn take no random zones, so the builds draw the same box.
const GameEvent LOCK{{"kind", "qte"}, {"qte", "lock"}, {"grade", 1}};
const GameEvent TELL{{"kind", "qte"}, {"qte", "tell"}, {"dirs", Array{0, 1, 3}}};

// The pieces of the play screen that the frames show, over one floor of the seed.
struct Screen {
  explicit Screen(SceneTree& tree)
      : run(SEED),
        board(tree.root().add<BoardRenderer>()),
        lock(tree.root().add<QteOverlay>(std::make_unique<Rng>(SEED))),
        tell(tree.root().add<QteOverlay>(std::make_unique<Rng>(SEED))),
        card(tree.root().add<ScoreCard>()) {
    board.reveal_all = true;
    board.bind(run, false);
    for (QteOverlay* overlay : {&lock, &tell}) overlay->auto_advance = false;
  }

  // A lock half won, pushed against the drain, and a tell with two of its three arrows read.
  void open_challenges() {
    const QteAnchor anchor = board.qte_anchor();
    lock.start("lock", LOCK, anchor.rect, anchor.below, anchor.clear_y);
    lock.advance(0.5);
    for (int i = 0; i < 6; ++i) lock.press();
    tell.start("tell", TELL, anchor.rect, anchor.below, anchor.clear_y);
    tell.advance(0.6);
    tell.arrow(0);
    tell.arrow(1);
  }

  void show_death() {
    Dict summary = run.score_card();
    summary.set("banked", 12);
    card.show_card(summary);
    card.set_held("restart");
  }

  Run run;
  BoardRenderer& board;
  QteOverlay& lock;
  QteOverlay& tell;
  ScoreCard& card;
};

// One frame for each cover: which nodes show, or the transition kind to draw.
struct Frame {
  bool lock = false;
  bool tell = false;
  bool card = false;
  std::string_view transition;
};

std::vector<Frame> frames() {
  std::vector<Frame> made{{true, false, false, {}}, {false, true, false, {}}, {false, false, true, {}}};
  for (const std::string_view kind : Transition::KINDS) made.push_back({false, false, false, kind});
  return made;
}

void show_frame(SceneTree& tree, Screen& screen, const Frame& frame) {
  screen.lock.set_visible(frame.lock);
  screen.tell.set_visible(frame.tell);
  screen.card.set_visible(frame.card);
  Transition::reset();
  if (!frame.transition.empty()) {
    Transition::cover(frame.transition, screen.board.hero_screen_px(), {}, &tree);
    Transition::step(COVERED * Transition::COVER_S);
  }
  // The layer takes the transition's look in its frame.
  tree.frame(0.0);
}

Image capture_frames(GlCanvas& canvas, int32_t scale) {
  SceneTree tree;
  Screen screen(tree);
  screen.open_challenges();
  screen.show_death();
  const std::vector<Frame> shown = frames();
  const Texture target = Texture::render_target(VIEW.x * static_cast<int32_t>(shown.size()) * scale, VIEW.y * scale);
  canvas.begin_frame(1, 1);
  canvas.push_target(target);
  canvas.clear(Art::INK);
  canvas.push_transform(Transform::scaling(static_cast<float>(scale), static_cast<float>(scale)));
  for (size_t i = 0; i < shown.size(); ++i) {
    show_frame(tree, screen, shown[i]);
    canvas.push_transform(Transform::translation(static_cast<float>(static_cast<int32_t>(i) * VIEW.x), 0.0f));
    canvas.push_clip({0.0f, 0.0f, static_cast<float>(VIEW.x), static_cast<float>(VIEW.y)});
    tree.draw(canvas);
    canvas.pop_clip();
    canvas.pop_transform();
  }
  canvas.pop_transform();
  canvas.pop_target();
  canvas.end_frame();
  Transition::reset();
  return canvas.capture(target);
}

// The window shows the score card of a death over the floor.
void show_card(Node& root) {
  auto& board = root.add<BoardRenderer>();
  static Run run(SEED);
  board.reveal_all = true;
  board.bind(run, false);
  root.add<ScoreCard>().show_card(run.score_card());
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return game::run_capture_program(arguments, {"screen frames", game::capture_frames, game::show_card});
}
