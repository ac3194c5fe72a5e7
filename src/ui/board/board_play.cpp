// One batch of events laid out on the board's timeline: the warnings it clears, each event's rule in order with
// the exchange sentences toasted on their beats, and the end that brings the picture back in line with the run.
#include <algorithm>
#include <map>
#include <string>

#include "core/rules/run.hpp"
#include "ui/board/batch.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/play/hud_port.hpp"

namespace game {

namespace {

// Searches the rule tables in the listed order, and the first match wins. A kind found in no table
// gives nullptr, and play() then calls no rule for that event.
KindRule rule_of(std::string_view kind) {
  for (const std::span<const KindRules> rules :
       {walk_rules(), loot_rules(), arrival_rules(), duel_rules(), hazard_rules(), boss_rules(), warden_rules(),
        necromancer_rules(), wizard_rules()}) {
    const auto found =
        std::find_if(rules.begin(), rules.end(), [kind](const KindRules& entry) { return entry.kind == kind; });
    if (found != rules.end()) return found->rule;
  }
  return nullptr;
}

bool free_kind(std::string_view kind) {
  return std::find(BoardRenderer::FREE_KINDS.begin(), BoardRenderer::FREE_KINDS.end(), kind) !=
         BoardRenderer::FREE_KINDS.end();
}

}  // namespace

double BoardRenderer::play(const Array& events) {
  Batch batch(events);
  // Blasted cells are gathered from the whole batch first, because _clear_warnings() needs them
  // before any rule runs.
  for (const Value& event : events) {
    if (event_kind(event) == "elite_blast") {
      for (const Point cell : _cells_of(event.if_dict()->get("cells"))) batch.blasted.push_back(cell);
    }
  }
  // One event outside FREE_KINDS is enough to clear the warnings. A batch of just "rejected" and
  // "swap", or an empty one, leaves them up.
  if (std::any_of(events.begin(), events.end(), [](const Value& event) { return !free_kind(event_kind(event)); })) {
    _clear_warnings(batch.blasted);
  }
  const std::map<size_t, std::string> sentences =
      ToastStrip::exchange_toasts(events, [this](int64_t id) { return _enemy_name(id); });
  bool said = false;
  static const Dict NO_KEYS;
  for (batch.index = 0; batch.index < events.size(); ++batch.index) {
    const Value& event = events[batch.index];
    // Read before the rule gets the batch, so the sentence is timed to the event's start even if
    // the rule moves batch.t.
    const double t_ev = batch.t;
    if (const KindRule rule = rule_of(event_kind(event))) {
      const Dict* record = event.if_dict();
      rule(*this, record != nullptr ? *record : NO_KEYS, batch);
    }
    if (const auto sentence = sentences.find(batch.index); sentence != sentences.end()) {
      _toast(sentence->second, t_ev);
      batch.said_t = t_ev;
      said = true;
    }
  }
  const double total = batch.settled();
  // Reading is held past the end of the batch: with a total of 2.0, words_read() stays false until
  // now + 2.4.
  if (said) _hold_read(total);
  _at(total, [this] {
    _reconcile();
    if (hud != nullptr) hud->sync_all();
  });
  // A short batch never cuts the busy time still left from a longer one.
  busy_until = std::max(busy_until, now + total);
  return total;
}

void BoardRenderer::_clear_warnings(const std::vector<Point>& blasted) {
  if (!blasted.empty()) {
    // Must run before the clearing below, since it reads the old cells and lane marks. Lane cells
    // are not held, even when blasted.
    for (const Point cell : _warn_cells) {
      const bool blasted_here = std::find(blasted.begin(), blasted.end(), cell) != blasted.end();
      if (blasted_here && !_warn_lane_fast.contains(maze.idx(cell))) {
        _blast_hold.push_back(cell);
        _blast_hold_fast = _warn_fast;
      }
    }
    // The held cells keep the old start time, so their blink goes on in the same phase.
    _blast_hold_t0 = _warn_t0;
  }
  _warn_cells.clear();
  _warn_fast = false;
  _warn_lane_fast.clear();
  _warn_lane_dirs.clear();
  _warn_lane_wall.clear();
}

// The view is asked first because it can outlast its enemy in the run. With neither, the name is
// looked up for an empty kind.
std::string BoardRenderer::_enemy_name(int64_t id) const {
  if (const auto view = enemies.find(id); view != enemies.end()) return ToastStrip::enemy_name(view->second.kind);
  const Enemy* enemy = run_ != nullptr ? run_->enemy_by_id(id) : nullptr;
  return ToastStrip::enemy_name(enemy != nullptr ? enemy->kind_name() : "");
}

}  // namespace game
