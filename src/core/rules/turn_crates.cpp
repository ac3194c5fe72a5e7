// Crates broken and chests opened by a bump, with their drops.
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

void Turn::_break_crate(Run&, Array&, Point, int32_t) {}
void Turn::_open_chest(Run&, Array&, Point, int32_t) {}
bool Turn::_large_room_has_melee(const Run&, Point) { return false; }

}  // namespace game
