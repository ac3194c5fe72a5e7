// How the score card looks: the dimmed board, the panel, the title, the rows or the seal, the floor and seed,
// and the three buttons.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/transform.hpp"
#include "ui/board/art.hpp"
#include "ui/play/game.hpp"
#include "ui/play/score_card.hpp"
#include "ui/state/profile_port.hpp"

namespace game {

namespace {

constexpr float CENTRE_X = 90.0f;
constexpr float ONE_TITLE_Y = 59.0f;
constexpr float ROW_LABEL_X = 30.0f;
constexpr float ROW_RIGHT = 150.0f;
constexpr float ROW_TOP = 92.0f;
constexpr float ROW_STEP = 11.0f;
constexpr float ROWS_DIVIDER_Y = 134.0f;
constexpr float ROWS_TOTAL_Y = 139.0f;
constexpr float SEAL_DIVIDER_Y = 144.0f;
// The y of 0 is not used: _draw_total supplies the height, which differs between the rows and the
// seal layout.
constexpr RectF DIVIDER = {28.0f, 0.0f, 124.0f, 1.0f};
constexpr float INFO_LABEL_X = 14.0f;
constexpr float INFO_RIGHT = 166.0f;
constexpr float INFO_STEP = 14.0f;
constexpr float PLATE_LABEL_DY = 5.0f;

constexpr Color SEAL_GOLD = Art::UI_GOLD;
constexpr Color SEAL_BRIGHT = Art::UI_GOLD_HI;
constexpr Color SEAL_DARK = Art::UI_GOLD_LO;
constexpr Color SEAL_EMPTY = Art::UI_PLATE_DOWN.with_alpha(0.85f);
constexpr Color SEAL_EMPTY_EDGE = Art::UI_EDGE_HI;
// Each wedge spans 120 degrees, so 12 steps place its rim points 10 degrees apart.
constexpr int32_t WEDGE_STEPS = 12;
constexpr int32_t HIGHLIGHT_POINTS = 12;
constexpr int32_t RING_POINTS = 16;
// The highlight stops this far short of each edge of its wedge, in radians.
constexpr double HIGHLIGHT_INSET = 0.2;

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Screen y grows downward, so angles run clockwise from the right and -90 degrees points straight
// up.
Vec2 on_circle(Vec2 centre, double radius, double angle) {
  return {centre.x + static_cast<float>(radius * std::cos(angle)), centre.y + static_cast<float>(radius * std::sin(angle))};
}

// Points on the circle from one angle to another (radians), the ends included.
std::vector<Vec2> arc(Vec2 centre, double radius, double from, double to, int32_t points) {
  std::vector<Vec2> made;
  // Dividing by points - 1 puts the last point exactly on the end angle, so points must be at
  // least 2.
  for (int32_t i = 0; i < points; ++i) made.push_back(on_circle(centre, radius, from + (to - from) * i / (points - 1)));
  return made;
}

void text_right(Canvas& canvas, std::string_view font, std::string_view text, float right, float top,
                Color tint = WHITE) {
  // A text 20 wide with its right edge at 150 starts at 130, which keeps numbers of different
  // lengths lined up.
  Art::text(canvas, font, text, {right - static_cast<float>(Art::text_width(font, text)), top}, tint);
}

// A title in the large font at twice its size, centred on the card.
void title(Canvas& canvas, std::string_view text, float top) {
  const float width = static_cast<float>(Art::text_width("font_lg", text));
  // The measured width is unscaled, so it is multiplied here: 40 becomes 80 and the title starts
  // at 50. Rounding keeps it on a whole pixel.
  const float left = std::round(CENTRE_X - ScoreCard::TITLE_SCALE * width / 2.0f);
  // The scaling acts on the glyphs and the translation then places them, so left and top stay in
  // card units. The pop below must match this push, or later drawing would stay doubled.
  canvas.push_transform(Transform::translation(left, top) *
                        Transform::scaling(ScoreCard::TITLE_SCALE, ScoreCard::TITLE_SCALE));
  Art::text(canvas, "font_lg", text, {0.0f, 0.0f});
  canvas.pop_transform();
}

void plate(Canvas& canvas, Rect rect, std::string_view label, bool pressed) {
  Art::draw_plate(canvas, rect, pressed, true);
  Art::text_centered(canvas, "font_sm", label, static_cast<float>(rect.x) + static_cast<float>(rect.w) / 2.0f,
                     static_cast<float>(rect.y) + PLATE_LABEL_DY);
}

}  // namespace

void ScoreCard::draw(Canvas& canvas) {
  // The summary is empty before the first show_card and after hide_card, and then there is nothing
  // to draw.
  if (card_.empty()) return;
  // Painting runs back to front: the dimming first, then the panel, then the texts and buttons on
  // top of it.
  canvas.fill_rect(Game::BOARD_RECT, Art::INK.with_alpha(DIM_ALPHA));
  Art::draw(canvas, Art::entry(PANEL), 0, PANEL_POS);
  _draw_title(canvas);
  if (adventure_won()) {
    _draw_seal_section(canvas);
  } else {
    _draw_rows(canvas);
  }
  _draw_info(canvas);
  _draw_buttons(canvas);
}

void ScoreCard::_draw_title(Canvas& canvas) const {
  const std::vector<std::string> lines = title_lines();
  // Two lines come only from a won adventure: the first is drawn at normal size at y 58 and the
  // second doubled at y 68. A single title sits at ONE_TITLE_Y.
  if (lines.size() == 2) {
    Art::text_centered(canvas, "font_lg", lines[0], CENTRE_X, PANEL_POS.y + ADV_KICKER_DY);
    title(canvas, lines[1], PANEL_POS.y + ADV_TITLE_DY);
  } else {
    title(canvas, lines[0], ONE_TITLE_Y);
  }
}

void ScoreCard::_draw_rows(Canvas& canvas) const {
  // Four rows land at 92, 103, 114 and 125, just above the divider at 134. A fifth would start at
  // 136 and run into the total.
  float y = ROW_TOP;
  for (const Row& row : rows()) {
    Art::text(canvas, "font_sm", row.label, {ROW_LABEL_X, y});
    text_right(canvas, "font_sm", fmt::format("{}", row.value), ROW_RIGHT, y);
    y += ROW_STEP;
  }
  _draw_total(canvas, ROWS_DIVIDER_Y, ROWS_TOTAL_Y);
}

void ScoreCard::_draw_seal_section(Canvas& canvas) const {
  const std::vector<std::string> held = _held_seals();
  draw_seal(canvas, ADV_SEAL_C, ADV_SEAL_R, held, card_.get_text("seal"));
  const std::string line = seal_text();
  const std::string fresh = seal_new() ? " NEW" : "";
  // The seal line and its NEW tag are measured together so that the pair is centred as one. With
  // widths of 60 and 20 it starts at 50, and the tag follows at the advance returned by the first
  // draw.
  const float width = static_cast<float>(Art::text_width("font_sm", line) + Art::text_width("font_sm", fresh));
  const float left = std::round(CENTRE_X - width / 2.0f);
  const int32_t advance = Art::text(canvas, "font_sm", line, {left, ADV_SEAL_LINE_Y});
  if (!fresh.empty()) {
    Art::text(canvas, "font_sm", fresh, {left + static_cast<float>(advance), ADV_SEAL_LINE_Y}, Art::UI_GOLD_HI);
  }
  _draw_total(canvas, SEAL_DIVIDER_Y, ADV_TOTAL_Y);
}

void ScoreCard::_draw_total(Canvas& canvas, float divider_y, float total_y) const {
  canvas.fill_rect({DIVIDER.x, divider_y, DIVIDER.w, DIVIDER.h}, Art::UI_DIVIDER);
  Art::text(canvas, "font_lg", "TOTAL", {ROW_LABEL_X, total_y});
  text_right(canvas, "font_lg", fmt::format("{}", _number("score")), ROW_RIGHT, total_y);
  // BANKED appears only when the summary has the key. It sits 17 below the total, at 156 under the
  // rows and 165 under the seal, clear of the floor line at 188.
  if (!card_.contains("banked")) return;
  Art::text(canvas, "font_sm", "BANKED", {ROW_LABEL_X, total_y + BANKED_DY});
  text_right(canvas, "font_sm", banked_text(), ROW_RIGHT, total_y + BANKED_DY);
}

void ScoreCard::_draw_info(Canvas& canvas) const {
  Art::text(canvas, "font_lg", "FLOOR", {INFO_LABEL_X, INFO_Y});
  text_right(canvas, "font_lg", floor_text(), INFO_RIGHT, INFO_Y);
  Art::text(canvas, "font_lg", "SEED", {INFO_LABEL_X, INFO_Y + INFO_STEP});
  text_right(canvas, "font_lg", fmt::format("{}", _number("seed")), INFO_RIGHT, INFO_Y + INFO_STEP);
}

void ScoreCard::_draw_buttons(Canvas& canvas) const {
  // The names compared with held_ are the ones button_at returns, so renaming a button means
  // changing both places.
  plate(canvas, COPY_RECT, copy_label(), held_ == "copy");
  Art::draw(canvas, Art::entry(held_ == "restart" ? RESTART_PRESSED : RESTART), 0, RESTART_POS);
  plate(canvas, MENU_RECT, "MENU", held_ == "menu");
}

void ScoreCard::draw_seal(Canvas& canvas, Vec2 centre, float radius, std::span<const std::string> held,
                          std::string_view ringed) {
  const auto& ids = ProfilePort::SEAL_IDS;
  for (size_t i = 0; i < ids.size(); ++i) {
    // The first wedge starts straight up and covers -90 to 30 degrees, the next 30 to 150, the
    // last 150 to 270. The fixed 120 degrees closes the circle for exactly three ids.
    const double a0 = -90.0 + 120.0 * static_cast<double>(i);
    const double a1 = a0 + 120.0;
    const double r0 = radians(a0);
    const double r1 = radians(a1);
    const double middle = radians((a0 + a1) / 2.0);
    // Each wedge is pushed outward along its own middle, which opens the gap between neighbours.
    // Its tip is then rounded to a pixel and offset by half: an x of 90.87 becomes 91.5.
    const Vec2 moved = on_circle(centre, SEAL_GAP, middle);
    const Vec2 origin{std::round(moved.x) + 0.5f, std::round(moved.y) + 0.5f};
    std::vector<Vec2> wedge{origin};
    for (const Vec2 point : arc(origin, radius, r0, r1, WEDGE_STEPS + 1)) wedge.push_back(point);
    // The polygon is left open for filling, while the outline repeats the origin so that the
    // polyline also draws the second straight edge.
    std::vector<Vec2> outline = wedge;
    outline.push_back(origin);
    const bool owned = std::find(held.begin(), held.end(), ids[i]) != held.end();
    if (!owned) {
      canvas.fill_polygon(wedge, SEAL_EMPTY);
      canvas.polyline(outline, SEAL_EMPTY_EDGE);
      // An unheld wedge gets no highlight, mark or ring, even when its id is the ringed one. The
      // card avoids that case because _held_seals includes the seal just won.
      continue;
    }
    canvas.fill_polygon(wedge, SEAL_GOLD);
    // At radius 16 the highlight runs at 14, inside the rim. The dark outline follows it so that
    // the edge stays crisp over the gold.
    canvas.polyline(arc(origin, radius - 2.0, r0 + HIGHLIGHT_INSET, r1 - HIGHLIGHT_INSET, HIGHLIGHT_POINTS),
                    SEAL_BRIGHT);
    canvas.polyline(outline, SEAL_DARK);
    const Vec2 mark = on_circle(origin, radius / 2.0, middle);
    canvas.fill_rect({std::round(mark.x) - 1.0f, std::round(mark.y) - 1.0f, 2.0f, 2.0f}, SEAL_DARK);
    // The ring lies 1.5 outside the rim, at 17.5 for radius 16, so it does not cover the dark
    // outline.
    if (ids[i] == ringed) canvas.polyline(arc(origin, radius + 1.5, r0, r1, RING_POINTS), SEAL_BRIGHT);
  }
}

}  // namespace game
