#include "core/rules/wall_trap.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "base/text_form.hpp"
#include "base/value.hpp"

namespace game {

WallTrap WallTrap::make(int32_t room, int32_t dir, std::vector<Point> lane) {
  return WallTrap{room, dir, std::move(lane)};
}

bool WallTrap::in_lane(Point cell) const { return std::find(lane.begin(), lane.end(), cell) != lane.end(); }

std::string WallTrap::signature() const {
  Array cells(lane.begin(), lane.end());
  return fmt::format("wt{}:{}:{}", room, dir, text_form(cells));
}

}  // namespace game
