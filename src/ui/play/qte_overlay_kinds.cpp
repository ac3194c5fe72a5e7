/*
 * Advances each minigame by its elapsed time and answers presses and arrows, with every kind
 * ending in a call to _grade. The step functions derive positions from c_.t and also settle what
 * happens when time runs out. The press functions judge the values the last step left in c_, so
 * what counts is the needle, cursor or ring as last stepped.
 */
#include <algorithm>
#include <cmath>

#include "ui/play/qte_overlay.hpp"

namespace game {

void QteOverlay::_step_strike() {
  if (c_.t >= STRIKE_PASS * STRIKE_PASSES) {
    c_.needle = 0.0;
    c_.timed_out = true;
    _grade(0);
    return;
  }
  // Left to right in one pass, then back.
  const double p = std::fmod(c_.t, STRIKE_PASS) / STRIKE_PASS;
  // Even passes run rightward, odd ones back: after 1.25 passes p is 0.25 and the needle stands at
  // 0.75.
  const bool rightward = static_cast<int64_t>(std::floor(c_.t / STRIKE_PASS)) % 2 == 0;
  c_.needle = rightward ? p : 1.0 - p;
}

void QteOverlay::_step_overdrive() {
  // Once charging has begun the OD_WAIT limit no longer applies. Overfilling grades 0, while never
  // pressing grades 1.
  if (c_.charging) {
    c_.charge = od_charge(c_.t - c_.charge_t0);
    if (c_.charge >= 1.0) {
      c_.timed_out = true;
      _grade(0);
    }
    return;
  }
  if (c_.t >= OD_WAIT) {
    c_.timed_out = true;
    _grade(1);
  }
}

void QteOverlay::_step_swing() {
  if (!c_.swing_back) {
    c_.cursor = std::min(c_.t / SWING_POWER_TIME, 1.0);
    if (c_.cursor < 1.0) return;
    // Full power locks at the moment the cursor got there, not at this frame's time.
    c_.power = 1.0;
    c_.power_t = SWING_POWER_TIME;
    c_.swing_back = true;
  }
  // A frame that passes full power falls through to here, so its extra time already counts toward
  // the way back. From power 0.5 the cursor reaches zero in half of SWING_BACK_TIME.
  c_.cursor = c_.power - (c_.t - c_.power_t) / SWING_BACK_TIME;
  if (c_.cursor <= 0.0) {
    c_.cursor = 0.0;
    c_.timed_out = true;
    _grade(0);
  }
}

void QteOverlay::_step_lock(double old_t, double delta) {
  const double limit = lock_time();
  // Only the part of the step before the time limit drains.
  const double drained = std::min(delta, std::max(limit - old_t, 0.0));
  c_.marker = std::clamp(c_.marker - lock_drain() * drained, -1.0, 1.0);
  if (c_.t >= limit || std::fabs(c_.marker) >= LOCK_END) _grade_lock();
}

void QteOverlay::_step_parry() {
  const double ring_time = parry_time(c_.ev.get_int("grade", 0));
  c_.radius = std::max(PARRY_R0 * (1.0 - c_.t / ring_time), 0.0);
  if (c_.radius <= 0.0) {
    c_.timed_out = true;
    _grade(1);
  }
}

void QteOverlay::_step_tell() {
  if (c_.t < tell_time) return;
  // The clock is pinned to the limit, and the beats read so far still earn their grade.
  c_.t = tell_time;
  c_.timed_out = true;
  _grade(tell_grade(c_.beats));
}

void QteOverlay::_press_kind() {
  switch (active_kind_) {
    case Kind::Strike:
      return _grade(strike_grade(c_.needle, c_.zone));
    case Kind::Overdrive:
      // Later presses leave charge_t0 alone, otherwise each one would restart the charge from
      // zero.
      if (!c_.charging) {
        c_.charging = true;
        c_.charge_t0 = c_.t;
      }
      return;
    case Kind::Swing:
      return _press_swing();
    case Kind::Lock:
      return _press_lock();
    case Kind::Parry:
      return _grade(parry_grade(c_.radius - PARRY_GUARD, parry_zone));
    case Kind::Tell:
      return;
  }
}

void QteOverlay::_press_swing() {
  if (c_.swing_back) {
    _grade(swing_grade(c_.power, c_.cursor, c_.swing_gold_lo, c_.swing_impact, swing_zone));
    return;
  }
  c_.power = std::clamp(c_.cursor, 0.0, 1.0);
  c_.power_t = c_.t;
  c_.swing_back = true;
}

void QteOverlay::_press_lock() {
  ++c_.presses;
  c_.marker = std::min(c_.marker + LOCK_PUSH, 1.0);
  if (std::fabs(c_.marker) >= LOCK_END) _grade_lock();
}

void QteOverlay::_grade_lock() {
  // A marker past either end snaps fully to that side. When time runs out in between, it stays put
  // and lock_grade judges it there.
  if (std::fabs(c_.marker) >= LOCK_END) c_.marker = c_.marker > 0.0 ? 1.0 : -1.0;
  _grade(lock_grade(c_.marker));
}

void QteOverlay::_arrow_tell(int64_t dir) {
  if (dir < 0 || dir >= 4) return;
  // c_.beats indexes dirs, so it must still be below TELL_BEATS on entry.
  if (dir == c_.dirs[static_cast<size_t>(c_.beats)]) {
    ++c_.beats;
    if (c_.beats == TELL_BEATS) _grade(TELL_BEATS);
    return;
  }
  // The beat count doubles as the index of the missed beat: a miss on the third arrow sets bad to
  // 2 and grades 2.
  c_.bad = c_.beats;
  _grade(c_.beats);
}

}  // namespace game
