// Rows of Halbrand's floors and fights: a random player's game in each, with the letter, the state hash and his
// signature after every step, stopping before the floors of the bosses that still stand in.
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
  };
  constexpr Start starts[] = {{8, 0}, {20, 0}, {1, 1}, {1, 2}, {1, 3}};
  constexpr int64_t actions = 300;
  for (int64_t seed : {1, 42, -7}) {
    for (const Start& start : starts) {
      const Dict fight = start.fight_phase ? Dict{{"foe", "halbrand"}, {"phase", start.fight_phase}} : Dict{};
      Run run(seed, false, {}, "", start.floor, true, Attributes::max_stats(), fight);
      testkit::RandomPlayer player(seed, {.careful = true});
      for (int64_t n = 0; n < actions && !run.over; ++n) {
        if (run.is_boss_depth(run.depth) && run.boss_kind(run.depth) != "halbrand") break;
        const size_t letters = run.inputs.size();
        player.play(run);
        if (run.inputs.size() == letters) continue;
        line(fmt::format("boss {} from {} fight {} step {} {} state {} {}", seed, start.floor, start.fight_phase,
                         run.inputs.size(), run.inputs.back(), Trace::hex8(run.state_hash()),
                         run.boss ? run.boss->signature() : ""));
      }
      line(fmt::format("boss {} from {} fight {} letters {} depth {} over {}", seed, start.floor, start.fight_phase,
                       run.inputs, run.depth, run.over));
    }
  }
}

}  // namespace game::determinism
