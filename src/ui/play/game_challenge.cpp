/*
 * Carries the run's pending challenge to the overlay and its grade back. While the run waits on a
 * challenge, the frame step returns false and opens the overlay once the board is idle and its
 * words are read. The overlay's done signal then sends the grade through _do as a "qte" action. A
 * kept action is sent on only when no challenge is pending and the board has come to rest.
 */
#include "ui/board/board_renderer.hpp"
#include "ui/play/game.hpp"
#include "ui/play/input_router.hpp"
#include "ui/play/qte_overlay.hpp"

namespace game {

bool Game::qte_active() const { return overlay_ != nullptr && overlay_->is_active(); }

bool Game::qte_arrows() const { return qte_active() && overlay_->wants_arrows(); }

bool Game::qte_up() const { return !watching && run && (run->qte_pending() || qte_active()); }

bool Game::_step_challenge() {
  if (!run->qte_pending()) {
    _qte_refused = false;
    return true;
  }
  // The kept action was chosen before the challenge came up, so it is reported as refused here and
  // can't run after it.
  _drop_pending("qte");
  if (!qte_active() && !_qte_refused && !busy() && board_.words_read() && !run->over) _open_qte();
  return false;
}

bool Game::_step_settling() {
  if (!_settling) return true;
  _drop_pending("settling");
  if (busy()) return false;
  _settling = false;
  return true;
}

void Game::_step_buffer() {
  if (!_pending || busy()) return;
  const Buffered held = *std::exchange(_pending, std::nullopt);
  _dispatch(held);
}

void Game::_dispatch(const Buffered& held) {
  // A direction is a move or an attack depending on the duel. One kept as a move would become an
  // attack if a duel began meanwhile, so a mismatch is refused under the meaning it had when kept.
  if (held.action == "dir" && held.duel != run->in_duel()) {
    _refuse(held.duel ? "attack" : "move", "stale");
    return;
  }
  if (held.action == "attack" && !run->in_duel()) {
    _refuse("attack", "stale");
    return;
  }
  _do(held.action, held.arg);
}

void Game::_open_qte() {
  // The saved event serves only if it names the challenge now pending; otherwise an event is
  // rebuilt from the run's data.
  const GameEvent ev = _qte_ev.get_text("qte") == run->pending_qte ? _qte_ev : _qte_event_from_run();
  const QteAnchor anchor = board_.qte_anchor();
  overlay_->set_stats(run->stats);
  overlay_->start(run->pending_qte, ev, anchor.rect, anchor.below, anchor.clear_y);
  if (qte_active()) {
    router_.qte_opened();
  } else {
    // Reported once by the overlay; retrying could never open a kind it does not know.
    _qte_refused = true;
  }
}

GameEvent Game::_qte_event_from_run() const {
  const PendingQte& data = run->qte_data;
  GameEvent ev{{"kind", "qte"}, {"qte", run->pending_qte}, {"slot", data.get_text("slot")}};
  if (run->pending_qte == Duel::QTE_TELL) {
    const Value* dirs = data.find("dirs");
    ev.set("dirs", dirs != nullptr && dirs->is_array() ? *dirs : Value(Array{}));
    ev.set("at", data.contains("at") ? data.get("at") : Value(run->hero.at));
    ev.set("source", data.get_text("source", "trap"));
    // A tell outside a boss slot ends here, without id or grade.
    if (!ev.get_text("slot").starts_with(BOSS_SLOT_PREFIX)) return ev;
  }
  ev.set("id", data.get_int("id", -1));
  if (data.contains("grade")) ev.set("grade", data.get("grade"));
  return ev;
}

void Game::_on_qte_done(const std::string& kind, int64_t grade) {
  // A grade for any kind other than the pending one is dropped.
  if (watching || !run || kind != run->pending_qte) return;
  _do("qte", grade);
}

void Game::resolve_qte(int64_t grade) {
  if (watching || !run || !run->qte_pending()) return;
  _reset_overlay();
  _do("qte", grade);
}

void Game::_make_overlay() {
  overlay_ = &add<QteOverlay>();
  overlay_->set_z(1);
  overlay_links_.clear();
  overlay_links_.emplace_back(
      overlay_->done.connect([this](const std::string& kind, int64_t grade) { _on_qte_done(kind, grade); }));
  _freeze_overlay();
}

void Game::_freeze_overlay() {
  if (overlay_ != nullptr) overlay_->frozen = paused || _focus_out;
}

void Game::_reset_overlay() {
  if (!qte_active()) return;
  // The links go first, so a late done signal from the old overlay can't grade the run a second
  // time.
  overlay_links_.clear();
  overlay_->queue_free();
  overlay_ = nullptr;
  _make_overlay();
}

void Game::_check_radial() {
  if (!hud->radial_open()) return;
  if (qte_up() || !run || run->over || run->depth != _radial_depth) _close_radial();
}

}  // namespace game
