#pragma once

#include <string>
#include <vector>

#include "base/point.hpp"
#include "platform/image.hpp"

namespace game::art {

// One manifest entry before packing: its dotted path, its frames (all of one size) and how it plays.
struct Sprite {
  std::string path;
  std::vector<Image> frames;
  double fps = 0.0;
  bool loop = false;
  Point offset;
};

}  // namespace game::art
