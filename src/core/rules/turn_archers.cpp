// The archers' turn: noticing the hero, clear lines, repositioning and shots.
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

bool Turn::_archers_act(Run&, Array&) { return false; }
int32_t Turn::_clear_line(const Run&, Point, Point, const Enemy&) { return -1; }

}  // namespace game
