// Hazards: falls, spike traps and their tells, wall-trap volleys and the lab's re-arming.
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

void Turn::_fall(Run&, Array&, Point, Point, int32_t) {}
void Turn::_pend_tell(Run&, Array&, Point, std::string_view, int64_t) {}
void Turn::_resolve_tell(Run&, Array&, const PendingQte&, int64_t) {}
bool Turn::_wall_traps_act(Run&, Array&, bool) { return false; }
bool Turn::fire_wall_traps(Run&, Array&) { return false; }
void Turn::rearm_hazards(Run&, Array&, bool) {}
void Turn::_lab_rearm(Run&, Array&) {}

}  // namespace game
