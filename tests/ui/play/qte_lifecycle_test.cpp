/*
 * Follows a QteOverlay through its life, from start over grace, open play and the result hold to
 * the done signal, and checks what can stop, refuse or outlast that path. Most of the checks drive
 * the clock by hand through the fixture; one lets a SceneTree deliver frames instead. A listener
 * writes down each done signal together with the state the overlay shows at that moment, so that
 * order inside the overlay can be tested as well.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "base/error_log.hpp"
#include "platform/scene_tree.hpp"
#include "qte_fixture.hpp"

namespace game {
namespace {

using Life = QteOverlay::Life;
using testkit::QteFixture;

// INACTIVE and DONE may both go to GRACE or straight to OPEN, as a lock has no grace time. A state
// may follow itself, but none of the others leads back to INACTIVE. The loops use the states as
// numbers 0 to 4, so the rows and columns must keep the order of the enum.
TEST(QteLifecycle, TheTableAllowsOnlyTheForwardMovesAndStaying) {
  const Fsm& fsm = QteOverlay::LIFECYCLE_FSM;
  // Rows from, columns to: INACTIVE, GRACE, OPEN, GRADED_HOLD, DONE.
  const bool allowed[5][5] = {
      {true, true, true, false, false},  {false, true, true, false, false}, {false, false, true, true, false},
      {false, false, false, true, true}, {false, true, true, false, true},
  };
  for (int32_t from = 0; from < 5; ++from) {
    for (int32_t to = 0; to < 5; ++to) {
      EXPECT_EQ(fsm.allows(from, to), allowed[from][to]) << fsm.name_of(from) << " -> " << fsm.name_of(to);
    }
  }
  EXPECT_EQ(fsm.name_of(Life::GRADED_HOLD), "GRADED_HOLD");
}

struct DoneLog {
  std::vector<std::pair<std::string, int64_t>> calls;
  Dict detail;
  // Both flags begin as true, so a false afterwards proves that the listener ran and saw the
  // overlay already closed.
  bool active_inside = true;
  bool visible_inside = true;
};

// The listener reads the overlay from inside the signal, so the detail must be complete and the
// overlay inactive and hidden before done is emitted. Overlay and log are held by reference and
// must be alive whenever the signal fires.
Signal<std::string, int64_t>::Connection listen(QteOverlay& overlay, DoneLog& log) {
  return overlay.done.connect([&overlay, &log](std::string kind, int64_t grade) {
    log.calls.emplace_back(std::move(kind), grade);
    log.detail = overlay.raw_detail();
    log.active_inside = overlay.is_active();
    log.visible_inside = overlay.visible();
  });
}

TEST(QteLifecycle, AChallengeRunsThroughGraceOpenAndItsResultHoldToDone) {
  QteFixture f({0.5});
  DoneLog log;
  listen(*f.overlay, log);
  EXPECT_EQ(f.overlay->lifecycle(), Life::INACTIVE);
  EXPECT_FALSE(f.overlay->visible());
  f.start("strike");
  EXPECT_EQ(f.overlay->lifecycle(), Life::GRACE);
  EXPECT_TRUE(f.overlay->visible());
  EXPECT_TRUE(f.overlay->in_grace());
  f.at(0.41);
  EXPECT_EQ(f.overlay->lifecycle(), Life::OPEN);
  EXPECT_TRUE(f.overlay->raw_detail().empty());
  f.overlay->press();
  EXPECT_EQ(f.overlay->lifecycle(), Life::GRADED_HOLD);
  // The result is held for 0.35 s: 0.34 is not enough, and 0.01 more ends it. The challenge clock
  // stays at the 0.41 s of the press meanwhile.
  f.overlay->advance(0.34);
  EXPECT_TRUE(log.calls.empty());
  EXPECT_EQ(f.c().t, 0.41);
  f.overlay->advance(0.01);
  ASSERT_EQ(log.calls, (std::vector<std::pair<std::string, int64_t>>{{"strike", 2}}));
  EXPECT_EQ(f.overlay->lifecycle(), Life::DONE);
  EXPECT_FALSE(log.active_inside);
  EXPECT_FALSE(log.visible_inside);
  EXPECT_EQ(log.detail.get_text("kind"), "strike");
  EXPECT_EQ(log.detail, f.overlay->raw_detail());
  // Once done, the clock stands and nothing is emitted again.
  f.overlay->advance(1.0);
  EXPECT_EQ(log.calls.size(), 1u);
  EXPECT_TRUE(f.overlay->refused_moves.empty());

  // The same overlay takes the next challenge.
  f.start("lock");
  EXPECT_EQ(f.overlay->lifecycle(), Life::OPEN);
  EXPECT_EQ(f.overlay->grade(), -1);
  EXPECT_TRUE(f.overlay->refused_moves.empty());
}

// The table has no move from GRACE to GRADED_HOLD, yet the overlay still makes it. The refusal
// goes into refused_moves and, with the same text, into the error log.
TEST(QteLifecycle, ARefusedMoveIsRecordedAndReportedButNotPrevented) {
  ErrorLogCapture errors;
  QteFixture f;
  // A tell shorter than the grace time grades while still in grace.
  f.overlay->tell_time = 0.05;
  f.start("tell", {{"dirs", Array{0, 1, 2}}});
  f.at(0.05);
  EXPECT_EQ(f.overlay->lifecycle(), Life::GRADED_HOLD);
  const std::vector<std::string> refused = {"QteOverlay tell: lifecycle GRACE -> GRADED_HOLD is not allowed (grade)"};
  EXPECT_EQ(f.overlay->refused_moves, refused);
  EXPECT_EQ(errors.texts(), refused);
}

TEST(QteLifecycle, AStartWhileOpenIsIgnoredAndAnUnknownKindIsRefused) {
  ErrorLogCapture errors;
  QteFixture f;
  f.start("dance");
  EXPECT_FALSE(f.overlay->is_active());
  EXPECT_EQ(f.overlay->lifecycle(), Life::INACTIVE);
  EXPECT_EQ(f.overlay->kind(), "");
  EXPECT_EQ(errors.texts(), (std::vector<std::string>{"QteOverlay: unknown QTE kind dance"}));
  f.start("parry");
  f.at(0.3);
  // The second start must leave the running parry alone, both its kind and its clock.
  f.start("lock");
  EXPECT_EQ(f.overlay->kind(), "parry");
  EXPECT_EQ(f.c().t, 0.3);
}

TEST(QteLifecycle, FrozenStopsTheChallengeClockAndTheResultHold) {
  QteFixture f;
  DoneLog log;
  listen(*f.overlay, log);
  f.start("parry");
  f.overlay->frozen = true;
  f.overlay->advance(5.0);
  EXPECT_EQ(f.c().t, 0.0);
  EXPECT_EQ(f.c().radius, QteOverlay::PARRY_R0);
  f.overlay->frozen = false;
  f.at(25.0 / 39.0);
  // Input is not gated by the freeze: while paused the router sends it elsewhere.
  f.overlay->frozen = true;
  f.overlay->press();
  EXPECT_EQ(f.c().grade, 3);
  // Had the frozen 5 s counted, the 0.35 s hold would be over at once. Instead it begins at 0
  // after the thaw, and 0.2 + 0.14 still falls short.
  f.overlay->advance(5.0);
  EXPECT_EQ(f.c().hold, 0.0);
  EXPECT_TRUE(log.calls.empty());
  f.overlay->frozen = false;
  f.overlay->advance(0.2);
  f.overlay->advance(0.14);
  EXPECT_TRUE(log.calls.empty());
  f.overlay->advance(0.01);
  EXPECT_EQ(log.calls.size(), 1u);
}

TEST(QteLifecycle, AnInterruptedChallengeNeverReportsAGrade) {
  // Declared outside the blocks so that it outlives both overlays and would also catch a signal
  // sent during their destruction.
  DoneLog log;
  {
    QteFixture f;
    listen(*f.overlay, log);
    f.start("lock");
    for (int i = 0; i < 10; ++i) f.overlay->press();
    f.overlay->advance(0.2);
    // The scene discards the overlay during the result hold.
  }
  {
    QteFixture f({0.5});
    listen(*f.overlay, log);
    f.start("strike");
    f.overlay->frozen = true;
    // That is 10 s of frozen time, far beyond the 1.64 s in which a strike would otherwise run
    // out.
    for (int i = 0; i < 100; ++i) f.overlay->advance(0.1);
  }
  EXPECT_TRUE(log.calls.empty());
}

// The frame before the start does not count, so the clock reads 0.05 after the next one. The 2 s
// frame adds just 0.1, giving 0.15. After that, turning off auto_advance or setting frozen is each
// enough to hold the clock there.
TEST(QteLifecycle, TheFrameStepAdvancesAtMostOneTenthWhileAutoAdvanceIsOn) {
  SceneTree tree;
  QteOverlay& overlay = tree.root().add<QteOverlay>();
  tree.frame(0.05);
  overlay.start("lock", {}, RectF{});
  tree.frame(0.05);
  EXPECT_DOUBLE_EQ(overlay.challenge().t, 0.05);
  // A stall loses its time rather than jumping to the end.
  tree.frame(2.0);
  EXPECT_DOUBLE_EQ(overlay.challenge().t, 0.15);
  overlay.auto_advance = false;
  tree.frame(0.05);
  EXPECT_DOUBLE_EQ(overlay.challenge().t, 0.15);
  overlay.auto_advance = true;
  overlay.frozen = true;
  tree.frame(0.05);
  EXPECT_DOUBLE_EQ(overlay.challenge().t, 0.15);
}

TEST(QteLifecycle, StatsSetTheZonesAndTheTellTimeWithinTheirFloors) {
  QteOverlay overlay;
  overlay.set_stats({{"swing_zone", 0.75}, {"parry_zone", 0.0}, {"tell_time", 0.01}});
  EXPECT_EQ(overlay.swing_zone, 0.75);
  EXPECT_EQ(overlay.parry_zone, 0.01);
  EXPECT_EQ(overlay.overdrive_zone, 1.0);
  EXPECT_EQ(overlay.tell_time, 0.1);
  // An empty set of stats puts the defaults back rather than keeping the earlier values.
  overlay.set_stats({});
  EXPECT_EQ(overlay.swing_zone, 1.0);
  EXPECT_EQ(overlay.tell_time, QteOverlay::TELL_TIME);
}

}  // namespace
}  // namespace game
