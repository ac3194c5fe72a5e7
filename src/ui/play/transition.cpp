/*
 * Runs one screen transition at a time, shared through a single static state: cover starts it, the
 * picture goes black, a stored action runs, and the picture opens again. step drives the phases
 * with scaled time, and _go_black runs the action. The opening comes from uncover, which may be
 * called early, or from a time limit in the black phase. busy, progress and the other readers
 * report this same state.
 */
#include "ui/play/transition.hpp"

#include <algorithm>
#include <utility>

#include "platform/scene_tree.hpp"
#include "ui/board/art.hpp"
#include "ui/play/transition_layer.hpp"

namespace game {

namespace {

// pending lasts from cover until the opening begins, so it ends sooner than busy, which also spans
// UNCOVER.
struct State {
  Transition::Phase phase = Transition::Phase::IDLE;
  double t = 0.0;
  std::string kind;
  Vec2 centre = Transition::VIEW_CENTRE;
  std::function<void()> action;
  bool pending = false;
  bool uncover_asked = false;
  Vec2 uncover_centre = Transition::VIEW_CENTRE;
};

State& state() {
  static State held;
  return held;
}

double clamp01(double value) { return std::clamp(value, 0.0, 1.0); }

}  // namespace

std::string_view Transition::pick(Rng& rng) {
  return KINDS[static_cast<size_t>(rng.range(0, static_cast<int64_t>(KINDS.size()) - 1))];
}

void Transition::cover(std::string_view kind, Vec2 centre, std::function<void()> action, SceneTree* tree) {
  // A cover asked for during a running transition is dropped, and its action is never called.
  if (busy()) return;
  State& s = state();
  // An unknown kind falls back to the first of KINDS, so the stored name is always one from that
  // list.
  const bool known = std::find(KINDS.begin(), KINDS.end(), kind) != KINDS.end();
  s.kind = std::string(known ? kind : KINDS.front());
  s.centre = centre;
  s.action = std::move(action);
  s.pending = true;
  s.uncover_asked = false;
  s.phase = Phase::COVER;
  s.t = 0.0;
  // The layer is added only if the root has none yet. With a null tree the phases still work, but
  // no layer is added here.
  if (tree != nullptr && instance(*tree) == nullptr) tree->root().add<TransitionLayer>();
  // In instant mode the action has already run by the time cover returns.
  if (instant) _go_black();
}

void Transition::uncover(Vec2 centre) {
  State& s = state();
  // Without a cover still waiting to open, the call does nothing, so a second uncover during the
  // opening cannot restart it.
  if (!s.pending) return;
  s.uncover_centre = centre;
  // Too early to open: the request is kept with its latest centre, and the cover and hold still
  // run to their end.
  if (s.phase == Phase::COVER || s.phase == Phase::HOLD) {
    s.uncover_asked = true;
    return;
  }
  _open(centre);
}

void Transition::_open(Vec2 centre) {
  State& s = state();
  s.pending = false;
  s.uncover_asked = false;
  s.centre = centre;
  if (instant) {
    _end();
    return;
  }
  s.phase = Phase::UNCOVER;
  s.t = 0.0;
}

void Transition::_go_black() {
  State& s = state();
  // BLACK is set before the action runs, so an uncover called from inside it opens directly. That
  // clears pending and uncover_asked, and the check at the end then does not open a second time.
  s.phase = Phase::BLACK;
  s.t = 0.0;
  // Taken out first: the action changes the scene, and the new scene may ask for the uncover at once.
  std::function<void()> action = std::exchange(s.action, nullptr);
  if (action) action();
  if (s.uncover_asked && s.pending) _open(s.uncover_centre);
}

void Transition::_end() {
  State& s = state();
  s.phase = Phase::IDLE;
  s.t = 0.0;
  s.kind.clear();
}

void Transition::step(double delta) {
  State& s = state();
  if (s.phase == Phase::IDLE) return;
  s.t += delta * speed;
  switch (s.phase) {
    case Phase::COVER:
      if (s.t < COVER_S) return;
      // The excess carries over, and may pass the hold within the same frame.
      s.t -= COVER_S;
      s.phase = Phase::HOLD;
      if (s.t >= HOLD_S) _go_black();
      return;
    case Phase::HOLD:
      if (s.t >= HOLD_S) _go_black();
      return;
    case Phase::BLACK:
      if (s.uncover_asked) {
        _open(s.uncover_centre);
      } else if (s.t >= WAIT_S) {
        _open(VIEW_CENTRE);
      }
      return;
    case Phase::UNCOVER:
      if (s.t >= UNCOVER_S) _end();
      return;
    case Phase::IDLE:
      return;
  }
}

bool Transition::pending() { return state().pending; }

bool Transition::busy() { return state().phase != Phase::IDLE; }

// 1.0 means fully covered: the value rises during COVER and falls during UNCOVER. The clamp keeps
// it in range when t has run past a phase's length.
double Transition::progress() {
  const State& s = state();
  switch (s.phase) {
    case Phase::COVER:
      return clamp01(s.t / COVER_S);
    case Phase::HOLD:
    case Phase::BLACK:
      return 1.0;
    case Phase::UNCOVER:
      return 1.0 - clamp01(s.t / UNCOVER_S);
    case Phase::IDLE:
      break;
  }
  return 0.0;
}

const std::string& Transition::kind() { return state().kind; }

Transition::Phase Transition::phase() { return state().phase; }

Vec2 Transition::center() { return state().centre; }

std::string Transition::shader_name(std::string_view kind) { return "transition_" + std::string(kind); }

std::string Transition::shader_path(std::string_view kind) {
  return std::string(Art::SHADER_FOLDER) + shader_name(kind) + ".frag";
}

void Transition::reset() {
  // A stored action is discarded without being run, and a layer already in the tree stays there.
  state() = State{};
  speed = 1.0;
  instant = false;
}

Node* Transition::instance(SceneTree& tree) { return tree.root().child(NODE_NAME); }

}  // namespace game
