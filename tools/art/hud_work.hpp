#pragma once

#include <vector>

#include "sheet.hpp"
#include "sprite.hpp"

namespace game::art {

// The board's screen overlays, drawn by code: the combat alert and the death fade's darkening chunk.
std::vector<Sprite> hud_work();
// The floor wipe's own texture: chunks of 30 x 32, the closing frames on row 64 and the opening frames on row 96,
// where the board cuts them.
Sheet wipe_sheet();

}  // namespace game::art
