// The Warden's hall as the board shows it: poison pools, cracks that fail in turns, and bombs with the areas
// their blasts will strike, copied from the boss after each batch and changed by the choreography in between.
#include <algorithm>
#include <cmath>

#include "core/bosses/warden.hpp"
#include "core/rules/run.hpp"
#include "ui/board/board_hash.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {

namespace {

// Shows the Warden's pools, cracks and bombs from copies held by the board. _wd_sync refills the
// copies from the boss, and _wd_fallen removes cells from them when floor falls. The drawing
// methods read only the copies and the clock, so all marks blink from the shared start _wd_t0.
// Bombs stay hidden until their own start time, and their blast areas with them.
constexpr int32_t FAST_PHASES = 16;

// The crack piece of the floor patches: where it lies in the patch texture, looked up once.
struct CrackPiece {
  Texture texture;
  Rect source;
};

// Takes the first entry of kind "crack". Its own texture name goes before the one of the whole
// patch, and an empty piece is returned when there is no such entry or texture.
CrackPiece crack_piece() {
  const ArtEntry& patch = Art::entry("decor.patch");
  for (const auto& [name, value] : patch) {
    const Dict* piece = value.if_dict();
    if (piece == nullptr || piece->get_text("kind") != "crack") continue;
    const Texture texture = Art::texture(piece->get_text("texture", patch.get_text("texture")));
    if (!texture) return {};
    return {texture,
            {static_cast<int32_t>(piece->get_int("x")), static_cast<int32_t>(piece->get_int("y")),
             static_cast<int32_t>(piece->get_int("w")), static_cast<int32_t>(piece->get_int("h"))}};
  }
  return {};
}

const CrackPiece& the_crack_piece() {
  // The first result is kept for good, even an empty one, so the art must be loaded before the
  // first call.
  static const CrackPiece piece = crack_piece();
  return piece;
}

}  // namespace

void BoardRenderer::_wd_sync() {
  // Clearing before the early returns leaves no marks behind when the floor is not bound or the
  // boss is not the Warden.
  _wd_pools.clear();
  _wd_bombs.clear();
  _wd_cracks.clear();
  if (run_ == nullptr || !_floor_is_bound()) return;
  const auto* warden = dynamic_cast<const Warden*>(run_->boss.get());
  if (warden == nullptr) return;
  _wd_pools = warden->pools;
  for (const WardenBomb& bomb : warden->bombs) {
    // The blast cells are worked out now and stored, so marks do not ask the boss again. PAST as
    // the start time lets the bomb show at once.
    _wd_bombs[maze.idx(bomb.at)] = {bomb.left, warden->blast_cells(*run_, bomb.at), PAST};
  }
  for (const auto& [cell, left] : warden->cracks) _wd_cracks[maze.idx(cell)] = left;
  // Written after the older cracks, so a cell in both lists gets the full CRACK_TURNS.
  for (const Point cell : warden->new_cracks) _wd_cracks[maze.idx(cell)] = Warden::CRACK_TURNS;
}

void BoardRenderer::_wd_fallen(const std::vector<Point>& cells, const std::vector<Point>& bombs) {
  for (const Point cell : cells) {
    const int32_t index = maze.idx(cell);
    _wd_cracks.erase(index);
    _wd_fall_t.erase(index);
    std::erase(_wd_pools, cell);
    // The reveal fog, if there is one, is opened on the fallen cell so that the hole can be seen.
    if (reveal_fog_ && maze.is_active(cell))
      reveal_fog_->state[static_cast<size_t>(reveal_fog_->idx(cell))] = Fog::VISIBLE;
  }
  for (const Point cell : bombs) _wd_bombs.erase(maze.idx(cell));
}

std::map<int32_t, int64_t> BoardRenderer::wd_marks() const {
  std::map<int32_t, int64_t> marks;
  for (const auto& [index, bomb] : _wd_bombs) {
    if (now < bomb.t0) continue;
    for (const Point cell : bomb.cells) {
      // Where blasts overlap the soonest one counts: bombs with 3 and 1 turns left mark a shared
      // cell with 1.
      const auto [mark, fresh] = marks.try_emplace(maze.idx(cell), bomb.left);
      if (!fresh) mark->second = std::min(mark->second, bomb.left);
    }
  }
  return marks;
}

std::vector<Point> BoardRenderer::wd_bombs_shown() const {
  std::vector<Point> shown;
  for (const auto& [index, bomb] : _wd_bombs) {
    if (now >= bomb.t0) shown.push_back(maze.cell_at(index));
  }
  return shown;
}

bool BoardRenderer::_wd_on(bool fast) const { return blink_on(_wd_t0, fast); }

// Returns -1 for an unmarked cell, 0 for a mark in its dark phase and 1 for a lit one. A cell with
// one turn or less blinks fast.
int32_t BoardRenderer::wd_mark_on(Point cell, const std::map<int32_t, int64_t>& marks) const {
  const auto mark = marks.find(maze.idx(cell));
  if (mark == marks.end()) return -1;
  return _wd_on(mark->second <= 1) ? 1 : 0;
}

