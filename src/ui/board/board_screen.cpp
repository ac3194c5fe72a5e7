// Where things stand on the screen: cells, the hero, the Necromancer, and the place for a timing challenge's box.
#include <algorithm>
#include <limits>

#include "core/bosses/boss.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/run.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/board/board_steps.hpp"
#include "ui/play/hud_port.hpp"

namespace game {

namespace {

// Turns board positions into screen rectangles for the HUD and the timing box. World px pass
// through _local_rect for origin and zoom, and the result is then shifted by place. The hero and
// the enemies are measured at the current time, so their rectangles follow them while they move
// between cells. An empty rectangle stands for a Necromancer that is not there, and infinity for a
// duel enemy that is not there.
constexpr auto CELL_PX = static_cast<float>(BoardRenderer::CELL);

// The board-centre cell on the screen, where the hero stands before any floor is bound.
constexpr RectF NO_HERO_RECT = {74.0f, 160.0f, CELL_PX, CELL_PX};

RectF moved(RectF rect, Vec2 by) { return {rect.x + by.x, rect.y + by.y, rect.w, rect.h}; }

Vec2 centre_of(RectF rect) { return {rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f}; }

RectF px_box(Point corner) { return {static_cast<float>(corner.x), static_cast<float>(corner.y), CELL_PX, CELL_PX}; }

}  // namespace

// The origin is in world px, so it is added before the zoom: at zoom 2 with origin x 10, a box at
// x 32 and 32 wide lands at x 84, 64 wide. The shift by place is left to the callers.
RectF BoardRenderer::_local_rect(RectF world) const {
  const Vec2 o = origin();
  const auto z = static_cast<float>(zoom);
  return {(world.x + o.x) * z, (world.y + o.y) * z, world.w * z, world.h * z};
}

RectF BoardRenderer::cell_screen_rect(Point cell) const {
  return moved(_local_rect(px_box({cell.x * CELL, cell.y * CELL})), place);
}

Vec2 BoardRenderer::cell_screen_px(Point cell) const { return centre_of(cell_screen_rect(cell)); }

RectF BoardRenderer::hero_screen_rect() {
  if (run_ == nullptr) return NO_HERO_RECT;
  return moved(_local_rect(px_box(hero.world_px(now))), place);
}

Vec2 BoardRenderer::hero_screen_px() { return centre_of(hero_screen_rect()); }

RectF BoardRenderer::necro_screen_rect() {
  // Has to come first, because the next line reads run_->boss with no check of its own.
  if (!_necro_fight()) return {};
  const auto found = enemies.find(run_->boss->enemy_id);
  // An enemy past its removal time counts as gone even while its entry is still in the map.
  if (found == enemies.end() || now >= found->second.remove_t) return {};
  return moved(_local_rect(px_box(found->second.world_px(now))), place);
}

Point BoardRenderer::duel_dir() const {
  const auto found = enemies.find(duel_id);
  // The zero step equals no direction, so qte_anchor treats a missing duel as not north.
  if (run_ == nullptr || duel_id < 0 || found == enemies.end()) return {};
  return sign_step(hero.cell, found->second.cell);
}

double BoardRenderer::_enemy_top_y() {
  const auto found = enemies.find(duel_id);
  if (duel_id < 0 || found == enemies.end()) return std::numeric_limits<double>::infinity();
  const Vec2 o = origin();
  double top = (found->second.world_px(now).y + o.y) * zoom;
  const PipLayout bar = _pip_layout_now(found->second, o);
  if (!bar.pips.empty()) {
    // Once there are pips, they replace the sprite's top instead of being compared with it. They
    // already count the zoom, so only place is still to be added.
    top = std::min<double>(bar.heart_plate.y, bar.bang.y - BANG_RIM);
    if (bar.shield_plate.w > 0) top = std::min<double>(top, bar.shield_plate.y);
  }
  return top + place.y;
}

QteAnchor BoardRenderer::qte_anchor() {
  // True for an enemy straight up at any distance; a diagonal one gives (1, -1) or (-1, -1) and
  // fails.
  const bool north = duel_dir() == Point{0, -1} && !(run_ != nullptr && run_->pending_qte == Duel::QTE_TELL);
  QteAnchor anchor;
  anchor.rect = hero_screen_rect();
  anchor.below = north && qte_box() == "hero";
  if (north && qte_box() == "above") anchor.clear_y = _enemy_top_y();
  return anchor;
}

void BoardRenderer::_write_hud_targets() {
  hud->set_boss_target(necro_screen_rect());
  hud->set_boss_from(hero_screen_px());
}

}  // namespace game
