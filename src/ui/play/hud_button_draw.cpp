// Drawing the action buttons, the item picker, the items on them and their count badges.
#include <fmt/format.h>

#include <cmath>
#include <string>

#include "platform/canvas.hpp"
#include "ui/board/art.hpp"
#include "ui/play/hud.hpp"

namespace game {

namespace {

constexpr Color BADGE_RIM = Art::UI_RULE;
constexpr Color BADGE_FILL = Art::UI_INK;

// Covers columns from `from` up to but not including `to`; an empty or reversed range draws
// nothing, which lets narrow badges skip their fill.
void span(Canvas& canvas, float x, float y, int32_t from, int32_t to, Color color) {
  if (to > from) canvas.fill_rect({x + static_cast<float>(from), y, static_cast<float>(to - from), 1.0f}, color);
}

Vec2 at(RectF rect) { return {rect.x, rect.y}; }

}  // namespace

void Hud::_draw_buttons(Canvas& canvas) const {
  if (buttons_hidden()) return;
  // The dim goes down before the buttons and bubbles, so they stay bright above it.
  if (radial_open_) canvas.fill_rect({0.0f, 0.0f, VIEW_W, VIEW_H}, Art::INK.with_alpha(PICKER_DIM_ALPHA));
  if (skill_visible()) {
    Art::draw(canvas, Art::entry("controls.skill_round"), pressed_.contains("skill") ? 1 : 0, at(skill_rect()));
  }
  if (switch_visible()) {
    // While unlit, the switch keeps its raised frame even if its name is in the pressed set.
    const bool lit = switch_lit();
    Art::draw(canvas, Art::entry("controls.switch_round"), lit && pressed_.contains("switch") ? 1 : 0,
              at(switch_rect()), false, lit ? WHITE : DIM);
  }
  if (use_visible()) {
    const bool lit = use_lit();
    // An open picker also holds the plate up. When the plate is down, the item moves 2 pixels with
    // it.
    const bool down = lit && pressed_.contains("use") && !radial_open_;
    const Color tint = lit ? WHITE : DIM;
    Art::draw(canvas, Art::entry("controls.use_round"), down ? 1 : 0, at(use_rect()), false, tint);
    const Vec2 face = use_face();
    _draw_item(canvas, slot(0), {face.x, face.y + (down ? 2.0f : 0.0f)}, USE_FACE_R, tint);
  } else if (radial_open_ && swap_mode()) {
    // The empty hand is a target of the swap.
    Art::draw(canvas, Art::entry("controls.use_round"), pressed_.contains(slot_name(0)) ? 1 : 0, at(use_rect()));
  }
  if (radial_open_) _draw_picker(canvas);
}

void Hud::_draw_picker(Canvas& canvas) const {
  const ArtEntry& bubble = Art::entry("controls.radial_bubble");
  if (floor_offer_) {
    const RectF floor = floor_rect();
    Art::draw(canvas, bubble, 0, at(floor));
    _draw_item(canvas, {floor_offer_->item, floor_offer_->uses}, centre(floor), BUBBLE_FACE_R, WHITE);
    Art::text_centered(canvas, "font_sm", "floor", centre(floor).x, floor.y - FLOOR_LABEL_DY);
  }
  // The two lists run in parallel: bubble i shows the bag slot slots[i]. Any change to the order
  // or length of one must be made in the other.
  const std::vector<int64_t> slots = radial_slots();
  const std::vector<RectF> bubbles = bubble_rects();
  for (size_t i = 0; i < bubbles.size(); ++i) {
    const BagSlot held = slot(slots[i]);
    // An empty slot gets the bubble's second frame, and _draw_item then adds nothing to it.
    Art::draw(canvas, bubble, held.item.empty() ? 1 : 0, at(bubbles[i]));
    _draw_item(canvas, held, centre(bubbles[i]), BUBBLE_FACE_R, WHITE);
  }
}

void Hud::_draw_item(Canvas& canvas, const BagSlot& item, Vec2 centre, float radius, Color tint) const {
  if (item.item.empty()) return;
  const ArtEntry& art = Art::entry(item_entry(item.item));
  // The frame comes from the HUD's own clock, so items of the same kind animate in step. A single
  // use shows no badge.
  Art::draw(canvas, art, Art::anim_frame(art, clock_), icon_pos(item.item, centre), false, tint);
  if (item.uses > 1) _draw_badge(canvas, centre, radius, item.uses, tint);
}

void Hud::_draw_badge(Canvas& canvas, Vec2 centre, float radius, int64_t count, Color tint) {
  const RectF rect = badge_rect(centre, radius, count);
  const auto w = static_cast<int32_t>(rect.w);
  // Rim and fill take only the tint's alpha and keep their own colours, so a badge fades along
  // with a dimmed button.
  const Color rim = BADGE_RIM.with_alpha(tint.a);
  const Color fill = BADGE_FILL.with_alpha(tint.a);
  for (int32_t row = 0; row < BADGE_H; ++row) {
    const int32_t o = BADGE_RING[static_cast<size_t>(row)];
    const int32_t i = BADGE_INK[static_cast<size_t>(row)];
    const float y = rect.y + static_cast<float>(row);
    // A negative ink inset marks the top and bottom rows, which are rim only. In a badge 11 wide,
    // row 0 is rim from 3 to 8, while row 1 is rim at 2, fill from 3 to 8 and rim at 8.
    if (i < 0) {
      span(canvas, rect.x, y, o, w - o, rim);
      continue;
    }
    span(canvas, rect.x, y, o, i, rim);
    span(canvas, rect.x, y, i, w - i, fill);
    span(canvas, rect.x, y, w - i, w - o, rim);
  }
  const std::string text = fmt::format("{}", count);
  const int32_t text_w = Art::text_width("font_sm", text);
  // Centres one column less than the measured width, rounded down to a whole pixel offset: a text
  // 6 wide in a badge 11 wide starts 3 pixels in.
  const float x = rect.x + std::floor(static_cast<float>(w - (text_w - 1)) / 2.0f);
  Art::text(canvas, "font_sm", text, {x, rect.y + 1.0f}, tint);
}

}  // namespace game
