#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/rng.hpp"
#include "base/value.hpp"
#include "core/rules/attributes.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/fsm.hpp"
#include "core/rules/game_event.hpp"
#include "platform/color.hpp"
#include "platform/node.hpp"
#include "platform/rect_f.hpp"
#include "platform/vec2.hpp"
#include "ui/board/art.hpp"
#include "platform/signal.hpp"

namespace game {

// One timing challenge at a time over the board: the player's presses, releases and arrows, read against
// the challenge's own clock, become a grade that the play scene hands back to the run. The zones come from
// the overlay's own unseeded generator: a replay keeps the grades, never the zones.
class QteOverlay : public Node {
 public:
  static constexpr std::array<std::string_view, 6> KINDS = {Duel::QTE_STRIKE, Duel::QTE_OVERDRIVE, Duel::QTE_SWING,
                                                            Duel::QTE_LOCK,   Duel::QTE_PARRY,     Duel::QTE_TELL};
  static constexpr std::array<std::string_view, 6> TITLES = {"STRIKE", "OVERDRIVE", "SWING", "LOCK", "PARRY", "TELL"};
  // The grade words are the narration's: one table for the box, the lab and the game log.
  static constexpr const auto& GRADE_WORDS = Duel::GRADE_NAMES;

  // Times in seconds; gauge positions are fractions of the gauge; parry sizes are pixels of ring radius.
  static constexpr double RESULT_HOLD = 0.35;
  static constexpr double MAX_STEP = 0.1;
  static constexpr double QTE_GRACE = 0.1;
  static constexpr double STRIKE_PASS = 0.82;
  static constexpr int64_t STRIKE_PASSES = 2;
  static constexpr double STRIKE_ZONE_MIN = 0.22;
  static constexpr double STRIKE_ZONE_MAX = 0.78;
  static constexpr double STRIKE_PERFECT = 0.035;
  static constexpr double STRIKE_GOOD = 0.11;
  static constexpr double OD_FILL = 1.0;
  static constexpr double OD_CURVE = 2.0;
  static constexpr double OD_WEAK = 0.55;
  static constexpr double OD_CHARGED = 0.85;
  static constexpr double OD_OVER = 0.95;
  static constexpr double OD_WAIT = 3.0;
  static constexpr double SWING_POWER_TIME = 0.95;
  static constexpr double SWING_BACK_TIME = 0.8;
  static constexpr double SWING_IMPACT_MIN = 0.08;
  static constexpr double SWING_IMPACT_MAX = 0.35;
  static constexpr double SWING_CLEAN = 0.04;
  static constexpr double SWING_NEAR = 0.09;
  static constexpr double SWING_GOLD_W = 0.18;
  static constexpr double SWING_GOLD_MIN = 0.4;
  static constexpr double SWING_GOLD_MAX = 0.9;
  static constexpr double LOCK_TIME = 2.2;
  static constexpr double LOCK_PUSH = 0.1;
  static constexpr double LOCK_DRAIN = 0.3;
  static constexpr double LOCK_WIN = 0.4;
  static constexpr std::array<double, 3> LOCK_TIMES = {2.2, 2.0, 1.8};
  static constexpr std::array<double, 3> LOCK_DRAINS = {0.3, 0.35, 0.4};
  // Ten pushes of 0.1 add up to a hair below 1: a marker this close to an end is at it.
  static constexpr double LOCK_END = 1.0 - 1e-9;
  static constexpr std::array<double, 3> PARRY_TIMES = {1.0, 0.75, 0.5};
  // The ring's sizes are drawn in 39ths of a 30-pixel ring.
  static constexpr double PARRY_SCALE = 30.0 / 39.0;
  static constexpr double PARRY_R0 = 39.0 * 30.0 / 39.0;
  static constexpr double PARRY_GUARD = 14.0 * 30.0 / 39.0;
  static constexpr double PARRY_PERFECT = 1.75 * 30.0 / 39.0;
  static constexpr double PARRY_GOOD = 4.55 * 30.0 / 39.0;
  static constexpr double TELL_TIME = 2.1;
  static constexpr int64_t TELL_BEATS = Duel::TELL_BEATS;

