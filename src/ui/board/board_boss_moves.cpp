// Two boss moves with their own staging: the hero's fall off the Warden's broken edge, the Necromancer's teleport.
#include <algorithm>

#include "ui/board/board_renderer.hpp"
#include "ui/board/board_steps.hpp"

namespace game {

namespace {

constexpr float CLIMB_HOP = 8.0f;

}  // namespace

std::pair<double, double> BoardRenderer::_wd_edge_fall(Point hole, Point rim, double t) {
  _face(hero, facing_of(sign_step(rim, hole)));
  return _drop_through(hole, rim, t);
}

// Glides the hero into the hole, hides it while the fall effect plays, then brings it out with a
// hop. Returns when the drop and the climb begin, counted from now like t, whereas _fall_hide
// holds clock times.
std::pair<double, double> BoardRenderer::_drop_through(Point hole, Point out, double t) {
  hero.glide_to(hole, now + t, GLIDE);
  const double drop = t + GLIDE;
  _fx_at("effects.fall", hole, drop, hero.flip);
  _sound_at(drop, "fall");
  _shake(drop, 0.14, 2.0f);
  const double fall = Art::duration(Art::entry("effects.fall"));
  _fall_hide = {now + drop, now + drop + fall};
  const double climb = drop + fall;
  // The way out starts only when due, because the glide into the hole is still running until then.
  _at(climb, [this, out, back = facing_of(sign_step(hole, out))] {
    _face(hero, back);
    hero.glide_to(out, now, GLIDE);
    hero.motion({0.0f, -CLIMB_HOP}, now, GLIDE);
  });
  return {drop, climb};
}

void BoardRenderer::_face_hero(ActorView& view) const { _face(view, hero.cell.x > view.cell.x ? DIR_E : DIR_W); }

// The move to the new cell begins as the view goes hidden, and the fade-in begins the moment
// hiding ends.
void BoardRenderer::_necro_teleport(int64_t id, Point from, Point to, double t) {
  ActorView& view = _enemy_view(id, "necromancer", from);
  _fx_at("effects.necro_sink", from, t);
  _sound_at(t, "elite_tele");
  view.hide_between(now + t + NECRO_HIDE, now + t + NECRO_APPEAR);
  view.glide_to(to, now + t + NECRO_HIDE, JUMP);
  _fx_at("effects.necro_summon", to, t + NECRO_RING);
  _fade_in[id] = {now + t + NECRO_APPEAR, now + t + NECRO_TELE};
  // The view is looked up again by id, since the enemy may be gone by then.
  _at(t + NECRO_HIDE, [this, id] {
    if (ActorView* shown = _view_of(id)) _face_hero(*shown);
  });
}

// Outside its window an actor is opaque, also before it starts. A window from 2 to 4 gives 0.5 at
// 3; the 0.001 keeps an empty window from dividing by zero.
double BoardRenderer::actor_alpha(const ActorView& view) const {
  const auto window = _fade_in.find(view.id);
  if (window == _fade_in.end()) return 1.0;
  const auto [start, end] = window->second;
  if (now < start || now > end) return 1.0;
  return std::clamp((now - start) / std::max(end - start, 0.001), 0.0, 1.0);
}

}  // namespace game
