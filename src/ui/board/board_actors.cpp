// The actors on the board: shadow, chase outline and pose; the life pips of enemies and the duel's bang mark.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "ui/board/board_renderer.hpp"

namespace game {

namespace {

constexpr int32_t PIP_BAR_H = 12;
constexpr int32_t PLATE_PAD = 2;
constexpr int32_t HEART_END = 4;
constexpr int32_t BANG_GAP = 4;
constexpr int32_t BAR_LIFT = 10;
constexpr int32_t BAR_TOP = 5;
constexpr int32_t BAR_BOTTOM = 275;
constexpr Rect BANG_BAR = {0, 0, 3, 8};
constexpr Rect BANG_DOT = {0, 10, 3, 3};

int32_t nearest(double x) { return static_cast<int32_t>(std::lround(x)); }

// The rectangle shifted by a point and grown on all four sides, so a grow of 1 turns 3 x 8 into 5
// x 10.
RectF moved(Rect rect, Point by, int32_t grow) {
  return {static_cast<float>(rect.x + by.x - grow), static_cast<float>(rect.y + by.y - grow),
          static_cast<float>(rect.w + 2 * grow), static_cast<float>(rect.h + 2 * grow)};
}

}  // namespace

// A material that is already set is kept, so entering the tree again builds no second outline.
void BoardRenderer::entered_tree() {
  if (material()) return;
  auto outline = std::make_shared<Material>(Art::material("outline"));
  outline->set("outline_color", OUTLINE_COLOR);
  set_material(std::move(outline));
}

// Id 0 never has an outline, and a dead fighter loses its own even while its chase flag is still
// set.
bool BoardRenderer::outlined(const ActorView& view) {
  return view.id != 0 && view.chase && !(view.kind == "fighter" && view.dead);
}

void BoardRenderer::_draw_actor(Canvas& target, ActorView& view, Vec2 origin) {
  const Point at = view.world_px(now);
  draw_actor(target, view, {static_cast<float>(at.x) + origin.x, static_cast<float>(at.y) + origin.y}, outlined(view));
}

// The first pose that applies wins: the dead hero, a running one-shot, the hit flash, then idle.
// Flash and dead poses stay on frame 0; the others count frames from their own start time.
void BoardRenderer::draw_actor(Canvas& target, const ActorView& view, Vec2 point, bool outline) const {
  const Color fade = WHITE.with_alpha(static_cast<float>(actor_alpha(view)));
  const std::string base = "actors." + view.kind;
  Art::draw_cell(target, Art::entry(base + ".shadow"), 0, point, false, fade);
  const std::string_view once = view.once_at(now);
  std::string pose;
  int32_t frame = 0;
  if (view.id == 0 && view.dead) {
    pose = view.flashing(now) ? "actors.fighter.flash" : "actors.fighter.dead";
  } else if (!once.empty()) {
    pose = base + "." + std::string(once);
    frame = Art::anim_frame(Art::entry(pose), now - view.once_t0);
  } else if (view.flashing(now)) {
    pose = base + ".flash";
  } else {
    pose = base + ".idle";
    frame = Art::anim_frame(Art::entry(pose), now - view.anim_t0);
  }
  const ArtEntry& sprite = Art::entry(pose);
  // The shifted copies go down before the sprite, which then covers all but the rim. They take the
  // mark colour at full strength, not the fade.
  if (outline) {
    for (const Point step : OUTLINE_STEPS) {
      const Vec2 copy{point.x + static_cast<float>(step.x), point.y + static_cast<float>(step.y)};
      Art::draw_cell(target, sprite, frame, copy, view.flip, OUTLINE_MARK);
    }
  }
  Art::draw_cell(target, sprite, frame, point, view.flip, fade);
}

// As the zoom grows, the scaled ART_TOP uses up PIP_HEAD_GAP; from then on the lift stays at
// BAR_LIFT. focus_rect repeats this sum, so change both together.
int32_t BoardRenderer::_pip_lift(double zoom) { return std::max(0, PIP_HEAD_GAP - nearest(ART_TOP * zoom)) + BAR_LIFT; }

// Takes the cell's top-left in window pixels, zoom included, and gives plates, pips and bang mark
// in window pixels too.
BoardRenderer::PipLayout BoardRenderer::pip_layout(const ActorView& view, Vec2 px) const {
  PipLayout layout;
  const auto hearts = static_cast<int32_t>(
      std::count_if(view.pips.begin(), view.pips.end(), [](const HeartView& pip) { return pip.fill == 1 || pip.fill == 2; }));
  // Without a half or full heart the layout stays empty and the callers draw nothing. The return
  // also guarantees that last_heart below points at a pip.
  if (hearts == 0) return layout;
  const auto shields = static_cast<int32_t>(
      std::count_if(view.pips.begin(), view.pips.end(), [](const HeartView& pip) { return pip.armored; }));
  const auto last_heart = std::find_if(view.pips.rbegin(), view.pips.rend(),
                                       [](const HeartView& pip) { return pip.fill == 1 || pip.fill == 2; });
  const int32_t heart_w = PIP_W * hearts + (last_heart->fill == 1 ? 0 : HEART_END);
  const int32_t shield_w = shields > 0 ? PIP_W * shields + HEART_END + SHIELD_GAP : 0;
  const double z = zoom;
  // The first heart's x, with shields and hearts together centred on the cell. With px.x 100, zoom
  // 1, no shields and heart_w 20, the bar starts at floor(116 - 10) = 106 and x0 is 108.
  int32_t x0 = static_cast<int32_t>(std::floor(px.x + 16.0 * z - (shield_w + heart_w) / 2.0)) + shield_w + PLATE_PAD;
  const int32_t left = x0 - shield_w - PLATE_PAD;
  const int32_t right = x0 - PLATE_PAD + heart_w;
  // Only a bar that fits between both edges is pushed inside; a wider one stays centred on its
  // enemy.
  if (right - left <= VIEW.x - 2 * PIP_EDGE) {
    if (left < PIP_EDGE) {
      x0 += PIP_EDGE - left;
    } else if (right > VIEW.x - PIP_EDGE) {
      x0 -= right - (VIEW.x - PIP_EDGE);
    }
  }
  // A hero anywhere above in the same column sends the bar below the enemy's cell, off the side
  // that faces the hero.
  const bool hero_north = hero.cell.x == view.cell.x && hero.cell.y < view.cell.y;
  int32_t y = static_cast<int32_t>(std::floor(px.y)) - _pip_lift(z);
  if (hero_north) y = static_cast<int32_t>(std::floor(px.y)) + nearest(CELL * z) + 2;
  // The plate starts 2 above y and is 12 high, so it stays within 3 and 285.
  y = std::clamp(y, BAR_TOP, BAR_BOTTOM);
  int32_t i = 0;
  for (const HeartView& pip : view.pips) {
    if (pip.fill != 1 && pip.fill != 2) continue;
    layout.pips.push_back({pip.fill == 1 ? "hud.enemy_life.half" : "hud.enemy_life.full", {x0 + PIP_W * i, y}});
    // Counts drawn hearts only, so an empty pip leaves no hole in the row.
    ++i;
  }
  for (int32_t s = 0; s < shields; ++s) layout.pips.push_back({"hud.enemy_life.armored", {x0 - shield_w + PIP_W * s, y}});
  layout.heart_plate = {x0 - PLATE_PAD, y - PLATE_PAD, heart_w, PIP_BAR_H};
  // The shield plate ends SHIELD_GAP before the heart plate begins, as shield_w includes that gap.
  if (shields > 0) layout.shield_plate = {x0 - shield_w - PLATE_PAD, y - PLATE_PAD, PIP_W * shields + HEART_END, PIP_BAR_H};
  const int32_t leftmost = shields > 0 ? layout.shield_plate.x : layout.heart_plate.x;
  const bool hero_east = hero.cell.y == view.cell.y && hero.cell.x > view.cell.x;
  int32_t bang_x = layout.heart_plate.x + layout.heart_plate.w + BANG_GAP;
  // The mark goes right of the hearts by default. It moves left when too little room remains on
  // the right, or when the hero stands east in the same row and the bar starts at 8 or later.
  if (bang_x + BANG_GAP > VIEW.x || (hero_east && leftmost - BANG_GAP >= BANG_GAP)) bang_x = leftmost - BANG_GAP;
  layout.bang = {bang_x, y - PLATE_PAD};
  return layout;
}

BoardRenderer::PipLayout BoardRenderer::_pip_layout_now(ActorView& view, Vec2 origin) {
  const Point at = view.world_px(now);
  const auto z = static_cast<float>(zoom);
  return pip_layout(view, {(static_cast<float>(at.x) + origin.x) * z, (static_cast<float>(at.y) + origin.y) * z});
}

// The layout is in window pixels, so the world transform comes off while it is drawn and goes back
// on for whatever follows. The early return must stay ahead of the pop, or the two would no longer
// pair up.
void BoardRenderer::_draw_pips(Canvas& target, ActorView& view, Vec2 origin) {
  const PipLayout layout = _pip_layout_now(view, origin);
  if (layout.pips.empty()) return;
  target.pop_transform();
  if (layout.shield_plate.w > 0) Art::draw_plate(target, layout.shield_plate);
  if (layout.heart_plate.w > 0) Art::draw_plate(target, layout.heart_plate);
  for (const PipLayout::Pip& pip : layout.pips) {
    Art::draw(target, Art::entry(pip.art), 0, {static_cast<float>(pip.at.x), static_cast<float>(pip.at.y)});
  }
  _world_xf(target);
}

// Shows from bang_t0 up to, but not at, bang_until. The mark is placed beside the plates, so an
// enemy without hearts gets none.
void BoardRenderer::_draw_bang(Canvas& target, ActorView& view, Vec2 origin) {
  if (now < bang_t0 || now >= bang_until) return;
  const PipLayout layout = _pip_layout_now(view, origin);
  if (layout.pips.empty()) return;
  target.pop_transform();
  draw_bang_mark(target, layout.bang);
  _world_xf(target);
}

// The point's x is the middle column: the black rim spans at.x - 2 to at.x + 2. The rims of bar
// and dot meet at row 9 without a gap.
void BoardRenderer::draw_bang_mark(Canvas& target, Point at) const {
  const Point corner{at.x - 1, at.y};
  const Color colour = BANG_COLORS[static_cast<size_t>(std::clamp(bang_grade, 0, 2))];
  target.fill_rect(moved(BANG_BAR, corner, 1), Art::UI_BLACK);
  target.fill_rect(moved(BANG_DOT, corner, 1), Art::UI_BLACK);
  target.fill_rect(moved(BANG_BAR, corner, 0), colour);
  target.fill_rect(moved(BANG_DOT, corner, 0), colour);
}

}  // namespace game