  // The box by the hero, in view pixels.
  static constexpr Vec2 GAUGE_BOX = {100.0f, 26.0f};
  static constexpr Vec2 TELL_BOX = {90.0f, 46.0f};
  static constexpr float HEAD_GAP = 2.0f;
  static constexpr float TEXT_X = 3.0f;
  static constexpr float TEXT_Y = 2.0f;
  static constexpr Vec2 BAR = {94.0f, 11.0f};
  static constexpr float BAR_Y = 12.0f;
  static constexpr float TICK_OVER = 1.0f;
  static constexpr float TELL_CELL = 24.0f;
  static constexpr float TELL_GAP = 5.0f;
  static constexpr float TELL_ROW_Y = 15.0f;
  static constexpr float TELL_CLOCK_Y = 43.0f;
  static constexpr float ARROW_SCALE = 2.0f;
  static constexpr Color GOLD = Color::hex(0xf2c14e);
  static constexpr Color GREEN = Color::hex(0x6fcf5f);
  static constexpr Color RED = Color::hex(0xd9534f);
  static constexpr Color BAR_FILL = Color::hex(0xa8b4d3);
  static constexpr Color NEAR_GREY = Art::BONE.with_alpha(0.2f);
  // The tint of the enemy's grade tag, by that grade.
  static constexpr std::array<Color, 3> TELL_TINT = {Art::BONE, GREEN, GOLD};
  // An arrow pointing north, one text row per glyph row.
  static constexpr std::array<std::string_view, 7> ARROW_PX = {"...X...", "..XXX..", ".XXXXX.", "XXXXXXX",
                                                               "..XXX..", "..XXX..", "..XXX.."};

  // The lifecycle is derived from the overlay's state, never stored; the table only checks its moves.
  enum Life : int32_t { INACTIVE = 0, GRACE = 1, OPEN = 2, GRADED_HOLD = 3, DONE = 4 };
  static const Fsm::Table LIFECYCLE_TRANSITIONS;
  static const Fsm LIFECYCLE_FSM;

  // What the open (or the last) challenge has reached; the box draws from it.
  struct Challenge {
    std::string kind;
    GameEvent ev;
    RectF anchor;
    // Where the box stands, placed once when the challenge opens.
    RectF box;
    bool anchor_below = false;
    double anchor_clear_y = std::numeric_limits<double>::infinity();
    int64_t grade = -1;
    double t = 0.0;     // challenge time; it stops at grading
    double hold = 0.0;  // time since grading
    bool timed_out = false;
    // strike
    double zone = 0.0;
    double needle = 0.0;
    // overdrive
    bool charging = false;
    double charge_t0 = 0.0;
    double charge = 0.0;
    // swing
    bool swing_back = false;
    double power = 0.0;
    double power_t = 0.0;
    double cursor = 0.0;
    double swing_gold_lo = 0.0;
    double swing_impact = 0.0;
    // lock
    double marker = 0.0;
    int64_t presses = 0;
    // parry
    double radius = PARRY_R0;
    // tell
    std::array<int64_t, TELL_BEATS> dirs{};
    int64_t beats = 0;
    int64_t bad = -1;
    // One record per press, release or arrow while open and ungraded.
    Array inputs;
    int64_t reaction_ms = -1;
  };

  // Without a generator the overlay seeds its own from the platform's randomness.
  explicit QteOverlay(std::unique_ptr<Rng> zones = nullptr);

  // Once per challenge, RESULT_HOLD after grading, once the overlay is inactive and hidden.
  Signal<std::string, int64_t> done;

  double swing_zone = 1.0;
  double parry_zone = 1.0;
  double overdrive_zone = 1.0;
  double tell_time = TELL_TIME;
  // Off, the owner moves the clock with advance itself.
  bool auto_advance = true;
  // The clock stands still: the play scene sets it while paused or unfocused.
  bool frozen = false;
  std::vector<std::string> refused_moves;

  // Opens a challenge; ignored while one is open, refused (and reported) for a kind outside KINDS.
  void start(std::string_view kind, const GameEvent& ev, RectF anchor, bool below = false,
             double clear_y = std::numeric_limits<double>::infinity());
  // The zone scales and the tell time from the hero's stats.
  void set_stats(const StatSet& stats);

  void press();
  void release();
  void arrow(int64_t dir);
  void advance(double delta);

