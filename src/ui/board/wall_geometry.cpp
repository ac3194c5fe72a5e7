/*
 * Derives the walls and their corner posts from the maze's open and closed edges, storing nothing
 * itself. For a junction, wall_arm_segs names the four segments that meet there, wall_arms tests
 * each against the maze, and wall_junction_kinds turns the result into a table row. The three
 * share the arm order of WallArm.
 */
#include "ui/board/wall_geometry.hpp"

namespace game {

namespace {

constexpr WallSlotKind NONE{};
constexpr WallSlotKind U(std::string_view kind) { return {ARM_U, kind}; }
constexpr WallSlotKind D(std::string_view kind) { return {ARM_D, kind}; }
constexpr WallSlotKind L(std::string_view kind) { return {ARM_L, kind}; }
constexpr WallSlotKind R(std::string_view kind) { return {ARM_R, kind}; }

// Row index: U * 8 + D * 4 + L * 2 + R. An arm up takes both cap halves, an arm down both face halves; the
// horizontal arms keep their own halves, with end pieces where the wall stops.
constexpr std::array<WallJunctionKinds, 16> JUNCTION_KINDS = {{
    {NONE, NONE, NONE, NONE},
    {NONE, R("cap_end_w"), NONE, R("face_end_w")},
    {L("cap_end_e"), NONE, L("face_end_e"), NONE},
    {L("cap"), R("cap"), L("face"), R("face")},
    {NONE, NONE, D("top_v_n"), D("top_v_n")},
    {R("cap_end_w"), R("cap"), D("top_v"), D("top_v")},
    {L("cap"), L("cap_end_e"), D("top_v"), D("top_v")},
    {L("cap"), R("cap"), D("top_v"), D("top_v")},
    {U("top_v_s"), U("top_v_s"), U("face_end_w"), U("face_end_e")},
    {U("top_v_s"), U("top_v_s"), U("face_end_w"), R("face")},
    {U("top_v_s"), U("top_v_s"), L("face"), U("face_end_e")},
    {U("top_v_s"), U("top_v_s"), L("face"), R("face")},
    {U("top_v"), U("top_v"), D("top_v"), D("top_v")},
    {U("top_v"), U("top_v"), D("top_v"), D("top_v")},
    {U("top_v"), U("top_v"), D("top_v"), D("top_v")},
    {U("top_v"), U("top_v"), D("top_v"), D("top_v")},
}};

// Bounds come first, so is_active is asked only about cells on the grid.
bool usable(const Maze& maze, Point cell) { return maze.in_bounds(cell) && maze.is_active(cell); }

}  // namespace

bool wall_closed(const Maze* maze, Point a, Point b) {
  if (maze == nullptr || !usable(*maze, a) || !usable(*maze, b)) return true;
  return !maze->is_open(a, Maze::dir_between(a, b));
}

bool wall_exists(const Maze* maze, Point a, Point b) {
  if (maze == nullptr || !wall_closed(maze, a, b)) return false;
  // wall_closed is also true between two unusable cells; this leaves such edges without a wall.
  return usable(*maze, a) || usable(*maze, b);
}

std::array<Point, 2> wall_seg_cells(WallSeg seg) {
  const Point cell{seg.x, seg.y};
  // Any z other than 0 takes the east side, so wall_seg_exists rejects an invalid segment before
  // it gets here.
  return {cell, seg.z == 0 ? Point{seg.x, seg.y + 1} : Point{seg.x + 1, seg.y}};
}

bool wall_seg_exists(const Maze* maze, WallSeg seg) {
  if (!seg.valid()) return false;
  const auto [a, b] = wall_seg_cells(seg);
  return wall_exists(maze, a, b);
}

bool wall_seg_low(const Maze* maze, WallSeg seg) {
  return maze != nullptr && seg.z == 0 && seg.y == maze->height - 1;
}

std::array<WallSeg, 4> wall_arm_segs(Point junction) {
  const int32_t jx = junction.x;
  const int32_t jy = junction.y;
  // The order must stay up, down, left, right. For junction (2, 3) these are the east sides of (1,
  // 2) and (1, 3), then the south sides of (1, 2) and (2, 2).
  return {WallSeg{jx - 1, jy - 1, 1}, WallSeg{jx - 1, jy, 1}, WallSeg{jx - 1, jy - 1, 0}, WallSeg{jx, jy - 1, 0}};
}

WallArms wall_arms(const Maze* maze, Point junction) {
  WallArms arms{};
  const std::array<WallSeg, 4> segs = wall_arm_segs(junction);
  for (size_t i = 0; i < segs.size(); ++i) arms[i] = wall_seg_exists(maze, segs[i]) && !wall_seg_low(maze, segs[i]);
  return arms;
}

const WallJunctionKinds& wall_junction_kinds(WallArms arms) {
  // Up and right give 8 + 1 = row 9: the up arm fills both caps and the left face, the right arm
  // the right face. No arms give row 0, which is empty.
  const size_t row = (arms[ARM_U] ? 8u : 0u) + (arms[ARM_D] ? 4u : 0u) + (arms[ARM_L] ? 2u : 0u) + (arms[ARM_R] ? 1u : 0u);
  return JUNCTION_KINDS[row];
}

}  // namespace game
