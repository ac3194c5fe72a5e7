#pragma once

#include <cstdint>

#include "base/point.hpp"

namespace game {

class BoardRenderer;

// Beats that the rules of several kinds share; delays count from the board's clock at the call.

// The enemy's chase outline goes on or off at the delay.
void set_chase_at(BoardRenderer& board, int64_t id, bool on, double t);
// The enemy's view, if any, leaves the board at the delay.
void remove_view_at(BoardRenderer& board, int64_t id, double t);
// The key a fallen foe leaves shows on its cell from the delay, named by its look.
void show_key_at(BoardRenderer& board, Point key, double t);

}  // namespace game
