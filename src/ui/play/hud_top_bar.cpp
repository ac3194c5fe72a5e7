// The top bar: hearts, gold, kills, the floor, the key or medallion, and the seed or the replay counter.
#include <cmath>
#include <string>

#include "core/rules/run.hpp"
#include "ui/board/art.hpp"
#include "ui/play/hud.hpp"

namespace game {

namespace {

// The watch icon's rows on its 7 x 7 grid, by how many pixels from the left edge are lit.
constexpr int32_t PLAY_ROWS[] = {2, 4, 6, 7, 6, 4, 2};
// The paused icon's two bars, by their first column.
constexpr int32_t PAUSED_BARS[] = {0, 5};
// Also the number of rows drawn from PLAY_ROWS, so the two must change together.
constexpr int32_t ICON_SIDE = 7;
// The second bar covers columns 5 and 6 and so ends flush with the 7-pixel grid.
constexpr int32_t BAR_W = 2;

// Armor wins over the fill level. An empty result means that only the container is drawn.
std::string heart_fill(const HeartView& heart) {
  if (heart.armored) return "armored";
  if (heart.fill == 2) return "full";
  if (heart.fill == 1) return "half";
  return {};
}

}  // namespace

// The bar's art goes first because everything else is painted over it. The seed is not drawn from
// here.
void Hud::_draw_top_bar(Canvas& canvas) const {
  Art::draw(canvas, Art::entry("hud.top_bar"), 0, {0.0f, 0.0f});
  _draw_hearts(canvas);
  Art::digits(canvas, gold_, 3, GOLD_POS);
  Art::digits(canvas, kills_, 3, KILLS_POS);
  _draw_floor(canvas);
  _draw_key(canvas);
}

void Hud::_draw_hearts(Canvas& canvas) const {
  // One cycle lasts 2 * BLINK and the fill is left out in its second half. The containers stay, so
  // the number of hearts can still be read.
  const bool blink_off = low_hp() && std::fmod(clock_, 2.0 * BLINK) >= BLINK;
  for (size_t i = 0; i < hearts_.size(); ++i) {
    const Vec2 at = {HEART_ORIGIN.x + HEART_STEP * static_cast<float>(i), HEART_ORIGIN.y};
    Art::draw(canvas, Art::entry("hud.hearts.container"), 0, at);
    const std::string fill = heart_fill(hearts_[i]);
    if (!blink_off && !fill.empty()) Art::draw(canvas, Art::entry("hud.hearts." + fill), 0, at);
  }
}

void Hud::_draw_floor(Canvas& canvas) const {
  const int32_t advance = Art::text(canvas, "font_sm_off", "F", FLOOR_POS);
  const Vec2 after = {FLOOR_POS.x + static_cast<float>(advance) + 1.0f, FLOOR_POS.y};
  if (floors_ > 0) {
    // The "F" is already on screen in the other font, so the first character is dropped. The text
    // must not be empty, or substr throws.
    Art::text(canvas, "font_sm", floor_text().substr(1), after);
  } else {
    Art::digits(canvas, depth_, 2, after);
  }
}

// Draws either the key or the medallion, never both. A medallion that is not whole starts from
// image 1, and "half" lays image 2 on top of it.
void Hud::_draw_key(Canvas& canvas) const {
  if (!medallion_look_) {
    Art::draw(canvas, Art::entry(key_ ? "key.hud" : "key.hud_empty"), 0, KEY_POS);
    return;
  }
  const std::string icon = medallion_icon();
  const ArtEntry& medallion = Art::entry("hud.medallion");
  if (icon == "whole") {
    Art::draw(canvas, medallion, 0, MEDAL_POS);
    return;
  }
  Art::draw(canvas, medallion, 1, MEDAL_POS);
  if (icon == "half") Art::draw(canvas, medallion, 2, MEDAL_POS);
}

void Hud::_draw_seed(Canvas& canvas) const {
  if (run_ == nullptr || run_->over) return;
  // The position depends on the number of hearts, so the text moves when that changes.
  const Vec2 at = {seed_pos(static_cast<int32_t>(hearts_.size())), SEED_Y};
  if (watch_.empty()) {
    Art::text(canvas, "font_sm_off", seed_text(), at);
    return;
  }
  _draw_watch_icon(canvas, at);
  // The text starts WATCH_ICON_W further right to leave room for the icon.
  Art::text(canvas, "font_sm", seed_text(), {at.x + WATCH_ICON_W, at.y});
}

void Hud::_draw_watch_icon(Canvas& canvas, Vec2 at) const {
  // Whole pixels keep the one-pixel rows of the icon sharp.
  const float x = std::floor(at.x);
  const float y = std::floor(at.y);
  if (watch_.get_bool("paused")) {
    for (const int32_t bar : PAUSED_BARS) {
      canvas.fill_rect({x + static_cast<float>(bar), y, static_cast<float>(BAR_W), static_cast<float>(ICON_SIDE)},
                       Art::UI_GOLD);
    }
    return;
  }
  for (int32_t row = 0; row < ICON_SIDE; ++row) {
    // Each row is a strip from the left edge: row 0 is 2 pixels wide, and row 3 is the tip at 7.
    canvas.fill_rect({x, y + static_cast<float>(row), static_cast<float>(PLAY_ROWS[row]), 1.0f}, Art::UI_GOLD);
  }
}

}  // namespace game
