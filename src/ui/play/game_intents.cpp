/*
 * Turns player intents into run actions. An intent first passes the gates, which may use it up,
 * and is then sorted by kind; the kinds that act on the run go through the one-place buffer to
 * _do. There the run is asked for a refusal, acts, and hands back a batch of events that feeds the
 * coins, the board and the autosave. An action turned down on the way is reported to telemetry
 * with a reason.
 */
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/floors/maze.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/board/snd.hpp"
#include "ui/play/game.hpp"
#include "ui/play/input_router.hpp"
#include "ui/play/qte_overlay.hpp"

namespace game {

namespace {

bool is_one_of(std::string_view kind, std::initializer_list<std::string_view> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

std::string kind_of(const Value& event) {
  const Dict* fields = event.if_dict();
  return fields != nullptr ? fields->get_text("kind") : std::string();
}

bool is_run_intent(std::string_view kind) {
  return std::find(Game::RUN_INTENTS.begin(), Game::RUN_INTENTS.end(), kind) != Game::RUN_INTENTS.end();
}

}  // namespace

void Game::request(std::string_view kind, int64_t arg) { _on_intent(std::string(kind), arg); }

void Game::_on_intent(const std::string& kind, int64_t arg) {
  if (!_gated(kind, arg)) _by_kind(kind, arg);
}

// The order of the gates matters. A held transition swallows everything, the intro comes before
// challenge input, and challenge input comes before the pause test, so it still reaches the
// overlay while paused; the overlay's frozen flag is set then.
bool Game::_gated(const std::string& kind, int64_t arg) {
  if (transition_held()) return true;
  if (intro->visible() && !is_one_of(kind, {"pause", "mark", "load_replay"})) {
    // The intent that closes the intro is used up as well, so the same key press doesn't also move
    // the hero.
    if (intro->ready_to_close() && !is_one_of(kind, {"toggle_memory", "export_replay", "copy_replay"})) intro->hide();
    return true;
  }
  if (kind.starts_with("qte_")) {
    _qte_input(kind, arg);
    return true;
  }
  if (paused) return true;
  // A viewer can only change the memory mode; everything else counts as used up.
  if (viewer) return kind != "toggle_memory";
  if (watching && !is_one_of(kind, {"skill", "toggle_memory", "restart", "pause", "card_restart", "card_menu",
                                    "copy_card", "export_replay", "copy_replay", "load_replay", "tap"})) {
    return true;
  }
  // Marking a moment and opening a replay file come with the replay store.
  if (kind == "mark" || kind == "load_replay") return true;
  if (qte_up()) {
    // A kind the overlay cannot open leaves the player a way out through the pause menu.
    if (kind == "pause" && _qte_refused) return false;
    // Only run intents are reported as refused. Others, such as a restart, are swallowed without a
    // report while a challenge is up.
    if (is_run_intent(kind)) _refuse(_action_name(kind), "qte");
    return true;
  }
  if (!watching && board_.fading() && is_run_intent(kind)) {
    _refuse(_action_name(kind), "fade");
    return true;
  }
  return false;
}

void Game::_qte_input(const std::string& kind, int64_t arg) {
  if (!qte_active()) return;
  if (kind == "qte_press") overlay_->press();
  if (kind == "qte_release") overlay_->release();
  if (kind == "qte_arrow") overlay_->arrow(arg);
}

void Game::_by_kind(const std::string& kind, int64_t arg) {
  if (kind == "pause") {
    if (!run->over && !card->visible()) pause();
  } else if (kind == "dir") {
    _queue("dir", arg);
  } else if (kind == "attack") {
    if (run->in_duel()) {
      _queue("attack", 0);
    } else {
      _refuse("attack", "no_duel");
    }
  } else if (kind == "skill") {
    // Watching, the skill key pauses the replay; that comes with the replay store.
    if (!watching) _queue("skill", 0);
  } else if (kind == "item" || kind == "cycle" || kind == "swap") {
    _close_radial();
    _queue(kind, kind == "swap" ? arg : 0);
  } else if (kind == "throw") {
    _queue("throw", -1);
  } else if (kind == "radial") {
    if (hud->radial_open()) {
      _close_radial();
    } else if (!run->over && hud->switch_visible()) {
      hud->set_radial_open(true);
      // The depth is remembered so that _check_radial can close the radial once the run is on
      // another floor.
      _radial_depth = run->depth;
      _drop_pending("radial");
    }
  } else if (kind == InputRouter::RADIAL_CLOSE) {
    _close_radial();
  } else if (kind == "toggle_memory") {
    board_.cycle_memory_mode();
    settings->set_memory_mode(board_.memory_mode());
  } else if (kind == "restart") {
    _restart();
  } else if (kind == "card_restart") {
    if (card->armed()) _card_restart();
  } else if (kind == "card_menu") {
    if (card->armed()) _leave();
  }
}

void Game::_close_radial() { hud->set_radial_open(false); }

std::string Game::_action_name(std::string_view action) const {
  if (action != "dir") return std::string(action);
  return run && run->in_duel() ? "attack" : "move";
}

void Game::_refuse(std::string_view action, std::string_view reason) { telemetry->on_rejected(action, reason); }

void Game::_drop_pending(std::string_view reason) {
  if (!_pending) return;
  // The buffer is emptied before the refusal is reported, and the name is worked out from the duel
  // state now, not from the one stored with the action.
  const Buffered held = *std::exchange(_pending, std::nullopt);
  _refuse(_action_name(held.action), reason);
}

void Game::_queue(std::string_view action, int64_t arg) {
  if (run->over) {
    _refuse(_action_name(action), "over");
    return;
  }
  if (busy()) {
    // One action fits. If the player presses skill and then attack during an animation, skill is
    // kept and attack is refused as "buffered". While a challenge result settles nothing is kept.
    if (!_pending && !_settling) {
      _pending = Buffered{std::string(action), arg, run->in_duel()};
    } else {
      _refuse(_action_name(action), _settling ? "settling" : "buffered");
    }
    return;
  }
  _do(action, arg);
}

bool Game::_dir_at_foe(int64_t dir) const {
  const Enemy* foe = run->enemy_by_id(run->duel_enemy_id);
  return foe != nullptr && Maze::dir_between(run->hero.at, foe->at) == dir;
}

void Game::_do(std::string_view action, int64_t arg) {
  if (run->over) {
    _refuse(_action_name(action), "over");
    return;
  }
  std::string named(action);
  if (action == "dir") {
    // In a duel a direction counts as an attack only if it points from the hero's cell to the
    // foe's; any other direction is refused, so it can't become a move.
    if (run->in_duel() && !_dir_at_foe(arg)) {
      _refuse("attack", "off_target");
      return;
    }
    named = run->in_duel() ? "attack" : "move";
  }
  // Asking first keeps a refused action from reaching act, so no events are played for it.
  if (const std::string reason = run->refusal(named); !reason.empty()) {
    Snd::play(*this, "denied");
    _refuse(named, reason);
    return;
  }
  const Array events = run->act(named, arg);
  // Set even if the run rejects the grade; it holds back new actions until the board is idle
  // again.
  if (named == "qte") _settling = true;
  // The run can still reject an action that passed the refusal test; it says so in the first event
  // of the batch.
  const bool rejected = !events.empty() && kind_of(events.front()) == "rejected";
  if (rejected) {
    Snd::play(*this, "denied");
    _refuse(named, events.front().if_dict()->get_text("reason"));
  }
  _bank(events);
  if (!watching) _on_events(events);
  board_.play(events);
  // An empty or rejected batch is not saved.
  if (!events.empty() && !rejected) _autosave();
  if (run->qte_pending()) {
    // The buffer is cleared here without a refusal report, unlike in _drop_pending.
    _pending.reset();
    // The search runs from the back because a batch may hold several "qte" events and the last one
    // counts. With none found, the empty event makes _open_qte build its own.
    const auto last = std::find_if(events.rbegin(), events.rend(), [](const Value& ev) { return kind_of(ev) == "qte"; });
    _qte_ev = last == events.rend() ? GameEvent{} : *last->if_dict();
  }
}

void Game::_bank(const Array& events) {
  // Coins reach the profile only from ordinary played runs. Watched, viewed, lab, tutorial, fight
  // and demo runs play their "bank" events without paying out.
  if (watching || viewer || !run || run->lab || run->is_tutorial() || run->is_fight() || settings->is_demo()) return;
  for (const Value& ev : events) {
    if (kind_of(ev) == "bank") profile->add_coins(ev.if_dict()->get_int("amount"));
  }
}

}  // namespace game
