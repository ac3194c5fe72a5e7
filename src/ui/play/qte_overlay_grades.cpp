/*
 * Turns the raw readings of the minigames, such as a needle position, a charge or a ring distance,
 * into small integer grades, and looks up the settings an event carries. The grading functions
 * work from their arguments and constants, so the step and press handlers pass in the live values
 * and hand the result to _grade. Only lock_tag looks at the running event in c_. The scale
 * argument z widens or narrows the graded bands.
 */
#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "base/error_log.hpp"
#include "base/text_form.hpp"
#include "core/floors/direction.hpp"
#include "ui/play/qte_overlay.hpp"

namespace game {

namespace {

// Out-of-range grades take the nearest table entry instead of indexing outside it: 7 reads entry 2
// and -1 reads entry 0.
size_t enemy_grade_index(int64_t grade) { return static_cast<size_t>(std::clamp<int64_t>(grade, 0, 2)); }

}  // namespace

int64_t QteOverlay::strike_grade(double position, double centre) {
  const double d = std::fabs(position - centre);
  if (d <= STRIKE_PERFECT) return 2;
  return d <= STRIKE_GOOD ? 1 : 0;
}

int64_t QteOverlay::overdrive_grade(double fill, double z) {
  const OdEdges edges = od_edges(z);
  // The edges are tested in rising order and each upper bound is exclusive, so a fill exactly on
  // OD_OVER already grades 0.
  if (fill < edges.weak_end) return 1;
  if (fill < edges.charged_end) return 2;
  return fill < OD_OVER ? 3 : 0;
}

int64_t QteOverlay::swing_grade(double power, double cursor, double gold_lo, double impact, double z) {
  const double d = std::fabs(cursor - impact);
  // Distance from the impact point is judged before power, so a power inside the gold band cannot
  // lift a swing that came back too far off.
  if (d > SWING_NEAR * z) return 0;
  if (d > SWING_CLEAN * z) return 1;
  return power >= gold_lo && power <= gold_lo + SWING_GOLD_W * z ? 3 : 2;
}

int64_t QteOverlay::lock_grade(double marker) {
  if (marker >= LOCK_WIN) return 2;
  return marker <= -LOCK_WIN ? 0 : 1;
}

int64_t QteOverlay::parry_grade(double distance, double z) {
  if (std::fabs(distance) <= PARRY_PERFECT * z) return 3;
  if (std::fabs(distance) <= PARRY_GOOD * z) return 2;
  // Wide of the guard is too early; past it, too late.
  return distance > 0.0 ? 0 : 1;
}

int64_t QteOverlay::tell_grade(int64_t read) { return std::clamp<int64_t>(read, 0, TELL_BEATS); }

int64_t QteOverlay::tell_read(const std::array<int64_t, TELL_BEATS>& wanted, const std::vector<int64_t>& given) {
  int64_t read = 0;
  // Counting stops at the first mismatch: right, wrong, right reads 1. The size check also ends it
  // when fewer answers than beats were given.
  while (read < TELL_BEATS && static_cast<size_t>(read) < given.size() &&
         given[static_cast<size_t>(read)] == wanted[static_cast<size_t>(read)]) {
    ++read;
  }
  return tell_grade(read);
}

QteOverlay::OdEdges QteOverlay::od_edges(double z) {
  // The CHARGED and WEAK bands are 0.1 and 0.3 wide at scale 1 and shrink with it toward OD_OVER.
  const double charged_end = OD_OVER - 0.1 * z;
  // At z = 0.5 CHARGED starts 0.2 below OD_OVER and ends 0.05 below it.
  return {charged_end - 0.3 * z, charged_end};
}

double QteOverlay::od_charge(double held) {
  if (held <= 0.0) return 0.0;
  // Returning exactly 1.0 here matters, because _step_overdrive ends the charge on reaching 1.0
  // and the curve below could round just short of it.
  if (held >= OD_FILL) return 1.0;
  // Slow at first, steep at the end.
  return (std::exp(OD_CURVE * held / OD_FILL) - 1.0) / (std::exp(OD_CURVE) - 1.0);
}

double QteOverlay::parry_time(int64_t grade) { return PARRY_TIMES[enemy_grade_index(grade)]; }

double QteOverlay::lock_time_for(const GameEvent& ev) {
  return ev.contains("grade") ? LOCK_TIMES[enemy_grade_index(ev.get_int("grade"))] : LOCK_TIME;
}

double QteOverlay::lock_drain_for(const GameEvent& ev) {
  return ev.contains("grade") ? LOCK_DRAINS[enemy_grade_index(ev.get_int("grade"))] : LOCK_DRAIN;
}

std::array<int64_t, QteOverlay::TELL_BEATS> QteOverlay::tell_dirs(const GameEvent& ev) {
  std::array<int64_t, TELL_BEATS> dirs{};
  // Beats the event does not supply stay DIR_N, so the result is full length even after the error
  // below is reported. Extra entries are ignored.
  dirs.fill(DIR_N);
  size_t found = 0;
  if (const Array* given = ev.get("dirs").if_array()) {
    found = std::min(given->size(), dirs.size());
    for (size_t i = 0; i < found; ++i) dirs[i] = std::clamp<int64_t>((*given)[i].as_int(DIR_N), DIR_N, DIR_W);
  }
  if (found < dirs.size()) {
    ErrorLog::report(fmt::format("QteOverlay: tell event without {} dirs: {}", TELL_BEATS, text_form(ev.get("dirs"))));
  }
  return dirs;
}

std::string QteOverlay::lock_tag() const {
  if (!_is(Kind::Lock) || !c_.ev.contains("grade")) return {};
  return fmt::format("+{}", std::clamp<int64_t>(c_.ev.get_int("grade"), 0, 2));
}

}  // namespace game
