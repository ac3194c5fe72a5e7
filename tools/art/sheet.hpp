#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/value.hpp"
#include "platform/image.hpp"
#include "sprite.hpp"

namespace game::art {

// One texture of the art set: the sprites packed in rows, each strip of frames side by side, and the
// manifest entry of each sprite by its dotted path.
struct Sheet {
  std::string key;
  Image image;
  std::vector<std::pair<std::string, Dict>> entries;

  static Sheet pack(std::string key, const std::vector<Sprite>& sprites);
};

}  // namespace game::art
