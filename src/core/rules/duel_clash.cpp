/*
 * Draws the luck and the clash dice, names the band of a margin and works out each band's exact
 * chance. A clash throws four dice, classifies the margin and, with a trace, notes the band and
 * its chance on the last die. A blow that rules a band out then calls _fold and _annotate_folded,
 * which must run before another draw is logged. The odds use no generator, so tracing leaves the
 * draws alone.
 */
#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <string>

#include "core/rules/duel.hpp"
#include "core/rules/events/duel_events.hpp"
#include "core/rules/events/late_keys.hpp"

namespace game {

namespace {

// The clash bands in the order of their odds.
constexpr std::array<std::string_view, 4> CLASH_BANDS = {Duel::BAND_HEAVY, Duel::BAND_HIT, Duel::BAND_DODGE,
                                                         Duel::BAND_COUNTER};
// How many of the 36 throws of two dice make each sum, from TWO_DICE_LOW on.
constexpr int64_t TWO_DICE_LOW = 2;
constexpr std::array<int64_t, 11> TWO_DICE_WEIGHTS = {1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1};
// 36 throws a side, 36 * 36 pairs.
constexpr double TWO_DICE_PAIRS = 1296.0;

}  // namespace

bool Duel::lucky(Rng& rng, int64_t percent, Trace* trace, std::string_view label) {
  // No draw at 0 percent, so raising a luck stat from 0 shifts every later draw.
  if (percent <= 0) return false;
  // The last argument is the highest winning value: 29 for 30 percent, and 99 from 100 percent up.
  int64_t value = Trace::roll(rng, trace, label, 0, 99, std::min<int64_t>(percent, 100) - 1);
  bool lucky = value < percent;
  if (lucky && trace) trace->annotate("lucky");
  return lucky;
}

std::string_view Duel::classify(int64_t margin) {
  if (margin >= HEAVY_MARGIN) return BAND_HEAVY;
  if (margin >= HIT_MARGIN) return BAND_HIT;
  // A tie falls here: margins -2 to 0 dodge, and -3 is already a counter.
  if (margin > COUNTER_MARGIN) return BAND_DODGE;
  return BAND_COUNTER;
}

ClashRoll Duel::clash(Rng& rng, int64_t a_mod, int64_t d_mod, Trace* trace, std::string_view label) {
  auto die = [&](std::string_view which) { return Trace::roll(rng, trace, fmt::format("{}.{}", label, which), 1, 6); };
  ClashRoll roll;
  // One statement per die keeps the draw order fixed.
  roll.a_dice[0] = die("a1");
  roll.a_dice[1] = die("a2");
  roll.d_dice[0] = die("d1");
  roll.d_dice[1] = die("d2");
  roll.a_sum = roll.a_dice[0] + roll.a_dice[1];
  roll.d_sum = roll.d_dice[0] + roll.d_dice[1];
  roll.a_mod = a_mod;
  roll.d_mod = d_mod;
  roll.a_total = roll.a_sum + a_mod;
  roll.d_total = roll.d_sum + d_mod;
  roll.margin = roll.a_total - roll.d_total;
  roll.band = classify(roll.margin);
  if (trace) trace->annotate(roll.band, band_odds(a_mod, d_mod).get_real(roll.band));
  return roll;
}

Dict Duel::band_odds(int64_t a_mod, int64_t d_mod) {
  std::array<int64_t, CLASH_BANDS.size()> weights{};
  for (size_t a = 0; a < TWO_DICE_WEIGHTS.size(); ++a) {
    for (size_t d = 0; d < TWO_DICE_WEIGHTS.size(); ++d) {
      int64_t a_sum = TWO_DICE_LOW + static_cast<int64_t>(a);
      int64_t d_sum = TWO_DICE_LOW + static_cast<int64_t>(d);
      int64_t margin = (a_sum + a_mod) - (d_sum + d_mod);
      auto band = std::find(CLASH_BANDS.begin(), CLASH_BANDS.end(), classify(margin));
      // Sums of 7 and 7 add 6 * 6 = 36 pairs at once. The band is always found, as classify
      // returns only the four listed.
      weights[static_cast<size_t>(band - CLASH_BANDS.begin())] += TWO_DICE_WEIGHTS[a] * TWO_DICE_WEIGHTS[d];
    }
  }
  Dict odds;
  for (size_t i = 0; i < CLASH_BANDS.size(); ++i) {
    odds.set(std::string(CLASH_BANDS[i]), static_cast<double>(weights[i]) / TWO_DICE_PAIRS);
  }
  return odds;
}

GameEvent Duel::clash_event(std::string_view by, int64_t id, const ClashRoll& roll) {
  // Without game:: the name would find this member, which hides the free function.
  return game::clash_event(by, id, roll.a_dice, roll.d_dice, roll.a_mod, roll.d_mod, roll.margin, roll.band);
}

GameEvent Duel::sure_event(std::string_view by, int64_t id, std::string_view qte, int64_t grade, std::string_view band,
                           int64_t damage, bool lucky) {
  GameEvent event = game::sure_event(by, id, qte, grade, band, damage);
  if (lucky) set_lucky(event);
  return event;
}

bool Duel::_fold(ClashRoll& roll, std::string_view from, std::string_view into) {
  if (roll.band != from) return false;
  // Only the band changes; margin and totals keep what the dice gave.
  roll.band = into;
  return true;
}

void Duel::_annotate_folded(Trace* trace, const ClashRoll& roll, std::string_view from, std::string_view into) {
  if (!trace) return;
  Dict odds = band_odds(roll.a_mod, roll.d_mod);
  // With equal modifiers heavy has 126 pairs and hit 449, so a folded hit shows 575 / 1296, about
  // 0.444.
  trace->annotate(into, odds.get_real(from) + odds.get_real(into));
}

}  // namespace game
