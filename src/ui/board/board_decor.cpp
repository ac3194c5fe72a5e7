// The board's floor: tile variants, what each cell shows now, and the decor laid over the tiles.
#include <cmath>
#include <string>
#include <tuple>

#include "core/rules/run.hpp"
#include "ui/board/board_hash.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {

namespace {

// Chooses the floor tile for a cell, decides what a cell appears to hold right now, and keeps a
// cache of the decor scattered over the floor. _decor_sync fills that cache once per maze serial;
// the draw methods are const and only read it, so a sync has to come before them in a pass, while
// the public queries sync for themselves. Each cached piece holds an index into the catalogue
// stored beside it, so a cache and its catalogue must change together.
constexpr int32_t TILE_DRAW = 10;
constexpr int32_t TILE_FRAMES = 5;

// A missing entry reads as -1, so a test of the form now < time_of(...) fails for any clock at or
// past -1 and the thing shows as it is.
double time_of(const std::map<int32_t, double>& times, int32_t index) {
  const auto it = times.find(index);
  return it == times.end() ? -1.0 : it->second;
}

DecorKind kind_named(std::string_view kind) { return kind == "patch" ? DecorKind::PATCH : DecorKind::PROP; }

Array placed_as_array(const std::vector<PlacedDecor>& pieces) {
  Array out;
  for (const PlacedDecor& piece : pieces) out.emplace_back(Array{piece.piece, piece.at, piece.flip, piece.flip_v});
  return out;
}

Dict cache_as_dict(const CellDecor& laid) {
  Dict out;
  for (const auto& [index, pieces] : laid) out.set(std::to_string(index), placed_as_array(pieces));
  return out;
}

}  // namespace

void BoardRenderer::_draw_tile(Canvas& target, Point cell, Vec2 origin) const {
  // The draw runs from 0 to 9 but only 0 to 4 are frames, so 5 to 9 fall back to 0: a draw of 3
  // shows frame 3, a draw of 7 shows frame 0. The plain frame thus takes six of the ten draws.
  int64_t variant = array_hash_mod({cell.x, cell.y, maze.seed_value, depth}, TILE_DRAW);
  if (variant >= TILE_FRAMES) variant = 0;
  Art::draw(target, Art::entry("floor.tile"), static_cast<int32_t>(variant), cell_corner(cell, origin));
}

ThingSnapshot BoardRenderer::_live_snapshot(Point cell) const {
  if (things == nullptr || !maze.in_bounds(cell)) return {};
  const int32_t index = maze.idx(cell);
  const auto it = things->find(index);
  if (it == things->end() || now < time_of(_appear_t, index)) return {};
  const Thing& thing = it->second;
  // The order of these tests matters. For a hole with a fall time of 2.0 and a hole time of 2.5,
  // the cell looks empty at 1.0, cracked at 2.2, and shows the hole itself from 2.5 on.
  if (thing.kind == Thing::HOLE && now < time_of(_wd_fall_t, index)) return {};
  if (thing.kind == Thing::HOLE && now < time_of(_hole_t, index)) return Dict{{"kind", "crack"}};
  // The reverse case: the thing is already a crack, but the cell goes on showing a hole until its
  // rearm time.
  if (thing.kind == Thing::CRACK && now < time_of(_rearm_t, index)) return Dict{{"kind", "hole"}};
  return thing.snapshot();
}

int64_t BoardRenderer::_decor_level() const {
  if (run_ == nullptr || run_->depth != depth) return -1;
  return bound_level_;
}

// Collects the cells the scatter has to leave free. The level's starting things are preferred to
// the current ones, so decor does not depend on what has since been taken or broken.
CellSet BoardRenderer::_decor_skip(const LevelStart* start) const {
  CellSet skip;
  if (start != nullptr) {
    skip = start->things;
  } else if (things != nullptr) {
    for (const auto& [index, thing] : *things) skip.insert(index);
  }
  skip.insert(maze.idx(maze.start));
  if (maze.in_bounds(maze.stairs)) skip.insert(maze.idx(maze.stairs));
  for (const Point door : maze.doors) skip.insert(maze.idx(door));
  return skip;
}

