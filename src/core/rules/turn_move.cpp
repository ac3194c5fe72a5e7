// Moving: the move entry with its bump cases and the stages every move goes through.
#include "core/rules/events/refusal_events.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

Array Turn::move(Run&, int64_t) { return {}; }

GameEvent Turn::reject(std::string_view action, std::string_view reason) { return rejected_event(action, reason); }

void Turn::_move_from(Run&, Array&, int64_t, bool, bool) {}
void Turn::_move_tail(Run&, Array&, bool) {}

void Turn::_clear_moved(Run& run) {
  for (Enemy& enemy : run.enemies) enemy.moved_this_turn = false;
}

void Turn::_count_turn(Run& run) {
  ++run.turn;
  ++run.floor_turn;
}

}  // namespace game
