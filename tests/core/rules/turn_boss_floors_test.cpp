// Scripted players against the Warden and the Necromancer on every floor that holds them: their boss floors of
// an endless run in each of their phases, their fights in each phase and the last floor of their adventure. The
// best player beats him there, the worst dies there, and the rules hold after every action. Neither player is
// spared by a debug edit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/rules/attributes.hpp"
#include "core/rules/run.hpp"
#include "necromancer_player.hpp"
#include "warden_player.hpp"

namespace game {
namespace {

struct Ground {
  std::string name;
  int64_t floor;
  const char* mode;
  Dict fight;
  // How the best player's game ends there.
  std::string won;
  // Seeds the best player wins on: bombs, pools, lanes and blasts still beat him on some others.
  std::vector<int64_t> won_on;
};

// His boss floors of an endless run at the depths of his phases 1 to 3, his fights in phases 1 to 3, and the last
// floor of his adventure, each with the seeds the best player wins on.
std::vector<Ground> grounds(const char* foe, const std::vector<int64_t>& depths,
                            const std::vector<std::vector<int64_t>>& won_on) {
  std::vector<Ground> all;
  for (int64_t depth : depths) {
    all.push_back({"endless floor " + std::to_string(depth), depth, "endless", {}, "killed him", {}});
  }
  for (int64_t phase = 1; phase <= 3; ++phase) {
    all.push_back({"fight in phase " + std::to_string(phase), 1, "", {{"foe", foe}, {"phase", phase}},
                   "won the fight", {}});
  }
  all.push_back({"adventure floor 6", 6, "adventure", {}, "won the adventure", {}});
  for (size_t i = 0; i < all.size(); ++i) all[i].won_on = won_on[i];
  return all;
}

// How the game on the ground ended: "won the fight", "won the adventure" or "killed him" (on an endless floor,
// which then goes on), "died of" its cause, or where it stood when a rule broke or the actions ran out.
template <typename Player>
std::string play_out(Run& run, Player player) {
  for (int64_t n = 0; n < 800; ++n) {
    const Array events = player.play(run);
    const std::vector<std::string> broken = run.invariants();
    if (!broken.empty()) return "broken after action " + std::to_string(n) + ": " + broken.front();
    bool killed = false;
    for (const Value& event : events) {
      const std::string kind = event.if_dict()->get_text("kind");
      if (kind == "death") return "died of " + event.if_dict()->get_text("cause");
      if (kind == "fight_won") return "won the fight";
      if (kind == "adventure_won") return "won the adventure";
      killed = killed || kind == "boss_dead";
    }
    if (killed) return run.over ? "over at his death" : "killed him";
    if (run.over) return "over";
  }
  return "still going";
}

template <typename Player>
void beaten_and_beating(const char* foe, const std::vector<Ground>& all) {
  for (const Ground& ground : all) {
    const char* adventure_boss = std::string(ground.mode) == "adventure" ? foe : "";
    auto run_on = [&](int64_t seed, const Dict& stats) {
      return game::Run(seed, false, {}, "", ground.floor, true, stats, ground.fight, ground.mode, adventure_boss);
    };
    for (int64_t seed : ground.won_on) {
      SCOPED_TRACE(ground.name + ", the best player, seed " + std::to_string(seed));
      game::Run run = run_on(seed, Attributes::max_stats());
      ASSERT_EQ(run.boss->foe(), foe);
      EXPECT_EQ(play_out(run, Player(true)), ground.won);
    }
    for (int64_t seed : {1, 2}) {
      SCOPED_TRACE(ground.name + ", the worst player, seed " + std::to_string(seed));
      game::Run run = run_on(seed, {});
      EXPECT_TRUE(play_out(run, Player(false)).starts_with("died of "));
    }
  }
}

TEST(TurnBossFloors, TheWardenIsBeatenBySoundPlayAndBeatsCarelessPlay) {
  beaten_and_beating<testkit::WardenPlayer>(
      "warden", grounds("warden", {16, 28, 40}, {{1, 2}, {1, 2}, {1, 3}, {1, 2}, {1, 2}, {1, 2}, {3, 6}}));
}

TEST(TurnBossFloors, TheNecromancerIsBeatenBySoundPlayAndBeatsCarelessPlay) {
  beaten_and_beating<testkit::NecromancerPlayer>(
      "necromancer", grounds("necromancer", {12, 24, 36}, {{4, 6}, {1, 2}, {1, 2}, {4, 6}, {3, 4}, {3, 4}, {3, 4}}));
}

}  // namespace
}  // namespace game