std::string_view BoardRenderer::wd_pool_art(Point cell) const {
  const auto pooled = [this](Point c) { return std::find(_wd_pools.begin(), _wd_pools.end(), c) != _wd_pools.end(); };
  if (!pooled(cell)) return {};
  // A pool with no pool directly north of it is the upper end of its column and uses the top art.
  return pooled(cell + Point{0, -1}) ? "objects.poison" : "objects.poison.top";
}

bool BoardRenderer::wd_bomb_loud(Point cell) const {
  const auto bomb = _wd_bombs.find(maze.idx(cell));
  return bomb != _wd_bombs.end() && now >= bomb->second.t0 && bomb->second.left <= 1;
}

Point BoardRenderer::wd_bomb_jitter(Point cell) const {
  if (!wd_bomb_loud(cell)) return {};
  // There are 16 steps per unit of time, so 0.3 after _wd_t0 gives 4.8, floored to 4, which is
  // jitter 0.
  const auto step = static_cast<int64_t>(std::floor((now - _wd_t0) * FAST_PHASES));
  // The remainder of a negative step is negative in C++; adding 4 keeps the index in 0 to 3, so
  // step -1 gives 3.
  return WD_BOMB_JITTER[static_cast<size_t>(((step % 4) + 4) % 4)];
}

// Fog must be set once there are cracks or bombs, as it is read without a test.
void BoardRenderer::_draw_warden_marks(Canvas& canvas, Vec2 o) const {
  if (_wd_cracks.empty() && _wd_bombs.empty()) return;
  const std::map<int32_t, int64_t> marks = wd_marks();
  for (const auto& [index, left] : _wd_cracks) {
    const Point cell = maze.cell_at(index);
    // Only cracks in their last turn are marked, and one inside a blast area is left to the loop
    // below so that its cell is not filled twice.
    if (left > 1 || marks.contains(index) || !fog->is_visible(cell)) continue;
    _draw_marked_cell(canvas, cell_corner(cell, o), _wd_on(true));
  }
  for (const auto& [index, least] : marks) {
    const Point cell = maze.cell_at(index);
    if (fog->is_visible(cell)) _draw_marked_cell(canvas, cell_corner(cell, o), wd_mark_on(cell, marks) == 1);
  }
}

void BoardRenderer::_draw_floor_marks(Canvas& canvas, Point cell, Vec2 o) {
  if (_wd_pools.empty() && _wd_cracks.empty() && _wd_fall_t.empty()) return;
  const Vec2 corner = cell_corner(cell, o);
  if (const std::string_view pool = wd_pool_art(cell); !pool.empty()) {
    const ArtEntry& entry = Art::entry(pool);
    Art::draw_cell(canvas, entry, Art::anim_frame(entry, now), corner);
  }
  const int32_t index = maze.idx(cell);
  // A cell listed in _wd_fall_t shows its crack even without an entry in _wd_cracks. Cracks go
  // over the pool.
  if (_wd_cracks.contains(index) || _wd_fall_t.contains(index)) _draw_crack(canvas, cell, corner);
}

void BoardRenderer::_draw_crack(Canvas& canvas, Point cell, Vec2 p) const {
  const CrackPiece& piece = the_crack_piece();
  if (!piece.texture) return;
  const RectF source{static_cast<float>(piece.source.x), static_cast<float>(piece.source.y),
                     static_cast<float>(piece.source.w), static_cast<float>(piece.source.h)};
  for (int32_t k = 0; k < 2; ++k) {
    // Hashing the cell and k keeps each crack in place from frame to frame. The value 0 to 15
    // splits into two offsets of 0 to 3: 13 gives 1 across and 3 down.
    const int64_t h = array_hash_mod(Array{cell.x, cell.y, k}, 16);
    const Point at = WD_CRACK_AT[static_cast<size_t>(k)];
    const Vec2 point{std::floor(p.x) + static_cast<float>(at.x + h % 4),
                     std::floor(p.y) + static_cast<float>(at.y + h / 4)};
    // The second copy is mirrored: its box starts at the right edge and has a negative width.
    const RectF box =
        k == 0 ? RectF{point.x, point.y, source.w, source.h} : RectF{point.x + source.w, point.y, -source.w, source.h};
    canvas.draw_texture(piece.texture, source, box, WHITE);
  }
}

void BoardRenderer::_draw_bomb(Canvas& canvas, Point cell, Vec2 o) {
  const auto bomb = _wd_bombs.find(maze.idx(cell));
  if (bomb == _wd_bombs.end() || now < bomb->second.t0 || !fog->is_visible(cell)) return;
  const Vec2 corner = cell_corner(cell, o);
  // The shadow is placed without the jitter, so only the bomb shakes above it.
  Art::draw_cell(canvas, Art::entry("items.shadow"), 0, corner);
  const Point jitter = wd_bomb_jitter(cell);
  Color tint = WHITE;
  if (wd_bomb_loud(cell)) tint = _wd_on(true) ? WD_BOMB_FLASH_ON : WD_BOMB_FLASH_OFF;
  const ArtEntry& entry = Art::entry("objects.bomb");
  Art::draw_cell(canvas, entry, Art::anim_frame(entry, now),
                 {corner.x + static_cast<float>(jitter.x), corner.y + static_cast<float>(jitter.y)}, false, tint);
}

}  // namespace game
