/*
 * Carries one challenge from start() to its done signal. start() resets the state and draws the
 * zones, advance() moves the clock and runs the kind's step, and press(), release() and arrow()
 * log the input before acting on it. Once a grade is set, advance() only counts the hold, then
 * hides the overlay and emits. The lifecycle is worked out from active_, the grade and the clock,
 * so each change reads it before and after to check the move.
 */
#include "ui/play/qte_overlay.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "base/error_log.hpp"
#include "base/number_forms.hpp"

namespace game {

// INACTIVE and DONE lead to OPEN as well as GRACE because a lock has no grace. GRACE cannot go
// straight to GRADED_HOLD.
const Fsm::Table QteOverlay::LIFECYCLE_TRANSITIONS = {
    {INACTIVE, {GRACE, OPEN}}, {GRACE, {OPEN}}, {OPEN, {GRADED_HOLD}}, {GRADED_HOLD, {DONE}}, {DONE, {GRACE, OPEN}},
};

// Must stay below the table in this file: statics are initialised in order of definition, and this
// one is built from it.
const Fsm QteOverlay::LIFECYCLE_FSM({"INACTIVE", "GRACE", "OPEN", "GRADED_HOLD", "DONE"},
                                    QteOverlay::LIFECYCLE_TRANSITIONS, QteOverlay::INACTIVE);

namespace {

// Uniform in [lo, hi) from one draw.
double uniform(Rng& rng, double lo, double hi) {
  const double u = rng.unit();
  return lo + u * (hi - lo);
}

}  // namespace

QteOverlay::QteOverlay(std::unique_ptr<Rng> zones)
    : Node("QteOverlay"), rng_(zones ? std::move(zones) : std::make_unique<Rng>(static_cast<int64_t>(fresh_seed()))) {
  set_visible(false);
}

void QteOverlay::start(std::string_view kind, const GameEvent& ev, RectF anchor, bool below, double clear_y) {
  if (active_) return;
  auto found = std::find(KINDS.begin(), KINDS.end(), kind);
  if (found == KINDS.end()) {
    ErrorLog::report(fmt::format("QteOverlay: unknown QTE kind {}", kind));
    return;
  }
  // Read before the reset below, which clears the grade that tells DONE from INACTIVE.
  const Life from = lifecycle();
  c_ = Challenge{};
  c_.kind = std::string(kind);
  c_.ev = ev;
  c_.anchor = anchor;
  c_.box = box_for(kind, anchor, below, clear_y);
  c_.anchor_below = below;
  c_.anchor_clear_y = clear_y;
  // The position in KINDS becomes the Kind, so both lists must keep the same order. It is set
  // before _draw_zones(), which branches on it.
  active_kind_ = static_cast<Kind>(found - KINDS.begin());
  _draw_zones();
  if (_is(Kind::Tell)) c_.dirs = tell_dirs(ev);
  active_ = true;
  set_visible(true);
  _test_move(from, "start");
}

void QteOverlay::_draw_zones() {
  if (_is(Kind::Strike)) c_.zone = uniform(*rng_, STRIKE_ZONE_MIN, STRIKE_ZONE_MAX);
  if (_is(Kind::Swing)) {
    // Kept from inverting under a large zone scale.
    const double gold_hi = std::max(SWING_GOLD_MIN, SWING_GOLD_MAX - SWING_GOLD_W * swing_zone);
    c_.swing_gold_lo = uniform(*rng_, SWING_GOLD_MIN, gold_hi);
    c_.swing_impact = uniform(*rng_, SWING_IMPACT_MIN, SWING_IMPACT_MAX);
  }
}

void QteOverlay::set_stats(const StatSet& stats) {
  // The floors keep a zero or negative stat from erasing or inverting a zone, and keep tell_time
  // usable as a divisor for the clock line.
  swing_zone = std::max(stats.get_real("swing_zone", 1.0), 0.01);
  parry_zone = std::max(stats.get_real("parry_zone", 1.0), 0.01);
  overdrive_zone = std::max(stats.get_real("overdrive_zone", 1.0), 0.01);
  tell_time = std::max(stats.get_real("tell_time", TELL_TIME), 0.1);
}

bool QteOverlay::wants_arrows() const { return active_ && _is(Kind::Tell); }

// A lock takes presses from its first moment; the other kinds log early input without acting on
// it.
bool QteOverlay::in_grace() const { return active_ && !_is(Kind::Lock) && c_.t < QTE_GRACE; }

QteOverlay::Life QteOverlay::lifecycle() const {
  // The grade survives in c_ after the overlay closes, so DONE lasts until the next start().
  if (!active_) return _graded() ? DONE : INACTIVE;
  if (_graded()) return GRADED_HOLD;
  return in_grace() ? GRACE : OPEN;
}

void QteOverlay::_test_move(Life from, std::string_view reason) {
  const Life to = lifecycle();
  if (LIFECYCLE_FSM.allows(from, to)) return;
  std::string refused = fmt::format("QteOverlay {}: lifecycle {} -> {} is not allowed ({})", c_.kind,
                                    LIFECYCLE_FSM.name_of(from), LIFECYCLE_FSM.name_of(to), reason);
  ErrorLog::report(refused);
  refused_moves.push_back(std::move(refused));
}

void QteOverlay::_grade(int64_t grade) {
  const Life from = lifecycle();
  c_.grade = grade;
  c_.hold = 0.0;
  _test_move(from, "grade");
}

void QteOverlay::process(double dt) {
  // A frame of 0.5 s moves the challenge by only 0.1 s. A direct call to advance() has no such
  // cap.
  if (active_ && auto_advance) advance(std::min(dt, MAX_STEP));
}

void QteOverlay::advance(double delta) {
  if (!active_ || frozen) return;
  // The grade is set after this test, so the hold starts with the next advance and t stays at the
  // moment of grading.
  if (_graded()) {
    c_.hold += delta;
    if (c_.hold < RESULT_HOLD) return;
    const Life from = lifecycle();
    active_ = false;
    set_visible(false);
    _test_move(from, "done");
    // Copies: a listener may start the next challenge or discard this overlay.
    std::string kind = c_.kind;
    const int64_t grade = c_.grade;
    done.emit(std::move(kind), grade);
    return;
  }
  const double old_t = c_.t;
  c_.t += delta;
  _step(old_t, delta);
}

void QteOverlay::_step(double old_t, double delta) {
  switch (active_kind_) {
    case Kind::Strike:
      return _step_strike();
    case Kind::Overdrive:
      return _step_overdrive();
    case Kind::Swing:
      return _step_swing();
    case Kind::Lock:
      return _step_lock(old_t, delta);
    case Kind::Parry:
      return _step_parry();
    case Kind::Tell:
      return _step_tell();
  }
}

void QteOverlay::_log(std::string_view type, Value at, bool counts) {
  // Drops whatever comes after grading, so callers must log before they grade, or the deciding
  // input would be lost.
  if (!active_ || _graded()) return;
  const int64_t ms = nearest_int(c_.t * 1000.0).value_or(0);
  Dict record{{"ms", ms}, {"type", type}, {"at", std::move(at)}};
  if (!counts) record.set("ignored", true);
  c_.inputs.push_back(std::move(record));
  // Only the first input that counts sets the reaction time; ignored ones leave it at -1.
  if (counts && c_.reaction_ms < 0) c_.reaction_ms = ms;
}

double QteOverlay::_gauge() const {
  switch (active_kind_) {
    case Kind::Strike:
      return c_.needle;
    case Kind::Overdrive:
      return c_.charge;
    case Kind::Swing:
      return c_.cursor;
    case Kind::Lock:
      return c_.marker;
    case Kind::Parry:
      return c_.radius / PARRY_R0;
    case Kind::Tell:
      break;
  }
  return 0.0;
}

void QteOverlay::press() {
  // A press during the grace or a tell is still recorded, marked as ignored.
  const bool acts = active_ && !_graded() && !_is(Kind::Tell) && !in_grace();
  _log("press", snap_to(_gauge(), 10000), acts);
  if (acts) _press_kind();
}

void QteOverlay::release() {
  // A release matters only for a charge under way, so letting go without one leaves no record.
  if (!_is(Kind::Overdrive) || !c_.charging) return;
  const bool acts = active_ && !_graded();
  _log("release", snap_to(_gauge(), 10000), acts);
  if (acts) _grade(overdrive_grade(c_.charge, overdrive_zone));
}

void QteOverlay::arrow(int64_t dir) {
  // The grace applies to arrows too: one at 0.05 s is logged as ignored and does not use up a
  // beat.
  const bool acts = active_ && !_graded() && _is(Kind::Tell) && !in_grace();
  _log("arrow", dir, acts);
  if (acts) _arrow_tell(dir);
}

}  // namespace game
