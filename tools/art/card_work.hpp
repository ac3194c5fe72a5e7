#pragma once

#include <vector>

#include "sprite.hpp"

namespace game::art {

// The score card's panel and its restart button with the button's pressed look, drawn by code: large plain
// plates read better as rules (bevels, trim, rivets) than as pixel grids.
std::vector<Sprite> card_work();

}  // namespace game::art
