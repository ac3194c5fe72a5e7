/*
 * Checks a state machine whose states are indexes into a list of names and whose allowed changes
 * come from a table of rows. Several tests share one three-state table from a helper, then ask it
 * about moves, make them, or replay a list of states against it. Refused moves and table faults
 * are written to the error log, so a test that expects them starts its capture first and compares
 * the exact texts in order.
 */
#include "core/rules/fsm.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/error_log.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Idle may start or stop; Running may pause; Paused has no row and can only stay.
Fsm lights() { return Fsm({"Idle", "Running", "Paused"}, {{0, {1}}, {1, {2, 0}}}); }

TEST(Fsm, AllowsStayingAndListedChangesOnly) {
  Fsm fsm = lights();
  struct Row {
    int32_t from;
    int32_t to;
    bool allowed;
  };
  // Staying needs no row, as 2 to 2 shows, but the index must name a state: 3 to 3 and -1 to -1
  // are refused.
  const Row rows[] = {
      {0, 1, true},  {1, 2, true},  {1, 0, true},    {2, 2, true},  {0, 0, true},   {0, 2, false}, {2, 0, false},
      {2, 1, false}, {3, 3, false}, {-1, -1, false}, {0, 3, false}, {-1, 0, false}, {3, 0, false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(fsm.allows(row.from, row.to), row.allowed) << row.from << " -> " << row.to;
  }
}

TEST(Fsm, NamesOutsideTheListAreQuestionMarks) {
  Fsm fsm = lights();
  EXPECT_EQ(fsm.name_of(1), "Running");
  EXPECT_EQ(fsm.name_of(-1), "?-1");
  EXPECT_EQ(fsm.name_of(3), "?3");
}

TEST(Fsm, GoChangesStateOrReportsAndStays) {
  ErrorLogCapture log;
  Fsm fsm = lights();
  EXPECT_TRUE(fsm.go(1));
  EXPECT_EQ(fsm.state, 1);
  EXPECT_TRUE(fsm.go(2));
  // Asking with can writes nothing; the log below holds one line for each of the three refused go
  // calls, and the state stays 2.
  EXPECT_FALSE(fsm.can(0));
  EXPECT_FALSE(fsm.go(0));
  EXPECT_FALSE(fsm.go(1, "resume"));
  EXPECT_FALSE(fsm.go(7));
  EXPECT_EQ(fsm.state, 2);
  EXPECT_THAT(log.texts(),
              ElementsAre("Fsm: Paused -> Idle is not allowed", "Fsm: Paused -> Running is not allowed (resume)",
                          "Fsm: Paused -> ?7 is not allowed"));
}

TEST(Fsm, BadMovesNameEachRefusedPairByItsLaterIndex) {
  Fsm fsm = lights();
  EXPECT_THAT(fsm.bad_moves({}), IsEmpty());
  EXPECT_THAT(fsm.bad_moves({2}), IsEmpty());
  // Each pair is judged from the listed state, even after a refusal: step 4 refuses 2 to 0, yet
  // step 5 starts from 0.
  EXPECT_THAT(fsm.bad_moves({0, 1, 1, 2, 0, 2, 5}),
              ElementsAre("step 4: Paused -> Idle is not allowed", "step 5: Idle -> Paused is not allowed",
                          "step 6: Paused -> ?5 is not allowed"));
}

TEST(Fsm, ConstructionReportsTableFaultsInOrderThenTheStart) {
  ErrorLogCapture log;
  // Faults do not stop construction. Row 9 is reported once and its own target 8 is not, the start
  // 5 is kept as the state, and B's good target 0 still works beside the bad 4.
  Fsm fsm({"A", "B"}, {{1, {4, 0}}, {9, {0, 8}}, {0, {1, -2}}}, 5);
  EXPECT_THAT(log.texts(), ElementsAre("Fsm: B -> unknown state 4", "Fsm: table has unknown state 9",
                                       "Fsm: A -> unknown state -2", "Fsm: unknown start state 5"));
  EXPECT_EQ(fsm.state, 5);
  EXPECT_TRUE(fsm.allows(1, 0));

  ErrorLogCapture sound;
  lights();
  EXPECT_THAT(sound.texts(), IsEmpty());
}

TEST(Fsm, DotGraphListsLabelsThenChangesWithoutStaying) {
  EXPECT_EQ(Fsm({"A", "B"}, {{0, {1}}}).to_dot("ab"),
            "digraph \"ab\" {\n\trankdir=LR;\n\ts0 [label=\"A\"];\n\ts1 [label=\"B\"];\n\ts0 -> s1;\n}\n");
  // Targets keep table order; staying and unknown targets draw no edge; rows come in state order.
  ErrorLogCapture log;
  EXPECT_EQ(Fsm({"A", "B", "C"}, {{2, {2, 0}}, {0, {2, 7, 1}}}).to_dot("t"),
            "digraph \"t\" {\n\trankdir=LR;\n\ts0 [label=\"A\"];\n\ts1 [label=\"B\"];\n\ts2 [label=\"C\"];\n"
            "\ts0 -> s2;\n\ts0 -> s1;\n\ts2 -> s0;\n}\n");
}

TEST(Fsm, DotGraphEscapesTitleAndNames) {
  Fsm fsm({"say \"hi\"", "a\\b\tc\r\nd"}, {});
  EXPECT_EQ(fsm.to_dot("q\"\\"),
            "digraph \"q\\\"\\\\\" {\n\trankdir=LR;\n\ts0 [label=\"say \\\"hi\\\"\"];\n"
            "\ts1 [label=\"a\\\\b\\tc\\r\\nd\"];\n}\n");
}

}  // namespace
}  // namespace game
