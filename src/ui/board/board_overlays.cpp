// What lies over the board rather than on it: rising floaters, the combat alert, the floor wipe, the level fade,
// the toasts, the banner and the death fade; and the memory modes that the banner names.
#include <algorithm>
#include <cmath>

#include "ui/board/board_renderer.hpp"

namespace game {

namespace {

// Draws what covers the board, in an order that decides what stays readable: screen floaters, the
// combat alert, the wipe, the level fade, then toasts and banner above that fade, and the death
// fade over everything. Each part compares now with a stored start time to find its frame or
// strength, so drawing changes none of these timers. World floaters share the same routine but are
// drawn earlier, under the board's zoom.
constexpr double FLOATER_RISE_TIME = 0.12;
// The fades reach past each side of the view by the strongest shake, so it never shows an edge.
constexpr float FADE_REACH = 8.0f;
constexpr int32_t WIPE_CLOSE_ROW = 64;
constexpr int32_t WIPE_OPEN_ROW = 96;
constexpr Point CHUNK = {30, 32};
constexpr Point BANNER_AT = {90, 3};
constexpr int32_t BANNER_TEXT_TOP = 5;

Vec2 chunk_corner(int32_t i, int32_t j) { return {static_cast<float>(CHUNK.x * i), static_cast<float>(CHUNK.y * j)}; }

}  // namespace

void BoardRenderer::cycle_memory_mode() {
  // The last mode and an unknown one both lead back to the first, so the list of modes must not be
  // empty.
  const auto at = std::find(MEMORY_MODES.begin(), MEMORY_MODES.end(), memory_mode_);
  const auto next = at == MEMORY_MODES.end() || at + 1 == MEMORY_MODES.end() ? MEMORY_MODES.begin() : at + 1;
  memory_mode_ = *next;
  show_banner("memory " + memory_mode_);
}

void BoardRenderer::_draw_floaters(Canvas& canvas, Vec2 o, bool screen) {
  for (const Floater& floater : _floaters) {
    if (now < floater.t0 || floater.screen != screen) continue;
    const double e = now - floater.t0;
    // The climb takes the first 0.12 and then holds: a floater with a rise of 6 is 3 up after 0.06
    // and 6 up from 0.12 on.
    const auto rise = static_cast<float>(floater.rise * std::min(1.0, e / FLOATER_RISE_TIME));
    Vec2 p = floater_pos(floater) + Vec2{0.0f, -rise};
    if (!screen) p = p + o;
    if (!floater.e.empty()) {
      const ArtEntry& entry = Art::entry(floater.e);
      if (floater.center) p.x -= static_cast<float>(Art::size(entry).x) / 2.0f;
      Art::draw(canvas, entry, Art::anim_frame(entry, e), p);
      continue;
    }
    const float half = static_cast<float>(Art::text_width(floater.font, floater.s)) / 2.0f;
    // Keeps the words one pixel inside both sides. The inner max covers words wider than the view,
    // where the upper limit would fall below the lower one, which std::clamp does not allow.
    const float x = std::clamp(p.x, half + 1.0f, std::max(half + 1.0f, static_cast<float>(VIEW.x) - half - 1.0f));
    Art::text_centered(canvas, floater.font, floater.s, x, p.y);
  }
}

void BoardRenderer::_draw_world_floaters(Canvas& canvas, Vec2 o) { _draw_floaters(canvas, o, false); }

void BoardRenderer::_draw_overlays(Canvas& canvas) {
  _draw_floaters(canvas, {}, true);
  const ArtEntry& alert = Art::entry("hud.combat_alert");
  const double since_alert = now - _alert_t0;
  if (since_alert >= 0.0 && since_alert < Art::duration(alert) + ALERT_HOLD) {
    Art::draw(canvas, alert, Art::anim_frame(alert, since_alert),
              {static_cast<float>(ALERT_POS.x), static_cast<float>(ALERT_POS.y)});
  }
  // A start time of 0 or less means no wipe is set, and closing wins over opening. The closing
  // wipe has no end time here, so the view stays covered until _close_t0 changes.
  if (_close_t0 > 0.0 && now >= _close_t0) {
    _draw_wipe(canvas, now - _close_t0, true);
  } else if (_open_t0 > 0.0 && now >= _open_t0 && now < _open_t0 + _transition_dur()) {
    _draw_wipe(canvas, now - _open_t0, false);
  }
  if (const double fade = fade_alpha(); fade > 0.0) {
    canvas.fill_rect({-FADE_REACH, -FADE_REACH, static_cast<float>(VIEW.x) + 2.0f * FADE_REACH,
                      static_cast<float>(VIEW.y) + 2.0f * FADE_REACH},
                     Art::INK.with_alpha(static_cast<float>(fade)));
  }
  toasts.draw(canvas, now, _toast_cap());
  _draw_banner(canvas);
  if (now >= _death_t0) {
    const ArtEntry& fade = Art::entry("hud.death_fade");
    const int32_t frame = Art::anim_frame(fade, now - _death_t0);
    // The grid is shifted 8 pixels up and left, so it runs one row and one column further to reach
    // past the far edges too.
    for (int32_t j = 0; j <= VIEW_ROWS; ++j) {
      for (int32_t i = 0; i <= VIEW_COLS; ++i) {
        Art::draw(canvas, fade, frame, chunk_corner(i, j) + Vec2{-FADE_REACH, -FADE_REACH});
      }
    }
  }
}

void BoardRenderer::_draw_banner(Canvas& canvas) const {
  if (_banner.empty() || now - _mode_t0 >= MODE_TEXT_DUR) return;
  const int32_t w = Art::text_width("font_sm", _banner);
  // The plate leaves 3 pixels on each side of the words: for a text 40 wide it starts at 67 and is
  // 46 wide, which centres it on 90.
  Art::draw_plate(canvas, {BANNER_AT.x - w / 2 - 3, BANNER_AT.y, w + 6, 11});
  Art::text_centered(canvas, "font_sm", _banner, static_cast<float>(BANNER_AT.x), static_cast<float>(BANNER_TEXT_TOP));
}

void BoardRenderer::_draw_wipe(Canvas& canvas, double e, bool closing) const {
  const ArtEntry& entry = Art::entry("hud.transition");
  const Texture texture = Art::texture(entry.get_text("texture"));
  const double d = Art::duration(entry);
  const int32_t n = std::max(1, Art::frames(entry));
  const int32_t row = closing ? WIPE_CLOSE_ROW : WIPE_OPEN_ROW;
  const RectF chunk_size{0.0f, 0.0f, static_cast<float>(CHUNK.x), static_cast<float>(CHUNK.y)};
  for (int32_t j = 0; j < VIEW_ROWS; ++j) {
    for (int32_t i = 0; i < VIEW_COLS; ++i) {
      // Each chunk starts later the further it lies from the top left corner, so the wipe sweeps
      // across diagonally.
      const double local = e - (i + j) * TRANS_STAGGER;
      const Vec2 at = chunk_corner(i, j);
      const RectF box{at.x, at.y, chunk_size.w, chunk_size.h};
      if (local < 0.0 || local >= d) {
        // A closing chunk is clear before its turn and solid after it; an opening chunk is solid
        // before and clear after. This branch also takes every chunk when d is 0, so the division
        // below is not reached.
        if ((local < 0.0) != closing) canvas.fill_rect(box, Art::UI_INK);
        continue;
      }
      // With 8 frames over 0.4, a local time of 0.25 gives 5. The clamp keeps rounding from
      // stepping past the last frame.
      const int32_t f = std::clamp(static_cast<int32_t>(std::floor(local / d * n)), 0, n - 1);
      if (texture) {
        canvas.draw_texture(texture,
                            {static_cast<float>(CHUNK.x * f), static_cast<float>(row), chunk_size.w, chunk_size.h}, box,
                            WHITE);
      }
    }
  }
}

}  // namespace game
