// Moving: the move entry with its bump cases and the stages every move goes through.
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

Array Turn::move(Run&, int64_t) { return {}; }
GameEvent Turn::reject(std::string_view, std::string_view) { return {}; }
void Turn::_move_from(Run&, Array&, int64_t, bool, bool) {}
void Turn::_move_tail(Run&, Array&, bool) {}
void Turn::_clear_moved(Run&) {}
void Turn::_count_turn(Run&) {}

}  // namespace game
