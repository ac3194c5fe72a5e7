#pragma once

#include <array>
#include <string_view>

#include "core/rules/game_event.hpp"

namespace game {

// Why an action was refused: the only texts a "rejected" event's reason holds.
inline constexpr std::array<std::string_view, 24> REFUSAL_REASONS = {
    "no_duel",         "no_qte",   "qte",       "duel",        "over",    "unknown",
    "skill_locked",    "used",     "no_item",   "skill_ready", "key",     "nothing_to_cycle",
    "nothing_to_swap", "too_many", "boss_lock", "necromancer", "bad_dir", "bad_grade",
    "bad_slot",        "no_slot",  "no_change", "no_edit",     "lab",     "busy",
};

// The one event of a refused action. The action is the name given to the run's door, or in a re-run the
// letter that is not an action.
inline GameEvent rejected_event(std::string_view action, std::string_view reason) {
  return {{"kind", "rejected"}, {"action", action}, {"reason", reason}};
}

}  // namespace game
