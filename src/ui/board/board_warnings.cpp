// The blinking warnings of coming harm: struck cells, arrow lanes with their glyphs, and the blast holds that
// keep blasted cells marked until their blast.
#include <algorithm>
#include <cmath>
#include <span>

#include "core/rules/run.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/board/board_steps.hpp"
#include "ui/board/lane_images.hpp"
#include "ui/board/wall_geometry.hpp"

namespace game {

namespace {

// Records which cells are threatened and draws them blinking by the clock. Struck cells go in one
// list, while lane directions, speeds and launch cells go in maps keyed by cell index. Drawing
// walks the list and looks each cell up in the maps, so a lane shows only where its cells were
// also passed to _warn_add. Warden marks and blast holds are drawn first and do not depend on a
// warning.
void add_once(std::vector<int32_t>& list, int32_t value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

bool holds(std::span<const int32_t> list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void BoardRenderer::_warn_add(const std::vector<Point>& cells) {
  _warn_cells.insert(_warn_cells.end(), cells.begin(), cells.end());
}

// An empty lane or an invalid direction is ignored. Where lanes cross, a cell collects the
// direction of each one but keeps only the speed given last.
void BoardRenderer::_warn_lane_add(const std::vector<Point>& cells, int32_t dir, bool fast) {
  if (cells.empty() || !is_direction(dir)) return;
  for (const Point cell : cells) {
    _warn_lane_fast[maze.idx(cell)] = fast;
    add_once(_warn_lane_dirs[maze.idx(cell)], dir);
  }
  // The first cell is where the arrow enters, so its glyph is later set against the wall.
  add_once(_warn_lane_wall[maze.idx(cells.front())], dir);
}

// Keeps the leading cells that follow one another in dir through open sides. Going east, (1,1),
// (2,1), (4,1) is cut to the first two, because (4,1) is not one step on. An inactive first cell
// gives an empty lane.
std::vector<Point> BoardRenderer::lane_cut(const Maze* maze, const std::vector<Point>& cells, int32_t dir) {
  if (maze == nullptr || !is_direction(dir) || cells.empty() || !maze->is_active(cells.front())) return {};
  std::vector<Point> lane = {cells.front()};
  for (size_t i = 1; i < cells.size(); ++i) {
    const Point previous = cells[i - 1];
    if (cells[i] != previous + dir_step(dir) || !maze->is_open(previous, dir)) break;
    lane.push_back(cells[i]);
  }
  return lane;
}

std::vector<Point> BoardRenderer::volley_cells(const Value& lane) const {
  const Dict* record = lane.if_dict();
  if (record == nullptr) return {};
  const auto dir = static_cast<int32_t>(record->get_int("dir", DIR_NONE));
  // Without a run the null maze makes lane_cut return an empty lane.
  return lane_cut(run_ != nullptr ? &maze : nullptr, _cells_of(record->get("cells")), dir);
}

int32_t BoardRenderer::_lane_dir(const std::vector<Point>& lane) const {
  if (lane.empty()) return DIR_E;
  if (run_ != nullptr) {
    for (const WallTrap& trap : run_->traps) {
      // Length and both ends identify the trap, and only this can settle a lane of one cell.
      // Otherwise the first two cells tell the direction: (3,2) to (4,2) steps by (1,0), which is
      // east.
      if (trap.lane.size() == lane.size() && trap.lane.front() == lane.front() && trap.lane.back() == lane.back()) {
        return trap.dir;
      }
    }
  }
  if (lane.size() >= 2) {
    const Point step = sign_step(lane[0], lane[1]);
    for (const int32_t dir : DIRECTIONS) {
      if (DELTA[static_cast<size_t>(dir)] == step) return dir;
    }
  }
  return DIR_E;
}

bool BoardRenderer::warn_fast_at(Point cell) const {
  const auto lane = _warn_lane_fast.find(maze.idx(cell));
  // A lane's own speed goes before the speed of the warning as a whole.
  return lane != _warn_lane_fast.end() ? lane->second : _warn_fast;
}

bool BoardRenderer::blink_on(double t0, bool fast) const {
  const double e = now - t0;
  if (e < 0.0) return false;
  const auto phase = static_cast<int64_t>(std::floor(e * WARN_FPS * (fast ? 2.0 : 1.0)));
  // Odd phases are lit, so a blink starts dark: 1.7 phases floors to 1 and is lit, 2.3 floors to 2
  // and is dark. Fast blinking doubles the rate.
  return phase % 2 == 1;
}

bool BoardRenderer::warn_on_at(Point cell) const { return blink_on(_warn_t0, warn_fast_at(cell)); }

Vec2 BoardRenderer::lane_glyph_at(Vec2 corner, int32_t dir, bool launch) {
  const bool upright = dir == DIR_N || dir == DIR_S;
  // Glyphs for north and south are turned on their side, so width and height change places.
  const int32_t w = upright ? LaneImages::GLYPH_H : LaneImages::GLYPH_W;
  const int32_t h = upright ? LaneImages::GLYPH_W : LaneImages::GLYPH_H;
  int32_t x = (CELL - w) / 2;
  int32_t y = (CELL - h) / 2;
  // At the launch cell the glyph moves from the centre to the side the arrow comes from: an
  // eastward one sits near the west edge. The gap leaves room for the wall there.
  if (launch) {
    const int32_t gap = LANE_WALL_GAP + 1;
    if (dir == DIR_E) x = WALL_HALF + gap;
    if (dir == DIR_W) x = CELL - w - WALL_HALF - gap;
    if (dir == DIR_S) y = gap;
    if (dir == DIR_N) y = CELL - h - WALL_CAP - gap;
  }
  return {corner.x + static_cast<float>(x), corner.y + static_cast<float>(y)};
}

void BoardRenderer::_draw_marked_cell(Canvas& canvas, Vec2 p, bool lit) const {
  const auto side = static_cast<float>(CELL);
  canvas.fill_rect({p.x, p.y, side, side}, WARN_FILL.with_alpha(lit ? WARN_FILL_ON : WARN_FILL_OFF));
  const Color edge = lit ? WARN_EDGE : WARN_EDGE_OFF;
  // The frame lies one pixel inside the cell. With a side of 32, the rows are 30 wide and the
  // columns run 28 pixels between them, so the corners are not painted twice.
  const float span = side - 2.0f;
  canvas.fill_rect({p.x + 1.0f, p.y + 1.0f, span, 1.0f}, edge);
  canvas.fill_rect({p.x + 1.0f, p.y + side - 2.0f, span, 1.0f}, edge);
  canvas.fill_rect({p.x + 1.0f, p.y + 2.0f, 1.0f, span - 2.0f}, edge);
  canvas.fill_rect({p.x + side - 2.0f, p.y + 2.0f, 1.0f, span - 2.0f}, edge);
}

void BoardRenderer::_draw_lane_cell(Canvas& canvas, Vec2 p, std::span<const int32_t> dirs, bool lit,
                                    std::span<const int32_t> launch) const {
  const auto side = static_cast<float>(CELL);
  if (lit) canvas.fill_rect({p.x, p.y, side, side}, LANE_TINT.with_alpha(LANE_FILL_ON));
  const Texture& hatch = LaneImages::hatch();
  canvas.draw_texture(hatch, {0.0f, 0.0f, side, side}, {p.x, p.y, side, side},
                      LANE_TINT.with_alpha(lit ? LANE_HATCH_ON : LANE_HATCH_OFF));
  for (const int32_t dir : dirs) {
    const Texture& glyph = LaneImages::glyph(dir);
    const auto w = static_cast<float>(glyph.width());
    const auto h = static_cast<float>(glyph.height());
    const Vec2 at = lane_glyph_at(p, dir, holds(launch, dir));
    // The dark copies, each moved by one outline step, go down first so that the coloured glyph
    // covers their middle.
    for (const Point step : OUTLINE_STEPS) {
      canvas.draw_texture(glyph, {0.0f, 0.0f, w, h},
                          {at.x + static_cast<float>(step.x), at.y + static_cast<float>(step.y), w, h}, Art::UI_BLACK);
    }
    canvas.draw_texture(glyph, {0.0f, 0.0f, w, h}, {at.x, at.y, w, h}, lit ? LANE_GLYPH_ON : LANE_GLYPH_OFF);
  }
}

void BoardRenderer::_draw_hazard_marks(Canvas& canvas, Vec2 o) {
  _draw_warden_marks(canvas, o);
  for (const Point cell : _blast_hold) {
    if (fog->is_visible(cell))
      _draw_marked_cell(canvas, cell_corner(cell, o), blink_on(_blast_hold_t0, _blast_hold_fast));
  }
  // Placed after the holds, so blasted cells stay marked when there is no warning or it has not
  // begun.
  if (_warn_cells.empty() || now < _warn_t0) return;
  _lanes_drawn.clear();
  for (const Point cell : _warn_cells) {
    if (!fog->is_visible(cell)) continue;
    const int32_t index = maze.idx(cell);
    const auto dirs = _warn_lane_dirs.find(index);
    if (dirs == _warn_lane_dirs.end()) {
      _draw_marked_cell(canvas, cell_corner(cell, o), warn_on_at(cell));
      continue;
    }
    // The list may hold a cell more than once, as _warn_add does not check for repeats. One
    // drawing already shows all its directions, and a second would make the translucent fill
    // stronger.
    if (holds(_lanes_drawn, index)) continue;
    _lanes_drawn.push_back(index);
    const auto launch = _warn_lane_wall.find(index);
    // A cell that launches nothing passes an empty span, which leaves its glyphs centred.
    _draw_lane_cell(
        canvas, cell_corner(cell, o), dirs->second, warn_on_at(cell),
        launch != _warn_lane_wall.end() ? std::span<const int32_t>(launch->second) : std::span<const int32_t>());
  }
}

}  // namespace game
