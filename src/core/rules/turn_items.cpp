// The bag's free actions: using the hand, cycling hand and spare, swapping with the stack underfoot.
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

Array Turn::use_item(Run&) { return {}; }
Array Turn::cycle_item(Run&) { return {}; }
Array Turn::swap(Run&, int64_t) { return {}; }

}  // namespace game
