// Things in flight: arrows, thrown items' bolts and lobbed bombs, launched by the choreography and drawn by the
// live pass over the actors.
#include <algorithm>
#include <cmath>

#include "ui/board/board_renderer.hpp"
#include "ui/board/board_steps.hpp"
#include "ui/board/snd.hpp"

namespace game {

namespace {

// Queues flying things in _shots and draws them purely from the clock. A launcher stores two end
// points, a start time and a duration, and _draw_shots works out the position anew each frame, so
// no shot is ever stepped forward. The fields set at launch choose the look: lob gives an arcing
// bomb, a direction gives a turned arrow, and neither gives a small square bolt. Wall arrows also
// carry their lane, which wall_shot_cell uses to hide them in unseen cells.
constexpr float HALF_CELL = 16.0f;
// Shots fly 8 px above the cells' centres.
constexpr Vec2 SHOT_LIFT = {16.0f, 8.0f};

Vec2 lerp(Vec2 a, Vec2 b, float k) { return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k}; }

// Rounds down for negative values too, so -0.5 becomes -1 and motion across zero stays even.
Vec2 snapped(Vec2 p) { return {std::floor(p.x), std::floor(p.y)}; }

}  // namespace

void BoardRenderer::_arrow_shot(Vec2 from, Vec2 to, double t, double dur, int32_t dir) {
  Shot shot;
  shot.from = from;
  shot.to = to;
  shot.t0 = now + t;
  shot.dur = dur;
  shot.dir = dir;
  _shots.push_back(shot);
}

void BoardRenderer::_bolt_shot(Vec2 from, Vec2 to, double t, double dur) { _arrow_shot(from, to, t, dur, DIR_NONE); }

void BoardRenderer::_lob_shot(Point from, Point to, double t) {
  Shot shot;
  shot.from = cell_px(from);
  shot.to = cell_px(to);
  shot.t0 = now + t;
  shot.dur = WD_LOB_TIME;
  shot.lob = true;
  _shots.push_back(shot);
}

// Returns how long after its start the arrow reaches the middle of the hero's cell, or -1 when no
// lane cell is visible or the hero is not in the lane. The lane must be listed in flight order,
// since a cell's index is taken as its distance.
double BoardRenderer::_arrow_lane(const std::vector<Point>& lane, int32_t dir, Point first, Point last, double t,
                                  bool sound) {
  // An empty lane counts as unseen too, which keeps a wall shot from getting a duration of zero.
  const bool seen =
      fog != nullptr && std::any_of(lane.begin(), lane.end(), [this](Point cell) { return fog->is_visible(cell); });
  if (!seen) return -1.0;
  if (sound) _sound_at(t, "dart");
  const Point step = dir_step(dir);
  Shot shot;
  // Runs from the near edge of the first cell to the far edge of the last. A straight lane of 3
  // cells has 64 px between its corners plus 16 at each end: 96 px, covered in three cell times.
  shot.from = cell_px(first) + px_along(step, -HALF_CELL);
  shot.to = cell_px(last) + px_along(step, HALF_CELL);
  shot.t0 = now + t;
  shot.dur = ARROW_CELL_TIME * static_cast<double>(lane.size());
  shot.dir = dir;
  shot.wall = true;
  shot.lane0 = first;
  shot.n = static_cast<int32_t>(lane.size());
  _shots.push_back(shot);
  const auto hero_at = std::find(lane.begin(), lane.end(), hero.cell);
  if (hero_at == lane.end()) return -1.0;
  // The half puts the hit at the cell's middle: index 2 gives 2.5 cell times.
  return ARROW_CELL_TIME * (static_cast<double>(hero_at - lane.begin()) + 0.5);
}

Point BoardRenderer::wall_shot_cell(const Shot& shot, Vec2 point) {
  if (!shot.wall) {
    // The points are cell corners, so half a cell is added before dividing: with 32 px cells, x 50
    // becomes 66 and falls in column 2.
    return {static_cast<int32_t>(std::floor((point.x + HALF_CELL) / CELL)),
            static_cast<int32_t>(std::floor((point.y + HALF_CELL) / CELL))};
  }
  const float flown = std::hypot(point.x - shot.from.x, point.y - shot.from.y);
  // With 32 px cells, 40 px flown gives index 1. At the end of a 3-cell lane 96 px gives 3, which
  // is held to 2, the last cell. The inner max keeps the upper bound from dropping below 0, as
  // clamp requires.
  const int32_t k = std::clamp(static_cast<int32_t>(std::floor(flown / CELL)), 0, std::max(0, shot.n - 1));
  const Point step = dir_step(shot.dir);
  return {shot.lane0.x + step.x * k, shot.lane0.y + step.y * k};
}

void BoardRenderer::_draw_shots(Canvas& canvas, Vec2 o) {
  for (const Shot& shot : _shots) {
    const double u = (now - shot.t0) / shot.dur;
    // Written as a negation so that a NaN from a zero duration is skipped along with shots that
    // have not started.
    if (!(u >= 0.0)) continue;
    const auto k = static_cast<float>(std::min(u, 1.0));
    const Vec2 along = lerp(shot.from, shot.to, k);
    if (shot.lob) {
      // A parabola that is 0 at both ends and the full arc at k 0.5; at k 0.25 it is three
      // quarters of it.
      const float rise = static_cast<float>(WD_LOB_ARC) * 4.0f * k * (1.0f - k);
      const ArtEntry& bomb = Art::entry("objects.bomb");
      Art::draw_cell(canvas, bomb, Art::anim_frame(bomb, now), snapped(along + o + Vec2{0.0f, -rise}));
    } else if (is_direction(shot.dir)) {
      // Tested against the arrow's current cell, so it shows and hides as it crosses the fog.
      // Arrows not shot from a wall skip this test.
      if (shot.wall && (fog == nullptr || !fog->is_visible(wall_shot_cell(shot, along)))) continue;
      _draw_arrow(canvas, snapped(along + o + SHOT_LIFT), shot.dir);
    } else {
      const Vec2 p = snapped(along + o + SHOT_LIFT + Vec2{-SHOT_SIZE / 2.0f, -SHOT_SIZE / 2.0f});
      const auto side = static_cast<float>(SHOT_SIZE);
      // One px larger on each side, so a rim stays visible once the body covers the middle.
      canvas.fill_rect({p.x - 1.0f, p.y - 1.0f, side + 2.0f, side + 2.0f}, Art::INK);
      canvas.fill_rect({p.x, p.y, side, side}, Art::BONE);
    }
  }
}

// The arrow's art points north; it turns clockwise to its direction inside the 32 px square round its point,
// drawn in the board's plain coordinates so the turn happens about the zoomed point.
void BoardRenderer::_draw_arrow(Canvas& canvas, Vec2 c, int32_t dir) const {
  const ArtEntry& arrow = Art::entry("effects.arrow");
  const auto z = static_cast<float>(zoom);
  // Expects the world transform on top of the stack. It is taken off here and put back at the end,
  // so later shots are drawn under the same transform.
  canvas.pop_transform();
  canvas.push_transform(Transform::translation(c.x * z, c.y * z) * Transform::quarter_turns(dir) *
                        Transform::scaling(z, z));
  Art::draw(canvas, arrow, 0, {-HALF_CELL, -HALF_CELL});
  canvas.pop_transform();
  _world_xf(canvas);
}

}  // namespace game
