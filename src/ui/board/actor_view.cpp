/*
 * Answers, for a moment of the board's clock, where one actor is drawn, which pose it plays and
 * whether it shows. The setters only record times, each replacing the last of its kind except
 * motions, which queue. Spans are half-open, so the moment one ends already belongs to what
 * follows. Asking for a position also drops ended motions, so moments should be asked in order.
 */
#include "ui/board/actor_view.hpp"

#include <cmath>
#include <numbers>
#include <utility>

namespace game {

ActorView::ActorView(int64_t id, std::string kind, Point cell, double now)
    : id(id), kind(std::move(kind)), cell(cell), from_cell(cell), anim_t0(now - static_cast<double>(id % 4) * 0.13) {}

void ActorView::glide_to(Point target, double t0, double dur) {
  from_cell = cell;
  cell = target;
  glide_t0 = t0;
  glide_dur = dur;
}

void ActorView::snap_to(Point target) {
  from_cell = target;
  cell = target;
  glide_t0 = PAST;
}

// With a duration of zero the span is empty, so world_px never divides by zero.
bool ActorView::gliding(double now) const { return glide_t0 <= now && now < glide_t0 + glide_dur; }

void ActorView::motion(Vec2 vec, double t0, double dur) {
  motions.push_back({vec, t0, dur});
  if (motions.size() > MAX_MOTIONS) motions.erase(motions.begin());
}

Vec2 ActorView::motion_offset(double now) {
  std::erase_if(motions, [now](const Motion& m) { return now >= m.t0 + m.dur; });
  const Motion* chosen = nullptr;
  for (const Motion& m : motions) {
    // Of two motions with the same start, the one added later wins.
    if (now >= m.t0 && (chosen == nullptr || m.t0 >= chosen->t0)) chosen = &m;
  }
  if (chosen == nullptr) return {};
  const double s = std::sin(std::numbers::pi * (now - chosen->t0) / chosen->dur);
  return {static_cast<float>(chosen->vec.x * s), static_cast<float>(chosen->vec.y * s)};
}

Point ActorView::world_px(double now) {
  const double ax = from_cell.x * CELL;
  const double ay = from_cell.y * CELL;
  double x = cell.x * CELL;
  double y = cell.y * CELL;
  // Until the glide starts the actor waits on its old cell, though `cell` already names the
  // target.
  if (now < glide_t0) {
    x = ax;
    y = ay;
  } else if (gliding(now)) {
    const double u = (now - glide_t0) / glide_dur;
    // Eases in and out: at u = 0.25, s is 0.15625, so a 32 px glide has covered 5 px.
    const double s = u * u * (3.0 - 2.0 * u);
    x = ax + (x - ax) * s;
    y = ay + (y - ay) * s;
  }
  const Vec2 offset = motion_offset(now);
  return {static_cast<int32_t>(std::round(x + offset.x)), static_cast<int32_t>(std::round(y + offset.y))};
}

void ActorView::play_once(std::string pose, double t0, double dur) {
  once = std::move(pose);
  once_t0 = t0;
  once_until = t0 + dur;
}

std::string_view ActorView::once_at(double now) const {
  if (!once.empty() && once_t0 <= now && now < once_until) return once;
  return {};
}

void ActorView::hide_between(double t0, double t1) {
  hide_t0 = t0;
  hide_t1 = t1;
}

bool ActorView::visible_at(double now) const {
  return appear_t <= now && now < remove_t && !(hide_t0 <= now && now < hide_t1);
}

}  // namespace game
