// Banking, death and the lab's respawns.
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

void Turn::_bank(Run&, Array&, std::string_view) {}
void Turn::_die(Run&, Array&, std::string_view) {}
Array Turn::lab_respawn(Run&, int32_t, Point) { return {}; }

}  // namespace game
