// The board's walls: prepared pieces per maze shape, which of them each pass draws and how, the fades near
// actors, the bridges into darkness and the wall rows of the y-sorted pass.
#include <algorithm>
#include <cmath>

#include "core/rules/run.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/board/smoothstep.hpp"

namespace game {

// Prepares wall pieces for the current maze, decides which of them each pass shows, and draws them
// row by row with fades where a wall would cover something. _walls_sync fills the segment, row and
// draw tables; _walls_fade_sync then updates the fade of each segment on show; _draw_wall_row
// reads both without refreshing them, so the syncs must come first. The live pass takes what is
// visible now, the other pass what is only remembered. Bridges mark open ways from shown cells
// into cells that are not on show.
void BoardRenderer::_walls_sync() {
  _decor_sync();
  // The walls and active cells are compared by content besides the serial, so a change made in
  // place also forces a rebuild.
  const bool same = _wall_key.serial == maze_serial_ && _wall_key.walls == maze.walls &&
                    _wall_key.active == maze.active && _wall_key.salt == _decor_salt;
  if (same) return;
  _wall_key = {maze_serial_, maze.walls, maze.active, _decor_salt};
  const WallPieces pieces(run_ == nullptr ? nullptr : &maze, _decor_salt);
  _wall_segs = pieces.segments();
  _wall_rows.clear();
  _wall_draw.clear();
  size_t longest = 0;
  for (const WallSeg seg : _wall_segs) {
    _wall_rows[seg.y].push_back(seg);
    std::vector<WallDraw>& records = _wall_draw[seg];
    std::vector<WallPiece> all = pieces.main_pieces(seg);
    // Alternates follow the main pieces in one list. Its order is the drawing order, and its
    // positions index _wall_picks.
    for (WallPiece& alternate : pieces.alternates(seg)) all.push_back(std::move(alternate));
    for (WallPiece& piece : all) {
      // Pieces without art or texture are left out, so a segment may end with no records, which
      // wall_seg_shown treats as not shown.
      if (!Art::has_entry(piece.entry)) continue;
      const ArtEntry& entry = Art::entry(piece.entry);
      const Texture texture = Art::texture(entry.get_text("texture"));
      if (!texture) continue;
      const Rect frame = Art::frame_rect(entry, piece.frame);
      // The region is relative to its frame: a frame at (64,32) with a region at (3,5) reads from
      // (67,37).
      const Rect source{frame.x + piece.region.x, frame.y + piece.region.y, piece.region.w, piece.region.h};
      // Only full-height faces of z 0 segments count as faces; these keep their base rows opaque
      // while the rest fades.
      const bool face = seg.z == 0 && piece.region.h == WALL_FACE;
      records.push_back({std::move(piece), texture, source, face});
    }
    longest = std::max(longest, records.size());
  }
  // Sized once for the segment with the most records, so drawing can reuse the buffer.
  _wall_picks.assign(longest, _WP_SKIP);
}

std::vector<WallSeg> BoardRenderer::wall_segments() {
  _walls_sync();
  return _wall_segs;
}

// In mode "off" every remembered cell counts; in other modes the cell must also lie on the trail.
bool BoardRenderer::_mem_shown(Point cell) const {
  return fog != nullptr && fog->is_remembered(cell) && (memory_mode_ == "off" || fog->on_trail(cell));
}

bool BoardRenderer::cell_on_show(Point cell) const {
  if (fog == nullptr || !maze.in_bounds(cell) || !maze.is_active(cell)) return false;
  return fog->is_visible(cell) || _mem_shown(cell);
}

bool BoardRenderer::cells_on_show(const std::vector<Point>& cells) const {
  return std::any_of(cells.begin(), cells.end(), [this](Point cell) { return cell_on_show(cell); });
}

// An invalid segment counts as not on show, so piece fields that hold no segment can be passed
// without a test.
bool BoardRenderer::segment_on_show(WallSeg seg) const {
  if (!seg.valid()) return false;
  const auto [a, b] = wall_seg_cells(seg);
  return cell_on_show(a) || cell_on_show(b);
}

// One visible active cell puts the piece in the live pass and takes it out of the remembered pass,
// so a wall between a visible and a remembered cell is not drawn in both.
bool BoardRenderer::wall_piece_shown(const std::vector<Point>& cells, bool live) const {
  if (fog == nullptr) return false;
  const auto active = [this](Point cell) { return maze.in_bounds(cell) && maze.is_active(cell); };
  const bool seen =
      std::any_of(cells.begin(), cells.end(), [&](Point cell) { return active(cell) && fog->is_visible(cell); });
  if (live) return seen;
  return !seen && std::any_of(cells.begin(), cells.end(), [&](Point cell) { return active(cell) && _mem_shown(cell); });
}

bool BoardRenderer::wall_seg_shown(WallSeg seg, bool live) const {
  const auto records = _wall_draw.find(seg);
  if (records == _wall_draw.end() || records->second.empty()) return false;
  const auto [a, b] = wall_seg_cells(seg);
  return wall_piece_shown({a, b}, live);
}

// A segment with z 0 covers its own cell. Others cover a block of four: (4,3) gives (4,3), (5,3),
// (4,2) and (5,2).
std::vector<Point> BoardRenderer::wall_seg_covers(WallSeg seg) {
  if (seg.z == 0) return {{seg.x, seg.y}};
  return {{seg.x, seg.y}, {seg.x + 1, seg.y}, {seg.x, seg.y - 1}, {seg.x + 1, seg.y - 1}};
}

// A path is dark when it leads from a cell on show to one that is not, which includes a neighbour
// outside the maze.
bool BoardRenderer::_wall_path_dark(const WallPath& path) const {
  return cell_on_show(path.cell) && !cell_on_show(maze.neighbor_cell(path.cell, path.dir));
}

// The order of tests matters. A shown d rules the end out; a shown side then decides alone, and
// needs the end only while that side is faded or fading; with no valid d the end shows; otherwise
// other decides.
bool BoardRenderer::_wall_end_shown(const WallPiece& piece) const {
  if (segment_on_show(piece.d)) return false;
  if (segment_on_show(piece.side)) {
    const auto fade = _wall_fade.find(piece.side);
    return fade != _wall_fade.end() && fade->second.target;
  }
  if (!piece.d.valid()) return true;
  return segment_on_show(piece.other);
}

// A shown up segment or a dark path wins over following, since the piece then takes its own
// segment's alpha.
BoardRenderer::WallPick BoardRenderer::_wall_top_pick(const WallPiece& piece) const {
  if (segment_on_show(piece.up)) return _WP_ALPHA;
  const auto dark = [this](const WallPath& path) { return _wall_path_dark(path); };
  if (std::any_of(piece.paths.begin(), piece.paths.end(), dark)) return _WP_ALPHA;
  const auto shown = [this](WallSeg seg) { return segment_on_show(seg); };
  if (std::any_of(piece.follow.begin(), piece.follow.end(), shown)) return _WP_FOLLOW;
  // A piece with segments to follow, none of them on show, is dropped here and does not reach the
  // test of the cells above.
  if (!piece.follow.empty()) return _WP_SKIP;
  return cells_on_show(piece.above) ? _WP_ALPHA : _WP_SKIP;
}

BoardRenderer::WallPick BoardRenderer::_wall_pick(WallSeg seg, const WallDraw& record, bool live) const {
  const WallPiece& piece = record.piece;
  // An empty gate hides the piece, because a search over no cells finds nothing. Empty unless and
  // need lists, in contrast, set no condition.
  if (!cells_on_show(piece.gate) || !wall_piece_shown(piece.place, live)) return _WP_SKIP;
  if (!piece.unless.empty() && cells_on_show(piece.unless)) return _WP_SKIP;
  if (!piece.need.empty() && !cells_on_show(piece.need)) return _WP_SKIP;
  switch (piece.role) {
    case ROLE_LEDGE:
      return _WP_LEDGE;
    case ROLE_END:
      return _wall_end_shown(piece) ? _WP_SOLID : _WP_SKIP;
    case ROLE_RUNON: {
      const auto dark = [this](const WallPath& path) { return _wall_path_dark(path); };
      return std::any_of(piece.paths.begin(), piece.paths.end(), dark) ? _WP_ALPHA : _WP_SKIP;
    }
    default:
      break;
  }
  if (piece.top) return _wall_top_pick(piece);
  // With u on show the piece is solid, but it goes as soon as its own segment is set to fade, not
  // when the fade ends.
  if (piece.u.valid() && segment_on_show(piece.u)) {
    const auto fade = _wall_fade.find(seg);
    return fade != _wall_fade.end() && fade->second.target ? _WP_SKIP : _WP_SOLID;
  }
  return _WP_ALPHA;
}

float BoardRenderer::_wall_follow_alpha(const WallPiece& piece) const {
  // Minus one means that no followed segment was on show, which keeps that case apart from a real
  // alpha of 0. The most opaque shown segment wins, and 1 is returned if there is none.
  float best = -1.0f;
  for (const WallSeg seg : piece.follow) {
    if (segment_on_show(seg)) best = std::max(best, wall_alpha(seg));
  }
  return best < 0.0f ? 1.0f : best;
}

// Gives the picks of _draw_wall_row as data, using the same _wall_pick; the mode is reported but
// the alpha is not.
Array BoardRenderer::wall_seg_draws(WallSeg seg, bool live) {
  _walls_sync();
  Array out;
  const auto records = _wall_draw.find(seg);
  if (records == _wall_draw.end()) return out;
  for (const WallDraw& record : records->second) {
    const WallPick pick = _wall_pick(seg, record, live);
    if (pick == _WP_SKIP) continue;
    const WallPiece& piece = record.piece;
    out.emplace_back(Dict{{"entry", piece.entry},
                          {"frame", piece.frame},
                          {"region", piece.region},
                          {"at", piece.at},
                          {"role", WALL_ROLES[static_cast<size_t>(piece.role)]},
                          {"slot", piece.slot < 0 ? std::string_view{} : WALL_SLOTS[static_cast<size_t>(piece.slot)]},
                          {"mode", WALL_MODES[static_cast<size_t>(pick)]}});
  }
  return out;
}

// Collects the visible cells whose contents a wall should not hide: live things, enemies,
// warnings, held blasts, pools and cracks. Cells out of sight are left out, so a fading wall does
// not give away what stands there.
CellSet BoardRenderer::_wall_behind() const {
  CellSet behind;
  const auto add = [&](Point cell) {
    if (fog != nullptr && maze.in_bounds(cell) && fog->is_visible(cell)) behind.insert(maze.idx(cell));
  };
  if (things != nullptr) {
    for (const auto& [index, thing] : *things) {
      if (!_live_snapshot(thing.at).empty()) add(thing.at);
    }
  }
  for (const auto& [id, view] : enemies) {
    if (!view.visible_at(now)) continue;
    add(view.cell);
    // A gliding enemy is between two cells, so the wall must clear for both.
    if (view.gliding(now)) add(view.from_cell);
  }
  // Warned cells count only once their warning has begun, so walls do not fade ahead of it.
  if (now >= _warn_t0) {
    for (const Point cell : _warn_cells) add(cell);
  }
  for (const Point cell : _blast_hold) add(cell);
  for (const Point cell : _wd_pools) add(cell);
  for (const auto& [index, kind] : _wd_cracks) add(maze.cell_at(index));
  return behind;
}

bool BoardRenderer::_wall_fade_target(WallSeg seg, bool in_live_view, const CellSet& behind) const {
  if (!in_live_view || !walls_fade || run_ == nullptr || seg.z != 0 || wall_seg_low(&maze, seg)) return false;
  // All z 0 segments in the hero's row fade, not just the one at the hero's cell.
  if (seg.y == hero.cell.y) return true;
  // During a glide from row 5 to row 6 both rows stay faded, and row 5 is released when the glide
  // ends.
  if (now < hero.glide_t0 + hero.glide_dur && seg.y == hero.from_cell.y) return true;
  return maze.in_bounds({seg.x, seg.y}) && behind.contains(maze.idx({seg.x, seg.y}));
}

bool BoardRenderer::wall_fade_target(WallSeg seg, bool live) {
  _walls_sync();
  return _wall_fade_target(seg, live && seg.z == 0 && wall_seg_shown(seg, true), _wall_behind());
}

// A segment without a fade record is opaque. The elapsed share is clamped to 0 to 1, so the alpha
// rests on its goal once WALL_FADE_TIME has passed.
float BoardRenderer::wall_alpha(WallSeg seg) const {
  const auto fade = _wall_fade.find(seg);
  if (fade == _wall_fade.end()) return 1.0f;
  const WallFade& state = fade->second;
  const auto k = static_cast<float>(std::clamp((now - state.t0) / WALL_FADE_TIME, 0.0, 1.0));
  const float goal = state.target ? WALL_FADE : 1.0f;
  return state.alpha0 + (goal - state.alpha0) * smoothstep(k);
}

void BoardRenderer::_walls_fade_sync() {
  _walls_sync();
  // Gathered once for the whole loop, since it does not depend on the segment.
  const CellSet behind = _wall_behind();
  for (const WallSeg seg : _wall_segs) {
    if (!segment_on_show(seg)) {
      // Forgetting the fade makes a wall that comes back on show start at its goal instead of
      // resuming an old fade.
      _wall_fade.erase(seg);
      continue;
    }
    const bool target = _wall_fade_target(seg, seg.z == 0 && wall_seg_shown(seg, true), behind);
    const auto fade = _wall_fade.find(seg);
    if (fade == _wall_fade.end()) {
      // The starting alpha equals the goal, so a wall newly on show appears in its final state
      // with no visible fade.
      _wall_fade[seg] = {target, PAST, target ? WALL_FADE : 1.0f};
    } else if (fade->second.target != target) {
      // The current alpha is read from the old record before it is replaced. A fade turned round
      // halfway therefore goes on from where it stands instead of jumping.
      fade->second = {target, now, wall_alpha(seg)};
    }
  }
}

std::vector<WallPath> BoardRenderer::bridge_edges(bool live) const {
  return _bridge_edges_in(live, {0, 0, maze.width, maze.height});
}

// The rectangle's right and bottom ends are exclusive. A cell gives one edge for each open
// direction whose neighbour is not on show, so one cell can give several.
std::vector<WallPath> BoardRenderer::_bridge_edges_in(bool live, Rect cells) const {
  std::vector<WallPath> edges;
  if (fog == nullptr || run_ == nullptr) return edges;
  for (int32_t y = cells.y; y < cells.y + cells.h; ++y) {
    for (int32_t x = cells.x; x < cells.x + cells.w; ++x) {
      const Point cell{x, y};
      if (!maze.is_active(cell) || !(live ? fog->is_visible(cell) : _mem_shown(cell))) continue;
      for (const int32_t d : {DIR_N, DIR_E, DIR_S, DIR_W}) {
        if (maze.is_open(cell, d) && !cell_on_show(maze.neighbor_cell(cell, d))) edges.push_back({cell, d});
      }
    }
  }
  return edges;
}

void BoardRenderer::_draw_bridges(Canvas& target, Vec2 origin, bool live) const {
  for (const WallPath& edge : _bridge_edges_in(live, _cells_in_view())) {
    const Point at = BRIDGE_AT[static_cast<size_t>(edge.dir)];
    const Vec2 corner = cell_corner(edge.cell, origin);
    Art::draw(target, Art::entry(BRIDGE_ART[static_cast<size_t>(edge.dir)]), 0,
              {corner.x + static_cast<float>(at.x), corner.y + static_cast<float>(at.y)});
  }
}

// Draws rows from first_row up to but not including end_row, both clamped to the piece's height;
// an empty range draws nothing.
void BoardRenderer::draw_wall_piece(Canvas& target, const WallDraw& record, Vec2 corner, int32_t first_row,
                                    int32_t end_row, float alpha) const {
  const Rect& source = record.source;
  const int32_t first = std::clamp(first_row, 0, source.h);
  const int32_t end = std::clamp(end_row, 0, source.h);
  if (end <= first) return;
  const auto w = static_cast<float>(source.w);
  const auto h = static_cast<float>(end - first);
  const float x = std::floor(corner.x + static_cast<float>(record.piece.at.x));
  // The first row shifts source and target alike, so a part lands where it would in the whole
  // piece: rows 10 to 16 of a piece placed at 100 start at 110. Flooring keeps the pixels on the
  // grid.
  const float y = std::floor(corner.y + static_cast<float>(record.piece.at.y)) + static_cast<float>(first);
  target.draw_texture(record.texture, {static_cast<float>(source.x), static_cast<float>(source.y + first), w, h},
                      {x, y, w, h}, WHITE.with_alpha(alpha));
}

// Each segment is drawn in two stages. The first draws pieces at the wall's alpha or a followed
// one; the second adds what must lie on top, such as solid pieces, ledges and opaque bases.
void BoardRenderer::_draw_wall_row(Canvas& target, int32_t row, Vec2 origin, bool live) {
  const auto segs = _wall_rows.find(row);
  if (segs == _wall_rows.end()) return;
  for (const WallSeg seg : segs->second) {
    const std::vector<WallDraw>& records = _wall_draw[seg];
    if (_wall_picks.size() < records.size()) _wall_picks.resize(records.size(), _WP_SKIP);
    const Vec2 corner = cell_corner({seg.x, seg.y}, origin);
    const float a = wall_alpha(seg);
    bool second_stage = false;
    for (size_t i = 0; i < records.size(); ++i) {
      const WallDraw& record = records[i];
      const WallPick pick = _wall_pick(seg, record, live);
      _wall_picks[i] = pick;
      const int32_t rows = record.source.h;
      if (pick == _WP_ALPHA && a > 0.0f) {
        // A fading face stops short of its lowest WALL_BASE rows, which the second stage draws at
        // full alpha.
        draw_wall_piece(target, record, corner, 0, a < 1.0f && record.face ? rows - WALL_BASE : rows, a);
      } else if (pick == _WP_FOLLOW) {
        const float b = _wall_follow_alpha(record.piece);
        if (b > 0.0f) draw_wall_piece(target, record, corner, 0, rows, b);
      }
      const bool faded = a < 1.0f && (pick == _WP_LEDGE || (pick == _WP_ALPHA && record.face));
      second_stage = second_stage || pick == _WP_SOLID || faded;
    }
    // Must run before the next segment, because _wall_picks is overwritten for each one.
    if (second_stage) _draw_wall_second_stage(target, records, corner, a);
    if (seg.z == 0 && walls_decor && a > 0.0f) draw_wall_decor(target, seg, corner, live, WHITE.with_alpha(a));
  }
}

void BoardRenderer::_draw_wall_second_stage(Canvas& target, const std::vector<WallDraw>& records, Vec2 corner,
                                            float a) const {
  if (a < 1.0f) {
    for (size_t i = 0; i < records.size(); ++i) {
      // The ledge comes in as the wall goes out: at a wall alpha of 0.3 it is drawn at 0.7, and a
      // fully opaque wall has none.
      if (_wall_picks[i] == _WP_LEDGE) draw_wall_piece(target, records[i], corner, 0, records[i].source.h, 1.0f - a);
    }
  }
  for (size_t i = 0; i < records.size(); ++i) {
    const int32_t rows = records[i].source.h;
    if (_wall_picks[i] == _WP_SOLID) {
      draw_wall_piece(target, records[i], corner, 0, rows, 1.0f);
    } else if (_wall_picks[i] == _WP_ALPHA && a < 1.0f && records[i].face) {
      draw_wall_piece(target, records[i], corner, rows - WALL_BASE, rows, 1.0f);
    }
  }
}

}  // namespace game
