// The Necromancer struck by the hero's bump or rock, and what his death ends.
#include "core/bosses/necromancer.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

bool Turn::_necro_strike(Run& run, Array& events, std::string_view by) {
  Necromancer* necromancer = necromancer_of(run);
  if (!necromancer || !necromancer->take_hit(run, events, by)) return false;
  _necro_dead(run, events);
  return true;
}

void Turn::_necro_dead(Run& run, Array& events) {
  // Unlike an exchange boss's, his fight shows the crypt without him before it ends.
  if (run.is_fight()) run.refresh_fog();
  _boss_dead(run, events);
}

}  // namespace game
