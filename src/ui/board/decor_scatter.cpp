/*
 * Lays decor on a maze in two passes: build scatters stains and then props cell by cell, after
 * which _decor_unique puts single pieces over the result. For a cell, density sets the chance,
 * _decor_fit draws a piece that fits its bounds, and _decor_spot finds the place. Draws are hashes
 * told apart by a draw salt, with no running generator, so changing a salt changes how floors
 * look. The walk order matters too, because patch_ and prop_ are read back as neighbours while
 * they fill.
 */
#include "ui/board/decor_scatter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ui/board/board_hash.hpp"
#include "ui/board/smoothstep.hpp"
#include "ui/board/wall_geometry.hpp"

namespace game {

namespace {

constexpr int32_t CELL = 32;
constexpr int64_t PICK_RANGE = int64_t{1} << 20;
constexpr int64_t UNIQUE_ORDER_RANGE = int64_t{1} << 30;
constexpr int64_t UNIQUE_ORDER_SALT = 900;
constexpr int64_t UNIQUE_SPOT_SALT = 910;
constexpr int64_t UNIQUE_FLIP_SALT = 920;
constexpr int64_t UNIQUE_FLIP_V_SALT = 930;
// The chance draw of a unique piece uses a made-up cell with x = -7, apart from the maze's own
// cells. UNIQUE_PROP_SHIFT keeps the kinds apart: patch 3 hashes y = 3, prop 3 hashes y = 103.
constexpr int32_t UNIQUE_ROW = -7;
constexpr int32_t UNIQUE_PROP_SHIFT = 100;

int32_t coord(Point p, int32_t axis) { return axis == 0 ? p.x : p.y; }

// Boxes that merely touch don't overlap: x 2 to 10 beside x 10 to 18 passes.
bool overlaps(Rect a, Rect b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

int32_t chebyshev(Point a, Point b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

double centre_distance(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

}  // namespace

// The maze and both catalogues are kept by reference, so they must outlive this object.
DecorScatter::DecorScatter(const Maze& maze, DecorSalt salt, const DecorCatalogue& patch, const DecorCatalogue& prop)
    : maze_(maze), salt_(salt), patch_pieces_(patch), prop_pieces_(prop) {}

int64_t DecorScatter::rand(Point cell, int64_t draw_salt, int64_t n) const {
  if (n <= 1) return 0;
  return array_hash_mod({cell.x, cell.y, salt_[0], salt_[1], salt_[2], "decor", draw_salt}, n);
}

double DecorScatter::noise(int32_t bx, int32_t by, int32_t field) const {
  // The "decor_n" tag keeps noise apart from the draws of rand. Dividing 0..1023 by 1023 makes
  // both 0 and 1 reachable.
  return static_cast<double>(array_hash_mod({bx, by, salt_[0], salt_[1], salt_[2], "decor_n", field}, 1024)) / 1023.0;
}

// Blends the noise of the four corners around the cell, so density changes smoothly across blocks.
// Cell (6,2) has fx = 1.5 and fy = 0.5 and uses corners (1,0), (2,0), (1,1) and (2,1).
double DecorScatter::density(Point cell, int32_t field) const {
  const double fx = static_cast<double>(cell.x) / DECOR_BLOCK;
  const double fy = static_cast<double>(cell.y) / DECOR_BLOCK;
  const double bx = std::floor(fx);
  const double by = std::floor(fy);
  const double tx = smoothstep(fx - bx);
  const double ty = smoothstep(fy - by);
  const auto x = static_cast<int32_t>(bx);
  const auto y = static_cast<int32_t>(by);
  const double top = noise(x, y, field) + (noise(x + 1, y, field) - noise(x, y, field)) * tx;
  const double bottom = noise(x, y + 1, field) + (noise(x + 1, y + 1, field) - noise(x, y + 1, field)) * tx;
  const double n = top + (bottom - top) * ty;
  // Noise up to DECOR_QUIET gives 0 and leaves bare areas; the rest is stretched to 0..1, so 0.7
  // becomes (0.7 - 0.4) / 0.6 = 0.5.
  return std::clamp((n - DECOR_QUIET) / (1.0 - DECOR_QUIET), 0.0, 1.0);
}

Rect DecorScatter::bounds(Point cell, DecorKind kind, Point size) const {
  const Point below{cell.x, cell.y + 1};
  const auto west = [](Point c) { return Point{c.x - 1, c.y}; };
  const auto east = [](Point c) { return Point{c.x + 1, c.y}; };
  // A side wall of the cell below narrows the room as well as one of the cell itself.
  const int32_t left = wall_exists(&maze_, cell, west(cell)) || wall_exists(&maze_, below, west(below)) ? WALL_HALF : 2;
  const int32_t right = wall_exists(&maze_, cell, east(cell)) || wall_exists(&maze_, below, east(below)) ? CELL - WALL_HALF : 30;
  const int32_t top = 2;
  int32_t bottom = 30;
  if (wall_exists(&maze_, cell, below)) {
    if (wall_seg_low(&maze_, {cell.x, cell.y, 0})) {
      bottom = CELL - WALL_CAP;
    } else if (kind == DecorKind::PROP) {
      // Before a wall that isn't low, a prop may reach past WALL_TOP by half its height, 6 px for
      // one 12 px tall. The room thus depends on the size, so pass the piece's own size wherever
      // its fit or spot is worked out.
      bottom = WALL_TOP + size.y / 2;
    }
  }
  return {left, top, right - left, bottom - top};
}

// Finds the top-left positions on one axis that keep the piece's centre at least DECOR_AXIS from
// the cell's centre. `half` is the offset that turns a position into that signed distance. A
// length of 10 in a room from 2 to 30 gives half = -11, a low end from 7 out to 2 and a high end
// from 15 out to 20. A length of 24 gives no ends: it can only lie at 2 to 6, but would need 0 or
// less, or 8 or more.
DecorScatter::Axis DecorScatter::_decor_ends(Rect bounds, Point size, int32_t axis) {
  Axis out;
  const int32_t length = coord(size, axis);
  out.half = static_cast<double>(length) / 2.0 - 16.0;
  out.lo = axis == 0 ? bounds.x : bounds.y;
  out.hi = (axis == 0 ? bounds.x + bounds.w : bounds.y + bounds.h) - length;
  const auto n_lo = static_cast<int32_t>(std::floor(-DECOR_AXIS - out.half));
  const auto n_hi = static_cast<int32_t>(std::ceil(DECOR_AXIS - out.half));
  if (out.hi >= out.lo && out.lo <= n_lo) out.ends.push_back({-1, std::min(n_lo, out.hi), out.lo});
  if (out.hi >= out.lo && out.hi >= n_hi) out.ends.push_back({1, std::max(n_hi, out.lo), out.hi});
  return out;
}

// The greatest distance from the cell's centre the piece's centre can reach, or 0 when an axis has
// no end. fits compares it with DECOR_OFF, and _decor_spot relies on that check.
double DecorScatter::_decor_room(Rect bounds, Point size) {
  const Axis x = _decor_ends(bounds, size, 0);
  const Axis y = _decor_ends(bounds, size, 1);
  if (x.ends.empty() || y.ends.empty()) return 0.0;
  const auto reach = [](const Axis& a) { return std::max(std::abs(a.lo + a.half), std::abs(a.hi + a.half)); };
  return centre_distance(reach(x), reach(y));
}

// Draws a side and an inset for each axis, then pushes the piece outward if it still lies too near
// the centre. The piece must have passed fits with the same bounds and size.
Point DecorScatter::_decor_spot(Point cell, Rect bounds, Point size, int64_t draw_salt) const {
  std::array<int32_t, 2> position{};
  std::array<int32_t, 2> far{};
  std::array<int32_t, 2> best{};
  std::array<double, 2> half{};
  for (int32_t axis = 0; axis < 2; ++axis) {
    const Axis a = _decor_ends(bounds, size, axis);
    half[axis] = a.half;
    best[axis] = std::abs(a.lo + a.half) >= std::abs(a.hi + a.half) ? a.lo : a.hi;
    if (a.ends.empty()) {
      position[axis] = far[axis] = best[axis];
      continue;
    }
    const int32_t low_side = axis == 0 ? DIR_W : DIR_N;
    const int32_t high_side = axis == 0 ? DIR_E : DIR_S;
    std::vector<End> wall_ends;
    for (const End& end : a.ends) {
      if (!maze_.is_open(cell, end.sign < 0 ? low_side : high_side)) wall_ends.push_back(end);
    }
    // Each axis uses three draws, at offsets 0 to 2 from its salt, so the step of 4 keeps the axes
    // from sharing one.
    const int64_t axis_salt = draw_salt + axis * 4;
    const bool hug = !wall_ends.empty() && rand(cell, axis_salt, 100) < DECOR_HUG;
    const std::vector<End>& pool = hug ? wall_ends : a.ends;
    const End& end = pool[static_cast<size_t>(rand(cell, axis_salt + 1, static_cast<int64_t>(pool.size())))];
    const int32_t span = std::abs(end.farthest - end.nearest);
    // A hugging piece stays within 1 px of its farthest position; others may use the whole span.
    const int64_t inset = rand(cell, axis_salt + 2, (hug ? std::min(span, 1) : span) + 1);
    // The inset runs back towards the centre on either side: 3 from a low end at 2 gives 5, and 3
    // from a high end at 20 gives 17.
    position[axis] = end.farthest - static_cast<int32_t>(inset) * end.sign;
    far[axis] = end.farthest;
  }
  const auto distance = [&](int32_t x, int32_t y) { return centre_distance(x + half[0], y + half[1]); };
  // Being 4 px off on both axes isn't enough: a centre at (-4,-4) is only about 5.7 away. First
  // one axis moves to its far end, whichever gains more distance, then both do. `best` is the last
  // resort and meets DECOR_OFF, because it is the corner that _decor_room measured.
  if (distance(position[0], position[1]) < DECOR_OFF) {
    if (distance(far[0], position[1]) >= distance(position[0], far[1])) {
      position[0] = far[0];
    } else {
      position[1] = far[1];
    }
    if (distance(position[0], position[1]) < DECOR_OFF) position = far;
    if (distance(position[0], position[1]) < DECOR_OFF) position = best;
  }
  return {position[0], position[1]};
}

bool DecorScatter::fits(Point cell, DecorKind kind, const DecorPiece& piece) const {
  const Rect room = bounds(cell, kind, piece.size());
  return piece.rect.w <= room.w && piece.rect.h <= room.h && _decor_room(room, piece.size()) >= DECOR_OFF;
}

int32_t DecorScatter::_decor_fit(DecorKind kind, Point cell, int64_t pick, bool big_ok,
                                 const std::vector<int32_t>& avoid) const {
  const std::vector<DecorPiece>& pieces = catalogue(kind).pieces;
  // Big pieces need even x and even y, so two adjoining cells never both get one from the scatter.
  const bool big_allowed = big_ok && cell.x % 2 == 0 && cell.y % 2 == 0;
  std::vector<int64_t> weights(pieces.size(), 0);
  int64_t total = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const DecorPiece& piece = pieces[i];
    const bool avoided = std::find(avoid.begin(), avoid.end(), static_cast<int32_t>(i)) != avoid.end();
    const bool big = piece.rect.w > DECOR_BIG || piece.rect.h > DECOR_BIG;
    if (piece.unique || avoided || piece.rect.w <= 0 || piece.rect.h <= 0 || (big && !big_allowed)) continue;
    if (!fits(cell, kind, piece)) continue;
    weights[i] = piece.weight;
    total += piece.weight;
  }
  if (total <= 0) return -1;
  // A weighted draw: with weights 1, 0, 3 and pick 10, r is 10 % 4 = 2. Index 0 leaves r = 1,
  // index 1 can't win with weight 0, and index 2 is chosen since 3 > 1.
  int64_t r = pick % total;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (weights[i] > r) return static_cast<int32_t>(i);
    r -= weights[i];
  }
  return -1;
}

std::vector<PlacedDecor> DecorScatter::_decor_scatter(Point cell, DecorKind kind, bool big_ok) const {
  std::vector<PlacedDecor> placed_here;
  const DecorCatalogue& pieces = catalogue(kind);
  if (pieces.pieces.empty()) return placed_here;
  const int32_t field = kind == DecorKind::PATCH ? 0 : 1;
  const double peak = kind == DecorKind::PATCH ? DECOR_PATCH_PEAK : DECOR_PROP_PEAK;
  const int64_t base = field * 64;
  // At density 0.5 a patch is laid on about 31% of cells, from 0.62 * 0.5. At density 0 the
  // threshold is 0, so nothing passes.
  if (rand(cell, base, 10000) >= static_cast<int64_t>(std::floor(peak * density(cell, field) * 10000.0))) {
    return placed_here;
  }
  const int32_t count = kind == DecorKind::PATCH && rand(cell, base + 1, 100) < DECOR_PAIR ? 2 : 1;
  const std::vector<int32_t> neighbours = neighbour_pieces(cell, kind);
  for (int32_t piece_no = 0; piece_no < count; ++piece_no) {
    for (int32_t attempt = 0; attempt < 3; ++attempt) {
      // Each attempt owns 16 salts: the pick at +0, the spot from +1 and the mirrors at +12 and
      // +13. Within one kind no two attempts share a draw.
      const int64_t salt = base + 16 + (piece_no * 3 + attempt) * 16;
      std::vector<int32_t> avoid = neighbours;
      for (const PlacedDecor& here : placed_here) avoid.push_back(here.piece);
      const int64_t pick = rand(cell, salt, PICK_RANGE);
      const int32_t chosen = _decor_fit(kind, cell, pick, big_ok && piece_no == 0, avoid);
      // Giving up at once is right here, as another attempt would face the same candidates, and a
      // second piece has even fewer.
      if (chosen < 0) return placed_here;
      const Point size = pieces.pieces[static_cast<size_t>(chosen)].size();
      const Point at = _decor_spot(cell, bounds(cell, kind, size), size, salt + 1);
      const Rect box{at.x, at.y, size.x, size.y};
      const bool crowded = std::any_of(placed_here.begin(), placed_here.end(), [&](const PlacedDecor& other) {
        const Point other_size = pieces.pieces[static_cast<size_t>(other.piece)].size();
        return overlaps(box, {other.at.x, other.at.y, other_size.x, other_size.y});
      });
      // Only the second piece can be crowded. After three crowded attempts it is dropped and the
      // first stays alone.
      if (crowded) continue;
      const bool flip = rand(cell, salt + 12, 2) == 1;
      const bool flip_v = kind == DecorKind::PATCH && pieces.flip_v && rand(cell, salt + 13, 2) == 1;
      placed_here.push_back({chosen, at, flip, flip_v});
      break;
    }
  }
  return placed_here;
}

// Finds just the neighbours laid so far. That is enough to stop repeats, since of two adjoining
// cells the later one always sees the earlier. The numbers index the catalogue of `kind`, so the
// kinds aren't compared.
std::vector<int32_t> DecorScatter::neighbour_pieces(Point cell, DecorKind kind) const {
  std::vector<int32_t> pieces;
  const CellDecor& laid = kind == DecorKind::PATCH ? patch_ : prop_;
  for (int32_t dy = -1; dy <= 1; ++dy) {
    for (int32_t dx = -1; dx <= 1; ++dx) {
      const Point other{cell.x + dx, cell.y + dy};
      if ((dx == 0 && dy == 0) || !maze_.in_bounds(other)) continue;
      const auto it = laid.find(maze_.idx(other));
      if (it == laid.end()) continue;
      for (const PlacedDecor& piece : it->second) pieces.push_back(piece.piece);
    }
  }
  return pieces;
}

bool DecorScatter::has_big(const std::vector<PlacedDecor>& pieces, DecorKind kind) const {
  return std::any_of(pieces.begin(), pieces.end(), [&](const PlacedDecor& placed_piece) {
    const Rect rect = catalogue(kind).pieces[static_cast<size_t>(placed_piece.piece)].rect;
    return rect.w > DECOR_BIG || rect.h > DECOR_BIG;
  });
}

// The maps aren't cleared first, so call this once per object.
void DecorScatter::build(const CellSet& skip, const std::vector<Point>& spawns) {
  for (int32_t index = 0; index < maze_.cell_count(); ++index) {
    if (!maze_.is_active(index) || skip.contains(index)) continue;
    const Point cell = maze_.cell_at(index);
    std::vector<PlacedDecor> stains = _decor_scatter(cell, DecorKind::PATCH, true);
    // Must be worked out before the move below empties `stains`. A cell with a big stain gets no
    // big prop.
    const bool big_prop_ok = !has_big(stains, DecorKind::PATCH);
    if (!stains.empty()) patch_[index] = std::move(stains);
    std::vector<PlacedDecor> props = _decor_scatter(cell, DecorKind::PROP, big_prop_ok);
    if (!props.empty()) prop_[index] = std::move(props);
  }
  _decor_unique(skip, spawns);
}

// Gives each allowed cell its own hash and takes the lowest, the first by index on a tie. Ruling
// out a cell that wouldn't have won therefore leaves the choice unchanged. Returns nullopt when no
// cell qualifies.
std::optional<Point> DecorScatter::unique_cell(DecorKind kind, int32_t piece_no, const CellSet& skip,
                                               const std::vector<Point>& spawns, const CellSet& taken) const {
  const DecorPiece& piece = catalogue(kind).pieces[static_cast<size_t>(piece_no)];
  std::optional<Point> chosen;
  int64_t lowest = 0;
  for (int32_t index = 0; index < maze_.cell_count(); ++index) {
    if (!maze_.is_active(index) || skip.contains(index) || taken.contains(index)) continue;
    const Point cell = maze_.cell_at(index);
    if (!fits(cell, kind, piece)) continue;
    // A clearance of 2 bars each spawn cell and the eight cells around it.
    const bool crowded = std::any_of(spawns.begin(), spawns.end(),
                                     [&](Point spawn) { return chebyshev(cell, spawn) < DECOR_UNIQUE_CLEAR; });
    if (crowded) continue;
    const int64_t order = rand(cell, UNIQUE_ORDER_SALT + piece_no, UNIQUE_ORDER_RANGE);
    if (!chosen || order < lowest) {
      chosen = cell;
      lowest = order;
    }
  }
  return chosen;
}

void DecorScatter::_decor_unique(const CellSet& skip, const std::vector<Point>& spawns) {
  // Shared by both kinds, so a later unique can't land on an earlier one and erase it.
  CellSet taken;
  for (const DecorKind kind : {DecorKind::PATCH, DecorKind::PROP}) {
    const DecorCatalogue& pieces = catalogue(kind);
    for (const int32_t piece_no : pieces.uniques) {
      const int32_t row_shift = kind == DecorKind::PATCH ? 0 : UNIQUE_PROP_SHIFT;
      if (rand({UNIQUE_ROW, piece_no + row_shift}, 0, 100) >= DECOR_UNIQUE_P) continue;
      const std::optional<Point> cell = unique_cell(kind, piece_no, skip, spawns, taken);
      if (!cell) continue;
      const int32_t index = maze_.idx(*cell);
      taken.insert(index);
      const Point size = pieces.pieces[static_cast<size_t>(piece_no)].size();
      const Point at = _decor_spot(*cell, bounds(*cell, kind, size), size, UNIQUE_SPOT_SALT + piece_no * 16);
      const bool flip = rand(*cell, UNIQUE_FLIP_SALT, 2) == 1;
      const bool flip_v = kind == DecorKind::PATCH && pieces.flip_v && rand(*cell, UNIQUE_FLIP_V_SALT, 2) == 1;
      // Both maps are cleared at this cell before the piece is stored, so a unique stands alone,
      // without the stains or props scattered there earlier.
      patch_.erase(index);
      prop_.erase(index);
      placed(kind)[index] = {{piece_no, at, flip, flip_v}};
    }
  }
}

}  // namespace game
