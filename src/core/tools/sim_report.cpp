/*
 * Formats the tallies of the played modes as plain text: a summary table, the deaths by floor and
 * a table of means per floor. Raw counts become averages only here, through one division helper
 * that copes with a count of zero. The time line is built apart, so the report itself depends on
 * nothing but the tallies.
 */
#include "core/tools/sim_report.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>

namespace game {

namespace {

// A count below 1 divides by 1, so a floor nobody entered shows 0.00 instead of NaN.
double per(int64_t amount, int64_t count) {
  return static_cast<double>(amount) / static_cast<double>(std::max<int64_t>(count, 1));
}

// 1 win in 4 runs gives 25.0.
double percent(int64_t part, int64_t whole) { return 100.0 * per(part, whole); }

// The header and row formats must keep the same widths, or the columns drift apart. Damage and
// exchanges are divided by floors played, not by runs.
void add_summary(std::string& text, const std::vector<SimReport::ModeTally>& modes) {
  fmt::format_to(std::back_inserter(text), "\n{:<8} {:>5} {:>7} {:>7} {:>8} {:>10} {:>12} {:>10} {:>10}\n", "mode",
                 "runs", "won %", "died %", "timeouts", "floor avg", "floor median", "dmg/floor", "exch/floor");
  for (const auto& [mode, tally] : modes) {
    fmt::format_to(std::back_inserter(text), "{:<8} {:5} {:7.1f} {:7.1f} {:8} {:10.2f} {:12.1f} {:10.2f} {:10.2f}\n",
                   mode, tally.runs, percent(tally.won, tally.runs), percent(tally.died, tally.runs), tally.timeouts,
                   tally.mean_floor(), tally.median_floor(), per(tally.damage, tally.floors_played),
                   per(tally.exchanges, tally.floors_played));
  }
}

void add_deaths(std::string& text, const std::vector<SimReport::ModeTally>& modes) {
  text += '\n';
  for (const auto& [mode, tally] : modes) {
    std::string list;
    for (size_t i = 0; i < tally.deaths.size(); ++i) {
      if (i > 0) list += ", ";
      // Slots count from 0 and floors from 1, so deaths[0] prints as F1.
      fmt::format_to(std::back_inserter(list), "F{} {}", i + 1, tally.deaths[i]);
    }
    fmt::format_to(std::back_inserter(text), "{:<8} deaths by floor: {}\n", mode, list);
  }
}

// The divisor is the runs that entered the floor: with 4 entries, 6 lost in duels and 2 to Tells,
// the row shows dmg 2.00, duel 1.50 and tell 0.50.
void add_floors(std::string& text, const std::vector<SimReport::ModeTally>& modes) {
  text +=
      "\nper floor, mean over the runs that entered it: half-hearts lost (duel / tell / other), Tells shown / passed, "
      "enemies dueled\n";
  fmt::format_to(std::back_inserter(text), "{:<8} {:>5} {:>7} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6} {:>7}\n", "mode",
                 "floor", "entered", "dmg", "duel", "tell", "other", "tells", "passed", "dueled");
  for (const auto& [mode, tally] : modes) {
    for (size_t i = 0; i < tally.floors.size(); ++i) {
      const SimTally::Floor& floor = tally.floors[i];
      fmt::format_to(std::back_inserter(text),
                     "{:<8} {:>5} {:7} {:6.2f} {:6.2f} {:6.2f} {:6.2f} {:6.2f} {:6.2f} {:7.2f}\n", mode,
                     fmt::format("F{}", i + 1), floor.entered,
                     per(floor.duel + floor.tell + floor.other, floor.entered), per(floor.duel, floor.entered),
                     per(floor.tell, floor.entered), per(floor.other, floor.entered), per(floor.tells, floor.entered),
                     per(floor.passed, floor.entered), per(floor.dueled, floor.entered));
    }
  }
}

}  // namespace

std::string SimReport::text(const std::vector<ModeTally>& modes) {
  std::string text;
  add_summary(text, modes);
  add_deaths(text, modes);
  add_floors(text, modes);
  return text;
}

// The leading newline sets the time off from the report by a blank line.
std::string SimReport::time_line(double seconds) { return fmt::format("\nsim: {:.1f} s\n", seconds); }

}  // namespace game
