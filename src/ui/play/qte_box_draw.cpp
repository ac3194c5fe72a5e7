// What the challenge box draws for each kind: the plate, the gauge or the arrow row, the grade word and the
// prompts.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/rules/duel.hpp"
#include "platform/canvas.hpp"
#include "ui/play/qte_overlay.hpp"

namespace game {

namespace {

// Three cells and two gaps, 3 * 24 + 2 * 5 = 82 pixels inside the 90 of TELL_BOX. The 3 is written
// out, so a change of TELL_BEATS needs a change here.
constexpr float TELL_ROW_W = 3.0f * QteOverlay::TELL_CELL + 2.0f * QteOverlay::TELL_GAP;
// Centres the arrow: 7 glyph pixels at scale 2 take 14 of the cell's 24, which leaves 5 on each
// side.
constexpr float ARROW_INSET = 5.0f;
constexpr float BEAT_MARK_INSET = 3.0f;
constexpr float BEAT_MARK_W = 18.0f;
// Where parry_needle puts PARRY_GUARD, about 0.641 along the bar.
constexpr double PARRY_GUARD_AT = 1.0 - 14.0 / 39.0;
constexpr double PARRY_GOOD_W = 3.5;
constexpr double PARRY_PERFECT_W = 1.3462;

Rect whole(RectF rect) {
  return {static_cast<int32_t>(rect.x), static_cast<int32_t>(rect.y), static_cast<int32_t>(rect.w),
          static_cast<int32_t>(rect.h)};
}

void span(Canvas& canvas, RectF bar, double a, double b, Color color, float alpha = 1.0f) {
  // The alpha multiplies the colour's own, so NEAR_GREY stays at 0.2 when none is given.
  canvas.fill_rect(QteOverlay::span_rect(bar, a, b), color.with_alpha(color.a * alpha));
}

void tick(Canvas& canvas, RectF bar, double p, float w, float over, Color color) {
  canvas.fill_rect(QteOverlay::tick_rect(bar, p, w, over), color);
}

// A line of time left under a row, from its left: the whole width at the start, none once t reaches the limit.
float time_left(float width, double t, double limit) {
  // With width 82, t 0.7 and limit 2.1, two thirds are left: 54.67, floored to 54. The clamp keeps
  // a late t from giving a negative width.
  return std::floor(width * static_cast<float>(std::clamp(1.0 - t / limit, 0.0, 1.0)));
}

void text_right(Canvas& canvas, std::string_view font, std::string_view text, float right, float top, Color tint) {
  Art::text(canvas, font, text, {right - static_cast<float>(Art::text_width(font, text)), top}, tint);
}

// The glyph pixel (x, y) of the northward arrow, turned to face the direction.
Vec2 turned(int32_t x, int32_t y, int64_t dir) {
  // The tip sits at (3, 0) in the glyph; 1 sends it to (6, 3), east, 2 to (3, 6), south, and 3 to
  // (0, 3), west. The 6 is the last index of the 7 by 7 glyph. Other values draw north.
  switch (dir) {
    case 1:
      return {static_cast<float>(6 - y), static_cast<float>(x)};
    case 2:
      return {static_cast<float>(6 - x), static_cast<float>(6 - y)};
    case 3:
      return {static_cast<float>(y), static_cast<float>(6 - x)};
    default:
      return {static_cast<float>(x), static_cast<float>(y)};
  }
}

void draw_arrow(Canvas& canvas, Vec2 cell, int64_t dir, Color color) {
  for (int32_t y = 0; y < 7; ++y) {
    for (int32_t x = 0; x < 7; ++x) {
      if (QteOverlay::ARROW_PX[static_cast<size_t>(y)][static_cast<size_t>(x)] != 'X') continue;
      const Vec2 at = turned(x, y, dir);
      canvas.fill_rect({cell.x + ARROW_INSET + at.x * QteOverlay::ARROW_SCALE,
                        cell.y + ARROW_INSET + at.y * QteOverlay::ARROW_SCALE, QteOverlay::ARROW_SCALE,
                        QteOverlay::ARROW_SCALE},
                       color);
    }
  }
}

}  // namespace

void QteOverlay::draw(Canvas& canvas) {
  // active_ stays set through the hold after grading, so the result is still drawn then.
  if (!active_) return;
  if (_is(Kind::Tell)) {
    _draw_tell(canvas);
  } else {
    _draw_gauge(canvas);
  }
}

void QteOverlay::_draw_gauge(Canvas& canvas) const {
  Art::draw_plate(canvas, whole(c_.box));
  const RectF bar = bar_rect(c_.box);
  // The ink reaches one pixel past the bar on each side; the fill that follows leaves it as a
  // frame.
  canvas.fill_rect({bar.x - 1.0f, bar.y - 1.0f, bar.w + 2.0f, bar.h + 2.0f}, Art::UI_INK);
  canvas.fill_rect(bar, Art::UI_PLATE_DOWN);
  switch (active_kind_) {
    case Kind::Strike:
      _draw_strike(canvas, bar);
      break;
    case Kind::Overdrive:
      _draw_overdrive(canvas, bar);
      break;
    case Kind::Swing:
      _draw_swing(canvas, bar);
      break;
    case Kind::Lock:
      _draw_lock(canvas, bar);
      break;
    case Kind::Parry:
      _draw_parry(canvas, bar);
      break;
    case Kind::Tell:
      break;
  }
  _draw_top_text(canvas);
}

void QteOverlay::_draw_strike(Canvas& canvas, RectF bar) const {
  // The wider band goes first, so that the gold of the perfect zone lies on top of it.
  span(canvas, bar, c_.zone - STRIKE_GOOD, c_.zone + STRIKE_GOOD, GREEN, 0.7f);
  span(canvas, bar, c_.zone - STRIKE_PERFECT, c_.zone + STRIKE_PERFECT, GOLD);
  tick(canvas, bar, c_.needle, 2.0f, TICK_OVER, Art::BONE);
}

void QteOverlay::_draw_overdrive(Canvas& canvas, RectF bar) const {
  // The same edges that _zones() reports, so the picture follows overdrive_zone. The stretch below
  // weak_end keeps the bare bar.
  const OdEdges edges = od_edges(overdrive_zone);
  span(canvas, bar, edges.weak_end, edges.charged_end, GREEN, 0.45f);
  span(canvas, bar, edges.charged_end, OD_OVER, GOLD, 0.6f);
  span(canvas, bar, OD_OVER, 1.0, RED, 0.6f);
  // span_rect is at least one pixel wide, so without this return an empty gauge would show a
  // sliver of fill.
  if (c_.charge <= 0.0) return;
  // For a bar 11 high this is 3, which leaves a fill 5 high with the zones visible above and below
  // it.
  const float inset = std::floor(bar.h * 0.3f);
  RectF fill = span_rect(bar, 0.0, c_.charge);
  canvas.fill_rect({fill.x, fill.y + inset, fill.w, fill.h - 2.0f * inset}, BAR_FILL);
  tick(canvas, bar, c_.charge, 1.0f, TICK_OVER, Art::BONE);
}

void QteOverlay::_draw_swing(Canvas& canvas, RectF bar) const {
  const double z = swing_zone;
  // The scale widens the gold zone from its low edge only, while the two impact bands grow to both
  // sides of the line.
  span(canvas, bar, c_.swing_gold_lo, c_.swing_gold_lo + SWING_GOLD_W * z, GOLD, 0.45f);
  span(canvas, bar, c_.swing_impact - SWING_NEAR * z, c_.swing_impact + SWING_NEAR * z, Art::BONE, 0.2f);
  span(canvas, bar, c_.swing_impact - SWING_CLEAN * z, c_.swing_impact + SWING_CLEAN * z, Art::BONE, 0.45f);
  tick(canvas, bar, c_.swing_impact, 1.0f, 0.0f, Art::BONE);
  // The power reading appears only once swing_back is set; the cursor is drawn after it and stays
  // on top.
  if (c_.swing_back) tick(canvas, bar, c_.power, 1.0f, 2.0f, BAR_FILL);
  tick(canvas, bar, c_.cursor, 2.0f, TICK_OVER, Art::BONE);
}

void QteOverlay::_draw_lock(Canvas& canvas, RectF bar) const {
  // The marker runs from -1 to 1 but the bar from 0 to 1, so LOCK_WIN lands at (0.4 + 1) / 2 = 0.7
  // and its negative at 0.3. These edges are written out and must move with LOCK_WIN.
  span(canvas, bar, 0.0, 0.3, RED, 0.55f);
  span(canvas, bar, 0.3, 0.7, GREEN, 0.45f);
  span(canvas, bar, 0.7, 1.0, GOLD, 0.55f);
  tick(canvas, bar, 0.5, 1.0f, 0.0f, Art::BONE.with_alpha(0.5f));
  tick(canvas, bar, (c_.marker + 1.0) / 2.0, 3.0f, TICK_OVER, Art::BONE);
  // The time line goes away at grading, unlike the tell's clock, which stays where it stopped.
  const float left = _graded() ? 0.0f : time_left(bar.w, c_.t, lock_time());
  if (left > 0.0f) canvas.fill_rect({bar.x, bar.y + bar.h + 1.0f, left, 1.0f}, Art::UI_GOLD);
  if (const std::string tag = lock_tag(); !tag.empty()) _draw_tag(canvas, tag, c_.ev.get_int("grade"));
}

void QteOverlay::_draw_parry(Canvas& canvas, RectF bar) const {
  // At scale 1 this is 3.5 / 30, about 0.117, so green covers roughly 0.524 to 0.758, with a grey
  // strip of the same half-width beyond each end.
  const double good = PARRY_GOOD_W * parry_zone / PARRY_R0;
  const double perfect = PARRY_PERFECT_W * parry_zone / PARRY_R0;
  const double c = PARRY_GUARD_AT;
  span(canvas, bar, c - 2.0 * good, c - good, NEAR_GREY);
  span(canvas, bar, c + good, c + 2.0 * good, NEAR_GREY);
  span(canvas, bar, c - good, c + good, GREEN, 0.7f);
  span(canvas, bar, c - perfect, c + perfect, GOLD);
  const double needle = parry_needle(c_.radius);
  const int64_t enemy_grade = c_.ev.get_int("grade");
  // Two pixels wider and one taller at each end than the bone tick drawn over it, which gives the
  // needle a dark outline.
  tick(canvas, bar, needle, 4.0f, 2.0f, Art::INK);
  tick(canvas, bar, needle, 2.0f, TICK_OVER, parry_needle_color(enemy_grade));
  _draw_tag(canvas, fmt::format("+{}", enemy_grade), enemy_grade);
}

void QteOverlay::_draw_tag(Canvas& canvas, std::string_view tag, int64_t grade) const {
  // The clamp keeps the index inside the three tints: a grade of 3 is tinted as 2, though its text
  // still says +3.
  const Color tint = TELL_TINT[static_cast<size_t>(std::clamp<int64_t>(grade, 0, 2))];
  Art::text(canvas, "font_sm", tag, {c_.box.x + TEXT_X, c_.box.y + TEXT_Y}, tint);
}

void QteOverlay::_draw_top_text(Canvas& canvas) const {
  const float right = c_.box.x + c_.box.w - TEXT_X;
  const float top = c_.box.y + TEXT_Y;
  // The grade word takes the prompt's place, so it is tested first. Strike, swing and parry show
  // no prompt here.
  if (_graded()) {
    const int64_t grade = std::clamp<int64_t>(c_.grade, 0, Duel::qte_best(c_.kind));
    text_right(canvas, "font_lg", Duel::grade_name(c_.kind, grade), right, top, grade_color(c_.kind, grade));
  } else if (_is(Kind::Overdrive) && !c_.charging) {
    text_right(canvas, "font_sm_off", "HOLD", right, top, WHITE);
  } else if (_is(Kind::Lock)) {
    text_right(canvas, "font_sm_off", "MASH", right, top, WHITE);
  }
}

void QteOverlay::_draw_tell(Canvas& canvas) const {
  Art::draw_plate(canvas, whole(c_.box));
  Art::text(canvas, "font_sm_off", "SWIPE", {c_.box.x + TEXT_X, c_.box.y + TEXT_Y}, WHITE);
  const float row_left = c_.box.x + std::floor((c_.box.w - TELL_ROW_W) / 2.0f);
  const float row_top = c_.box.y + TELL_ROW_Y;
  for (int64_t i = 0; i < TELL_BEATS; ++i) {
    const Vec2 cell{row_left + static_cast<float>(i) * (TELL_CELL + TELL_GAP), row_top};
    Color color = Art::BONE;
    // bad is -1 until a beat is marked wrong, so it matches no cell before that. With beats at 1
    // and no bad one, the first cell is green, the second is bone with the gold mark below, and
    // the third is plain bone.
    if (i == c_.bad) {
      color = RED;
    } else if (i < c_.beats) {
      color = c_.beats == TELL_BEATS ? GOLD : GREEN;
    }
    // A full cell in the state's colour, then ink one pixel smaller on each side, leaves a frame;
    // the arrow must come after both.
    canvas.fill_rect({cell.x, cell.y, TELL_CELL, TELL_CELL}, color);
    canvas.fill_rect({cell.x + 1.0f, cell.y + 1.0f, TELL_CELL - 2.0f, TELL_CELL - 2.0f}, Art::UI_INK);
    draw_arrow(canvas, cell, c_.dirs[static_cast<size_t>(i)], color);
    if (!_graded() && i == c_.beats) {
      canvas.fill_rect({cell.x + BEAT_MARK_INSET, cell.y + TELL_CELL + 1.0f, BEAT_MARK_W, 1.0f}, Art::UI_GOLD);
    }
  }
  const float clock_y = c_.box.y + TELL_CLOCK_Y;
  canvas.fill_rect({row_left, clock_y, TELL_ROW_W, 1.0f}, Art::UI_PLATE_DOWN);
  // Measured against tell_time, which set_stats can change, not the TELL_TIME constant.
  const float left = time_left(TELL_ROW_W, c_.t, tell_time);
  if (left > 0.0f) canvas.fill_rect({row_left, clock_y, left, 1.0f}, Art::UI_GOLD);
  _draw_top_text(canvas);
}

}  // namespace game
