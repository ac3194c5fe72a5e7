/*
 * Attaches a Trace to a Run with start_trace and checks what the run then writes to it: spans for
 * the run, its floors and its rooms, the floor cue, and the logged draws. Attributes are mostly
 * compared as whole JSON text, so key order and value types count as well as the values. The
 * helpers turn a span or a record into such text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/json.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/run.hpp"
#include "run_kit.hpp"

namespace game {
namespace {

std::string attrs_of(const Trace& trace, int64_t span) { return write_json(trace.span(span).get("attrs")); }

// A space follows each key, the last one too, so an expected text must end in a space.
std::string keys_of(const Dict& record) {
  std::string text;
  for (const auto& [key, value] : record) text += key + " ";
  return text;
}

TEST(RunTraceTest, AttachingATraceOpensTheRunAndFloorSpans) {
  game::Run run(42, true, {}, "", 4, false, {}, {}, "adventure", "warden");
  // The two inputs are in place before start_trace, and the trace then stands at step 2.
  run.inputs = "NN";
  Trace trace;
  run.start_trace(trace);
  EXPECT_EQ(trace.step, 2);
  EXPECT_EQ(trace.depth, 4);
  EXPECT_EQ(
      attrs_of(trace, 1),
      R"({"seed":42,"rooms":true,"mode":"adventure","tutorial":"","first_floor":4,)"
      R"("qte_slots":{"attack":"swing","defend":"parry","skill":"overdrive"},"adv_boss":"warden","interiors":false})");
  EXPECT_EQ(attrs_of(trace, 2), R"({"depth":4,"elite":false,"authored":false,"boss_ahead":"warden"})");

  // The loop has no break, so cue ends on the last entry that is a cue but not an input. The
  // pointer aims into trace.entries and holds only while nothing is appended there.
  const TraceEntry* cue = nullptr;
  for (const TraceEntry& entry : trace.entries) {
    if (entry.get_text("type") == "cue" && entry.get("attrs").if_dict()->get_text("kind") != "input") cue = &entry;
  }
  ASSERT_NE(cue, nullptr);
  EXPECT_EQ(cue->get_text("kind"), "floor");
  EXPECT_EQ(cue->get_int("level"), Trace::RAW);
  const Dict& floor = *cue->get("attrs").if_dict();
  EXPECT_EQ(keys_of(floor), "depth seed w h active rooms enemies things traps elite authored layout_hash interiors ");
  EXPECT_EQ(floor.get_int("seed"), game::Run::floor_seed(42, 4));
  EXPECT_EQ(floor.get_text("layout_hash"), Trace::hex8(run.layout_hash));
  EXPECT_EQ(floor.get_int("rooms"), static_cast<int64_t>(run.maze.rooms.size()));
}

TEST(RunTraceTest, FightsAndBossFloorsNameTheirFoe) {
  game::Run fight(42, false, {}, "", 1, true, {}, {{"foe", "necromancer"}, {"phase", 2}});
  Trace fight_trace;
  fight.start_trace(fight_trace);
  EXPECT_EQ(attrs_of(fight_trace, 1), R"({"seed":42,"rooms":false,"mode":"fight","tutorial":"","first_floor":1,)"
                                      R"("qte_slots":{"attack":"swing","defend":"parry","skill":"overdrive"},)"
                                      R"("foe":"necromancer","phase":2,"fight":{"foe":"necromancer","phase":2}})");

  game::Run endless(42, false, {}, "", 12);
  Trace trace;
  endless.start_trace(trace);
  EXPECT_EQ(attrs_of(trace, 2), R"({"depth":12,"elite":false,"authored":false,"boss":true,"boss_kind":"necromancer"})");
  // A new floor closes the old one.
  endless.depth = 13;
  endless.build_floor();
  // No input was given, so the first floor's span ends at step 0.
  EXPECT_EQ(trace.span(2).get_int("step_end"), 0);
  EXPECT_EQ(write_json(trace.span(2).get("attrs").if_dict()->get("end")), R"("descend")");
  // Span ids count from 1, so the newest span's id equals the number of spans.
  EXPECT_EQ(trace.open_span("floor"), static_cast<int64_t>(trace.spans.size()));
}

TEST(RunTraceTest, TheRoomSpanFollowsTheHero) {
  game::Run run(42);
  Maze maze(4, 1);
  for (int32_t x = 0; x < 3; ++x) maze.open_wall({x, 0}, DIR_E);
  // Cells 2 and 3 of the four-cell corridor form room 0, as maze.room marks them; -1 marks a cell
  // outside any room.
  maze.rooms = {Rect{2, 0, 2, 1}};
  maze.room = {-1, -1, 0, 0};
  maze.room_kind = {Maze::ROOM_ARROW};
  run.maze = maze;
  Trace trace;
  run.start_trace(trace);
  const size_t spans = trace.spans.size();
  run.hero.at = {2, 0};
  run.trace_room();
  ASSERT_EQ(trace.spans.size(), spans + 1);
  EXPECT_EQ(attrs_of(trace, trace.open_span("room")),
            R"({"room":0,"kind":"arrow","large":true,"rect":[2,0,2,1],"at":[2,0]})");
  run.hero.at = {3, 0};
  run.trace_room();
  // A step from one cell to another of the same room opens no second span.
  EXPECT_EQ(trace.spans.size(), spans + 1);
  run.hero.at = {1, 0};
  run.trace_room();
  // Cell 1 lies outside the room, so the span has closed, and open_span gives 0 when none is open.
  EXPECT_EQ(trace.open_span("room"), 0);
}

TEST(RunTraceTest, TracedDrawsAreTheDrawsOfDice) {
  game::Run traced(42);
  game::Run plain(42);
  Trace trace;
  traced.start_trace(trace);
  EXPECT_EQ(traced.roll("hit", 1, 6, 2), plain.roll("hit", 1, 6, 2));
  EXPECT_EQ(traced.pick("side", Array{"a"}), 0);
  // The plain run makes the same one-item pick, so both runs go through equal calls before their
  // dice are compared.
  plain.pick("side", Array{"a"});
  EXPECT_EQ(traced.pick("side", Array{"a", "b", "c"}), plain.pick("side", Array{"a", "b", "c"}));
  // Equal raw values here show that tracing took no draw of its own.
  EXPECT_EQ(traced.dice.raw(), plain.dice.raw());
  // The two picks were logged after the hit roll, which leaves it third from the end.
  const TraceEntry& roll = trace.entries[trace.entries.size() - 3];
  EXPECT_EQ(roll.get_text("label"), "hit");
  EXPECT_EQ(roll.get_real("p"), 2.0 / 6.0);
}

}  // namespace
}  // namespace game
