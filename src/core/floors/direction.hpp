#pragma once

#include <array>
#include <cstdint>

#include "base/point.hpp"

namespace game {

// Directions, in the order every scan over them goes: N, E, S, W. y grows downward, so north is the row above.
inline constexpr int32_t DIR_N = 0;
inline constexpr int32_t DIR_E = 1;
inline constexpr int32_t DIR_S = 2;
inline constexpr int32_t DIR_W = 3;
inline constexpr int32_t DIR_NONE = -1;
inline constexpr std::array<int32_t, 4> DIRECTIONS = {DIR_N, DIR_E, DIR_S, DIR_W};

// One of the four above; DIR_NONE and any other number are not.
constexpr bool is_direction(int32_t d) { return d >= 0 && d < 4; }

// The step of each direction, indexed by it.
inline constexpr std::array<Point, 4> DELTA = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

// A cell's closed walls: the bit of a direction is 1 shifted left by it.
inline constexpr int32_t WALL_N = 1;
inline constexpr int32_t WALL_E = 2;
inline constexpr int32_t WALL_S = 4;
inline constexpr int32_t WALL_W = 8;
inline constexpr int32_t ALL_WALLS = 15;

}  // namespace game
