// Rows of played runs: a random player's game from each seed, with the letter and the state hash after every
// step, and the run's letters at the end.
#include <fmt/format.h>

#include <string>

#include "core/replay/trace.hpp"
#include "core/rules/run.hpp"
#include "random_player.hpp"
#include "rows.hpp"

namespace game::determinism {

namespace {

// Runs played from fixed letters: walks to the stairs, a descend with its bank, duels won and lost, a trap's tell.
void letter_rows() {
  struct Played {
    int64_t seed;
    const char* mode;
    const char* letters;
  };
  constexpr Played played[] = {
      {2, "endless", "WNENNENSESENESS"},
      {2, "adventure", "WNENNENSESENESS"},
      {11, "adventure", "NNNEEESNEEESSA22A2SWWSEEESS"},
      {11, "endless", "NNNEEESNEEESSA00"},
      {3, "endless", "NNENNWWSS0"},
      {42, "endless", "NNNENENA22A2NWESSWSWSSSENNENEEEE2NE"},
  };
  for (const Played& row : played) {
    Run run(row.seed, false, {}, "", 1, true, {}, {}, row.mode);
    const std::string_view letters = row.letters;
    for (size_t i = 0; i < letters.size(); ++i) {
      testkit::replay_letter(run, letters[i]);
      line(fmt::format("letters {} {} step {} {} state {} turn {} over {}", row.seed, row.mode, i + 1, letters[i],
                       Trace::hex8(run.state_hash()), run.turn, run.over));
    }
  }
}

}  // namespace

void play_rows() {
  letter_rows();
  struct Start {
    const char* mode;
    bool rooms;
    int64_t floor;
    // A fight's foe, or empty.
    const char* foe = "";
  };
  // From floor 5 with rooms on the floors are medallion floors, and the bought-out hero lives to walk them; floor 4
  // is the Wizard's arena.
  constexpr Start starts[] = {{"endless", false, 1}, {"endless", true, 1},  {"adventure", true, 1},
                              {"endless", true, 5},  {"endless", false, 4}, {"fight", false, 1, "wizard"}};
  constexpr int64_t actions = 400;
  for (int64_t seed : {1, 2, 42, -7}) {
    for (const Start& start : starts) {
      const Dict stats = start.floor > 1 ? Attributes::max_stats() : Dict{};
      const Dict fight = *start.foe ? Dict{{"foe", start.foe}} : Dict{};
      const std::string name = *start.foe ? fmt::format("{} {}", start.mode, start.foe) : start.mode;
      Run run(seed, start.rooms, {}, "", start.floor, true, stats, fight, start.mode);
      testkit::RandomPlayer player(seed);
      for (int64_t n = 0; n < actions && !run.over; ++n) {
        const size_t letters = run.inputs.size();
        player.play(run);
        if (run.inputs.size() == letters) continue;
        line(fmt::format("play {} {} rooms {} from {} step {} {} state {} level {}", seed, name, start.rooms,
                         start.floor, run.inputs.size(), run.inputs.back(), Trace::hex8(run.state_hash()), run.level));
      }
      line(fmt::format("play {} {} rooms {} from {} letters {} depth {} over {}", seed, name, start.rooms, start.floor,
                       run.inputs, run.depth, run.over));
    }
  }
}

}  // namespace game::determinism
