// Rows of medallion floors: each floor's hashes and pieces, every level's own floor hash, and the state after
// going into each interior and out again.
#include <fmt/format.h>

#include "core/replay/trace.hpp"
#include "core/rules/run.hpp"
#include "rows.hpp"

namespace game::determinism {

namespace {

void floor_rows(Run& run, const std::string& name) {
  line(fmt::format("medallion {} floor {} layout {} state {} exit {} pieces {} interiors {}", name,
                   Trace::hex8(run.floor_hash()), Trace::hex8(run.layout_hash), Trace::hex8(run.state_hash()),
                   run.exit_level, run.pieces_needed, run.interiors.size()));
  // Level numbers run from 0 up to and including the number of interiors, so a floor with two
  // interiors is asked for levels 0, 1 and 2. A level without a state gives no row.
  for (int64_t level = 0; level <= static_cast<int64_t>(run.interiors.size()); ++level) {
    const std::optional<LevelState> state = run.level_state(level);
    if (!state) continue;
    // This hash is worked out from the stored parts of the level, so it needs no move into that
    // level.
    line(fmt::format("medallion {} level {} hash {}", name, level,
                     Trace::hex8(Run::floor_hash_of(state->maze, state->things, state->enemies, state->traps))));
  }
  for (const InteriorEntry& interior : run.interiors) {
    Array events;
    run.enter_interior(interior.id, events);
    // Taken before leaving, because the row prints the hash inside next to the one after coming
    // out. The run is not reset between interiors, so a difference in one visit can carry into the
    // rows of later ones.
    const uint32_t inside = run.state_hash();
    run.leave_interior(events);
    line(fmt::format("medallion {} interior {} inside {} out {} events {}", name, interior.id, Trace::hex8(inside),
                     Trace::hex8(run.state_hash()), events.size()));
  }
}

}  // namespace

void medallion_rows() {
  for (int64_t seed : {1, 2, 3, 42, -7}) {
    for (int64_t depth : {5, 6, 7, 9, 10, 11, 13}) {
      // Each depth gets a fresh run, so what floor_rows does to one run cannot reach the next.
      Run run(seed, true, {}, "", depth);
      floor_rows(run, fmt::format("{} endless {}", seed, depth));
    }
    for (int64_t depth : {4, 5}) {
      Run run(seed, true, {}, "", depth, true, {}, {}, "adventure");
      floor_rows(run, fmt::format("{} adventure {}", seed, depth));
    }
  }
}

}  // namespace game::determinism
