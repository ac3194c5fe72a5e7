// Rows of the Necromancer's floors, fights and adventure: a random player's game in each, with the letter, the
// state hash and his signature after every step.
#include <fmt/format.h>

#include "core/replay/trace.hpp"
#include "core/rules/run.hpp"
#include "random_player.hpp"
#include "rows.hpp"

namespace game::determinism {

void necromancer_rows() {
  struct Start {
    const char* mode;
    int64_t floor;
    int64_t fight_phase;  // 0: no fight
  };
  constexpr Start starts[] = {{"endless", 12, 0}, {"endless", 24, 0}, {"endless", 36, 0}, {"endless", 1, 1},
                              {"endless", 1, 2},  {"endless", 1, 3},  {"adventure", 1, 0}, {"adventure", 6, 0}};
  constexpr int64_t actions = 300;
  for (int64_t seed : {1, 42, -7}) {
    for (const Start& start : starts) {
      // A phase of 0 gives an empty Dict and so a plain floor; the start {"endless", 1, 2} gives
      // the foe with phase 2.
      const Dict fight = start.fight_phase ? Dict{{"foe", "necromancer"}, {"phase", start.fight_phase}} : Dict{};
      Run run(seed, false, {}, "", start.floor, true, Attributes::max_stats(), fight, start.mode, "necromancer");
      testkit::RandomPlayer player(seed, {.careful = true});
      const std::string name = fmt::format("necromancer {} {} from {} fight {}", seed, start.mode, start.floor,
                                           start.fight_phase);
      // Refused actions count towards the limit too, so the loop ends even if the player stops
      // getting letters accepted.
      for (int64_t n = 0; n < actions && !run.over; ++n) {
        const size_t letters = run.inputs.size();
        player.play(run);
        // No new letter means no step to report. Past this check the inputs hold at least one
        // letter, which back() needs.
        if (run.inputs.size() == letters) continue;
        // Without a boss the signature is empty and the row ends after the state hash and a space.
        line(fmt::format("{} step {} {} state {} {}", name, run.inputs.size(), run.inputs.back(),
                         Trace::hex8(run.state_hash()), run.boss ? run.boss->signature() : ""));
      }
      // Printed even for a run without steps, so each start leaves at least this row.
      line(fmt::format("{} letters {} depth {} over {}", name, run.inputs, run.depth, run.over));
    }
  }
}

}  // namespace game::determinism
