/*
 * Each entry defined here ignores its arguments and returns an empty event array, so a call
 * reports no events and leaves the run as it was.
 */
#include "core/rules/turn.hpp"

namespace game {

Array Turn::move(Run&, int64_t) { return {}; }
Array Turn::throw_rock(Run&, int64_t) { return {}; }
Array Turn::attack(Run&) { return {}; }
Array Turn::skill(Run&) { return {}; }
Array Turn::resolve_qte(Run&, int64_t) { return {}; }
Array Turn::use_item(Run&) { return {}; }
Array Turn::cycle_item(Run&) { return {}; }
Array Turn::swap(Run&, int64_t) { return {}; }
Array Turn::debug_edit(Run&, const StatSet&, bool, bool) { return {}; }
Array Turn::lab_respawn(Run&, int32_t, Point) { return {}; }

}  // namespace game
