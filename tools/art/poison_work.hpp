#pragma once

#include <vector>

#include "sprite.hpp"

namespace game::art {

// The Warden's poison pools, drawn by code: a slow swirl of bubbles on a murky green cell that runs on into the
// pool cells around it, and the same cell with the pool's northern edge.
std::vector<Sprite> poison_work();

}  // namespace game::art
