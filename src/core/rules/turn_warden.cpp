// The Warden's side of the turn: the end of his exchange, the hall's turn with what it leaves owed, and the world
// turns the hero loses after a poor catch of the edge.
#include "core/bosses/warden.hpp"
#include "core/rules/events/boss_events.hpp"
#include "core/rules/events/late_keys.hpp"
#include "core/rules/events/warden_events.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

void Turn::_warden_after(Run& run, Array& events, Warden& warden, bool lock_won) {
  // A won lock spares the hero his shove.
  if (!lock_won) warden.shove(run, events);
  if (warden.hp < warden.engage_hp) warden.leap(run, events, "hurt");
  GameEvent release = boss_release_event(warden.enemy_id);
  set_boss_keys(release, _boss_tag(run));
  events.push_back(std::move(release));
  run.refresh_fog();
  _warden_turn(run, events, warden, false);
}

void Turn::_warden_turn(Run& run, Array& events, Warden& warden, bool boss_acts) {
  const std::string cause = warden.end_turn(run, events, boss_acts);
  run.refresh_fog();
  if (!cause.empty()) {
    _die(run, events, cause);
    return;
  }
  _warden_next(run, events, warden);
}

void Turn::_warden_next(Run& run, Array& events, Warden& warden) {
  if (run.over) return;
  if (warden.edge_at != Boss::NO_CELL) {
    _pend_edge(run, events, warden);
  } else if (warden.lost_turns > 0) {
    warden.lost_turns -= 1;
    _lost_turn(run, events, warden);
  }
}

void Turn::_lost_turn(Run& run, Array& events, const Warden& warden) {
  GameEvent lost = lost_turn_event(warden.enemy_id, run.hero.at);
  set_boss_keys(lost, _boss_tag(run));
  events.push_back(std::move(lost));
  _count_turn(run);
  _clear_moved(run);
  // The world goes on while the hero stands, the hall's turn with his act last.
  _move_tail(run, events);
}

}  // namespace game
