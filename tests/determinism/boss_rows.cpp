// Rows of Halbrand's and the Warden's floors, fights and adventures: a random player's game in each, with the
// letter, the state hash and the boss's signature after every step.
#include <fmt/format.h>

#include "core/replay/trace.hpp"
#include "core/rules/run.hpp"
#include "random_player.hpp"
#include "rows.hpp"

namespace game::determinism {

void boss_rows() {
  struct Start {
    int64_t floor;
    int64_t fight_phase;  // 0: no fight
    const char* foe = "halbrand";
    // An adventure against this boss; empty for an endless run.
    const char* adventure = "";
  };
  constexpr Start starts[] = {{8, 0},           {20, 0},          {1, 1},           {1, 2},
                              {1, 3},           {16, 0},          {28, 0},          {40, 0},
                              {1, 1, "warden"}, {1, 2, "warden"}, {1, 3, "warden"}, {6, 0, "warden", "warden"}};
  constexpr int64_t actions = 300;
  for (int64_t seed : {1, 42, -7}) {
    for (const Start& start : starts) {
      const Dict fight = start.fight_phase ? Dict{{"foe", start.foe}, {"phase", start.fight_phase}} : Dict{};
      const char* mode = *start.adventure ? "adventure" : "endless";
      Run run(seed, false, {}, "", start.floor, true, Attributes::max_stats(), fight, mode, start.adventure);
      testkit::RandomPlayer player(seed, {.careful = true});
      for (int64_t n = 0; n < actions && !run.over; ++n) {
        const size_t letters = run.inputs.size();
        player.play(run);
        if (run.inputs.size() == letters) continue;
        line(fmt::format("boss {} from {} {} fight {} step {} {} state {} {}", seed, start.floor, start.foe,
                         start.fight_phase, run.inputs.size(), run.inputs.back(), Trace::hex8(run.state_hash()),
                         run.boss ? run.boss->signature() : ""));
      }
      line(fmt::format("boss {} from {} {} fight {} letters {} depth {} over {}", seed, start.floor, start.foe,
                       start.fight_phase, run.inputs, run.depth, run.over));
    }
  }
}

}  // namespace game::determinism
