// The scan that opens a duel with a neighbour.
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

bool Turn::_scan(Run&, Array&) { return false; }

}  // namespace game
