#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "base/point.hpp"
#include "core/rules/game_event.hpp"

namespace game {

// Banking, the end of a run and the wins. score is the run's score card.

// amount: coins banked now; reason: "checkpoint" or "death"; banked: coins banked in this run so far.
inline GameEvent bank_event(int64_t amount, std::string_view reason, int64_t depth, int64_t banked) {
  return {{"kind", "bank"}, {"amount", amount}, {"reason", reason}, {"depth", depth}, {"banked", banked}};
}

// at: the hero's cell; cause: the source of the last hit.
inline GameEvent death_event(Point at, std::string_view cause, Value score) {
  return {{"kind", "death"}, {"at", at}, {"cause", cause}, {"score", std::move(score)}};
}

inline GameEvent tutorial_clear_event(int64_t depth, Value score) {
  return {{"kind", "tutorial_clear"}, {"depth", depth}, {"score", std::move(score)}};
}

// phase: the phase the fight started in.
inline GameEvent fight_won_event(std::string_view foe, int64_t phase) {
  return {{"kind", "fight_won"}, {"foe", foe}, {"phase", phase}};
}

inline GameEvent adventure_won_event(std::string_view boss) { return {{"kind", "adventure_won"}, {"boss", boss}}; }

}  // namespace game
