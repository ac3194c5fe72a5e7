// The skellies' turn: patrols, and the chase of a raised skelly.
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

void Turn::_enemies_act(Run&, Array&) {}

}  // namespace game
