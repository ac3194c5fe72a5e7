// The board's live pass: the layers of the cells in sight in their fixed order, the pieces that stand up sorted
// by depth, the dim around a duel or a tell with the duelists drawn over it, and the overlays.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/rules/run.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {

namespace {

// Draws one frame of the board in sight: flat layers cell by cell, then everything that stands up
// from one depth-sorted list, then the overlays. The list is gathered afresh each frame and split
// by its lit flag, so the dim can fall between the unlit pieces and the hero and his opponent.
// Coordinates pass through two stacked transforms, the board's place and then the zoom, and each
// helper must leave that stack as it found it. The remembered cells are drawn in a separate pass,
// and enemy_layer assigns an enemy to one pass or the other.
RectF grown(RectF rect, float g) { return {rect.x - g, rect.y - g, rect.w + 2.0f * g, rect.h + 2.0f * g}; }

bool has_area(RectF rect) { return rect.w > 0.0f && rect.h > 0.0f; }

// Ties are broken down to the reference because std::sort does not keep equal items in order;
// without that, pieces at the same depth could swap places between frames.
bool item_before(const BoardRenderer::UprightItem& a, const BoardRenderer::UprightItem& b) {
  if (a.key != b.key) return a.key < b.key;
  if (a.order != b.order) return a.order < b.order;
  if (a.kind != b.kind) return a.kind < b.kind;
  return a.ref < b.ref;
}

}  // namespace

// Pushes a transform that the caller must pop.
void BoardRenderer::_world_xf(Canvas& canvas) const {
  const auto z = static_cast<float>(zoom);
  canvas.push_transform(Transform::scaling(z, z));
}

Rect BoardRenderer::_cells_in_view() const {
  const Vec2 o = origin();
  const double z = zoom;
  const double cell = CELL;
  // Turns one axis of the view into a first cell and a count. With cells of 32, no margin and a
  // zoom of 2, a view 480 wide starting at world 64 spans 240 world pixels, up to 304: first is 2,
  // end is 10, and the count is 8.
  const auto span = [&](double near, double extent, int32_t cells) {
    const double first = std::clamp(std::floor((near - CULL_MARGIN) / cell), 0.0, static_cast<double>(cells));
    // The lower limit is first rather than 0, so the count cannot go negative when the maze lies
    // wholly outside the view.
    const double end =
        std::clamp(std::ceil((near + extent / z + CULL_MARGIN) / cell), first, static_cast<double>(cells));
    return std::pair{static_cast<int32_t>(first), static_cast<int32_t>(end - first)};
  };
  const auto [x, w] = span(-o.x, VIEW.x, maze.width);
  const auto [y, h] = span(-o.y, VIEW.y, maze.height);
  return {x, y, w, h};
}

// Any dim still above zero keeps the spot on, so the hero stays above the darkness while it fades
// out.
bool BoardRenderer::_spot_on() const { return (!_spot_cells.empty() && duel_id >= 0) || _spot_tell || dim > 0.0; }

// Returns the pass that should draw this enemy, or an empty name for neither. A gliding enemy
// counts as being in both its old and its new cell, so it does not vanish halfway through a step
// across the edge of sight. "live" is tested first, so it wins when one cell is seen and the other
// remembered.
std::string_view BoardRenderer::enemy_layer(const ActorView& view) const {
  if (!view.visible_at(now) || fog == nullptr) return {};
  const bool gliding = view.gliding(now);
  if (fog->is_visible(view.cell) || (gliding && fog->is_visible(view.from_cell))) return "live";
  if (_mem_shown(view.cell) || (gliding && _mem_shown(view.from_cell))) return "memory";
  return {};
}

void BoardRenderer::draw(Canvas& canvas) {
  if (run_ == nullptr || fog == nullptr) return;
  canvas.push_transform(Transform::translation(place.x, place.y));
  const Vec2 o = origin();
  _world_xf(canvas);
  // The layers below read the decor caches without refreshing them, so this must come first.
  _decor_sync();
  _walls_fade_sync();
  const Rect view = _cells_in_view();
  const auto in_sight = [this](Point cell) { return maze.is_active(cell) && fog->is_visible(cell); };
  for (int32_t y = view.y; y < view.y + view.h; ++y) {
    for (int32_t x = view.x; x < view.x + view.w; ++x) {
      if (!in_sight({x, y})) continue;
      _draw_tile(canvas, {x, y}, o);
      _draw_decor_patch(canvas, {x, y}, o);
      _draw_pit(canvas, {x, y}, o);
      _draw_floor_marks(canvas, {x, y}, o);
    }
  }
  // Props and flat things wait for a second sweep, so that a piece reaching over its cell's edge
  // is not covered by a neighbour's tile.
  for (int32_t y = view.y; y < view.y + view.h; ++y) {
    for (int32_t x = view.x; x < view.x + view.w; ++x) {
      if (!in_sight({x, y})) continue;
      _draw_decor_prop(canvas, {x, y}, o);
      _draw_flat_thing(canvas, {x, y}, o);
    }
  }
  _draw_bridges(canvas, o, true);
  _draw_door_badges(canvas, o);
  _draw_hazard_marks(canvas, o);
  _draw_upright_layer(canvas, o);
  canvas.pop_transform();
  // The zoom is already popped but the board's place is not, so overlays are laid out in view
  // pixels and still move with the board.
  _draw_overlays(canvas);
  canvas.pop_transform();
}

