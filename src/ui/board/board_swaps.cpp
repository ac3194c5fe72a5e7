// The level fade into and out of interiors, the floor swap behind the wipe after a descent, and the hero's death.
#include <algorithm>
#include <cmath>
#include <string>

#include "ui/board/board_renderer.hpp"
#include "ui/board/snd.hpp"
#include "ui/play/hud_port.hpp"

namespace game {

// Times the changes of level and floor and rebinds the board when they happen. The fade rises from
// 0 to 1 at half of FADE and falls back, so a quarter of the way in it is 0.5. Both swaps bind the
// new floor before the HUD syncs, so the HUD reads the new state. A floor swap also emits
// floor_binding before anything changes and floor_swapped once all is in place.
double BoardRenderer::fade_alpha() const {
  if (!fading()) return 0.0;
  return 1.0 - std::abs((now - _fade_t0) / (FADE / 2.0) - 1.0);
}

void BoardRenderer::_swap_level() {
  _bind_floor(false);
  if (hud != nullptr) hud->sync_all();
  toasts.clear();
}

void BoardRenderer::_swap_floor() {
  floor_binding.emit();
  _bind_floor(true);
  Snd::music(*this, floor_music(run_));
  _open_t0 = now;
  _close_t0 = PAST;
  if (hud != nullptr) hud->sync_all();
  floor_swapped.emit();
}

double BoardRenderer::_transition_dur() const { return Art::duration(Art::entry("hud.transition")) + 10.0 * TRANS_STAGGER; }

void BoardRenderer::_die() {
  hero.dead = true;
  hero.flash_until = now + 0.1;
  Snd::play(*this, "player_dead");
  Snd::music(*this, "death");
}

std::string BoardRenderer::edit_toast(const Array& changes) {
  if (changes.empty()) return "debug: edit";
  std::string text = "debug: ";
  // If the limit were 3, five changes would show three texts and then "+2 more".
  const size_t named = std::min(changes.size(), EDIT_TOAST_MAX);
  for (size_t i = 0; i < named; ++i) {
    if (i > 0) text += ", ";
    text += changes[i].as_text();
  }
  if (changes.size() > EDIT_TOAST_MAX) text += " +" + std::to_string(changes.size() - EDIT_TOAST_MAX) + " more";
  return text;
}

}  // namespace game