void BoardRenderer::_decor_sync() {
  if (_decor_maze == maze_serial_) return;
  // The serial is stored before the run is checked, so a maze synced without a run keeps empty
  // caches until the serial changes.
  _decor_maze = maze_serial_;
  _decor_patch.clear();
  _decor_prop.clear();
  _wall_decor.clear();
  if (run_ == nullptr) return;
  const int64_t level = _decor_level();
  // An unknown level of -1 counts as 0 in the salt, while the raw value still goes to the level
  // lookup below.
  _decor_salt = {run_->seed_value, depth, std::max<int64_t>(level, 0)};
  // Wall decor is built ahead of the early return, so it does not depend on the floor catalogues
  // having pieces.
  _wall_decor_build();
  _decor_patch_pieces = DecorCatalogue::of_kind("patch");
  _decor_prop_pieces = DecorCatalogue::of_kind("floor");
  if (_decor_patch_pieces.pieces.empty() && _decor_prop_pieces.pieces.empty()) return;
  const LevelStart* start = _decor_init.level(*run_, level, maze);
  std::vector<Point> spawns{maze.start};
  if (start != nullptr) spawns.insert(spawns.end(), start->enemy_starts.begin(), start->enemy_starts.end());
  DecorScatter scatter(maze, _decor_salt, _decor_patch_pieces, _decor_prop_pieces);
  scatter.build(_decor_skip(start), spawns);
  _decor_patch = scatter.patches();
  _decor_prop = scatter.props();
}

Rect BoardRenderer::decor_bounds(Point cell, std::string_view kind, Point size) {
  _decor_sync();
  return DecorScatter(maze, _decor_salt, _decor_patch_pieces, _decor_prop_pieces).bounds(cell, kind_named(kind), size);
}

void BoardRenderer::_draw_decor(Canvas& target, const CellDecor& laid, const DecorCatalogue& pieces, Point cell,
                                Vec2 origin) const {
  if (!maze.in_bounds(cell)) return;
  const auto it = laid.find(maze.idx(cell));
  if (it == laid.end()) return;
  const Texture image = Art::texture(pieces.texture);
  if (!image) return;
  const Vec2 corner = cell_corner(cell, origin);
  for (const PlacedDecor& placed : it->second) {
    const Rect source = pieces.pieces[static_cast<size_t>(placed.piece)].rect;
    const auto w = static_cast<float>(source.w);
    const auto h = static_cast<float>(source.h);
    // The corner is floored to a whole pixel in unzoomed units, and a flip is passed on as a
    // negative width or height.
    const RectF destination{std::floor(corner.x + static_cast<float>(placed.at.x)),
                            std::floor(corner.y + static_cast<float>(placed.at.y)), placed.flip ? -w : w,
                            placed.flip_v ? -h : h};
    target.draw_texture(image, {static_cast<float>(source.x), static_cast<float>(source.y), w, h}, destination, WHITE);
  }
}

void BoardRenderer::_draw_decor_patch(Canvas& target, Point cell, Vec2 origin) const {
  _draw_decor(target, _decor_patch, _decor_patch_pieces, cell, origin);
}

void BoardRenderer::_draw_decor_prop(Canvas& target, Point cell, Vec2 origin) const {
  _draw_decor(target, _decor_prop, _decor_prop_pieces, cell, origin);
}

Dict BoardRenderer::decor(Point cell) {
  _decor_sync();
  Dict out{{"patch", -1}, {"floor", -1}};
  Array pieces;
  // A cell out of bounds is looked up as -1, which is no cell's index, so both names keep their -1
  // and the piece list stays empty.
  const int32_t index = maze.in_bounds(cell) ? maze.idx(cell) : -1;
  for (const auto& [name, laid, catalogue] : {std::tuple{"patch", &_decor_patch, &_decor_patch_pieces},
                                              std::tuple{"floor", &_decor_prop, &_decor_prop_pieces}}) {
    const auto it = laid->find(index);
    if (it == laid->end()) continue;
    // The top-level number is just the first piece laid; the full list goes under "pieces".
    // front() relies on a cached list holding at least one piece.
    out.set(name, it->second.front().piece);
    for (const PlacedDecor& placed : it->second) {
      const Point size = catalogue->pieces[static_cast<size_t>(placed.piece)].size();
      pieces.emplace_back(Dict{{"kind", name},
                               {"piece", placed.piece},
                               {"rect", Rect{placed.at.x, placed.at.y, size.x, size.y}},
                               {"flip", placed.flip},
                               {"flip_v", placed.flip_v}});
    }
  }
  out.set("pieces", std::move(pieces));
  return out;
}

Dict BoardRenderer::decor_cells() {
  _decor_sync();
  return Dict{{"patch", cache_as_dict(_decor_patch)}, {"floor", cache_as_dict(_decor_prop)}};
}

}  // namespace game
