// Rows of runs: endless and adventure runs built from their seeds, with their floor, layout and state hashes.
#include <fmt/format.h>

#include "core/replay/trace.hpp"
#include "core/rules/run.hpp"
#include "rows.hpp"

namespace game::determinism {

void run_rows() {
  struct Start {
    const char* mode;
    int64_t floor;
  };
  // Floors that are final today, medallion floors aside (their rows are the medallion section): no boss depths.
  const Start starts[] = {{"endless", 1},   {"endless", 2},   {"endless", 3},  {"endless", 4},
                          {"adventure", 1}, {"adventure", 2}, {"adventure", 3}};
  for (int64_t seed : {1, 2, 3, 42, -7}) {
    for (const Start& start : starts) {
      for (bool rooms : {false, true}) {
        Run run(seed, rooms, {}, "", start.floor, true, {}, {}, start.mode);
        line(fmt::format("run {} {} {} rooms {} depth {} floor {} layout {} state {}", seed, start.mode, start.floor,
                         rooms, run.depth, Trace::hex8(run.floor_hash()), Trace::hex8(run.layout_hash),
                         Trace::hex8(run.state_hash())));
      }
    }
  }
}

}  // namespace game::determinism
