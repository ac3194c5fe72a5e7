/*
 * Checks the order and layout of the entries a Trace records while a run is played. An input is
 * reported after some entries of its step are already logged, so its cue is inserted where the
 * step began and the later entries move back by one. set_step marks that place, and settled()
 * counts the entries before it, which keep their positions from then on. Because entries can move,
 * the tests also check the numbering and that annotate still finds its draw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>

#include "base/text_form.hpp"
#include "core/replay/trace.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;

// Draw, events and hash entries have no kind, so they read as "draw:", "events:" and "hash:".
std::vector<std::string> types_of(const Trace& trace) {
  std::vector<std::string> types;
  for (const TraceEntry& entry : trace.entries) types.push_back(entry.get_text("type") + ":" + entry.get_text("kind"));
  return types;
}

// An insertion in the middle has to renumber the entries behind it; a stale or repeated seq shows
// up here.
void expect_seq_is_index(const Trace& trace) {
  for (size_t i = 0; i < trace.entries.size(); ++i) EXPECT_EQ(trace.entries[i].get_int("seq"), int64_t(i));
}

// The run's side of one accepted input, in the order it reports it.
void accept(Trace& trace, int32_t level, const char* letter, const char* action, int64_t arg, int64_t hash) {
  trace.input(level, letter, action, arg);
  trace.events({Dict{{"kind", "move"}}});
  trace.state_hash(hash);
  // Has to come last: it settles this step's entries, so that the next input cue lands behind
  // them.
  trace.set_step(trace.step + 1);
}

TEST(TraceSteps, EachInputCueGoesToItsStepStart) {
  Trace trace;
  trace.span_open("run");
  trace.span_open("floor");
  trace.cue(Trace::RAW, "floor", {{"depth", 1}});
  trace.set_step(0);
  EXPECT_EQ(trace.settled(), 3);

  // Logged at index 3 before the input is reported. The input cue then takes index 3 and this draw
  // moves to 4.
  trace.draw("hit", 4, 1, 6);
  accept(trace, Trace::ROLLS, "N", "move", 0, 0x1234abcd);
  EXPECT_EQ(trace.settled(), 7);
  // A copy of the seven settled entries, compared at the end to show that the second step left
  // them untouched.
  std::vector<TraceEntry> final_part(trace.entries.begin(), trace.entries.end());

  // A respawn before the next letter, then a step that descends: its cue keeps the depth and span it began in.
  trace.cue(Trace::PLAIN, "respawn");
  trace.depth = 2;
  trace.span_close(2, {{"end", "descend"}});
  trace.span_open("floor");
  // The cue goes in at index 7, ahead of the respawn, with depth 1 and span 2 as they stood when
  // the step began, while the events and hash get depth 2 and span 3. The hash -1 is written as
  // its low 32 bits, ffffffff.
  accept(trace, Trace::PLAIN, "U", "item", 0, -1);

  EXPECT_THAT(types_of(trace), ElementsAre("span_open:run", "span_open:floor", "cue:floor", "cue:input",
                                           "draw:", "events:", "hash:", "cue:input", "cue:respawn", "span_close:floor",
                                           "span_open:floor", "events:", "hash:"));
  expect_seq_is_index(trace);
  EXPECT_EQ(trace.settled(), 13);
  EXPECT_EQ(trace.step, 2);
  EXPECT_TRUE(std::equal(final_part.begin(), final_part.end(), trace.entries.begin()));

  EXPECT_EQ(
      text_form(trace.entries[3]),
      R"({"seq": 3, "step": 0, "depth": 1, "span": 2, "level": 1, "type": "cue", "kind": "input", "attrs": {"letter": "N", "action": "move", "arg": 0}})");
  EXPECT_EQ(
      text_form(trace.entries[7]),
      R"({"seq": 7, "step": 1, "depth": 1, "span": 2, "level": 0, "type": "cue", "kind": "input", "attrs": {"letter": "U", "action": "item", "arg": 0}})");
  EXPECT_EQ(
      text_form(trace.entries[11]),
      R"({"seq": 11, "step": 1, "depth": 2, "span": 3, "level": 2, "type": "events", "events": [{"kind": "move"}]})");
  EXPECT_EQ(text_form(trace.entries[6]),
            R"({"seq": 6, "step": 0, "depth": 1, "span": 2, "level": 2, "type": "hash", "hash": "1234abcd"})");
  EXPECT_EQ(trace.entries[12].get_text("hash"), "ffffffff");
}

TEST(TraceSteps, EntryLayouts) {
  Trace trace;
  trace.span_open("duel");
  trace.draw("clash", 3, 1, 6, 4, 0.5, "win");
  trace.decide("goblin:3", "step", "closer", {"wait", "flee"});
  trace.cue(Trace::ROLLS, "floor", {{"w", 6}});
  trace.events({Dict{{"kind", "move"}, {"from", Point{1, 2}}, {"box", Rect{0, 1, 2, 3}}}});
  EXPECT_THAT(
      std::vector<std::string>({text_form(trace.entries[1]), text_form(trace.entries[2]), text_form(trace.entries[3]),
                                text_form(trace.entries[4])}),
      ElementsAre(
          R"({"seq": 1, "step": 0, "depth": 1, "span": 1, "level": 1, "type": "draw", "label": "clash", "value": 3, "lo": 1, "hi": 6, "threshold": 4, "p": 0.5, "outcome": "win"})",
          R"({"seq": 2, "step": 0, "depth": 1, "span": 1, "level": 1, "type": "decide", "actor": "goblin:3", "choice": "step", "reason": "closer", "rejected": ["wait", "flee"]})",
          R"({"seq": 3, "step": 0, "depth": 1, "span": 1, "level": 1, "type": "cue", "kind": "floor", "attrs": {"w": 6}})",
          R"({"seq": 4, "step": 0, "depth": 1, "span": 1, "level": 2, "type": "events", "events": [{"kind": "move", "from": [1, 2], "box": [0, 1, 2, 3]}]})"));
  // A threshold and a chance that are left out are logged as -1, which keeps them apart from a
  // real chance of 0.
  Trace defaults;
  defaults.draw("d", 1, 1, 2);
  EXPECT_EQ(
      text_form(defaults.entries[0]),
      R"({"seq": 0, "step": 0, "depth": 1, "span": 0, "level": 1, "type": "draw", "label": "d", "value": 1, "lo": 1, "hi": 2, "threshold": -1, "p": -1.0, "outcome": ""})");
}

TEST(TraceSteps, AnnotateSetsTheLatestDrawEvenAfterAnInputCueMovedIt) {
  Trace trace;
  // With no draw to set, this adds no entry.
  trace.annotate("early", 0.5);
  EXPECT_TRUE(trace.entries.empty());

  trace.cue(Trace::PLAIN, "floor");
  trace.set_step(0);
  trace.draw("first", 1, 1, 6);
  trace.draw("second", 2, 1, 6, 3, 0.5);
  trace.decide("scan", "none", "empty");
  // Passes over the decide entry to the draw before it and, given no chance, leaves that draw's
  // 0.5 alone.
  trace.annotate("miss");
  EXPECT_EQ(trace.entries[2].get_text("outcome"), "miss");
  EXPECT_EQ(trace.entries[2].get_real("p"), 0.5);
  EXPECT_EQ(trace.entries[1].get_text("outcome"), "");

  // Goes in at index 1, behind the settled floor cue, so "second" moves from index 2 to 3 and
  // annotate has to follow it there.
  trace.input(Trace::ROLLS, "E", "move", 1);
  trace.annotate("hit", 0.0);
  EXPECT_EQ(trace.entries[3].get_text("label"), "second");
  EXPECT_EQ(trace.entries[3].get_text("outcome"), "hit");
  // The fallback of -1.0 keeps a missing key from passing for the 0.0 that was set.
  EXPECT_EQ(trace.entries[3].get_real("p", -1.0), 0.0);
  EXPECT_EQ(trace.entries[4].get_text("type"), "decide");
  expect_seq_is_index(trace);
}

}  // namespace
}  // namespace game
