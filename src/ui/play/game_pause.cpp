/*
 * Pauses and resumes the play scene and carries out what is chosen in the pause menu. Pausing has
 * to stop the board, the HUD and the overlay together, and resuming releases the same three. The
 * debug choices write to the profile and settings first and then try to change the running run,
 * which may refuse.
 */
#include "core/rules/attributes.hpp"
#include "platform/input_event.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/play/game.hpp"
#include "ui/play/input_router.hpp"
#include "ui/play/qte_overlay.hpp"

namespace game {

void Game::pause() {
  if (paused) return;
  paused = true;
  // An action kept before the pause would otherwise run by surprise after it.
  _drop_pending("pause");
  board_.paused = true;
  hud->set_paused(true);
  _freeze_overlay();
  _close_radial();
  // Pressed buttons and touches are forgotten, because their release may come while the menu is
  // open.
  hud->pressed().clear();
  router_.reset_touch();
  // The page shows the number of seals, so it is rebuilt with the present count before the menu
  // opens.
  if (pause_menu->has_page("debug") && debug_tree_allowed()) _rebuild_debug_page();
  // Marking a moment comes with the recording of runs.
  pause_menu->open(_pause_mode(), false, _pause_extra());
}

void Game::resume() {
  if (!paused) return;
  paused = false;
  board_.paused = false;
  hud->set_paused(false);
  _freeze_overlay();
  pause_menu->close();
  router_.reset_touch();
}

void Game::back_pause() {
  if (paused) {
    pause_menu->back();
  } else {
    // Going through the intent applies the gates, so the cancel key can't pause during a held
    // transition, for example.
    _on_intent("pause", 0);
  }
}

void Game::unhandled_input(InputEvent& event) {
  if (event.handled || !event.presses("ui_cancel")) return;
  event.mark_handled();
  back_pause();
}

void Game::set_focus(bool in) {
  _focus_out = !in;
  // Losing focus freezes only the overlay. The pause flag is separate, so regaining focus doesn't
  // unfreeze a paused challenge.
  _freeze_overlay();
}

std::vector<MenuRow> Game::_pause_extra() const {
  std::vector<MenuRow> rows = {MenuRow::value_row("qte_box", "qte box", settings->qte_box_mode())};
  if (debug_tree_allowed()) rows.push_back(MenuRow::link("debug", "debug"));
  return rows;
}

bool Game::debug_tree_allowed() const { return settings->debug_enabled() && !watching && !viewer && run != nullptr; }

MenuPage Game::debug_page(int64_t seals) {
  return {"debug",
          {MenuRow::link("debug_tree", "tree"), MenuRow::value_row("debug_seals", "seals", std::to_string(seals))}};
}

void Game::_rebuild_debug_page() {
  pause_menu->set_page("debug", debug_page(static_cast<int64_t>(profile->seals().size())));
}

void Game::_on_pause_page(const std::string& id) {
  if (!debug_tree_allowed()) return;
  if (id == "debug_tree") {
    pause_menu->open_tree(profile->owned(), profile->coins(), settings->is_immortal(), settings->is_infinite_skill());
    return;
  }
  if (id != "debug_seals") return;
  const int64_t seals = static_cast<int64_t>(profile->seals().size());
  // One more than the number of seal ids, because holding no seals is a choice too.
  const int64_t kinds = static_cast<int64_t>(ProfilePort::SEAL_IDS.size()) + 1;
  // The remainder of a negative number is negative in C++, hence the second addition. With 5
  // choices, stepping back from 0 gives -1, then 4, so the row wraps to the highest count.
  profile->set_seals(((seals + pause_menu->last_step()) % kinds + kinds) % kinds);
  _rebuild_debug_page();
}

void Game::_on_tree_changed(const NodeIds& owned, int64_t coins, bool immortal, bool infinite_skill) {
  profile->debug_set_owned(owned);
  profile->debug_set_coins(coins);
  settings->set_immortal(immortal);
  settings->set_infinite_skill(infinite_skill);
  // The profile and settings keep the new values even if the run refuses the edit.
  debug_edit(Attributes::resolve(owned), immortal, infinite_skill);
}

Array Game::debug_edit(const Dict& stats, bool immortal, bool infinite_skill) {
  if (!run || watching || run->over) return {};
  const bool same_flags = immortal == run->hero.immortal && infinite_skill == run->hero.infinite_skill;
  // The stats are cleaned before the comparison, so an edit that changes nothing returns no events
  // and causes no save.
  if (same_flags && Attributes::signature(Attributes::clean_stats(stats)) == Attributes::signature(run->stats)) {
    return {};
  }
  if (const std::string reason = run->refusal("debug_edit"); !reason.empty()) {
    _refuse("debug_edit", reason);
    return {};
  }
  Array events = run->debug_edit(stats, immortal, infinite_skill);
  board_.play(events);
  const Dict* first = events.empty() ? nullptr : events.front().if_dict();
  if (first != nullptr && first->get_text("kind") != "rejected") {
    _autosave();
    // While the board is still animating, the HUD is not synced here.
    if (!busy()) hud->sync_all();
  }
  return events;
}

void Game::_cycle_qte_box() {
  board_.set_qte_box(settings->cycle_qte_box());
  pause_menu->set_extra(_pause_extra());
}

void Game::_on_pause_chosen(const std::string& id) {
  // This choice keeps the menu open and only refreshes its rows; the others close it first.
  if (id == "qte_box") {
    _cycle_qte_box();
    return;
  }
  // Resuming comes first, so a restart or a leave doesn't begin with the board and HUD still
  // paused.
  resume();
  if (id == "restart") {
    _restart();
  } else if (id == "menu") {
    _leave();
  } else if (id != "mark") {
    _pause_other(id);
  }
}

}  // namespace game
