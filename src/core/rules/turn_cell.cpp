// The cell underfoot: traps, coins, items, keys, pieces, doors, stairs; drops picked up at once.
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

std::string Turn::_same_tile(Run&, Array&) { return ""; }
std::string Turn::_stairs(Run&, Array&, const Thing&) { return ""; }
void Turn::_descend(Run&, Array&) {}
void Turn::_auto_pick(Run&, const DropRoll&, Point, Array&) {}

}  // namespace game
