/*
 * Works out the image pieces a wall segment may draw from the maze layout alone, leaving what
 * shows in a given frame to the conditions stored in each piece. build cuts a segment into a
 * middle part and calls post for the junction at either end, where the segment takes the slots its
 * arm owns and adds alternates. plain fills in what the pieces share, and slot_piece builds on it
 * to place art in one of a junction's four slots. Positions are pixels from the top left of the
 * segment's own cell, so a junction on its far side lies at CELL.
 */
#include "ui/board/wall_pieces.hpp"

#include <algorithm>
#include <tuple>

#include "ui/board/art.hpp"
#include "ui/board/board_hash.hpp"

namespace game {

namespace {

constexpr int32_t CELL = 32;

bool cap_slot(int32_t slot) { return slot == SLOT_PC_L || slot == SLOT_PC_R; }
bool left_slot(int32_t slot) { return slot == SLOT_PC_L || slot == SLOT_PF_L; }

std::vector<Point> cells_of(WallSeg seg) {
  const auto [a, b] = wall_seg_cells(seg);
  return {a, b};
}

// A junction's coordinates name a cell corner: junction {2, 3} is the top left corner of cell {2,
// 3} and touches {1, 2}, {2, 2}, {1, 3} and {2, 3}.
std::vector<Point> around(Point j) { return {{j.x - 1, j.y - 1}, {j.x, j.y - 1}, {j.x - 1, j.y}, {j.x, j.y}}; }

void add_cells(std::vector<Point>& into, WallSeg seg) {
  for (const Point cell : cells_of(seg)) into.push_back(cell);
}

}  // namespace

std::vector<WallSeg> WallPieces::segments() const {
  std::vector<WallSeg> segs;
  if (maze_ == nullptr) return segs;
  // A horizontal segment lies under row y, so the maze's top edge is row -1, which has no vertical
  // segments. Those lie to the right of column x, which puts the left edge at x = -1.
  for (int32_t y = -1; y < maze_->height; ++y) {
    for (int32_t x = 0; x < maze_->width; ++x) {
      if (wall_seg_exists(maze_, {x, y, 0})) segs.push_back({x, y, 0});
    }
    if (y < 0) continue;
    for (int32_t x = -1; x < maze_->width; ++x) {
      if (wall_seg_exists(maze_, {x, y, 1})) segs.push_back({x, y, 1});
    }
  }
  return segs;
}

int32_t WallPieces::variant(WallSeg seg, std::string_view entry) const {
  // An unknown entry counts as one frame, and a count below one is raised to one, so the modulus
  // stays valid and the frame is 0.
  const int32_t frames = Art::has_entry(entry) ? Art::frames(Art::entry(entry)) : 1;
  return static_cast<int32_t>(
      array_hash_mod({seg.x, seg.y, seg.z, salt_[0], salt_[1], salt_[2], "wallv", entry}, std::max(frames, 1)));
}

WallPiece WallPieces::plain(WallSeg seg, std::string_view entry, Rect region, Point at) const {
  WallPiece piece;
  piece.entry = entry;
  piece.frame = variant(seg, entry);
  piece.region = region;
  piece.at = at;
  // Both lists start as the two cells the segment divides; slot_piece later widens place to the
  // four cells round the junction but leaves gate alone.
  piece.gate = cells_of(seg);
  piece.place = piece.gate;
  return piece;
}

WallPiece WallPieces::slot_piece(WallSeg seg, std::string_view kind, int32_t slot, Point at, Point junction) const {
  const bool cap = cap_slot(slot);
  const int32_t h = cap ? WALL_CAP : WALL_FACE;
  // The face ends at the junction's y and the cap sits on top of it, so a cap starts WALL_CAP +
  // WALL_FACE above the junction and a face WALL_FACE above it.
  const int32_t top = at.y - (cap ? WALL_CAP + WALL_FACE : WALL_FACE);
  const bool wide = kind.starts_with("top_v");
  // A left slot ends at the junction and a right slot begins there. The top_v art spans both
  // halves, so it starts WALL_HALF to the left whichever slot asks.
  const int32_t left = left_slot(slot) || wide ? at.x - WALL_HALF : at.x;
  // Straight wall art is a whole CELL wide: a left slot takes its last WALL_HALF columns and a
  // right slot its first, which makes both meet the middle cut in build.
  const int32_t column = left_slot(slot) ? CELL - WALL_HALF : 0;
  std::string entry;
  Rect region;
  if (kind == "cap") {
    entry = "walls.cap_h";
    region = {column, 0, WALL_HALF, h};
  } else if (kind == "face") {
    entry = "walls.face_h";
    region = {column, 0, WALL_HALF, h};
  } else if (kind == "top_v") {
    entry = "walls.top_v";
    region = cap ? Rect{0, 26, 2 * WALL_HALF, h} : Rect{0, 0, 2 * WALL_HALF, h};
  } else {
    entry = "walls." + std::string(kind);
    region = {0, 0, wide ? 2 * WALL_HALF : WALL_HALF, h};
  }
  WallPiece piece = plain(seg, entry, region, {left, top});
  piece.slot = slot;
  piece.place = around(junction);
  return piece;
}

// Here arm is the side of the junction on which seg lies, so the left end of a horizontal wall is
// handled as ARM_R and the top end of a vertical one as ARM_D.
void WallPieces::post(Built& out, WallSeg seg, WallArm arm, Point junction, Point at) const {
  const WallArms arms = wall_arms(maze_, junction);
  const WallJunctionKinds& kinds = wall_junction_kinds(arms);
  const std::array<WallSeg, 4> segs = wall_arm_segs(junction);
  const auto arm_or_none = [&](WallArm a) { return arms[a] ? segs[a] : WALL_NO_SEG; };
  const bool horizontal = seg.z == 0;
  const std::vector<Point> below{{junction.x - 1, junction.y}, {junction.x, junction.y}};
  const std::vector<Point> above{{junction.x - 1, junction.y - 1}, {junction.x, junction.y - 1}};
  const auto open_paths = [&](const std::vector<Point>& cells, int32_t dir) {
    std::vector<WallPath> paths;
    for (const Point cell : cells) {
      if (maze_->in_bounds(cell) && maze_->is_active(cell) && maze_->is_open(cell, dir)) paths.push_back({cell, dir});
    }
    return paths;
  };
  std::vector<WallSeg> follow;
  for (const WallArm side : {ARM_L, ARM_R}) {
    if (arms[side]) follow.push_back(segs[side]);
  }

  for (int32_t slot = 0; slot < 4; ++slot) {
    const WallSlotKind& owned = kinds[static_cast<size_t>(slot)];
    // A slot is drawn by the one arm that owns it, which keeps walls that meet here from drawing
    // it twice. The wide top_v art already covers both halves, so it is made from the left slot
    // and skipped for the right.
    if (owned.owner != arm || (owned.kind.starts_with("top_v") && !left_slot(slot))) continue;
    WallPiece piece = slot_piece(seg, owned.kind, slot, at, junction);
    if (horizontal && !cap_slot(slot)) {
      piece.u = arm_or_none(ARM_U);
      piece.solid = arms[ARM_U];
    }
    // The segment fills the cap on the other side of the junction from itself. An end cap there
    // depends on the wall going down, so that wall's cells become its need.
    const bool far_end = (slot == SLOT_PC_L && arm == ARM_R) || (slot == SLOT_PC_R && arm == ARM_L);
    if (far_end && (owned.kind == "cap_end_e" || owned.kind == "cap_end_w")) piece.need = cells_of(segs[ARM_D]);
    if (arm == ARM_D) {
      piece.top = true;
      piece.up = arm_or_none(ARM_U);
      piece.follow = follow;
      piece.paths = open_paths(below, DIR_N);
      piece.above = above;
    }
    out.mains.push_back(std::move(piece));
  }

  if (horizontal) {
    // On the segment's own side a vertical arm may own the slot: the upper arm the cap, the lower
    // arm the face. Plain straight art is then kept as a fallback, barred by the cells of the arm
    // that owns the slot.
    const std::array<int32_t, 2> own_slots = arm == ARM_L ? std::array{SLOT_PC_L, SLOT_PF_L} : std::array{SLOT_PC_R, SLOT_PF_R};
    for (const int32_t slot : own_slots) {
      const WallSlotKind& owned = kinds[static_cast<size_t>(slot)];
      const WallArm held_by = cap_slot(slot) ? ARM_U : ARM_D;
      if (owned.owner != held_by) continue;
      WallPiece piece = slot_piece(seg, cap_slot(slot) ? "cap" : "face", slot, at, junction);
      piece.role = ROLE_FALLBACK;
      piece.unless = cells_of(segs[held_by]);
      if (!cap_slot(slot)) {
        piece.u = arm_or_none(ARM_U);
        piece.solid = arms[ARM_U];
      }
      out.alts.push_back(std::move(piece));
    }
  }

  if (!horizontal && arm == ARM_U) {
    for (const auto& [slot, kind, near, far] : {std::tuple{SLOT_PF_L, "face_end_w", ARM_L, ARM_R},
                                                std::tuple{SLOT_PF_R, "face_end_e", ARM_R, ARM_L}}) {
      if (!arms[near] && !arms[ARM_D]) continue;
      WallPiece piece = slot_piece(seg, kind, slot, at, junction);
      piece.role = ROLE_END;
      piece.side = arm_or_none(near);
      piece.d = arm_or_none(ARM_D);
      piece.other = arm_or_none(far);
      out.alts.push_back(std::move(piece));
    }
    if (arms[ARM_D]) {
      WallPiece piece = slot_piece(seg, "top_v", SLOT_PF_L, at, junction);
      piece.role = ROLE_RUNON;
      add_cells(piece.unless, segs[ARM_D]);
      for (const WallSeg side : follow) add_cells(piece.unless, side);
      piece.paths = open_paths(above, DIR_S);
      // The run-on is kept only if at least one cell above the junction is active and open to the
      // south.
      if (!piece.paths.empty()) out.alts.push_back(std::move(piece));
    }
  }

  if (horizontal && arms[ARM_D]) {
    const bool on_left = arm == ARM_L;
    const int32_t far_cap = on_left ? SLOT_PC_R : SLOT_PC_L;
    const WallArm far_arm = on_left ? ARM_R : ARM_L;
    std::vector<Point> held;
    if (arms[ARM_U]) add_cells(held, segs[ARM_U]);
    if (arms[far_arm]) add_cells(held, segs[far_arm]);
    // When this arm owns the far cap, the loop over the slots has already made that piece as a
    // main one.
    if (kinds[static_cast<size_t>(far_cap)].owner != arm) {
      WallPiece piece = slot_piece(seg, on_left ? "cap_end_e" : "cap_end_w", far_cap, at, junction);
      piece.role = ROLE_FALLBACK;
      piece.unless = held;
      piece.need = cells_of(segs[ARM_D]);
      out.alts.push_back(std::move(piece));
    }
    WallPiece ledge = slot_piece(seg, "cap", far_cap, at, junction);
    ledge.role = ROLE_LEDGE;
    // The ledge uses the cap art but sits WALL_FACE lower, with its bottom edge on the junction's
    // y, and is therefore filed under the face slot.
    ledge.at.y = at.y - WALL_CAP;
    ledge.slot = on_left ? SLOT_PF_R : SLOT_PF_L;
    ledge.unless = held;
    ledge.need = cells_of(segs[ARM_D]);
    out.alts.push_back(std::move(ledge));
  }
}

WallPieces::Built WallPieces::build(WallSeg seg) const {
  Built out;
  if (!wall_seg_exists(maze_, seg)) return out;
  const Rect full_cap{0, 0, CELL, WALL_CAP};
  // A low wall is a single full-width cap along the bottom of the cell, with no posts and no
  // alternates.
  if (wall_seg_low(maze_, seg)) {
    out.mains.push_back(plain(seg, "walls.cap_h", full_cap, {0, CELL - WALL_CAP}));
    return out;
  }
  if (seg.z == 0) {
    // The middle leaves WALL_HALF free at both ends for the posts. Those hang from the junction at
    // CELL, so the rows line up only while WALL_TOP equals CELL - WALL_CAP - WALL_FACE.
    out.mains.push_back(plain(seg, "walls.cap_h", {WALL_HALF, 0, CELL - 2 * WALL_HALF, WALL_CAP}, {WALL_HALF, WALL_TOP}));
    out.mains.push_back(
        plain(seg, "walls.face_h", {WALL_HALF, 0, CELL - 2 * WALL_HALF, WALL_FACE}, {WALL_HALF, WALL_TOP + WALL_CAP}));
    post(out, seg, ARM_R, {seg.x, seg.y + 1}, {0, CELL});
    post(out, seg, ARM_L, {seg.x + 1, seg.y + 1}, {CELL, CELL});
    WallPiece ledge = plain(seg, "walls.cap_h", full_cap, {0, CELL - WALL_CAP});
    ledge.role = ROLE_LEDGE;
    out.alts.push_back(std::move(ledge));
    return out;
  }
  post(out, seg, ARM_D, {seg.x + 1, seg.y}, {CELL, 0});
  // Rows 18 to 25 of the art fill the middle; the cap cut in slot_piece carries on from row 26.
  out.mains.push_back(plain(seg, "walls.top_v", {0, 18, 2 * WALL_HALF, 8}, {CELL - WALL_HALF, 0}));
  post(out, seg, ARM_U, {seg.x + 1, seg.y + 1}, {CELL, CELL});
  return out;
}

// Each call builds both lists and drops the other one, so asking for mains and alternates runs
// build twice.
std::vector<WallPiece> WallPieces::main_pieces(WallSeg seg) const { return build(seg).mains; }

std::vector<WallPiece> WallPieces::alternates(WallSeg seg) const { return build(seg).alts; }

}  // namespace game
