/*
 * Pins how a Trace keeps nested spans: opening one writes an entry and makes it current, and
 * closing one also closes whatever was opened inside it. The entry log and the span list are
 * checked side by side, since both record the same openings and closings. Ids start at 1 and rise
 * in opening order, while 0 stands for no span. Records are compared as text, so the order of
 * their keys is under test as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text_form.hpp"
#include "core/replay/trace.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> texts_of(const std::vector<Dict>& records) {
  std::vector<std::string> texts;
  for (const Dict& record : records) texts.push_back(text_form(record));
  return texts;
}

// An entry carries the span that is current while it is written, so an open entry names the parent
// and a close entry names the span itself. Closing span 1 at step 4 writes closes for 3, 2 and 1
// in that order, and only span 1 receives the given attributes.
TEST(TraceSpans, ClosingAnOuterSpanClosesTheInnerOnesFirst) {
  Trace trace;
  EXPECT_EQ(trace.span_open("run", {{"seed", 5}, {"mode", "endless"}}), 1);
  trace.set_step(2);
  EXPECT_EQ(trace.span_open("floor", {{"depth", 1}}), 2);
  EXPECT_EQ(trace.span_open("room"), 3);
  EXPECT_EQ(trace.current_span(), 3);
  trace.set_step(4);
  trace.span_close(1, {{"mode", "over"}, {"end", "death"}});
  EXPECT_EQ(trace.current_span(), 0);

  EXPECT_THAT(
      texts_of(trace.entries),
      ElementsAre(
          R"({"seq": 0, "step": 0, "depth": 1, "span": 0, "level": 0, "type": "span_open", "id": 1, "kind": "run", "parent": 0, "attrs": {"seed": 5, "mode": "endless"}})",
          R"({"seq": 1, "step": 2, "depth": 1, "span": 1, "level": 0, "type": "span_open", "id": 2, "kind": "floor", "parent": 1, "attrs": {"depth": 1}})",
          R"({"seq": 2, "step": 2, "depth": 1, "span": 2, "level": 0, "type": "span_open", "id": 3, "kind": "room", "parent": 2, "attrs": {}})",
          R"({"seq": 3, "step": 4, "depth": 1, "span": 3, "level": 0, "type": "span_close", "id": 3, "kind": "room", "attrs": {}})",
          R"({"seq": 4, "step": 4, "depth": 1, "span": 2, "level": 0, "type": "span_close", "id": 2, "kind": "floor", "attrs": {}})",
          R"({"seq": 5, "step": 4, "depth": 1, "span": 1, "level": 0, "type": "span_close", "id": 1, "kind": "run", "attrs": {"mode": "over", "end": "death"}})"));
  // Close values replace open ones in place; new keys follow.
  EXPECT_THAT(
      texts_of(trace.spans),
      ElementsAre(
          R"({"id": 1, "parent": 0, "kind": "run", "step_start": 0, "step_end": 4, "attrs": {"seed": 5, "mode": "over", "end": "death"}})",
          R"({"id": 2, "parent": 1, "kind": "floor", "step_start": 2, "step_end": 4, "attrs": {"depth": 1}})",
          R"({"id": 3, "parent": 2, "kind": "room", "step_start": 2, "step_end": 4, "attrs": {}})"));

  // Closing again, or an id never opened, writes nothing.
  trace.span_close(1);
  trace.span_close(3);
  trace.span_close(0);
  trace.span_close(9);
  EXPECT_EQ(trace.entries.size(), 6u);
}

TEST(TraceSpans, ClosingAnInnerSpanLeavesItsParentOpen) {
  Trace trace;
  trace.span_open("run");
  trace.span_open("floor");
  int64_t duel = trace.span_open("duel");
  trace.span_close(2, {{"end", "descend"}});
  EXPECT_EQ(trace.current_span(), 1);
  // The duel was closed along with span 2 at step 0; a span that is still open has -1 here
  // instead.
  EXPECT_EQ(trace.span(duel).get_int("step_end"), 0);
  EXPECT_EQ(trace.span(1).get_int("step_end"), -1);
  EXPECT_EQ(trace.open_span("duel"), 0);
}

TEST(TraceSpans, SpansByKind) {
  Trace trace;
  trace.span_open("run");
  trace.span_open("duel", {{"id", 4}});
  trace.span_open("exchange");
  trace.span_open("duel", {{"id", 7}});
  // The 4 is a span id: the second duel is the fourth span opened. It merely equals the "id"
  // attribute of the first duel. With two duels open, the inner one is found.
  EXPECT_EQ(trace.open_span("duel"), 4);
  EXPECT_EQ(trace.open_span("tell"), 0);

  trace.close_kind("tell", {{"read", true}});
  EXPECT_EQ(trace.entries.size(), 4u);

  trace.close_kind("duel", {{"reason", "kill"}});
  EXPECT_EQ(trace.open_span("duel"), 2);
  // The exchange is still open inside span 2, so this closes 3 as well and leaves the run current.
  trace.close_kind("duel");
  EXPECT_EQ(trace.current_span(), 1);
  EXPECT_EQ(trace.span(4).get_int("step_end"), 0);
  EXPECT_EQ(text_form(trace.span(4).get("attrs")), R"({"id": 7, "reason": "kill"})");
  EXPECT_EQ(text_form(trace.span(3).get("attrs")), "{}");

  // Ids outside 1 to 4 give an empty record.
  EXPECT_TRUE(trace.span(0).empty());
  EXPECT_TRUE(trace.span(5).empty());
  EXPECT_TRUE(trace.span(-1).empty());
}

}  // namespace
}  // namespace game
