// The board's camera: which part of the floor the window shows, the duel zoom and dim, and the shake.
#include <algorithm>
#include <cmath>

#include "core/bosses/warden.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/run.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/board/smoothstep.hpp"

namespace game {

namespace {

Vec2 toward(Vec2 from, Vec2 to, double s) {
  return {static_cast<float>(from.x + (to.x - from.x) * s), static_cast<float>(from.y + (to.y - from.y) * s)};
}

// The window's top-left that centres it on the rectangle.
Vec2 centred_on(RectF box) {
  return {box.x + box.w / 2.0f - static_cast<float>(BoardRenderer::VIEW.x) / 2.0f,
          box.y + box.h / 2.0f - static_cast<float>(BoardRenderer::VIEW.y) / 2.0f};
}

// Never std::clamp: a low bound above the high one must not be undefined.
float held(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }

RectF cell_box(Point cell) {
  constexpr auto c = static_cast<float>(BoardRenderer::CELL);
  return {static_cast<float>(cell.x) * c, static_cast<float>(cell.y) * c, c, c};
}

int32_t sign(int32_t v) { return (v > 0) - (v < 0); }

}  // namespace

// What is added to a world position before the zoom: the negated camera plus the shake.
Vec2 BoardRenderer::origin() const {
  const Vec2 shake = _shake_offset();
  return {shake.x - cam.x, shake.y - cam.y};
}

double BoardRenderer::_tween(double from, double to, double t0) const {
  const double k = std::clamp((now - t0) / ZOOM_TIME, 0.0, 1.0);
  return from + (to - from) * smoothstep(k);
}

void BoardRenderer::_update_focus() {
  zoom = _tween(_zoom_a, _zoom_b, _zoom_t0);
  dim = _tween(_dim_a, _dim_b, _dim_t0);
}

// Both tweens restart from the value they show now, so a change halfway causes no jump: a zoom
// caught at 1.5 goes on from 1.5. Each current value must be read before its target and start time
// are overwritten.
void BoardRenderer::_focus_to(double z, double d) {
  _zoom_a = _tween(_zoom_a, _zoom_b, _zoom_t0);
  _zoom_b = z;
  _zoom_t0 = now;
  _dim_a = _tween(_dim_a, _dim_b, _dim_t0);
  _dim_b = d;
  _dim_t0 = now;
}

// Puts zoom, dim and spotlight straight to what the run's state calls for. Start and end of each
// tween are made equal, so _update_focus yields the same value whatever the time.
void BoardRenderer::_snap_focus() {
  _spot_cells.clear();
  _spot_enemy = -1;
  _spot_tell = false;
  _focus_t0 = NONE_T;
  double z = 1.0;
  double d = 0.0;
  const auto duelist = enemies.find(duel_id);
  if (duel_id >= 0 && duelist != enemies.end()) {
    _spot_cells = {hero.cell, duelist->second.cell};
    _spot_enemy = duel_id;
    z = ZOOM_DUEL;
    d = 1.0;
  } else if (run_ != nullptr && run_->pending_qte == Duel::QTE_TELL) {
    // Missing slot data counts as a hazard. A tell dims the board around the hero but does not
    // zoom; other slots leave it undimmed.
    const std::string slot = run_->qte_data.get_text("slot", "hazard");
    if (slot == "hazard" || slot == Warden::SLOT_EDGE) {
      _spot_cells = {hero.cell};
      _spot_tell = true;
      d = 1.0;
    }
  }
  _zoom_a = _zoom_b = zoom = z;
  _dim_a = _dim_b = dim = d;
  _zoom_t0 = _dim_t0 = now;
}

void BoardRenderer::_focus_duel(int64_t id, std::optional<Point> hero_cell, std::optional<Point> enemy_cell) {
  const bool zoomed = _zoom_b > 1.0 || zoom > 1.0;
  // Read before the spotlight cells change, because it becomes the start of the pan from the old
  // focus to the new one.
  const Vec2 centre = _focus_centre();
  const Point h = hero_cell.value_or(hero.cell);
  const auto view = enemies.find(id);
  // An enemy with neither a given cell nor a view falls back to the hero's cell.
  const Point e = enemy_cell.value_or(view != enemies.end() ? view->second.cell : h);
  _spot_cells = {h, e};
  _spot_enemy = id;
  _spot_tell = false;
  if (zoomed) {
    _focus_from = centre;
    _focus_t0 = now;
  } else {
    // No pan is needed from an unzoomed board: _update_camera blends towards the focus as the zoom
    // rises.
    _focus_t0 = NONE_T;
  }
  _focus_to(ZOOM_DUEL, 1.0);
}

// Changes only the dim and keeps the zoom's target. Switching off does nothing unless a tell holds
// the spotlight, so it cannot lift the dim of a duel that took over.
void BoardRenderer::_focus_tell(bool on) {
  if (on) {
    _spot_cells = {hero.cell};
    _spot_enemy = -1;
    _spot_tell = true;
    _focus_to(_zoom_b, 1.0);
  } else if (_spot_tell) {
    _spot_tell = false;
    _focus_to(_zoom_b, 0.0);
  }
}

// The world area a focus must show: the spotlit cells plus bands for the gauge and pips. Those are
// sized in window pixels, so their sizes are divided by the zoom.
RectF BoardRenderer::focus_rect() const {
  const Point h = _spot_cells.empty() ? hero.cell : _spot_cells.front();
  const RectF hero_box = cell_box(h);
  RectF rect = hero_box;
  for (const Point cell : _spot_cells) rect = united(rect, cell_box(cell));
  const double z = std::max(zoom, 1.0);
  const auto g = static_cast<float>(FOCUS_GAUGE_H / z);
  const bool two = _spot_cells.size() == 2;
  const bool north = two && sign(_spot_cells[1].x - h.x) == 0 && sign(_spot_cells[1].y - h.y) == -1;
  const bool above = qte_box_ == "above";
  // With the foe above, the gauge's room goes below the hero, unless the box is set to "above";
  // that case is added over the foe at the end.
  if (north && !above) {
    rect = united(rect, {hero_box.x, hero_box.y + hero_box.h, hero_box.w, g});
  } else if (!north) {
    const float band = g + XRAY_REACH;
    rect = united(rect, {hero_box.x, hero_box.y - band, hero_box.w, band});
  }
  if (!two) return rect;
  const Point e = _spot_cells[1];
  const RectF foe = cell_box(e);
  // Here pip_layout puts the bar below the foe's cell, so the band goes there as well.
  if (e.x == h.x && e.y > h.y) {
    const auto band = static_cast<float>((2 + 11 + PIP_EDGE + 1) / z);
    return united(rect, {foe.x, foe.y + foe.h, foe.w, band});
  }
  // The same lift as _pip_lift, whose BAR_LIFT is the 10 here.
  const int32_t pip_lift = std::max(0, PIP_HEAD_GAP - static_cast<int32_t>(std::round(ART_TOP * z))) + 10;
  double band = (pip_lift + 2) / z;
  if (north && above) band += (BANG_RIM + FOCUS_GAUGE_H) / z;
  const auto b = static_cast<float>(band);
  return united(rect, {foe.x, foe.y - b, foe.w, b});
}

Vec2 BoardRenderer::_focus_centre() const {
  const RectF rect = focus_rect();
  const Vec2 centre{rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};
  const double k = (now - _focus_t0) / ZOOM_TIME;
  if (k >= 0.0 && k < 1.0) return toward(_focus_from, centre, smoothstep(k));
  return centre;
}

// Where the focus centre lies in the window. Later bounds overrule earlier ones: first the middle
// and focus_bottom, then FOCUS_TOP, last the window's bottom edge. With a height of 100 and
// focus_bottom 200, the first step allows at most 150.
double BoardRenderer::_focus_screen_y() const {
  const double hz = focus_rect().h * zoom;
  double y = std::min(VIEW.y / 2.0, focus_bottom - hz / 2.0);
  y = std::max(y, FOCUS_TOP + hz / 2.0);
  return std::min(y, VIEW.y - hz / 2.0);
}

// A hidden or dying boss counts as none, which hands the camera back to the room or the hero.
ActorView* BoardRenderer::_boss_view() {
  if (run_ == nullptr || !run_->boss || !run_->boss->exchange_boss() || fog == nullptr) return nullptr;
  const auto it = enemies.find(run_->boss->enemy_id);
  if (it == enemies.end() || !it->second.visible_at(now) || it->second.once_at(now) == "death") return nullptr;
  return &it->second;
}

// Keeps the hero in the window with a margin. In a view 400 wide, a hero at x 500 allows a left
// edge from 136 to 496.
Vec2 BoardRenderer::_hero_clamp(Vec2 target, Point hp) const {
  const auto x = static_cast<float>(hp.x);
  const auto y = static_cast<float>(hp.y);
  const auto w = static_cast<float>(VIEW.x);
  const auto h = static_cast<float>(VIEW.y);
  return {held(target.x, x + 36.0f - w, x - 4.0f), held(target.y, y + 32.0f + margin_bottom - h, y - 20.0f)};
}

Vec2 BoardRenderer::_floor_clamp(Vec2 target) const {
  const auto along = [](float v, float size, float view, float low_margin, float high_margin) {
    // A floor that fits with its margins is centred between them. Size 200 in a view of 400 with
    // margins 20 and 60 gives -80: 80 pixels free before the floor and 120 after, 60 each beyond
    // the margins.
    if (size + low_margin + high_margin <= view) return (size - view) / 2.0f - (low_margin - high_margin) / 2.0f;
    return held(v, -low_margin, size - view + high_margin);
  };
  return {
      along(target.x, static_cast<float>(maze.width * CELL), static_cast<float>(VIEW.x), margin_left, margin_right),
      along(target.y, static_cast<float>(maze.height * CELL), static_cast<float>(VIEW.y), MARGIN_TOP, margin_bottom)};
}

// Starts from the camera before zoom and focus were applied, since _update_camera blends those in
// after the glide.
void BoardRenderer::_start_glide() {
  _cam_from = _cam_norm;
  _cam_t0 = now;
}

void BoardRenderer::_update_camera() {
  if (run_ == nullptr || maze.width <= 0 || maze.height <= 0) return;
  const Point hp = hero.world_px(now);
  const int32_t room = maze.room_of(hero.cell);
  const Vec2 half{static_cast<float>(VIEW.x) / 2.0f, static_cast<float>(VIEW.y) / 2.0f};
  Vec2 target{static_cast<float>(hp.x + CELL / 2) - half.x, static_cast<float>(hp.y + CELL / 2) - half.y};
  if (ActorView* boss = _boss_view()) {
    const Point bp = boss->world_px(now);
    const auto left = static_cast<float>(std::min(hp.x, bp.x));
    const auto top = static_cast<float>(std::min(hp.y, bp.y) - 20);
    const auto right = static_cast<float>(std::max(hp.x, bp.x) + CELL);
    const auto bottom = static_cast<float>(std::max(hp.y, bp.y) + CELL);
    target = _hero_clamp(centred_on({left, top, right - left, bottom - top}), hp);
    // A boss that comes into view starts a glide, except on the first update, when there is no
    // earlier position. After that only a leap of more than one cell does; single steps are
    // followed directly.
    const bool moved = _cam_boss == NO_BOSS_CELL ? _cam_room != NO_ROOM_RECORD : manhattan(boss->cell, _cam_boss) > 1;
    if (moved) _start_glide();
    _cam_boss = boss->cell;
    _cam_room = room;
  } else {
    if (_cam_boss != NO_BOSS_CELL) {
      _start_glide();
      _cam_boss = NO_BOSS_CELL;
      // Recorded here so that the room check below does not see a second change.
      _cam_room = room;
    }
    // Outside any room the target stays centred on the hero.
    if (room >= 0) {
      const Rect r = maze.rooms[static_cast<size_t>(room)];
      target = _hero_clamp(centred_on({static_cast<float>(r.x * CELL), static_cast<float>(r.y * CELL),
                                       static_cast<float>(r.w * CELL), static_cast<float>(r.h * CELL)}),
                           hp);
    }
    if (room != _cam_room) {
      if (_cam_room != NO_ROOM_RECORD) _start_glide();
      _cam_room = room;
    }
  }
  // Comes after the hero's clamp, so the floor's bounds have the last word.
  target = _floor_clamp(target);
  const double k = (now - _cam_t0) / GLIDE;
  Vec2 camera = k >= 0.0 && k < 1.0 ? toward(_cam_from, target, smoothstep(k)) : target;
  _cam_norm = camera;
  const double f = std::clamp((zoom - 1.0) / (ZOOM_DUEL - 1.0), 0.0, 1.0);
  if (f > 0.0) {
    const Vec2 c = toward(camera + half, _focus_centre(), f);
    const double py = half.y + (_focus_screen_y() - half.y) * f;
    // Puts the blended centre at half.x across and py down the window. Both are window pixels,
    // hence the division by the zoom.
    camera = {static_cast<float>(c.x - half.x / zoom), static_cast<float>(c.y - py / zoom)};
  }
  cam = {std::round(camera.x), std::round(camera.y)};
}

void BoardRenderer::_shake(double t_rel, double dur, float amp) {
  _at(t_rel, [this, dur, amp] {
    // Decided when the shake is due, not when it is scheduled: a stronger one still running is
    // kept, an equal or weaker one is replaced.
    if (now < _shake_t0 + _shake_dur && _shake_amp > amp) return;
    _shake_t0 = now;
    _shake_dur = dur;
    _shake_amp = amp;
  });
}

// The strength falls evenly to zero, in whole pixels: amplitude 2 gives 2 after a quarter of the
// time and 1 after half. Sine and cosine round to -1, 0 or 1, so the offset is whole too. A
// duration of 0 returns before the division.
Vec2 BoardRenderer::_shake_offset() const {
  if (now < _shake_t0 || now >= _shake_t0 + _shake_dur) return {};
  const double k = 1.0 - (now - _shake_t0) / _shake_dur;
  const double length = std::round(_shake_amp * k);
  return {static_cast<float>(std::round(std::sin(97.0 * now)) * length),
          static_cast<float>(std::round(std::cos(71.0 * now)) * length)};
}

}  // namespace game
