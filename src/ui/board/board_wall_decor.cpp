// Torches, sconces, banners, shields, drains and cobwebs on the north walls of a floor's cells.
#include <algorithm>

#include "ui/board/board_hash.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {

namespace {

// Picks at most one decoration for each active cell with a closed north wall, then draws it on
// that wall. Picks come from hashes of the cell and the floor's salt, so a rebuild with the same
// maze, things and salt gives the same result. Lookups call _decor_sync before reading the table.
constexpr std::string_view COBWEB = "cobweb";
constexpr int64_t WALL_DECOR_WEIGHT_SUM = 12;

// Walks the kinds in order, taking each weight off the pick while the pick is at least that weight.
size_t weighted_kind(int64_t pick) {
  size_t kind = 0;
  // Stopping at the last kind keeps the index in range whatever is left of the pick. If the
  // weights began 5, 4, a pick of 6 would leave 1 and give kind 1.
  while (kind + 1 < BoardRenderer::WALL_DECOR_WEIGHTS.size() && pick >= BoardRenderer::WALL_DECOR_WEIGHTS[kind]) {
    pick -= BoardRenderer::WALL_DECOR_WEIGHTS[kind];
    ++kind;
  }
  return kind;
}

std::string_view wall_decor_at(const std::map<int32_t, std::string_view>& decor, int32_t index) {
  const auto found = decor.find(index);
  return found == decor.end() ? std::string_view{} : found->second;
}

}  // namespace

void BoardRenderer::_wall_decor_build() {
  _wall_decor.clear();
  // Cells with a door or an arrival keep their north wall bare.
  CellSet fixed;
  for (const Point door : maze.doors) fixed.insert(maze.idx(door));
  if (things != nullptr) {
    for (const auto& [index, thing] : *things) {
      if (thing.kind == Thing::DOOR || thing.kind == Thing::ARRIVE) fixed.insert(index);
    }
  }
  for (int32_t y = 0; y < maze.height; ++y) {
    for (int32_t x = 0; x < maze.width; ++x) {
      const Point cell{x, y};
      const int32_t index = maze.idx(cell);
      if (!maze.is_active(cell) || fixed.contains(index) || !wall_closed(&maze, cell, {x, y - 1})) continue;
      // Each question adds its own word to this key, so the answers do not follow one another.
      const Array base{x, y, _decor_salt[0], _decor_salt[1], _decor_salt[2]};
      const auto salted = [&base](std::string_view salt) {
        Array list = base;
        list.emplace_back(std::string(salt));
        return list;
      };
      if (array_hash_mod(salted("wall"), WALL_DECOR_ONE_IN) == 0) {
        size_t kind = weighted_kind(array_hash_mod(salted("wallkind"), WALL_DECOR_WEIGHT_SUM));
        // Cells are visited west to east, so the west neighbour is already decided; moving on one
        // kind avoids equal neighbours.
        if (x > 0 && wall_decor_at(_wall_decor, maze.idx({x - 1, y})) == WALL_DECOR_KINDS[kind]) {
          kind = (kind + 1) % WALL_DECOR_KINDS.size();
        }
        // A web needs a closed west wall too, and is tried only when the first roll gave nothing.
        _wall_decor[index] = WALL_DECOR_KINDS[kind];
      } else if (wall_closed(&maze, cell, {x - 1, y}) && array_hash_mod(salted("web"), WALL_WEB_ONE_IN) == 0) {
        _wall_decor[index] = COBWEB;
      }
    }
  }
}

std::string_view BoardRenderer::wall_decor(Point cell) {
  _decor_sync();
  if (!maze.in_bounds(cell)) return {};
  return wall_decor_at(_wall_decor, maze.idx(cell));
}

void BoardRenderer::draw_wall_decor(Canvas& target, WallSeg seg, Vec2 corner, bool live, Color tint) {
  // The segment is named by the cell north of it, while the decoration belongs to the cell south
  // of it.
  const Point below{seg.x, seg.y + 1};
  const std::string_view kind = wall_decor(below);
  if (kind.empty() || !wall_piece_shown({{seg.x, seg.y}, below}, live)) return;
  std::string path = "wall_decor.";
  path += kind;
  if (!Art::has_entry(path)) return;
  const ArtEntry& entry = Art::entry(path);
  // Remembered walls stay on frame 0; only live ones animate.
  Art::draw_cell(target, entry, live ? Art::anim_frame(entry, now) : 0, corner, false, tint);
}

}  // namespace game
