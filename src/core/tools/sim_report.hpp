#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/tools/sim_tally.hpp"

namespace game {

// The simulator's report over the modes played, in their order; every line ends with a newline. The tool's main
// adds the time taken.
class SimReport {
 public:
  using ModeTally = std::pair<std::string, SimTally>;

  static std::string text(const std::vector<ModeTally>& modes);
  // "\nsim: %.1f s".
  static std::string time_line(double seconds);
};

}  // namespace game
