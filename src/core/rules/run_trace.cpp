// The run's side of the trace: the run, floor and room spans, the floor cue and the traced draws on dice.
#include <array>

#include "core/rules/run.hpp"

namespace game {

namespace {

constexpr std::array<std::string_view, 3> ROOM_KIND_NAMES = {"normal", "wizard", "arrow"};

// A kind outside the table, negative or too large, is named "normal".
std::string_view room_kind_name(int32_t kind) {
  return kind >= 0 && kind < static_cast<int32_t>(ROOM_KIND_NAMES.size()) ? ROOM_KIND_NAMES[static_cast<size_t>(kind)]
                                                                          : ROOM_KIND_NAMES.front();
}

}  // namespace

// The trace is kept by pointer and not owned, so it must outlive its use by the run.
void Run::start_trace(Trace& attached) {
  trace = &attached;
  trace->depth = depth;
  // Steps count the inputs taken so far: a trace attached after 12 inputs starts at step 12.
  trace->set_step(static_cast<int64_t>(inputs.size()));
  Dict attrs{{"seed", seed_value},      {"rooms", rooms_on},          {"mode", mode},
             {"tutorial", tutorial_id}, {"first_floor", first_floor}, {"qte_slots", qte_slots}};
  if (is_adventure()) attrs.set("adv_boss", adv_boss);
  if (is_fight()) {
    attrs.set("foe", fight_foe);
    attrs.set("phase", fight_phase);
    attrs.set("fight", Dict{{"foe", fight_foe}, {"phase", fight_phase}});
  }
  // Written only when interiors are off, so a missing "interiors" means they are on.
  if (!interiors_on) attrs.set("interiors", false);
  trace->span_open("run", std::move(attrs));
  _floor_trace();
  trace->set_step(static_cast<int64_t>(inputs.size()));
}

void Run::end_trace() {
  // Does nothing without a trace, or when trace_end has already closed the run span, so a finished
  // run keeps its own end reason.
  if (trace && trace->open_span("run") != 0) trace_end("open");
}

// Needs an attached trace, as it is not tested here. The floor closes before the run that holds
// it.
void Run::trace_end(std::string_view reason, const Dict& extra) {
  trace->close_kind("floor", {{"end", reason}});
  Dict attrs{{"end", reason}, {"depth", depth}, {"turn", turn}, {"score", score()}};
  // Set last, so an extra entry named "end" or "score" replaces the value above.
  for (const auto& [key, value] : extra) attrs.set(key, value);
  trace->close_kind("run", attrs);
}

void Run::_floor_trace() {
  // The floor being left is closed while trace->depth still holds its number; the new depth is set
  // after that.
  trace->close_kind("floor", {{"end", "descend"}});
  trace->depth = depth;
  const bool authored = tutorial_floor(depth) != nullptr;
  Dict attrs{{"depth", depth}, {"elite", is_elite_depth(depth)}, {"authored", authored}};
  if (is_boss_depth(depth)) {
    attrs.set("boss", true);
    attrs.set("boss_kind", boss_kind(depth));
  }
  if (is_adventure() && depth == ADV_ELITE_FLOOR + 1) attrs.set("boss_ahead", adv_boss);
  trace->span_open("floor", std::move(attrs));
  trace->cue(Trace::RAW, "floor", _floor_cue());
  // Comes after the floor span is open, so that the room where the hero starts belongs to the new
  // floor.
  trace_room();
}

Dict Run::_floor_cue() const {
  Dict cue{{"depth", depth},
           {"seed", floor_seed(seed_value, depth)},
           {"w", maze.width},
           {"h", maze.height},
           {"active", maze.active_count()},
           {"rooms", maze.rooms.size()},
           {"enemies", enemies.size()},
           {"things", things.size()},
           {"traps", traps.size()},
           {"elite", is_elite_depth(depth)},
           {"authored", tutorial_floor(depth) != nullptr},
           {"layout_hash", Trace::hex8(layout_hash)}};
  if (is_boss_depth(depth)) {
    cue.set("boss", true);
    cue.set("boss_kind", boss_kind(depth));
  }
  // "interiors" has three forms: false when they are switched off, a count when this floor has
  // some, and absent when they are on but this floor has none.
  if (!interiors_on) {
    cue.set("interiors", false);
  } else if (!interiors.empty()) {
    cue.set("interiors", interiors.size());
    cue.set("pieces", pieces_needed);
    cue.set("exit_level", exit_level);
  }
  return cue;
}

void Run::trace_room() {
  const int32_t room = maze.room_of(hero.at);
  if (const int64_t open = trace->open_span("room"); open != 0) {
    const TraceSpan span = trace->span(open);
    const Dict* attrs = span.get("attrs").if_dict();
    // Still in the same room, so its span stays open. The level is compared too, because room 2 of
    // level 0 and room 2 of an interior share a number. It defaults to 0, as the attribute is left
    // out on floors without interiors.
    if (attrs && attrs->get_int("room", -1) == room && attrs->get_int("level", 0) == level) return;
    trace->span_close(open);
  }
  // Outside any room the old span has been closed above and no new one is opened.
  if (room < 0 || static_cast<size_t>(room) >= maze.rooms.size()) return;
  const Rect rect = maze.rooms[static_cast<size_t>(room)];
  Dict attrs{{"room", room},
             {"kind", room_kind_name(maze.kind_of_room(room))},
             {"large", maze.is_large_room(room)},
             {"rect", Array{rect.x, rect.y, rect.w, rect.h}},
             {"at", Array{hero.at.x, hero.at.y}}};
  if (!interiors.empty()) attrs.set("level", level);
  trace->span_open("room", std::move(attrs));
}

int64_t Run::roll(std::string_view label, int64_t lo, int64_t hi, int64_t threshold, std::string_view outcome) {
  return Trace::roll(dice, trace, label, lo, hi, threshold, outcome);
}

int64_t Run::pick(std::string_view label, const Array& options) { return Trace::pick(dice, trace, label, options); }

}  // namespace game