// Returns a reference to a member list that the next call clears and refills. Ghost items store an
// index into _ghosts, so that list must stay unchanged until the items are drawn.
const std::vector<BoardRenderer::UprightItem>& BoardRenderer::_gather_upright(bool spot) {
  _upright.clear();
  const Rect view = _cells_in_view();
  for (int32_t y = view.y; y < view.y + view.h; ++y) {
    for (int32_t x = view.x; x < view.x + view.w; ++x) {
      const Point cell{x, y};
      if (maze.is_active(cell) && fog->is_visible(cell) && !_live_snapshot(cell).empty()) {
        _upright.push_back(
            {static_cast<float>(CELL * y), ORDER_THING, UprightItem::Kind::THING, maze.idx(cell), false});
      }
    }
  }
  for (size_t i = 0; i < _ghosts.size(); ++i) {
    _upright.push_back({static_cast<float>(CELL * _ghosts[i].cell.y), ORDER_THING, UprightItem::Kind::GHOST,
                        static_cast<int64_t>(i), false});
  }
  for (const Point cell : wd_bombs_shown()) {
    if (!fog->is_visible(cell)) continue;
    _upright.push_back(
        {static_cast<float>(CELL * cell.y), ORDER_THING, UprightItem::Kind::BOMB, maze.idx(cell), false});
  }
  for (auto& [id, view] : enemies) {
    if (enemy_layer(view) != "live") continue;
    _upright.push_back({static_cast<float>(view.world_px(now).y), ORDER_ENEMY, UprightItem::Kind::ENEMY, id,
                        spot && id == _spot_enemy});
  }
  // The hero is left out while now lies in the hide span, which includes its start but not its
  // end.
  if (!(_fall_hide.first <= now && now < _fall_hide.second)) {
    _upright.push_back({static_cast<float>(hero.world_px(now).y), ORDER_HERO, UprightItem::Kind::HERO, 0, spot});
  }
  // Row r's walls stand on the line between rows r and r + 1, so either row in view brings them.
  for (int32_t row = view.h > 0 ? view.y - 1 : view.y; row < view.y + view.h; ++row) {
    // Wall row 2 gets the key of cell row 3, so it sorts after everything keyed to row 2, and the
    // order constants settle its place among the pieces of row 3.
    _upright.push_back({static_cast<float>(CELL * (row + 1)), ORDER_WALL_ROW, UprightItem::Kind::WALL_ROW, row, false});
  }
  std::sort(_upright.begin(), _upright.end(), item_before);
  return _upright;
}

void BoardRenderer::_draw_upright_layer(Canvas& canvas, Vec2 o) {
  const bool spot = _spot_on();
  const std::vector<UprightItem>& items = _gather_upright(spot);
  for (const UprightItem& item : items) {
    if (!item.lit) _draw_upright(canvas, item, o);
  }
  // The duelist is skipped here because its pips are drawn after the dim, further down.
  if (_floor_is_bound()) {
    for (const Wizard& wizard : run_->elites) {
      const auto view = enemies.find(wizard.enemy_id);
      if (view == enemies.end() || wizard.enemy_id == duel_id || !view->second.visible_at(now)) continue;
      if (fog->is_visible(view->second.cell)) _draw_pips(canvas, view->second, o);
    }
  }
  // With no spot, this one call draws every effect that has begun. With a spot, it draws those off
  // the lit cells, and the second call after the dim draws the rest.
  _draw_effects(canvas, o, spot, false);
  if (spot && dim > 0.0) _draw_dim(canvas);
  for (const UprightItem& item : items) {
    if (item.lit) _draw_upright(canvas, item, o);
  }
  const auto duelist = enemies.find(duel_id);
  if (duel_id >= 0 && duelist != enemies.end() && duelist->second.visible_at(now)) {
    _draw_pips(canvas, duelist->second, o);
    _draw_bang(canvas, duelist->second, o);
  }
  if (spot) _draw_effects(canvas, o, spot, true);
  _draw_world_floaters(canvas, o);
  _draw_shots(canvas, o);
}

// What item.ref means depends on the kind: a row number for walls, a cell index for things and
// bombs, a list index for ghosts, an id for enemies, and nothing for the hero.
void BoardRenderer::_draw_upright(Canvas& canvas, const UprightItem& item, Vec2 o) {
  switch (item.kind) {
    case UprightItem::Kind::WALL_ROW:
      _draw_wall_row(canvas, static_cast<int32_t>(item.ref), o, true);
      break;
    case UprightItem::Kind::THING:
      _draw_upright_thing(canvas, maze.cell_at(static_cast<int32_t>(item.ref)), o);
      break;
    case UprightItem::Kind::GHOST: {
      const Ghost& ghost = _ghosts[static_cast<size_t>(item.ref)];
      if (ghost.tile) {
        Art::draw_cell(canvas, Art::entry(ghost.e), 0, cell_corner(ghost.cell, o));
      } else {
        _draw_ghost_item(canvas, ghost, o);
      }
      break;
    }
    case UprightItem::Kind::BOMB:
      _draw_bomb(canvas, maze.cell_at(static_cast<int32_t>(item.ref)), o);
      break;
    case UprightItem::Kind::ENEMY: {
      const auto view = enemies.find(item.ref);
      if (view != enemies.end()) _draw_actor(canvas, view->second, o);
      break;
    }
    case UprightItem::Kind::HERO:
      _draw_actor(canvas, hero, o);
      break;
  }
}

