// The action buttons and the item picker: what shows, and what a finger touches.
#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "core/bosses/boss.hpp"
#include "core/rules/run.hpp"
#include "ui/board/art.hpp"
#include "ui/play/hud.hpp"

namespace game {

namespace {

// Where the icon sits inside each item's art.
constexpr std::array<std::pair<std::string_view, Vec2>, 3> ICON_CENTRE = {
    {{"potion", {17.0f, 12.0f}}, {"elixir", {16.0f, 11.0f}}, {"key", {8.0f, 8.0f}}}};
// Used for every kind that has no row in the table above.
constexpr Vec2 ICON_CENTRE_ANY = {16.0f, 14.0f};

RectF rounded_bubble(Vec2 centre) {
  return {std::round(centre.x - Hud::BUBBLE / 2.0f), std::round(centre.y - Hud::BUBBLE / 2.0f), Hud::BUBBLE,
          Hud::BUBBLE};
}

// Takes each pair once, since j starts at i + 1, and compares the grown touch areas rather than
// the drawn bubbles, so no point can belong to two bubbles. The keepout is taken at its given
// size. An empty list counts as clear.
bool arc_clear(const std::vector<RectF>& bubbles, RectF keepout) {
  for (size_t i = 0; i < bubbles.size(); ++i) {
    const RectF grown_i = Hud::grown(bubbles[i], Hud::BUBBLE_HIT_GROW);
    if (Hud::overlaps(grown_i, keepout)) return false;
    for (size_t j = i + 1; j < bubbles.size(); ++j) {
      if (Hud::overlaps(grown_i, Hud::grown(bubbles[j], Hud::BUBBLE_HIT_GROW))) return false;
    }
  }
  return true;
}

}  // namespace

std::optional<int64_t> Hud::slot_of(std::string_view name) {
  if (!name.starts_with(SLOT_PREFIX)) return std::nullopt;
  const std::string_view digits = name.substr(SLOT_PREFIX.size());
  int64_t slot = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), slot);
  // The whole rest must be a number: "slot_" fails with an error, and "slot_2x" stops before the
  // x. A minus sign parses, so "slot_-1" gives -1 and the range is left to the caller.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return slot;
}

std::string Hud::slot_name(int64_t k) { return fmt::format("{}{}", SLOT_PREFIX, k); }

// Lays n bubbles on an arc around the use button and widens it by one pixel at a time until no
// touch areas collide. At RADIAL_R_MAX the layout is returned even if some still do, which also
// ends the loop.
std::vector<RectF> Hud::arc_rects(int32_t n, Vec2 around) {
  if (n <= 0) return {};
  const RectF keepout = {around.x - USE_RECT.w / 2.0f, around.y - USE_RECT.h / 2.0f, USE_RECT.w, USE_RECT.h};
  std::vector<RectF> bubbles(static_cast<size_t>(n));
  for (float r = RADIAL_R;; r += 1.0f) {
    for (int32_t i = 0; i < n; ++i) {
      // Three bubbles sit at 0, 1/2 and 1 of the way from RADIAL_FROM to RADIAL_TO. A single one
      // would divide by zero, so it takes RADIAL_FROM.
      const float degrees =
          n == 1 ? RADIAL_FROM : RADIAL_FROM + (RADIAL_TO - RADIAL_FROM) * static_cast<float>(i) / static_cast<float>(n - 1);
      const double a = static_cast<double>(degrees) * std::numbers::pi / 180.0;
      // The sine is subtracted because y grows downwards on screen.
      const Vec2 centre = {around.x + static_cast<float>(std::cos(a)) * r, around.y - static_cast<float>(std::sin(a)) * r};
      bubbles[static_cast<size_t>(i)] = rounded_bubble(centre);
    }
    if (r >= RADIAL_R_MAX || arc_clear(bubbles, keepout)) return bubbles;
  }
}

std::string Hud::item_entry(std::string_view kind) {
  if (kind == "key") return "key.hud";
  return fmt::format("items.{}", kind);
}

// Gives the top left corner that puts the icon, not the middle of the art, on the centre. A key at
// (100.5, 50) has its anchor at (8, 8) and is drawn at (92, 42).
Vec2 Hud::icon_pos(std::string_view kind, Vec2 centre) {
  Vec2 anchor = ICON_CENTRE_ANY;
  for (const auto& [name, at] : ICON_CENTRE) {
    if (name == kind) anchor = at;
  }
  return {std::floor(centre.x - anchor.x), std::floor(centre.y - anchor.y)};
}

