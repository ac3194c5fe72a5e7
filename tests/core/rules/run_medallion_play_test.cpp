// Every medallion floor of the first seeds played to its end by a scripted, immortal player: into every interior,
// its Wizards killed in play, the loose pieces gathered, and down the stairs the whole medallion unseals.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/run.hpp"
#include "wizard_player.hpp"

namespace game {
namespace {

constexpr int64_t SEEDS = 50;

std::optional<Point> piece_on_level(const Run& run) {
  for (const auto& [index, thing] : run.things) {
    if (thing.kind == Thing::PIECE) return thing.at;
  }
  return std::nullopt;
}

// The interiors in door order, those whose Wizard carries a piece moved to the end: the stairs unseal with the last
// piece, and while they are sealed the player may cross them on its way.
std::vector<InteriorEntry> pieces_last(const Run& run) {
  std::vector<InteriorEntry> order = run.interiors;
  std::stable_partition(order.begin(), order.end(),
                        [](const InteriorEntry& interior) { return !interior.elite_piece; });
  return order;
}

// The floor played to its stairs; empty when the hero went down, else where the player got stuck.
std::string play_to_the_stairs(Run& run) {
  int64_t step = 0;
  auto listen = [&](const Array&) { ++step; };
  auto stuck = [&](const std::string& what) { return fmt::format("stuck at step {}: {}", step, what); };
  const int64_t depth = run.depth;
  for (const InteriorEntry& interior : pieces_last(run)) {
    if (!testkit::go_to(run, interior.door_at, listen) || run.level != interior.level) {
      return stuck(fmt::format("no way into interior {}", interior.id));
    }
    std::vector<int64_t> wizards;
    for (const Wizard& wizard : run.elites) wizards.push_back(wizard.enemy_id);
    for (int64_t id : wizards) {
      if (!testkit::kill_in_play(run, id, listen)) return stuck(fmt::format("Wizard {} still stands", id));
    }
    if (run.medallion_whole() && interior.level == run.exit_level) break;
    if (!testkit::go_to(run, interior.arrive_at, listen) || run.level != 0) {
      return stuck(fmt::format("no way out of interior {}", interior.id));
    }
  }
  while (std::optional<Point> piece = piece_on_level(run)) {
    if (!testkit::go_to(run, *piece, listen)) {
      return stuck(fmt::format("no way to the piece at ({},{})", piece->x, piece->y));
    }
  }
  if (!run.medallion_whole()) return stuck(fmt::format("{} of {} pieces", run.pieces_held, run.pieces_needed));
  if (run.level != run.exit_level &&
      !testkit::go_to(run, run.interiors[static_cast<size_t>(run.exit_level - 1)].door_at, listen)) {
    return stuck("no way back into the interior with the stairs");
  }
  if (!testkit::go_to(run, run.maze.stairs, listen) || run.depth != depth + 1) return stuck("no way down the stairs");
  return "";
}

TEST(RunMedallionPlayTest, EveryMedallionFloorIsWonByKillingItsWizardsInPlay) {
  struct Floors {
    const char* mode;
    std::vector<int64_t> depths;
  };
  const Floors floors[] = {{"endless", {5, 6, 7}}, {"adventure", {4, 5}}};
  int64_t played = 0;
  for (const Floors& kind : floors) {
    for (int64_t depth : kind.depths) {
      for (int64_t seed = 1; seed <= SEEDS; ++seed) {
        game::Run run(seed, true, {}, "", depth, true, {}, {}, kind.mode);
        if (!run.medallion_floor()) continue;
        run.hero.immortal = true;
        ++played;
        EXPECT_EQ(play_to_the_stairs(run), "") << kind.mode << " seed " << seed << " depth " << depth;
      }
    }
  }
  EXPECT_GE(played, SEEDS * 3);
}

}  // namespace
}  // namespace game
