#pragma once

#include <array>
#include <cstdint>

#include "base/point.hpp"
#include "base/rng.hpp"
#include "core/bosses/wizard.hpp"
#include "core/floors/interior_build.hpp"

namespace game {

// The small level behind a door of a medallion floor: a 5 x 5 wizard room entered from a one-cell stub, or a
// wizard room joined by a short straight corridor to a second room where the hero arrives, which holds one or
// two chests and, when the floor's exit lies inside, the stairs. Every draw is part of the floor's definition.
class Interior {
 public:
  static constexpr int32_t ELITE_SIZE = 5;
  // Width x height, in the order a draw picks them.
  static constexpr std::array<Point, 4> SECOND_SIZES = {{{3, 3}, {3, 4}, {4, 3}, {4, 4}}};
  static constexpr int32_t CORRIDOR_MIN = 1;
  static constexpr int32_t CORRIDOR_MAX = 3;
  static constexpr int32_t CHESTS_MIN = 1;
  static constexpr int32_t CHESTS_MAX = 2;
  static constexpr Point NO_CELL = {-1, -1};
  static constexpr int32_t ELITE_ROOM = 0;
  static constexpr int32_t SECOND_ROOM = 1;
  static_assert(ELITE_SIZE == Wizard::SIZE, "the elite room is a wizard room");

  // Draws the layout, then the contents, then the chests. Enemy ids run from first_id, the wizard's body last.
  // exit_inside puts the stairs in the second room and counts only with two_rooms. The caller adds the arrival
  // thing and the keys.
  static InteriorBuild build(Rng& rng, int64_t depth, int64_t first_id, bool two_rooms, bool exit_inside);
};

}  // namespace game
