// Rows of the packaged tutorials: each floor's content hash, each chain's hash, and a random player's game through
// each chain with the letter and the state hash after every step.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "base/packaged_data.hpp"
#include "core/floors/tutorial.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/run.hpp"
#include "random_player.hpp"
#include "rows.hpp"

namespace game::determinism {

void tutorial_rows() {
  const PackagedData data = PackagedData::beside_executable();
  constexpr int64_t actions = 200;
  for (const std::string& id : Tutorial::list_ids(data)) {
    const std::vector<FloorData> floors = Tutorial::load_tutorial(data, id)->load_floors(data);
    for (const FloorData& floor : floors) {
      line(fmt::format("tutorial {} floor {} content {}", id, floor.id, Trace::hex8(floor.content_hash())));
    }
    line(fmt::format("tutorial {} chain {}", id, Trace::hex8(Tutorial::chain_hash(floors))));
    for (int64_t seed : {1, 42}) {
      Run run(seed, false, floors, id, 1, true, Attributes::tutorial_kit());
      testkit::RandomPlayer player(seed, {.stairs_one_in = 10, .trip_steps = 30, .careful = true});
      for (int64_t n = 0; n < actions && !run.over; ++n) {
        const size_t letters = run.inputs.size();
        player.play(run);
        if (run.inputs.size() == letters) continue;
        line(fmt::format("tutorial {} {} step {} {} state {}", id, seed, run.inputs.size(), run.inputs.back(),
                         Trace::hex8(run.state_hash())));
      }
      line(fmt::format("tutorial {} {} letters {} depth {} over {} cleared {}", id, seed, run.inputs, run.depth,
                       run.over, run.cleared));
    }
  }
}

}  // namespace game::determinism
