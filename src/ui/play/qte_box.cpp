// Where the challenge box stands, the geometry of its gauge, and the colours of its grades.
#include <algorithm>
#include <cmath>

#include "core/rules/duel.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/play/hud.hpp"
#include "ui/play/qte_overlay.hpp"

namespace game {

RectF QteOverlay::box_for(std::string_view kind, RectF anchor, bool below, double clear_y) {
  const Vec2 size = kind == Duel::QTE_TELL ? TELL_BOX : GAUGE_BOX;
  const double zoom = anchor.h / 32.0;
  // The box's bottom edge stays above both the anchor's reach and clear_y, whichever is higher on
  // the screen. The default clear_y is infinite, so then the anchor alone decides.
  const double limit = std::min(anchor.y - BoardRenderer::XRAY_REACH * zoom, clear_y) - HEAD_GAP;
  const double over = std::floor(limit - size.y);
  const double under = std::ceil(anchor.y + anchor.h + HEAD_GAP);
  const bool over_fits = over >= Hud::BOARD_TOP;
  const bool under_fits = under + size.y <= Hud::BOARD_BOTTOM;
  double y = below ? under : over;
  // Changes sides only when the other side has room. If neither has, the asked side stands and the
  // clamp pushes the box back into the board, even over the anchor.
  if (below && !under_fits && over_fits) y = over;
  if (!below && !over_fits && under_fits) y = under;
  y = std::clamp(y, static_cast<double>(Hud::BOARD_TOP), static_cast<double>(Hud::BOARD_BOTTOM - size.y));
  const double x = std::clamp(std::floor(anchor.x + anchor.w / 2.0 - size.x / 2.0), 0.0,
                              static_cast<double>(Hud::VIEW_W - size.x));
  return {static_cast<float>(x), static_cast<float>(y), size.x, size.y};
}

Color QteOverlay::grade_color(std::string_view kind, int64_t grade) {
  const int64_t best = Duel::qte_best(kind);
  if (grade <= 0) return RED;
  // Tested before the best grade, so a lock's 1 is bone whatever its rank.
  if (kind == Duel::QTE_LOCK && grade == 1) return Art::BONE;
  if (grade == best) return GOLD;
  if (best >= 2 && grade == best - 1) return GREEN;
  return Art::BONE;
}

// Turns the ring radius into a bar position: 0 at the full 30 pixels, 1 at radius 0, about 0.64 at
// PARRY_GUARD.
double QteOverlay::parry_needle(double radius) { return 1.0 - radius / PARRY_R0; }

Color QteOverlay::parry_needle_color(int64_t /*enemy_grade*/) { return Art::BONE; }

RectF QteOverlay::bar_rect(RectF box) {
  return {box.x + std::floor((box.w - BAR.x) / 2.0f), box.y + BAR_Y, BAR.x, BAR.y};
}

RectF QteOverlay::span_rect(RectF bar, double a, double b) {
  // Both edges are floored on their own, so spans that share a fraction meet without a gap. On a
  // bar at x 0, 94 wide, 0.3 to 0.7 covers pixels 28 to 65.
  const double left = std::floor(bar.x + std::clamp(a, 0.0, 1.0) * bar.w);
  const double right = std::floor(bar.x + std::clamp(b, 0.0, 1.0) * bar.w);
  return {static_cast<float>(left), bar.y, static_cast<float>(std::max(right - left, 1.0)), bar.h};
}

RectF QteOverlay::tick_rect(RectF bar, double p, float w, float over) {
  const double left = std::floor(bar.x + std::clamp(p, 0.0, 1.0) * bar.w - w / 2.0);
  return {static_cast<float>(left), bar.y - over, w, bar.h + 2.0f * over};
}

}  // namespace game