void BoardRenderer::_draw_effects(Canvas& canvas, Vec2 o, bool spot, bool lit) const {
  for (const Effect& effect : _effects) {
    if (now < effect.t0) continue;
    const bool on_spot = std::find(_spot_cells.begin(), _spot_cells.end(), effect.cell) != _spot_cells.end();
    if (spot && on_spot != lit) continue;
    const ArtEntry& entry = Art::entry(effect.e);
    Art::draw(canvas, entry, Art::anim_frame(entry, now - effect.t0), effect.pos + o, effect.flip_h, WHITE,
              effect.flip_v);
  }
}

// Gives the box around all the spot cells in zoomed pixels, with the board's place added, or an
// empty box when nothing is dimmed or no cell is lit.
RectF BoardRenderer::lit_rect() const {
  if (dim <= 0.0 || _spot_cells.empty()) return {};
  const Vec2 o = origin();
  const auto z = static_cast<float>(zoom);
  const auto side = static_cast<float>(CELL) * z;
  RectF lit{};
  for (size_t i = 0; i < _spot_cells.size(); ++i) {
    const Point cell = _spot_cells[i];
    const RectF box{(static_cast<float>(cell.x * CELL) + o.x) * z, (static_cast<float>(cell.y * CELL) + o.y) * z, side,
                    side};
    lit = i == 0 ? box : united(lit, box);
  }
  const float left = std::round(lit.x);
  const float top = std::round(lit.y);
  // The edges are rounded rather than the size, so both land on whole pixels: a left of 10.4 and a
  // width of 20.3 give edges 10 and 31, hence a width of 21.
  return {left + place.x, top + place.y, std::round(lit.x + lit.w) - left, std::round(lit.y + lit.h) - top};
}

void BoardRenderer::_draw_dim(Canvas& canvas) const {
  // The dim works in view pixels, so the zoom must be the top transform on entry; it is popped
  // here and pushed back at the end. The place is still on the stack, which is why it is taken off
  // the lit box.
  canvas.pop_transform();
  RectF lit = lit_rect();
  lit.x -= place.x;
  lit.y -= place.y;
  const auto a = static_cast<float>(DIM_ALPHA * dim);
  const auto margin = 2.0f * SHIELD_SHAKE_AMP;
  const RectF board{-margin, -margin, static_cast<float>(VIEW.x) + 2.0f * margin,
                    static_cast<float>(VIEW.y) + 2.0f * margin};
  // Full strength applies outside the outermost ring, and the rings step down towards the light.
  // With three steps they get 1/4, 2/4 and 3/4 of the alpha, from the inside out.
  _fill_ring(canvas, board, grown(lit, static_cast<float>(DIM_STEP * DIM_STEPS)), Art::INK.with_alpha(a));
  for (int32_t ring = 1; ring <= DIM_STEPS; ++ring) {
    const RectF outer = grown(lit, static_cast<float>(DIM_STEP * ring));
    const RectF inner = grown(lit, static_cast<float>(DIM_STEP * (ring - 1)));
    _fill_ring(canvas, outer, inner,
               Art::INK.with_alpha(a * static_cast<float>(ring) / static_cast<float>(DIM_STEPS + 1)));
  }
  _world_xf(canvas);
}

// Fills outer except for inner, using four bands that do not overlap, since an overlap would show
// darker in a translucent colour. An outer box of 10 by 10 with a 4 by 4 hole at (2, 3) gives
// bands of 10x3, 10x3, 2x4 and 4x4. If the two boxes do not overlap, the whole of outer is filled.
void BoardRenderer::_fill_ring(Canvas& canvas, RectF outer, RectF inner, Color colour) {
  const float left = std::max(outer.x, inner.x);
  const float top = std::max(outer.y, inner.y);
  const float right = std::min(outer.x + outer.w, inner.x + inner.w);
  const float bottom = std::min(outer.y + outer.h, inner.y + inner.h);
  if (right <= left || bottom <= top) {
    canvas.fill_rect(outer, colour);
    return;
  }
  const float outer_right = outer.x + outer.w;
  const float outer_bottom = outer.y + outer.h;
  for (const RectF band :
       {RectF{outer.x, outer.y, outer.w, top - outer.y}, RectF{outer.x, bottom, outer.w, outer_bottom - bottom},
        RectF{outer.x, top, left - outer.x, bottom - top}, RectF{right, top, outer_right - right, bottom - top}}) {
    if (has_area(band)) canvas.fill_rect(band, colour);
  }
}

}  // namespace game
