#pragma once

#include <cstdint>

#include "core/floors/floor_data.hpp"

namespace game::corpus {

// The lab's practice room: one open room of 5 x 4 cells above a row of void that holds the key and the stairs out
// of reach, a spike trap and a crack, the hero in the middle and one foe of the kind beside him.
inline constexpr Point LAB_FOE_CELL{3, 2};
FloorData lab_room(int32_t foe_kind);

}  // namespace game::corpus
