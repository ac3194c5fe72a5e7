/*
 * Describes a graded challenge twice: raw_detail() builds a record for telemetry, with the zones
 * and the signed miss, and detail() writes one readable line. Both are empty until a grade exists
 * and read the challenge's last state, which outlives the done signal but is replaced by the next
 * start(). The zone scales are read at the time of the call, so set_stats() between grading and
 * reading changes what is reported.
 */
#include <fmt/format.h>
#include <cmath>

#include "base/number_forms.hpp"
#include "ui/play/qte_overlay.hpp"

namespace game {

namespace {

// Telemetry keeps gauge readings to four decimals.
double four_places(double x) { return snap_to(x, 10000); }

// A value with no nearest integer counts as 0.
int64_t whole(double x) { return nearest_int(x).value_or(0); }

// The edges are not clamped as the drawn spans are: a swing impact at 0.08 gives a near band that
// starts at -0.01.
Dict band(std::string_view name, double lo, double hi) {
  return {{"band", name}, {"lo", four_places(lo)}, {"hi", four_places(hi)}};
}

// A swing is judged on two readings, so each band names the one it belongs to.
Dict swing_band(std::string_view name, double lo, double hi, std::string_view axis) {
  Dict record = band(name, lo, hi);
  record.set("axis", axis);
  return record;
}

}  // namespace

Array QteOverlay::_zones() const {
  switch (active_kind_) {
    case Kind::Strike:
      return {band("good", c_.zone - STRIKE_GOOD, c_.zone + STRIKE_GOOD),
              band("perfect", c_.zone - STRIKE_PERFECT, c_.zone + STRIKE_PERFECT)};
    case Kind::Overdrive: {
      const OdEdges edges = od_edges(overdrive_zone);
      return {band("weak", 0.0, edges.weak_end), band("charged", edges.weak_end, edges.charged_end),
              band("overdrive", edges.charged_end, OD_OVER), band("overcharge", OD_OVER, 1.0)};
    }
    case Kind::Swing: {
      const double z = swing_zone;
      return {swing_band("near", c_.swing_impact - SWING_NEAR * z, c_.swing_impact + SWING_NEAR * z, "cursor"),
              swing_band("clean", c_.swing_impact - SWING_CLEAN * z, c_.swing_impact + SWING_CLEAN * z, "cursor"),
              swing_band("gold", c_.swing_gold_lo, c_.swing_gold_lo + SWING_GOLD_W * z, "power")};
    }
    case Kind::Lock:
      // On the marker's own scale of -1 to 1, as _gauge() logs it, not the 0 to 1 of the drawn
      // bar.
      return {band("lose", -1.0, -LOCK_WIN), band("win", LOCK_WIN, 1.0)};
    case Kind::Parry: {
      const double perfect = PARRY_PERFECT * parry_zone;
      const double good = PARRY_GOOD * parry_zone;
      // Fractions of the ring radius, the scale _gauge() logs, so they run opposite to the drawn
      // needle. At scale 1 the good band is about 0.242 to 0.476.
      return {band("good", (PARRY_GUARD - good) / PARRY_R0, (PARRY_GUARD + good) / PARRY_R0),
              band("perfect", (PARRY_GUARD - perfect) / PARRY_R0, (PARRY_GUARD + perfect) / PARRY_R0)};
    }
    case Kind::Tell: {
      Array beats;
      for (size_t i = 0; i < c_.dirs.size(); ++i) beats.push_back(Dict{{"beat", i}, {"dir", c_.dirs[i]}});
      return beats;
    }
  }
  return {};
}

// Positive is early, or short of the target.
double QteOverlay::_offset() const {
  switch (active_kind_) {
    case Kind::Strike: {
      if (c_.timed_out) return -1.0;
      // Even passes move right and odd ones left, so the sign flips with the pass. At t 1.0 the
      // pass is 1: a needle at 0.78 with the centre at 0.5 gives 0.28, early.
      const bool rightward = static_cast<int64_t>(std::floor(c_.t / STRIKE_PASS)) % 2 == 0;
      return rightward ? c_.zone - c_.needle : c_.needle - c_.zone;
    }
    case Kind::Overdrive:
      // Only a gauge that was not held gets the fixed -1; one held until time ran out is measured
      // by its charge.
      if (c_.timed_out && !c_.charging) return -1.0;
      // The target is the middle of the overdrive band. With charged_end at 0.85 that is 0.90, so
      // a charge of 0.80 is 0.10 short.
      return (od_edges(overdrive_zone).charged_end + OD_OVER) / 2.0 - c_.charge;
    case Kind::Swing:
      return c_.cursor - c_.swing_impact;
    case Kind::Lock:
      return (1.0 - c_.marker) / 2.0;
    case Kind::Parry:
      return (c_.radius - PARRY_GUARD) / PARRY_R0;
    case Kind::Tell:
      return static_cast<double>(TELL_BEATS - c_.beats) / static_cast<double>(TELL_BEATS);
  }
  return 0.0;
}

Dict QteOverlay::raw_detail() const {
  if (!_graded()) return {};
  const int64_t ms = whole(c_.t * 1000.0);
  Dict record{{"kind", c_.kind},
              {"grade", c_.grade},
              {"ms", ms},
              {"timed_out", c_.timed_out},
              {"zones", _zones()},
              {"presses", c_.inputs},
              {"reaction_ms", c_.reaction_ms >= 0 ? c_.reaction_ms : ms},
              {"offset", four_places(_offset())}};
  // A parry gets the field even when its event has no grade, as 0; a lock only when the event
  // carries one.
  if (_is(Kind::Parry) || (_is(Kind::Lock) && c_.ev.contains("grade"))) {
    record.set("enemy_grade", c_.ev.get_int("grade", 0));
  }
  return record;
}

std::string QteOverlay::detail() const {
  if (!_graded()) return {};
  switch (active_kind_) {
    case Kind::Swing: {
      const std::string power =
          fmt::format("power {}% ({}-{})", whole(c_.power * 100.0), whole(c_.swing_gold_lo * 100.0),
                      whole((c_.swing_gold_lo + SWING_GOLD_W * swing_zone) * 100.0));
      if (c_.timed_out) return "past the line, " + power;
      return fmt::format("impact {:+.1f}%, {}", (c_.cursor - c_.swing_impact) * 100.0, power);
    }
    case Kind::Parry: {
      if (c_.timed_out) return "needle past the end, no press";
      const double ring_speed = PARRY_R0 / parry_time(c_.ev.get_int("grade", 0));
      // Radius left over the guard, turned into seconds. If the ring takes 1 second, it shrinks 30
      // pixels a second, and 3 pixels outside the guard is 0.10 s early.
      const double dt = (c_.radius - PARRY_GUARD) / ring_speed;
      // Smaller misses would print as 0.00 s.
      if (std::fabs(dt) < 0.005) return "needle perfect";
      return fmt::format("needle {:.2f} s {}", std::fabs(dt), dt > 0.0 ? "early" : "late");
    }
    case Kind::Strike:
      if (c_.timed_out) return "no press";
      return fmt::format("needle {:+.1f}% from centre", (c_.needle - c_.zone) * 100.0);
    case Kind::Overdrive:
      // charging is still set when the time ran out during a hold, which tells the two cases
      // apart.
      if (c_.timed_out) return c_.charging ? "held to 100%" : "never held";
      return fmt::format("released at {}%", whole(c_.charge * 100.0));
    case Kind::Lock:
      return fmt::format("{} taps, marker {:+.2f}", c_.presses, c_.marker);
    case Kind::Tell:
      return fmt::format("{}/{} read in {:.1f} s", c_.beats, TELL_BEATS, c_.t);
  }
  return {};
}

}  // namespace game
