// The boss strip along the bottom edge, and the pointer toward the Necromancer while he is off the board.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

#include "base/plain_text.hpp"
#include "core/bosses/boss.hpp"
#include "core/rules/run.hpp"
#include "platform/canvas.hpp"
#include "platform/texture.hpp"
#include "ui/board/art.hpp"
#include "ui/play/hud.hpp"

namespace game {

namespace {

constexpr Color STRIP_INK = Art::UI_INK;
constexpr Color SEGMENT_EMPTY = Art::UI_PLATE_DOWN;
constexpr Color TICK_COLOR = Art::UI_TEXT;
constexpr Color POINTER_COLOR = Art::UI_GOLD_HI;
constexpr Color POINTER_OUTLINE = Art::UI_BLACK;
constexpr Vec2 OUTLINE_STEPS[] = {{-1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}, {0.0f, 1.0f}};

// A width or height under twice the inset comes out negative, so callers pass rectangles larger
// than that.
RectF shrunk(RectF rect, float by) { return Hud::grown(rect, -by); }

// All four edges count as inside here, unlike Hud::contains, so a point may rest exactly on the
// right or bottom rim. std::clamp needs its bounds in order, so the rectangle must not have a
// negative size.
Vec2 clamped(Vec2 p, RectF r) { return {std::clamp(p.x, r.x, r.x + r.w), std::clamp(p.y, r.y, r.y + r.h)}; }

// The factor along d from h to the rectangle's edge that d heads for; infinite when d does not move that way.
float edge_factor(float h, float d, float low, float high) {
  if (d > 0.0f) return (high - h) / d;
  if (d < 0.0f) return (low - h) / d;
  return std::numeric_limits<float>::infinity();
}

// Points on an edge count as outside, so a point that has just been moved clear is not caught
// again.
bool strictly_inside(Vec2 p, RectF r) { return p.x > r.x && p.x < r.x + r.w && p.y > r.y && p.y < r.y + r.h; }

// The arrowhead, white on transparent, made once for every HUD.
const Texture& pointer_glyph() {
  // Built on the first call and kept, so the image is filled only once. The pixels are opaque
  // white so that the outline and the face can both be tinted from one texture.
  static const Texture glyph = [] {
    Image image(Hud::POINTER_GLYPH_W, static_cast<int32_t>(Hud::POINTER_GLYPH.size()));
    for (size_t row = 0; row < Hud::POINTER_GLYPH.size(); ++row) {
      const auto [first, last] = Hud::POINTER_GLYPH[row];
      for (int32_t x = first; x <= last; ++x) image.set_pixel(x, static_cast<int32_t>(row), {255, 255, 255, 255});
    }
    return Texture::from_image(std::move(image));
  }();
  return glyph;
}

}  // namespace

std::string Hud::boss_name() const {
  return boss_ ? upper_case(boss_->name) : std::string();
}

bool Hud::boss_has_clock() const { return _necromancer(); }

// The zero width returned without a boss, or once it is won, is the signal that pointer_area and
// _draw_boss_strip test for no strip.
RectF Hud::boss_strip_rect() const {
  if (!boss_ || boss_won_) return {};
  return {0.0f, VIEW_H - BOSS_STRIP_H, VIEW_W, BOSS_STRIP_H};
}

RectF Hud::boss_clock_rect() const {
  const RectF strip = boss_strip_rect();
  return {strip.x + BOSS_CLOCK_AT.x, strip.y + BOSS_CLOCK_AT.y, BOSS_CLOCK_SIZE.x, BOSS_CLOCK_SIZE.y};
}

// The clock box takes the left end, so the name and segments start at 20 instead of 4 and each
// segment narrows from 19 to 17 pixels.
Hud::BossLayout Hud::boss_layout() const {
  if (boss_has_clock()) return {BOSS_CLOCK_NAME_AT, BOSS_CLOCK_SEG_AT, BOSS_CLOCK_SEG_W};
  return {BOSS_NAME_AT, BOSS_SEG_AT, BOSS_SEG_W};
}

Hud::BossSegments Hud::boss_segments() const {
  BossSegments out;
  if (!boss_) return out;
  const RectF strip = boss_strip_rect();
  const BossLayout layout = boss_layout();
  const std::vector<int64_t>& ticks = boss_->ticks;
  float x = strip.x + layout.seg_at.x;
  const float y = strip.y + layout.seg_at.y;
  for (int64_t i = 0; i < boss_->max_hp; ++i) {
    if (i > 0) {
      // A tick at i stands before segment i, in a wider gap. Without a clock, 3 hit points and a
      // tick at 2 give segments at x 4, 25 and 48, with the tick at 45 to 47, centred in the gap
      // from 44 to 48. Ticks at 0 or at max_hp and beyond add nothing.
      if (std::find(ticks.begin(), ticks.end(), i) != ticks.end()) {
        out.ticks.push_back({x + 1.0f, y - 1.0f, BOSS_TICK_W, BOSS_SEG_H + 1.0f});
        x += BOSS_PHASE_GAP;
      } else {
        x += BOSS_SEG_GAP;
      }
    }
    out.segments.push_back({x, y, layout.seg_w, BOSS_SEG_H});
    x += layout.seg_w;
  }
  return out;
}

// With the strip up the area is 270 pixels high; without it, it reaches the view's bottom edge and
// is 288 high.
RectF Hud::pointer_area() const {
  const RectF strip = boss_strip_rect();
  const float bottom = strip.w > 0.0f ? strip.y : VIEW_H;
  return {0.0f, BOARD_TOP, VIEW_W, bottom - BOARD_TOP};
}

std::vector<RectF> Hud::pointer_keepouts() const {
  // The keep-outs bound the pointer's centre, so they add its fullest half size to the hit margin:
  // 4 + 10 + 1 = 15 pixels on each side.
  const float by = BUTTON_HIT_GROW + pointer_reach() + 1.0f;
  return {grown(skill_rect(), by), grown(use_rect(), by), grown(switch_rect(), by)};
}

Vec2 Hud::pointer_place(Vec2 from, Vec2 to, RectF inner, const std::vector<RectF>& keepouts) {
  const Vec2 h = clamped(from, inner);
  const Vec2 d = {to.x - h.x, to.y - h.y};
  // With no direction both factors would be infinite, and zero times infinity is not a number.
  // Past this check at least one factor is finite.
  if (d.x == 0.0f && d.y == 0.0f) return {std::round(h.x), std::round(h.y)};
  const float tx = edge_factor(h.x, d.x, inner.x, inner.x + inner.w);
  const float ty = edge_factor(h.y, d.y, inner.y, inner.y + inner.h);
  // The smaller factor is the edge met first. This remembers whether it was the left or right one,
  // because sliding off a keep-out must then run along that edge: y changes on a side edge, x on
  // the top or bottom.
  const bool side = tx <= ty;
  const float t = std::min(tx, ty);
  Vec2 p = clamped({h.x + d.x * t, h.y + d.y * t}, inner);
  p = {std::round(p.x), std::round(p.y)};
  const Vec2 middle = centre(inner);
  // Each slide heads for the middle of the view. With the boss lift, a point at (140, 291) lies in
  // the use button's keep-out, which starts at x 127, and moves to x 126. The second pass catches
  // a slide that ended in a keep-out already checked.
  for (int pass = 0; pass < 2; ++pass) {
    for (const RectF& k : keepouts) {
      if (!strictly_inside(p, grown(k, 0.5f))) continue;
      const Vec2 kc = centre(k);
      if (side) {
        p.y = kc.y > middle.y ? std::floor(k.y) - 1.0f : std::ceil(k.y + k.h) + 1.0f;
      } else {
        p.x = kc.x > middle.x ? std::floor(k.x) - 1.0f : std::ceil(k.x + k.w) + 1.0f;
      }
    }
  }
  return p;
}

float Hud::pointer_scale() const {
  // The sine's absolute value peaks twice per pulse, so the pointer reaches 1.25 at 0.15 and 0.45
  // seconds and is back to 1 at 0.3 and 0.6. NO_PULSE lies far enough back that k starts well past
  // 1.
  const double k = (clock_ - pulse_t0_) / POINTER_PULSE;
  if (k < 0.0 || k >= 1.0) return 1.0f;
  return 1.0f + POINTER_PULSE_AMP * static_cast<float>(std::fabs(std::sin(2.0 * std::numbers::pi * k)));
}

std::optional<Hud::BossPointer> Hud::boss_pointer() const {
  if (run_ == nullptr || !_necromancer() || boss_won_ || run_->over || paused_ || boss_hp_ <= 0) return std::nullopt;
  if (boss_target_.w <= 0.0f) return std::nullopt;
  const Vec2 target = centre(boss_target_);
  if (contains(pointer_area(), target)) return std::nullopt;
  const RectF inner = shrunk(pointer_area(), pointer_reach() + 1.0f);
  // The angle is taken from the unclamped start and ignores any slide, so the arrow keeps the true
  // direction even when its place is shifted.
  const float angle = std::atan2(target.y - boss_from_.y, target.x - boss_from_.x);
  return BossPointer{pointer_place(boss_from_, target, inner, pointer_keepouts()), angle, pointer_scale()};
}

void Hud::_draw_boss_strip(Canvas& canvas) const {
  const RectF strip = boss_strip_rect();
  if (strip.w <= 0.0f || run_ == nullptr) return;
  Art::draw_plate(canvas, {static_cast<int32_t>(strip.x), static_cast<int32_t>(strip.y), static_cast<int32_t>(strip.w),
                           static_cast<int32_t>(strip.h)});
  if (boss_has_clock()) {
    const RectF box = boss_clock_rect();
    canvas.fill_rect(box, STRIP_INK);
    canvas.fill_rect(shrunk(box, 1.0f), SEGMENT_EMPTY);
    if (boss_clock_ > 0) {
      Art::text_centered(canvas, "font_sm", std::to_string(boss_clock_), centre(box).x, box.y + 2.0f, Art::UI_GOLD);
    }
  }
  const BossLayout layout = boss_layout();
  Art::text(canvas, "font_sm", boss_name(), {strip.x + layout.name_at.x, strip.y + layout.name_at.y});
  const BossSegments parts = boss_segments();
  for (size_t i = 0; i < parts.segments.size(); ++i) {
    const RectF segment = parts.segments[i];
    canvas.fill_rect(segment, STRIP_INK);
    const RectF inside = shrunk(segment, 1.0f);
    // Compares with the shown hit points, not the run's: at 3, segments 0 to 2 are red. The darker
    // red stays visible as a one-pixel bottom row.
    if (boss_hp_ > static_cast<int64_t>(i)) {
      canvas.fill_rect(inside, BOSS_RED_LO);
      canvas.fill_rect({inside.x, inside.y, inside.w, inside.h - 1.0f}, BOSS_RED);
    } else {
      canvas.fill_rect(inside, SEGMENT_EMPTY);
    }
  }
  for (const RectF& tick : parts.ticks) canvas.fill_rect(tick, TICK_COLOR);
}

void Hud::_draw_boss_pointer(Canvas& canvas) const {
  const std::optional<BossPointer> pointer = boss_pointer();
  if (!pointer) return;
  const Texture& glyph = pointer_glyph();
  const float c = std::cos(pointer->angle) * pointer->scale;
  const float s = std::sin(pointer->angle) * pointer->scale;
  // Rotation and scale act around the glyph's centre, since the rectangles below are offset by
  // half its size. The outline steps are turned and scaled with it. The matching pop must run
  // before returning.
  canvas.push_transform({c, s, -s, c, pointer->at.x, pointer->at.y});
  const auto w = static_cast<float>(glyph.width());
  const auto h = static_cast<float>(glyph.height());
  const RectF source = {0.0f, 0.0f, w, h};
  for (const Vec2 step : OUTLINE_STEPS) {
    canvas.draw_texture(glyph, source, {step.x - w / 2.0f, step.y - h / 2.0f, w, h}, POINTER_OUTLINE);
  }
  canvas.draw_texture(glyph, source, {-w / 2.0f, -h / 2.0f, w, h}, POINTER_COLOR);
  canvas.pop_transform();
}

}  // namespace game