RectF Hud::badge_rect(Vec2 centre, float radius, int64_t count) {
  const int32_t text_w = Art::text_width("font_sm", fmt::format("{}", count));
  // Never narrower than it is high, so a short count gets a square badge.
  const int32_t w = std::max(BADGE_H, text_w - 1 + 2 * BADGE_PAD);
  const float x = std::round(centre.x + BADGE_DIR * radius - static_cast<float>(w) / 2.0f);
  const float y = std::round(centre.y + BADGE_DIR * radius - static_cast<float>(BADGE_H) / 2.0f);
  // Only the right and bottom edges of the view are guarded; a badge there is pushed back inside.
  return {std::min(x, VIEW_W - static_cast<float>(w)), std::min(y, VIEW_H - static_cast<float>(BADGE_H)),
          static_cast<float>(w), static_cast<float>(BADGE_H)};
}

Vec2 Hud::use_face() const {
  const Vec2 c = centre(use_rect());
  return {c.x, c.y - 1.0f};
}

// The null test must come first, as run_->over reads through the pointer.
bool Hud::buttons_hidden() const { return run_ == nullptr || run_->over || paused_ || !watch_.empty(); }

bool Hud::skill_visible() const {
  if (buttons_hidden()) return false;
  // During a boss exchange boss_skill_ alone decides; otherwise the skill needs a duel.
  const bool allowed = boss_ && boss_->exchange ? boss_skill_ : in_duel_;
  return allowed && skill_ready_ && !skill_locked_ && !qte_up_ && !radial_open_;
}

bool Hud::use_visible() const { return !buttons_hidden() && slot_filled(0); }

// Slot 0 is what the use button shows, so the search starts at 1. A swap needs the picker even
// when those slots are all empty.
bool Hud::switch_visible() const {
  if (buttons_hidden() || radial_open_) return false;
  if (swap_mode()) return true;
  for (int64_t k = 1; k < slot_count(); ++k) {
    if (slot_filled(k)) return true;
  }
  return false;
}

bool Hud::use_lit() const { return !(slot(0).item == "elixir" && skill_ready_) && !qte_up_; }

// Empty slots are listed too, so a bubble keeps its place on the arc whether or not its slot is
// filled.
std::vector<int64_t> Hud::radial_slots() const {
  std::vector<int64_t> slots;
  for (int64_t k = 1; k < slot_count(); ++k) slots.push_back(k);
  return slots;
}

std::vector<RectF> Hud::bubble_rects() const {
  return arc_rects(static_cast<int32_t>(radial_slots().size()), centre(use_rect()));
}

int64_t Hud::bubble_at(Vec2 point) const {
  if (!radial_open_ || buttons_hidden()) return -1;
  const std::vector<int64_t> slots = radial_slots();
  const std::vector<RectF> bubbles = bubble_rects();
  for (size_t i = 0; i < bubbles.size(); ++i) {
    // Bubble i belongs to slots[i] because bubble_rects sizes its arc from the same radial_slots
    // list.
    if (contains(grown(bubbles[i], BUBBLE_HIT_GROW), point)) return slots[i];
  }
  return -1;
}

bool Hud::on_use_plate(Vec2 point) const {
  const Vec2 c = centre(use_rect());
  return std::hypot(point.x - c.x, point.y - c.y) <= USE_PLATE_R;
}

// An open picker hides the other buttons from touch. Otherwise the order settles overlaps: the
// round use plate beats the switch button, and the switch button beats the grown corners of the
// use button.
std::string Hud::button_at(Vec2 point) const {
  if (buttons_hidden()) return {};
  if (radial_open_) {
    if (const int64_t k = bubble_at(point); k >= 0) return slot_name(k);
    if (!swap_mode()) return {};
    if (contains(grown(floor_rect(), BUBBLE_HIT_GROW), point)) return "floor";
    if (on_use_plate(point)) return slot_name(0);
    return {};
  }
  if (skill_visible() && contains(grown(skill_rect(), BUTTON_HIT_GROW), point)) return "skill";
  if (use_visible() && on_use_plate(point)) return "use";
  if (switch_visible() && contains(grown(switch_rect(), BUTTON_HIT_GROW), point)) return "switch";
  if (use_visible() && contains(grown(use_rect(), BUTTON_HIT_GROW), point)) return "use";
  return {};
}

bool Hud::pickable(std::string_view name) const {
  if (!radial_open_) return false;
  const std::optional<int64_t> k = slot_of(name);
  // In a swap an empty slot may be picked as well, and so may slot 0; without one, the slot must
  // hold something.
  if (swap_mode()) return name == "floor" || (k && *k >= 0 && *k < slot_count());
  return k && slot_filled(*k);
}

}  // namespace game
