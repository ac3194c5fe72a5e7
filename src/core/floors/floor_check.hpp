#pragma once

#include <string>
#include <vector>

namespace game {

// What validate found on a floor, each list in the order the checks run. A floor without errors is fit to be
// played; warnings name what the generator itself never makes and never block a floor.
struct FloorCheck {
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
};

}  // namespace game
