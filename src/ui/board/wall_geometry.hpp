#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/point.hpp"
#include "core/floors/maze.hpp"

namespace game {

// The board's walls stand on the maze's closed edges. A segment (x, y, z) is the wall on the south side of
// cell (x, y) when z is 0, on its east side when z is 1; cells of -1 carry the outer north and west walls.
struct WallSeg {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = -1;

  bool valid() const { return z >= 0; }
  friend constexpr bool operator==(const WallSeg&, const WallSeg&) = default;
  friend constexpr auto operator<=>(const WallSeg&, const WallSeg&) = default;
};

inline constexpr WallSeg WALL_NO_SEG{0, 0, -1};

inline constexpr int32_t WALL_FACE = 18;
inline constexpr int32_t WALL_CAP = 6;
inline constexpr int32_t WALL_TOP = 8;
inline constexpr int32_t WALL_HALF = 5;

// Arms of a junction, the grid corner at the top-left of cell (jx, jy).
enum WallArm : int32_t { ARM_U = 0, ARM_D = 1, ARM_L = 2, ARM_R = 3, ARM_NONE = -1 };
inline constexpr std::array<char, 4> WALL_ARM_NAMES = {'U', 'D', 'L', 'R'};

// The four slots of a post: cap left and right, face left and right.
inline constexpr std::array<std::string_view, 4> WALL_SLOTS = {"pc_l", "pc_r", "pf_l", "pf_r"};
inline constexpr int32_t SLOT_PC_L = 0;
inline constexpr int32_t SLOT_PC_R = 1;
inline constexpr int32_t SLOT_PF_L = 2;
inline constexpr int32_t SLOT_PF_R = 3;

// Who fills one slot of a post and with which piece; an owner of ARM_NONE leaves the slot empty.
struct WallSlotKind {
  WallArm owner = ARM_NONE;
  std::string_view kind;
  friend bool operator==(const WallSlotKind&, const WallSlotKind&) = default;
};
using WallJunctionKinds = std::array<WallSlotKind, 4>;
using WallArms = std::array<bool, 4>;

// Closed when there is no maze, when either cell is inactive or off the grid, or when the wall between is shut.
bool wall_closed(const Maze* maze, Point a, Point b);
// A closed edge with at least one active side.
bool wall_exists(const Maze* maze, Point a, Point b);
std::array<Point, 2> wall_seg_cells(WallSeg seg);
bool wall_seg_exists(const Maze* maze, WallSeg seg);
// The maze's outer south wall, drawn as a ledge along the bottom row.
bool wall_seg_low(const Maze* maze, WallSeg seg);

std::array<WallSeg, 4> wall_arm_segs(Point junction);
// Which arms U, D, L, R exist there; the outer south wall never counts as an arm.
WallArms wall_arms(const Maze* maze, Point junction);
// The owner and kind of each post slot for a set of arms present.
const WallJunctionKinds& wall_junction_kinds(WallArms arms);

}  // namespace game
