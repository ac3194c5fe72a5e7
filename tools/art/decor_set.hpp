#pragma once

#include <vector>

#include "sheet.hpp"
#include "sprite.hpp"

namespace game::art {

// The decor sprites ("decor.patch.*", "decor.floor.*") packed one texture per kind, each kind one entry whose
// "pieces" list where its sprites lie, how often each is chosen, and which are unique or have a kind.
std::vector<Sheet> decor_sheets(const std::vector<Sprite>& sprites);

}  // namespace game::art