  bool is_active() const { return active_; }
  bool wants_arrows() const;
  bool in_grace() const;
  Life lifecycle() const;
  const Challenge& challenge() const { return c_; }
  const std::string& kind() const { return c_.kind; }
  int64_t grade() const { return c_.grade; }

  // One line on how the graded challenge went; empty before grading.
  std::string detail() const;
  // The raw record of the graded challenge for telemetry; empty before grading.
  Dict raw_detail() const;

  // The box of a kind beside the anchor: over it unless asked below, on the other side when the asked side
  // leaves the board and the other does not, always inside the board.
  static RectF box_for(std::string_view kind, RectF anchor, bool below = false,
                       double clear_y = std::numeric_limits<double>::infinity());
  static Color grade_color(std::string_view kind, int64_t grade);
  static double parry_needle(double radius);
  static Color parry_needle_color(int64_t enemy_grade);
  // The gauge bar of a box; a span of it from a to b (fractions, clamped), at least a pixel wide; a tick at p,
  // w wide, standing out over by o above and below.
  static RectF bar_rect(RectF box);
  static RectF span_rect(RectF bar, double a, double b);
  static RectF tick_rect(RectF bar, double p, float w, float over);

  static int64_t strike_grade(double position, double centre);
  static int64_t overdrive_grade(double fill, double z = 1.0);
  static int64_t swing_grade(double power, double cursor, double gold_lo, double impact, double z = 1.0);
  static int64_t lock_grade(double marker);
  static int64_t parry_grade(double distance, double z = 1.0);
  static int64_t tell_grade(int64_t read);
  static int64_t tell_read(const std::array<int64_t, TELL_BEATS>& wanted, const std::vector<int64_t>& given);

  struct OdEdges {
    double weak_end;     // w: WEAK below it
    double charged_end;  // c: CHARGED below it, OVERDRIVE from it to OD_OVER
  };
  static OdEdges od_edges(double z = 1.0);
  static double od_charge(double held);
  static double parry_time(int64_t grade);
  static double lock_time_for(const GameEvent& ev);
  static double lock_drain_for(const GameEvent& ev);
  // The first three of the event's "dirs", each clamped into N..W; fewer are reported and filled with N.
  static std::array<int64_t, TELL_BEATS> tell_dirs(const GameEvent& ev);

  double lock_time() const { return lock_time_for(c_.ev); }
  double lock_drain() const { return lock_drain_for(c_.ev); }
  // "+1" for a lock whose event carries the enemy's grade 1; empty when it carries none.
  std::string lock_tag() const;

 protected:
  void process(double dt) override;
  void draw(Canvas& canvas) override;

 private:
  enum class Kind { Strike, Overdrive, Swing, Lock, Parry, Tell };

  bool _is(Kind kind) const { return active_kind_ == kind; }
  bool _graded() const { return c_.grade >= 0; }
  void _grade(int64_t grade);
  // Records a lifecycle move that the table refuses; nothing is prevented.
  void _test_move(Life from, std::string_view reason);
  void _draw_zones();
  void _log(std::string_view type, Value at, bool counts);
  double _gauge() const;

  void _step(double old_t, double delta);
  void _step_strike();
  void _step_overdrive();
  void _step_swing();
  void _step_lock(double old_t, double delta);
  void _step_parry();
  void _step_tell();
  void _press_kind();
  void _press_swing();
  void _press_lock();
  void _grade_lock();
  void _arrow_tell(int64_t dir);

  Array _zones() const;

  void _draw_gauge(Canvas& canvas) const;
  void _draw_strike(Canvas& canvas, RectF bar) const;
  void _draw_overdrive(Canvas& canvas, RectF bar) const;
  void _draw_swing(Canvas& canvas, RectF bar) const;
  void _draw_lock(Canvas& canvas, RectF bar) const;
  void _draw_parry(Canvas& canvas, RectF bar) const;
  void _draw_top_text(Canvas& canvas) const;
  void _draw_tell(Canvas& canvas) const;
  // The enemy's grade as "+n" at the top line's left, tinted by it.
  void _draw_tag(Canvas& canvas, std::string_view tag, int64_t grade) const;
  double _offset() const;

  std::unique_ptr<Rng> rng_;
  Challenge c_;
  Kind active_kind_ = Kind::Strike;
  bool active_ = false;
};

}  // namespace game
