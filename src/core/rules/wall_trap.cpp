/*
 * Builds wall traps, tests cells against their lanes and writes them as text, with signature()
 * wrapping write_signature() so that both give the same text.
 */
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
  return text_of([&](TextOut& out) { write_signature(out); });
}

void WallTrap::write_signature(TextOut& out) const {
  out.write("wt");
  out.number(room);
  out.write(":");
  out.number(dir);
  out.write(":");
  // The lane is written in its stored order, so the same cells in another order can change the
  // floor hash.
  out.list(lane);
}

}  // namespace game
