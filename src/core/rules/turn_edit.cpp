// The debug edit of the hero's stats and flags, and its change list.
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

Array Turn::debug_edit(Run&, const StatSet&, bool, bool) { return {}; }
std::vector<std::string> Turn::edit_changes(const StatSet&, const StatSet&) { return {}; }

}  // namespace game
