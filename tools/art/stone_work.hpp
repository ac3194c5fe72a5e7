#pragma once

#include <vector>

#include "sprite.hpp"

namespace game::art {

// The floor tiles and wall pieces, drawn by code: stone is pattern more than shape, so it reads better
// as rules (courses, joints, worn edges) than as pixel grids.
std::vector<Sprite> stone_work();

}  // namespace game::art
