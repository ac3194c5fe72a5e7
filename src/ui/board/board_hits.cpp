// How the board shows a blow: flashes, the slash, the damage sounds, the HUD's hearts or boss bar, and shakes.
#include <algorithm>
#include <cmath>
#include <string>

#include "ui/board/board_renderer.hpp"
#include "ui/board/board_steps.hpp"
#include "ui/play/hud_port.hpp"

namespace game {

namespace {

// Turns one hit event into timed flashes, sounds, slashes, shakes and HUD updates, all t after the
// present. _hit sends the event down the hero's path or the enemy's by its target. What must
// change later is queued as a callback, which reads the clock when it runs and not when it was
// queued.
constexpr double HIT_FLASH = 0.1;
constexpr double SKILL_SLASH_NEAR = 0.25;

}  // namespace

void BoardRenderer::_hit(const GameEvent& event, double t) {
  if (event.get_text("target") == "player") {
    _hero_hit(event, t);
  } else {
    _enemy_hit(event, t);
  }
}

void BoardRenderer::_hero_hit(const GameEvent& event, double t) {
  // Blocked means armor took the whole blow: lost 0 with armor_lost 2 is blocked, lost 1 with
  // armor_lost 2 is not. An event with both at 0 is not blocked either, so it still flashes.
  const bool blocked = event.get_int("lost") == 0 && event.get_int("armor_lost") > 0;
  if (!blocked) _at(t, [this] { hero.flash_until = now + HIT_FLASH; });
  if (event.get_text("source") == "enemy") _slash(hero.cell, t);
  if (!blocked) _sound_at(t, "player_damage");
  if (event.get_int("armor_lost") > 0) _sound_at(t, "armor_damage");
  if (event.get_bool("crit")) _sound_at(t, "critical_hit");
  const std::string pop = event.get_int("lost") == 0 ? "armor_loss" : "hp_loss";
  const Array* life = event.get("life").if_array();
  // The callback runs later, so it carries its own copy of the life list, which is empty if the
  // event has none.
  _hud_at(t, [pop, life = life != nullptr ? *life : Array{}](HudPort& h) { h.sync_life(pop, life); });
  _shake(t, 0.18, 2.0f);
  if (!blocked) _shield_break_shake(event, t);
}

void BoardRenderer::_enemy_hit(const GameEvent& event, double t) {
  const int64_t id = event.get_int("id");
  const auto found = enemies.find(id);
  ActorView* view = found == enemies.end() ? nullptr : &found->second;
  // A blow turned by armour ends here, so it brings no flash, slash, pips or critical sound.
  if (event.get_text("reason") == "armour") {
    if (view != nullptr) {
      view->motion({0.0f, -2.0f}, now + t, 0.12);
      _float_text(view->cell, "clang", t, "font_black", id);
    }
    _sound_at(t, "armor_damage");
    return;
  }
  if (view != nullptr && std::find(BOSS_KINDS.begin(), BOSS_KINDS.end(), view->kind) != BOSS_KINDS.end()) {
    if (event.get_text("source") == "bump") hero.motion(px_along(sign_step(hero.cell, view->cell), 8.0f), now + t, 0.16);
    view->play_once("hurt", now + t, HURT_HOLD);
    if (event.contains("hp")) {
      _hud_at(t, [hp = event.get_int("hp")](HudPort& h) { h.set_boss_hp(hp); });
    }
    if (!_skill_hit_pending(t)) _slash(view->cell, t);
    _sound_at(t, "elite_hurt");
  } else if (view != nullptr) {
    // The enemy is looked up again by id when the callback runs, since its view may have been
    // removed by then. The pips are worked out now, from this event.
    _at(t, [this, id, pips = _pips_for(id, event.get("pips"))] {
      if (const auto shown = enemies.find(id); shown != enemies.end()) {
        shown->second.flash_until = now + HIT_FLASH;
        shown->second.pips = pips;
      }
    });
    if (!_skill_hit_pending(t)) _slash(view->cell, t);
    _sound_at(t, view->kind == "skelly" ? "skelly_damage" : "goblin_damage");
  }
  if (event.get_int("armor_lost") > 0) _sound_at(t, "armor_damage");
  _shield_break_shake(event, t);
  if (event.get_bool("crit")) _sound_at(t, "critical_hit");
}

void BoardRenderer::_shield_break_shake(const GameEvent& event, double t) {
  if (event.get_int("armor_lost") > 0) _shake(t, SHIELD_SHAKE_DUR, SHIELD_SHAKE_AMP);
}

// Tells whether a big slash starts within 0.25 of this hit, in which case the small slash is left
// out. A big slash 0.4 ahead and a hit 0.2 ahead are 0.2 apart, so they count as one blow. The big
// slash must already be queued for this to find it.
bool BoardRenderer::_skill_hit_pending(double t) const {
  return std::any_of(_effects.begin(), _effects.end(), [this, t](const Effect& effect) {
    return effect.e == "effects.big_slash" && std::abs(effect.t0 - (now + t)) <= SKILL_SLASH_NEAR;
  });
}

void BoardRenderer::_slash(Point cell, double t) {
  const bool mirrored = looks.range(0, 1) == 1;
  _fx_at("effects.slash", cell, t, mirrored);
}

}  // namespace game
