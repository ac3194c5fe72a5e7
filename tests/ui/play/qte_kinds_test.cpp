/*
 * Plays each kind of timed challenge on a QteOverlay and checks the grade, the timeout flag and
 * the input log that come out. A test hands the fixture the unit values from which the zones are
 * drawn, starts a kind, moves the clock with at, sends presses, releases or arrows, and reads the
 * state back through c(). Times given to at are points on the challenge clock, while
 * overlay->advance takes a step. A grade of -1 means that the challenge is still undecided.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "base/text_form.hpp"
#include "qte_fixture.hpp"

namespace game {
namespace {

using testkit::QteFixture;

struct PressCase {
  // A clock time for strike and parry, but the length of the hold for overdrive, which adds it to
  // the 0.2 s at which it presses.
  double at;
  int64_t grade;
};

// One sweep takes 0.82 s, so a factor of 0.534 puts the needle at 0.534, 0.034 from the centre.
// The cases bracket the limits from both sides: grade 2 ends between 0.034 and 0.036, grade 1
// between 0.109 and 0.111. On the way back the position is mirrored: 0.82 + 0.4 * 0.82 puts the
// needle at 0.6, a distance of 0.1, hence grade 1.
TEST(QteKinds, StrikeGradesTheNeedleAgainstTheZoneOnBothSweeps) {
  // Zone centre 0.5; the needle crosses it at 0.41 s going right and 1.23 s coming back.
  for (const PressCase& c : std::vector<PressCase>{{0.5 * 0.82, 2},
                                                   {0.534 * 0.82, 2},
                                                   {0.466 * 0.82, 2},
                                                   {0.536 * 0.82, 1},
                                                   {0.464 * 0.82, 1},
                                                   {0.609 * 0.82, 1},
                                                   {0.611 * 0.82, 0},
                                                   {0.389 * 0.82, 0},
                                                   {0.82 + 0.48 * 0.82, 2},
                                                   {0.82 + 0.4 * 0.82, 1}}) {
    QteFixture f({0.5});
    f.start("strike");
    // The press times below make sense just for this centre, so a different draw ends the test
    // here.
    ASSERT_DOUBLE_EQ(f.c().zone, 0.5);
    f.at(c.at);
    f.overlay->press();
    EXPECT_EQ(f.c().grade, c.grade) << "press at " << c.at;
    EXPECT_FALSE(f.c().timed_out);
  }
}

TEST(QteKinds, StrikeLeftAloneMissesAtTheEndOfItsSecondSweepWithTheNeedleAtTheLeft) {
  QteFixture f({0.5});
  f.start("strike");
  f.at(1.63);
  EXPECT_EQ(f.c().grade, -1);
  EXPECT_GT(f.c().needle, 0.0);
  // Two sweeps of 0.82 s make 1.64 s. The needle must land on exactly 0, so the last step may not
  // carry it past the left end.
  f.at(1.64);
  EXPECT_EQ(f.c().grade, 0);
  EXPECT_TRUE(f.c().timed_out);
  EXPECT_EQ(f.c().needle, 0.0);
}

TEST(QteKinds, OverdriveGradesTheChargeAtRelease) {
  // Held from 0.2 s for the given time.
  for (const PressCase& c : std::vector<PressCase>{
           {0.0, 1}, {0.5, 1}, {0.753, 1}, {0.755, 2}, {0.929, 2}, {0.931, 3}, {0.977, 3}, {0.979, 0}}) {
    QteFixture f;
    f.start("overdrive");
    f.at(0.2);
    f.overlay->press();
    f.at(0.2 + c.at);
    // Even the 0.979 s hold, already too long for a good grade, stays undecided until the button
    // is let go.
    EXPECT_EQ(f.c().grade, -1) << "held " << c.at;
    f.overlay->release();
    EXPECT_EQ(f.c().grade, c.grade) << "held " << c.at;
    EXPECT_FALSE(f.c().timed_out);
  }
}

TEST(QteKinds, OverdriveTimesOutWeakWhenNeverHeldAndOverchargedWhenHeldToTheEnd) {
  QteFixture never;
  never.start("overdrive");
  never.at(2.99);
  EXPECT_EQ(never.c().grade, -1);
  never.at(3.0);
  EXPECT_EQ(never.c().grade, 1);
  EXPECT_TRUE(never.c().timed_out);

  QteFixture held;
  held.start("overdrive");
  held.at(0.2);
  held.overlay->press();
  // The hold lasts 1.05 s from the press at 0.2 s. A full charge ends the challenge without a
  // release and well before the 3 s limit that applies when nothing is pressed.
  held.at(1.25);
  EXPECT_EQ(held.c().grade, 0);
  EXPECT_TRUE(held.c().timed_out);
  EXPECT_EQ(held.c().charge, 1.0);
}

// Good power with a good impact gives 3. Power outside the gold band costs one grade when the
// impact is exact, as with 0.8 and 0.5. With power in the band, an impact error of 0.038 still
// gives 3, 0.042 and 0.088 give 1, and 0.092 gives 0.
TEST(QteKinds, SwingLocksThePowerAtTheFirstPressAndGradesTheImpactAtTheSecond) {
  // Gold band 0.56 to 0.74, impact at 0.215.
  struct Case {
    double power, cursor;
    int64_t grade;
  };
  const double impact = 0.215;
  for (const Case& c : std::vector<Case>{{0.65, impact, 3},
                                         {0.65, impact + 0.038, 3},
                                         {0.65, impact - 0.038, 3},
                                         {0.8, impact, 2},
                                         {0.5, impact, 2},
                                         {0.65, impact + 0.042, 1},
                                         {0.65, impact - 0.088, 1},
                                         {0.65, impact + 0.092, 0},
                                         {0.65, impact - 0.092, 0}}) {
    QteFixture f({0.5, 0.5});
    f.start("swing");
    ASSERT_DOUBLE_EQ(f.c().swing_gold_lo, 0.56);
    ASSERT_DOUBLE_EQ(f.c().swing_impact, impact);
    // The power climbs from 0 to 1 in SWING_POWER_TIME, so the wanted power is also the fraction
    // of that time to wait.
    const double power_at = c.power * QteOverlay::SWING_POWER_TIME;
    f.at(power_at);
    f.overlay->press();
    EXPECT_NEAR(f.c().power, c.power, 1e-12);
    // After the first press the cursor falls from the locked power, not from 1. From 0.65 to 0.215
    // it covers 0.435, which takes 0.435 of SWING_BACK_TIME.
    f.at(power_at + (c.power - c.cursor) * QteOverlay::SWING_BACK_TIME);
    f.overlay->press();
    EXPECT_EQ(f.c().grade, c.grade) << "power " << c.power << " cursor " << c.cursor;
  }
}

// With no press the climb ends by itself at power 1.0, and the cursor then falls all the way to 0.
// The 1.75 s on the clock covers both legs. The 5 s bound in the loop keeps a challenge that never
// ends from hanging the test.
TEST(QteKinds, SwingLeftAloneLocksFullPowerAndFallsToTerrible) {
  QteFixture f({0.5, 0.5});
  f.start("swing");
  while (f.c().grade < 0 && f.c().t < 5.0) f.overlay->advance(0.05);
  EXPECT_EQ(f.c().grade, 0);
  EXPECT_TRUE(f.c().timed_out);
  EXPECT_EQ(f.c().power, 1.0);
  EXPECT_EQ(f.c().power_t, QteOverlay::SWING_POWER_TIME);
  EXPECT_EQ(f.c().cursor, 0.0);
  EXPECT_NEAR(f.c().t, 1.75, 1e-9);
}

TEST(QteKinds, SwingZoneRangeStaysUprightUnderALargeScale) {
  QteFixture f({0.99, 0.0});
  f.overlay->swing_zone = 3.0;
  f.start("swing");
  EXPECT_EQ(f.c().swing_gold_lo, QteOverlay::SWING_GOLD_MIN);
  EXPECT_EQ(f.c().swing_impact, QteOverlay::SWING_IMPACT_MIN);
}

// No time passes between the presses, so nothing drains away. Each press adds 0.1, and the tenth
// brings the marker to 1.0 and ends the lock on the spot.
TEST(QteKinds, TenQuickLockPressesWinAtOnce) {
  QteFixture f;
  f.start("lock");
  for (int i = 0; i < 9; ++i) f.overlay->press();
  EXPECT_EQ(f.c().grade, -1);
  f.overlay->press();
  EXPECT_EQ(f.c().grade, 2);
  EXPECT_EQ(f.c().marker, 1.0);
  EXPECT_EQ(f.c().presses, 10);
  EXPECT_FALSE(f.c().timed_out);
}

// The grade in the event sets how hard the lock drains and is not the result grade: the marker
// ends at -0.66 without it, at -0.70 for 1 and at -0.72 for 2. Running out of time is a normal
// ending for a lock, so timed_out stays false.
TEST(QteKinds, LockDrainsUntilItsTimeLimitWithoutTimingOut) {
  struct Case {
    GameEvent ev;
    int64_t presses;
    double marker;
    int64_t grade;
  };
  for (const Case& c : std::vector<Case>{{{}, 0, -0.66, 0},
                                         {{{"grade", 1}}, 0, -0.70, 0},
                                         {{{"grade", 2}}, 0, -0.72, 0},
                                         {{}, 9, 0.24, 1},
                                         {{}, 3, -0.36, 1}}) {
    QteFixture f;
    f.start("lock", c.ev);
    // All presses come before the clock moves, so the final marker is their sum less the drain: 9
    // * 0.1 - 0.66 = 0.24, and 3 * 0.1 - 0.66 = -0.36.
    for (int64_t i = 0; i < c.presses; ++i) f.overlay->press();
    while (f.c().grade < 0 && f.c().t < 5.0) f.overlay->advance(0.1);
    EXPECT_NEAR(f.c().marker, c.marker, 1e-9) << text_form(c.ev) << " presses " << c.presses;
    EXPECT_EQ(f.c().grade, c.grade);
    // The loop moves in steps of 0.1, so the end may be off the limit by up to one step.
    EXPECT_NEAR(f.c().t, f.overlay->lock_time(), 0.1 + 1e-9);
    EXPECT_FALSE(f.c().timed_out);
  }
}

// The limits lie at the same distance on both sides: 3 up to about 0.045 s off, 2 up to about
// 0.117 s. Beyond that the sides differ, as a press 0.118 s early gives 0 and one equally late
// gives 1.
TEST(QteKinds, ParryGradesTheRingAgainstTheGuard) {
  // The ring meets the guard at 25/39 of a second.
  const double guard_at = 25.0 / 39.0;
  for (const PressCase& c : std::vector<PressCase>{{guard_at, 3},
                                                   {guard_at - 0.044, 3},
                                                   {guard_at + 0.044, 3},
                                                   {guard_at - 0.046, 2},
                                                   {guard_at + 0.046, 2},
                                                   {guard_at - 0.116, 2},
                                                   {guard_at + 0.116, 2},
                                                   {guard_at - 0.118, 0},
                                                   {guard_at + 0.118, 1},
                                                   {0.95, 1}}) {
    QteFixture f;
    f.start("parry");
    f.at(c.at);
    f.overlay->press();
    EXPECT_EQ(f.c().grade, c.grade) << "press at " << c.at;
  }
}

TEST(QteKinds, ParryRingShrinksFasterAgainstAHarderStrikeAndIsLateWhenNeverPressed) {
  QteFixture hard;
  hard.start("parry", {{"grade", 2}});
  // Strike grade 2 doubles the speed of the ring, so it meets the guard in half the time, at about
  // 0.32 s instead of 0.64 s.
  hard.at(0.5 * 25.0 / 39.0);
  hard.overlay->press();
  EXPECT_EQ(hard.c().grade, 3);

  QteFixture never;
  never.start("parry");
  never.at(0.99);
  EXPECT_EQ(never.c().grade, -1);
  never.at(1.0);
  // Never pressing counts the same as pressing late, grade 1, and not as the 0 of an early press.
  EXPECT_EQ(never.c().grade, 1);
  EXPECT_TRUE(never.c().timed_out);
  EXPECT_EQ(never.c().radius, 0.0);
}

// The grade is the number of correct arrows and bad the index of the wrong one, or -1 if there was
// none. With 1, 3 against 1, 2, 3 the second arrow fails, so both are 1. A 7 is no direction and
// is skipped without ending the challenge.
TEST(QteKinds, TellGradesTheArrowsReadBeforeTheFirstWrongOne) {
  struct Case {
    std::vector<int64_t> arrows;
    int64_t grade;
    int64_t bad;
  };
  for (const Case& c :
       std::vector<Case>{{{1, 2, 3}, 3, -1}, {{0}, 0, 0}, {{1, 3}, 1, 1}, {{1, 2, 0}, 2, 2}, {{1, 7, 2, 3}, 3, -1}}) {
    QteFixture f;
    f.start("tell", {{"dirs", Array{1, 2, 3}}});
    f.at(0.5);
    for (int64_t dir : c.arrows) f.overlay->arrow(dir);
    EXPECT_EQ(f.c().grade, c.grade) << c.arrows.size();
    EXPECT_EQ(f.c().bad, c.bad);
    EXPECT_FALSE(f.c().timed_out);
    EXPECT_EQ(f.c().t, 0.5);
  }
}

// From 0.3 s, steps of 0.07 reach 1.56 and would then go to 1.63. The clock must stop at exactly
// 1.6, so the last step is cut to the limit.
TEST(QteKinds, TellTimesOutWithTheCountReadAtExactlyItsTime) {
  QteFixture f;
  f.overlay->set_stats({{"tell_time", 1.6}});
  f.start("tell", {{"dirs", Array{1, 2, 3}}});
  f.at(0.3);
  f.overlay->arrow(1);
  while (f.c().grade < 0 && f.c().t < 5.0) f.overlay->advance(0.07);
  EXPECT_EQ(f.c().grade, 1);
  EXPECT_TRUE(f.c().timed_out);
  EXPECT_EQ(f.c().t, 1.6);
}

// A press at 0.05 s is too early for these four kinds. It must leave no trace beyond its log
// entry: no grade, no charge begun, no power locked and no reaction time. The release that follows
// is not logged, which leaves one entry.
TEST(QteKinds, InputInTheGraceTimeIsLoggedAsIgnoredExceptInALock) {
  for (std::string_view kind : {"strike", "overdrive", "swing", "parry"}) {
    QteFixture f({0.5, 0.5});
    f.start(kind);
    f.at(0.05);
    f.overlay->press();
    f.overlay->release();
    f.at(0.2);
    EXPECT_EQ(f.c().grade, -1) << kind;
    EXPECT_FALSE(f.c().charging) << kind;
    EXPECT_FALSE(f.c().swing_back) << kind;
    ASSERT_EQ(f.c().inputs.size(), 1u) << kind;
    EXPECT_EQ(f.c().inputs[0].if_dict()->get("ignored"), Value(true)) << kind;
    EXPECT_EQ(f.c().reaction_ms, -1) << kind;
  }
  QteFixture lock;
  lock.start("lock");
  lock.overlay->press();
  EXPECT_EQ(lock.c().marker, QteOverlay::LOCK_PUSH);
  // The logged position is 0.0 although the marker now stands at LOCK_PUSH, so the entry holds the
  // value from before the push.
  EXPECT_EQ(lock.c().inputs, (Array{Dict{{"ms", 0}, {"type", "press"}, {"at", 0.0}}}));
  EXPECT_EQ(lock.c().reaction_ms, 0);
}

// For an arrow, at holds the direction, here 2; for a press in a tell it is 0.0. Ignored input
// carries the extra key, and an accepted entry has no such key at all.
TEST(QteKinds, ArrowsOutsideATellAndPressesInATellAreLoggedAndChangeNothing) {
  QteFixture strike({0.5});
  strike.start("strike");
  strike.at(0.5);
  strike.overlay->arrow(2);
  EXPECT_EQ(strike.c().grade, -1);
  EXPECT_EQ(strike.c().inputs, (Array{Dict{{"ms", 500}, {"type", "arrow"}, {"at", 2}, {"ignored", true}}}));

  QteFixture tell;
  tell.start("tell", {{"dirs", Array{1, 2, 3}}});
  tell.at(0.5);
  tell.overlay->press();
  tell.overlay->arrow(1);
  EXPECT_EQ(tell.c().beats, 1);
  EXPECT_EQ(tell.c().inputs, (Array{Dict{{"ms", 500}, {"type", "press"}, {"at", 0.0}, {"ignored", true}},
                                    Dict{{"ms", 500}, {"type", "arrow"}, {"at", 1}}}));
  EXPECT_EQ(tell.c().reaction_ms, 500);
}

// A strike takes one unit value and a swing two, and the generator must be used up after the
// start. The dirs matter to the tell alone, but the same event goes to each kind.
TEST(QteKinds, OnlyStrikesAndSwingsDrawTheirZonesAndFromTheOverlaysOwnGenerator) {
  for (std::string_view kind : QteOverlay::KINDS) {
    std::vector<double> units;
    if (kind == "strike") units = {0.25};
    if (kind == "swing") units = {0.25, 0.75};
    QteFixture f(units);
    f.start(kind, {{"dirs", Array{0, 1, 2}}});
    EXPECT_TRUE(f.overlay->is_active()) << kind;
    EXPECT_TRUE(f.zones->exhausted()) << kind;
    // The gold band's edge is drawn before the impact point.
    if (kind == "swing") {
      // The two draws differ so that a swapped order shows: taken from 0.25, the impact would be
      // 0.1475 instead of 0.2825.
      EXPECT_DOUBLE_EQ(f.c().swing_gold_lo, 0.48);
      EXPECT_DOUBLE_EQ(f.c().swing_impact, 0.08 + 0.75 * 0.27);
    }
  }
}

}  // namespace
}  // namespace game
