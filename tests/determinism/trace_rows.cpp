// Rows of the run trace: spans, traced draws, decisions and events, written as the game log would write them.
#include <fmt/format.h>

#include "base/json.hpp"
#include "base/rng.hpp"
#include "core/replay/trace.hpp"
#include "rows.hpp"

namespace game::determinism {

void trace_rows() {
  // The three draws below share this generator, so their order matters: moving or adding one
  // changes the values of those after it.
  Rng rng(2024);
  Trace trace;
  int64_t run = trace.span_open("run", Dict{{"seed", 2024}});
  trace.set_step(0);
  int64_t duel = trace.span_open("duel", Dict{{"enemy", "goblin:3"}, {"at", Point{4, 2}}});
  // This roll passes a target number and a label while the next leaves them out, so the rows cover
  // both forms of the call.
  int64_t attack = Trace::roll(rng, &trace, "attack", 1, 6, 4, "hit");
  int64_t defend = Trace::roll(rng, &trace, "defend", 1, 6);
  int64_t target = Trace::pick(rng, &trace, "target", Array{Point{1, 1}, Point{2, 1}, Point{1, 2}});
  trace.decide("goblin:3", "strike", "adjacent", Array{"wait", "flee"});
  // Points, a box and a fraction are put in so that the rows also show how json_safe and
  // write_json render such values.
  trace.events(Array{Dict{{"kind", "move"}, {"from", Point{3, 2}}, {"to", Point{4, 2}}, {"dir", 1}},
                     Dict{{"kind", "duel_start"}, {"box", Rect{0, 0, 2, 2}}, {"bonus", 0.35}}});
  trace.state_hash(0x1234abcd);
  trace.input(Trace::ROLLS, "E", "move", 1);
  // The inner span closes first, with a result; the outer one closes after it, without one.
  trace.span_close(duel, Dict{{"won", true}});
  trace.span_close(run);
  line(fmt::format("trace draws {} {} {}", attack, defend, target));
  Array entries(trace.entries.begin(), trace.entries.end());
  Array spans(trace.spans.begin(), trace.spans.end());
  line(fmt::format("trace entries {}", write_json(Trace::json_safe(entries))));
  line(fmt::format("trace spans {}", write_json(Trace::json_safe(spans))));
}

}  // namespace game::determinism
