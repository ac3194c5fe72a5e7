#pragma once

#include <cstdint>

#include "core/rules/fsm.hpp"

namespace game {

// The play scene's state as diagnostic tools see it: derived on demand, never consulted by the scene.
enum class PlayMode : int32_t { PLAY_IDLE, ANIMATING, QTE_PENDING, QTE_OPEN, SETTLING, DEATH_BEAT, PAUSED, CARD };

// The moves between play modes that may happen, starting at PLAY_IDLE.
const Fsm& play_mode_fsm();

}  // namespace game
