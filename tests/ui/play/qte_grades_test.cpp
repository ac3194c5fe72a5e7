/*
 * Checks the static grading rules directly, without an overlay, a clock or random draws. The
 * tables put values exactly on a band's edge and one floating-point step beyond it, by means of
 * above and below, so that each edge is known to belong to one side. Where a rule takes a zone
 * scale z, smaller values are tried as well, to show which limits shrink. The last tests cover
 * what is read from an event: missing, short and out-of-range values give usable results.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/error_log.hpp"
#include "ui/play/qte_overlay.hpp"

namespace game {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
// Gives the very next double, so a test at an edge leaves no gap in which a wrong comparison could
// hide.
double above(double x) { return std::nextafter(x, INF); }
double below(double x) { return std::nextafter(x, -INF); }

TEST(QteGrades, KindsAndGradeWordsAreTheRunsOwn) {
  // The addresses are compared, so an equal copy of the words would fail; both names must refer to
  // one table.
  EXPECT_EQ(&QteOverlay::GRADE_WORDS, &Duel::GRADE_NAMES);
  for (size_t i = 0; i < QteOverlay::KINDS.size(); ++i) {
    // The order matters as well as the names, because both tables are matched by index.
    EXPECT_EQ(QteOverlay::KINDS[i], Duel::QTE_GRADES[i].first);
  }
}

TEST(QteGrades, StrikeBandsIncludeTheirEdges) {
  struct Case {
    double position;
    int64_t grade;
  };
  for (const Case& c : std::vector<Case>{{0.0, 2},
                                         {QteOverlay::STRIKE_PERFECT, 2},
                                         {-QteOverlay::STRIKE_PERFECT, 2},
                                         {above(QteOverlay::STRIKE_PERFECT), 1},
                                         {QteOverlay::STRIKE_GOOD, 1},
                                         {-QteOverlay::STRIKE_GOOD, 1},
                                         {above(QteOverlay::STRIKE_GOOD), 0},
                                         {1.0, 0}}) {
    // With the centre at 0 the position is itself the distance, so no subtraction can round a
    // value across the edge.
    EXPECT_EQ(QteOverlay::strike_grade(c.position, 0.0), c.grade) << c.position;
  }
}

TEST(QteGrades, OverdriveEdgesShrinkTowardTheOverchargeWithTheZoneScale) {
  struct Case {
    double z, weak_end, charged_end;
  };
  // Both edges are measured back from the overcharge at 0.95, which does not move: 0.95 - 0.4 z
  // and 0.95 - 0.1 z. For z = 0.75 that is 0.65 and 0.875.
  for (const Case& c : std::vector<Case>{{1.0, 0.55, 0.85}, {0.75, 0.65, 0.875}, {0.5, 0.75, 0.90}}) {
    const QteOverlay::OdEdges edges = QteOverlay::od_edges(c.z);
    // The edges are computed, so they are compared with a tolerance; the checks below use the
    // returned values themselves to hit them exactly.
    EXPECT_NEAR(edges.weak_end, c.weak_end, 1e-12) << c.z;
    EXPECT_NEAR(edges.charged_end, c.charged_end, 1e-12) << c.z;
    // Each band begins at its lower edge.
    EXPECT_EQ(QteOverlay::overdrive_grade(below(edges.weak_end), c.z), 1) << c.z;
    EXPECT_EQ(QteOverlay::overdrive_grade(edges.weak_end, c.z), 2) << c.z;
    EXPECT_EQ(QteOverlay::overdrive_grade(below(edges.charged_end), c.z), 2) << c.z;
    EXPECT_EQ(QteOverlay::overdrive_grade(edges.charged_end, c.z), 3) << c.z;
    EXPECT_EQ(QteOverlay::overdrive_grade(below(QteOverlay::OD_OVER), c.z), 3) << c.z;
    // Reaching the overcharge drops straight from the best grade to the worst.
    EXPECT_EQ(QteOverlay::overdrive_grade(QteOverlay::OD_OVER, c.z), 0) << c.z;
  }
}

TEST(QteGrades, OverdriveChargeIsSlowFirstAndFullAtOneSecond) {
  EXPECT_EQ(QteOverlay::od_charge(-1.0), 0.0);
  EXPECT_EQ(QteOverlay::od_charge(0.0), 0.0);
  // The charge after t seconds is (e^(2t) - 1) / (e^2 - 1), so half the time gives only about
  // 0.269.
  EXPECT_NEAR(QteOverlay::od_charge(0.5), (std::exp(1.0) - 1.0) / (std::exp(2.0) - 1.0), 1e-12);
  EXPECT_EQ(QteOverlay::od_charge(1.0), 1.0);
  // Where the bands end in held time at scale 1.
  EXPECT_EQ(QteOverlay::overdrive_grade(QteOverlay::od_charge(0.753)), 1);
  // Solving the curve for 0.55 gives about 0.7536 s, so these two times lie on either side of the
  // edge. The pairs below do the same for 0.85, at about 0.9305 s, and 0.95, at about 0.9779 s.
  EXPECT_EQ(QteOverlay::overdrive_grade(QteOverlay::od_charge(0.755)), 2);
  EXPECT_EQ(QteOverlay::overdrive_grade(QteOverlay::od_charge(0.929)), 2);
  EXPECT_EQ(QteOverlay::overdrive_grade(QteOverlay::od_charge(0.931)), 3);
  EXPECT_EQ(QteOverlay::overdrive_grade(QteOverlay::od_charge(0.977)), 3);
  EXPECT_EQ(QteOverlay::overdrive_grade(QteOverlay::od_charge(0.979)), 0);
}

TEST(QteGrades, SwingNeedsACleanImpactAndAGoldPowerForPerfect) {
  // The cursor decides first: beyond 0.09 z the grade is 0, beyond 0.04 z it is 1 even with gold
  // power. Only a clean impact looks at the power, giving 3 inside the gold band and 2 outside it.
  struct Case {
    double power, cursor, z;
    int64_t grade;
  };
  // Gold band from 0 to 0.18 z, impact at 0.
  for (const Case& c : std::vector<Case>{{0.1, 0.0, 1.0, 3},
                                         {0.1, 0.04, 1.0, 3},
                                         {0.1, -0.04, 1.0, 3},
                                         {0.1, above(0.04), 1.0, 1},
                                         {0.1, 0.09, 1.0, 1},
                                         {0.1, above(0.09), 1.0, 0},
                                         {0.0, 0.0, 1.0, 3},
                                         {0.18, 0.0, 1.0, 3},
                                         {above(0.18), 0.0, 1.0, 2},
                                         {below(0.0), 0.0, 1.0, 2},
                                         {0.05, 0.03, 0.5, 1},
                                         {0.05, 0.05, 0.5, 0},
                                         {0.05, 0.02, 0.5, 3},
                                         {0.09, 0.0, 0.5, 3},
                                         {0.091, 0.0, 0.5, 2}}) {
    // At z = 0.5 the limits are 0.02, 0.045 and 0.09, so a cursor at 0.03 is merely near, one at
    // 0.05 misses, and a power of 0.091 is just outside the gold.
    EXPECT_EQ(QteOverlay::swing_grade(c.power, c.cursor, 0.0, 0.0, c.z), c.grade)
        << c.power << " " << c.cursor << " z " << c.z;
  }
}

TEST(QteGrades, LockIsWonAndLostAtFourTenths) {
  EXPECT_EQ(QteOverlay::lock_grade(1.0), 2);
  // Both limits belong to the decided side: 0.4 wins and -0.4 loses, while the values strictly
  // between them are a draw with grade 1.
  EXPECT_EQ(QteOverlay::lock_grade(0.4), 2);
  EXPECT_EQ(QteOverlay::lock_grade(below(0.4)), 1);
  EXPECT_EQ(QteOverlay::lock_grade(0.0), 1);
  EXPECT_EQ(QteOverlay::lock_grade(above(-0.4)), 1);
  EXPECT_EQ(QteOverlay::lock_grade(-0.4), 0);
  EXPECT_EQ(QteOverlay::lock_grade(-1.0), 0);
}

TEST(QteGrades, ParryTooWideIsAFlinchAndPastTheGuardIsLate) {
  struct Case {
    double distance, z;
    int64_t grade;
  };
  const double perfect = QteOverlay::PARRY_PERFECT;
  const double good = QteOverlay::PARRY_GOOD;
  // The sign tells the side: positive is a ring still outside the guard, negative one that has
  // passed it. The good and perfect bands are symmetric, but beyond them too early gives 0 and too
  // late gives 1. At z = 0.5 the good limit is 1.75.
  for (const Case& c : std::vector<Case>{{0.0, 1.0, 3},
                                         {perfect, 1.0, 3},
                                         {-perfect, 1.0, 3},
                                         {above(perfect), 1.0, 2},
                                         {good, 1.0, 2},
                                         {-good, 1.0, 2},
                                         {above(good), 1.0, 0},
                                         {below(-good), 1.0, 1},
                                         {-20.0, 1.0, 1},
                                         {good * 0.5, 0.5, 2},
                                         {above(good * 0.5), 0.5, 0}}) {
    EXPECT_EQ(QteOverlay::parry_grade(c.distance, c.z), c.grade) << c.distance << " z " << c.z;
  }
  EXPECT_DOUBLE_EQ(QteOverlay::PARRY_R0, 30.0);
  EXPECT_NEAR(QteOverlay::PARRY_GUARD, 10.7692, 1e-4);
  EXPECT_NEAR(QteOverlay::PARRY_PERFECT, 1.3462, 1e-4);
  EXPECT_NEAR(QteOverlay::PARRY_GOOD, 3.5, 1e-12);
}

TEST(QteGrades, TellReadsTheLeadingArrowsThatMatch) {
  const std::array<int64_t, 3> wanted = {1, 2, 3};
  EXPECT_EQ(QteOverlay::tell_read(wanted, {}), 0);
  EXPECT_EQ(QteOverlay::tell_read(wanted, {1, 2, 3}), 3);
  // Arrows after the third are ignored.
  EXPECT_EQ(QteOverlay::tell_read(wanted, {1, 2, 3, 0}), 3);
  // Counting stops at the first mismatch, so the matching third arrow adds nothing.
  EXPECT_EQ(QteOverlay::tell_read(wanted, {1, 0, 3}), 1);
  EXPECT_EQ(QteOverlay::tell_read(wanted, {2, 2, 3}), 0);
  // Counts outside 0 to 3 are clamped before they become a grade.
  EXPECT_EQ(QteOverlay::tell_grade(-1), 0);
  EXPECT_EQ(QteOverlay::tell_grade(7), 3);
}

TEST(QteGrades, EnemyGradesPickRingTimesLockTimesAndDrainsClamped) {
  // Grades below 0 use the entry for 0 and grades above 2 the entry for 2, so -3 gives 1.0 and 9
  // gives 0.5.
  EXPECT_EQ(QteOverlay::parry_time(-3), 1.0);
  EXPECT_EQ(QteOverlay::parry_time(1), 0.75);
  EXPECT_EQ(QteOverlay::parry_time(9), 0.5);
  // For time and drain a missing grade acts as 0.
  EXPECT_EQ(QteOverlay::lock_time_for({}), 2.2);
  EXPECT_EQ(QteOverlay::lock_drain_for({}), 0.3);
  EXPECT_EQ(QteOverlay::lock_time_for({{"grade", 1}}), 2.0);
  EXPECT_EQ(QteOverlay::lock_drain_for({{"grade", 1}}), 0.35);
  EXPECT_EQ(QteOverlay::lock_time_for({{"grade", 5}}), 1.8);
  EXPECT_EQ(QteOverlay::lock_drain_for({{"grade", -1}}), 0.3);
}

TEST(QteGrades, TellDirectionsAreClampedAndFilledWithNorthWhenShort) {
  // Must exist before the first call, so that the check for silence below covers the surplus and
  // clamped events.
  ErrorLogCapture log;
  using Dirs = std::array<int64_t, 3>;
  // A fourth entry is dropped without a message.
  EXPECT_EQ(QteOverlay::tell_dirs({{"dirs", Array{3, 1, 2, 0}}}), (Dirs{3, 1, 2}));
  EXPECT_EQ(QteOverlay::tell_dirs({{"dirs", Array{-4, 9, 2}}}), (Dirs{0, 3, 2}));
  EXPECT_TRUE(log.texts().empty());
  // The entry that is present is kept and only the rest is filled with 0, but the event is still
  // logged.
  EXPECT_EQ(QteOverlay::tell_dirs({{"dirs", Array{2}}}), (Dirs{2, 0, 0}));
  EXPECT_EQ(QteOverlay::tell_dirs({}), (Dirs{0, 0, 0}));
  // The message shows the value as it was received, and a missing key appears as null.
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"QteOverlay: tell event without 3 dirs: [2]",
                                                   "QteOverlay: tell event without 3 dirs: <null>"}));
}

}  // namespace
}  // namespace game
