/*
 * Keeps the run summary given to show_card and derives the texts, rows and flags from it on
 * demand. process adds up clock_, and shown_at_ and copied_at_ are stamps on that clock, so arming
 * and the COPIED label are plain time differences with no timer to cancel. hide_card drops the
 * summary, after which the readers fall back to their defaults.
 */
#include "ui/play/score_card.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "base/plain_text.hpp"
#include "ui/board/art.hpp"
#include "ui/play/game.hpp"
#include "ui/play/hud.hpp"
#include "ui/state/profile_port.hpp"

namespace game {

namespace {

RectF as_rect_f(Rect rect) {
  return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
          static_cast<float>(rect.h)};
}

bool hits(RectF rect, Vec2 point) { return Hud::contains(Hud::grown(rect, Hud::HIT_GROW), point); }

}  // namespace

ScoreCard::ScoreCard() : Node("ScoreCard") {
  set_pause_mode(PauseMode::Always);
  set_visible(false);
}

void ScoreCard::process(double dt) { clock_ += dt; }

void ScoreCard::show_card(const Dict& card) {
  card_ = card;
  // Each showing restarts the arming delay and forgets the button held during the last one.
  shown_at_ = clock_;
  held_.clear();
  set_visible(true);
}

void ScoreCard::hide_card() {
  set_visible(false);
  card_ = {};
  held_.clear();
}

// A card shown at clock 10.0 arms at 10.6. button_at does not check this, so a caller that must
// wait has to ask here as well.
bool ScoreCard::armed() const { return visible() && clock_ - shown_at_ >= ARM_DELAY; }

RectF ScoreCard::restart_rect() {
  const Point size = Art::size(Art::entry(RESTART));
  return {RESTART_POS.x, RESTART_POS.y, static_cast<float>(size.x), static_cast<float>(size.y)};
}

std::string ScoreCard::button_at(Vec2 point) const {
  if (!visible()) return {};
  // The tested areas are larger than the drawn buttons. Should two of them overlap, the order of
  // these tests decides.
  if (hits(restart_rect(), point)) return "restart";
  if (hits(as_rect_f(MENU_RECT), point)) return "menu";
  if (hits(as_rect_f(COPY_RECT), point)) return "copy";
  return {};
}

void ScoreCard::show_copied() { copied_at_ = clock_; }

// copied_at_ starts at -100, so a new card reads COPY although its clock begins at 0.
std::string ScoreCard::copy_label() const { return clock_ - copied_at_ < COPIED_FOR ? "COPIED" : "COPY"; }

int64_t ScoreCard::_number(std::string_view key, int64_t fallback) const { return card_.get_int(key, fallback); }

// A missing key gives an empty text, while a banked amount of 0 still shows as +0.
std::string ScoreCard::banked_text() const {
  return card_.contains("banked") ? fmt::format("+{}", _number("banked")) : std::string();
}

// Both keys are needed: a lost adventure is titled PERISHED and shows the score rows instead of
// the seal.
bool ScoreCard::adventure_won() const { return card_.contains("adventure") && card_.get_bool("cleared"); }

std::vector<std::string> ScoreCard::title_lines() const {
  if (adventure_won()) return {"ADVENTURE", "CLEARED"};
  return {card_.get_bool("cleared") ? "CLEARED" : "PERISHED"};
}

std::string ScoreCard::seal_text() const {
  if (!adventure_won()) return {};
  return fmt::format("{}'S SEAL", upper_case(Game::boss_name(card_.get_text("seal"))));
}

bool ScoreCard::seal_new() const { return adventure_won() && card_.get_bool("seal_new"); }

std::string ScoreCard::floor_text() const {
  const int64_t floor = _number("floor", 1);
  // Floor 2 of 5 reads "2/5" in a tutorial or an adventure, and plain "2" in other runs.
  if (!card_.contains("tutorial") && !card_.contains("adventure")) return fmt::format("{}", floor);
  return fmt::format("{}/{}", floor, _number("floors", 1));
}

std::vector<ScoreCard::Row> ScoreCard::rows() const {
  const int64_t kills = _number("kills");
  // Seven kills give "KILLS 7 x2" with the value 14. The rows are not summed into the total, which
  // _draw_total takes from the summary's own score.
  return {{"EXPLORED", _number("explored")},
          {fmt::format("FULL FLOORS {}", _number("full_floors")), _number("full_bonus")},
          {fmt::format("KILLS {} x2", kills), 2 * kills},
          {"COINS", _number("coins")}};
}

std::vector<std::string> ScoreCard::_held_seals() const {
  std::vector<std::string> held;
  // A missing or non-array list counts as empty, and entries that are not text are skipped.
  if (const Value* seals = card_.find("seals"); seals != nullptr && seals->if_array() != nullptr) {
    for (const Value& seal : *seals->if_array()) {
      if (const std::string* id = seal.if_text()) held.push_back(*id);
    }
  }
  const std::string won = card_.get_text("seal");
  // The seal just won is added only when the list lacks it, so it is not entered twice.
  if (std::find(held.begin(), held.end(), won) == held.end()) held.push_back(won);
  return held;
}

}  // namespace game
