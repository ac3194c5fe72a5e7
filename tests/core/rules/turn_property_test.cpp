// Random legal play over many seeds: the run's rules always hold, every event the run returns is one the event
// catalogue describes, nothing crashes, and playing the recorded letters and edits again from the same seed
// retraces the same state after every step.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/events/event_catalogue.hpp"
#include "core/rules/run.hpp"
#include "random_player.hpp"

namespace game {
namespace {

struct Start {
  const char* mode;
  bool rooms;
  int64_t floor;
  // The bought-out hero lives long enough to reach deeper floors.
  bool strong;
  // A Halbrand fight in this phase; 0 for a run.
  int64_t halbrand_phase = 0;
  bool wizard_fight = false;
  // A Warden fight in this phase; 0 for a run.
  int64_t warden_phase = 0;
  // The boss of an adventure; empty for one drawn from the seed.
  const char* adv_boss = "";
  // A Necromancer fight in this phase; 0 for a run.
  int64_t necromancer_phase = 0;
};
// From floor 4 the Wizard's arena comes first; from floor 5 with rooms, medallion floors whose interiors hold
// Wizards.
constexpr Start STARTS[] = {{"endless", false, 1, false},
                            {"endless", true, 1, false},
                            {"adventure", false, 1, false},
                            {"adventure", true, 1, false},
                            {"endless", false, 5, true},
                            {"endless", true, 2, true},
                            {"adventure", true, 1, true},
                            {"endless", false, 8, true},
                            {"endless", true, 20, true},
                            {"endless", false, 1, false, 1},
                            {"endless", false, 1, true, 2},
                            {"endless", false, 1, true, 3},
                            {"endless", false, 4, true},
                            {"endless", true, 5, true},
                            {"endless", false, 1, false, 0, true},
                            // The Warden's boss floors in phases 1 to 3, his fights, and his adventure's last floor.
                            {"endless", false, 16, true},
                            {"endless", false, 28, true},
                            {"endless", false, 40, true},
                            {"endless", false, 1, false, 0, false, 1},
                            {"endless", false, 1, true, 0, false, 2},
                            {"endless", false, 1, true, 0, false, 3},
                            {"adventure", false, 6, true, 0, false, 0, "warden"},
                            // The Necromancer's boss floors in phases 1 to 3, his fights, and his adventure's last
                            // floor.
                            {"endless", false, 12, true},
                            {"endless", false, 24, true},
                            {"endless", false, 36, true},
                            {"endless", false, 1, true, 0, false, 0, "", 1},
                            {"endless", false, 1, true, 0, false, 0, "", 2},
                            {"endless", false, 1, false, 0, false, 0, "", 3},
                            {"adventure", false, 6, true, 0, false, 0, "necromancer"}};
constexpr int64_t SEEDS = 12;
constexpr int64_t MAX_ACTIONS = 400;

class TurnProperty : public testing::TestWithParam<Start> {};

std::string start_text(const Start& start) {
  return std::string(start.mode) + (start.rooms ? "_rooms" : "") + "_from_" + std::to_string(start.floor) +
         (start.strong ? "_strong" : "") +
         (start.halbrand_phase ? "_halbrand_phase_" + std::to_string(start.halbrand_phase) : "") +
         (start.wizard_fight ? "_wizard_fight" : "") +
         (start.warden_phase ? "_warden_phase_" + std::to_string(start.warden_phase) : "") +
         (*start.adv_boss ? std::string("_vs_") + start.adv_boss : "") +
         (start.necromancer_phase ? "_necromancer_phase_" + std::to_string(start.necromancer_phase) : "");
}

// The first event of the list that the catalogue does not describe, with its faults; empty when all conform.
std::string nonconforming(const Array& events) {
  for (const Value& event : events) {
    const std::vector<std::string> problems = event_problems(event);
    if (problems.empty()) continue;
    std::string text = write_json(Trace::json_safe(event));
    for (const std::string& problem : problems) text += "\n  " + problem;
    return text;
  }
  return "";
}

TEST_P(TurnProperty, RandomPlayKeepsTheRulesAndReplaysToTheSameStates) {
  const Start& start = GetParam();
  for (int64_t seed = 1; seed <= SEEDS; ++seed) {
    SCOPED_TRACE(start_text(start) + " seed " + std::to_string(seed));
    const Dict stats = start.strong ? Attributes::max_stats() : Dict{};
    const Dict fight = start.halbrand_phase ? Dict{{"foe", "halbrand"}, {"phase", start.halbrand_phase}}
                       : start.warden_phase ? Dict{{"foe", "warden"}, {"phase", start.warden_phase}}
                       : start.wizard_fight ? Dict{{"foe", "wizard"}}
                       : start.necromancer_phase ? Dict{{"foe", "necromancer"}, {"phase", start.necromancer_phase}}
                                                 : Dict{};
    game::Run run(seed, start.rooms, {}, "", start.floor, true, stats, fight, start.mode, start.adv_boss);
    testkit::RandomPlayer player(seed * 7919);
    std::vector<uint32_t> hashes;
    for (int64_t n = 0; n < MAX_ACTIONS && !run.over; ++n) {
      const size_t letters = run.inputs.size();
      const Array events = player.play(run);
      ASSERT_EQ(nonconforming(events), "") << "after action " << n << " (" << run.inputs << ")";
      const std::vector<std::string> broken = run.invariants();
      ASSERT_TRUE(broken.empty()) << "after action " << n << " (" << run.inputs << "): " << broken.front();
      if (run.inputs.size() > letters) hashes.push_back(run.state_hash());
    }
    ASSERT_EQ(hashes.size(), run.inputs.size());

    game::Run again(seed, start.rooms, {}, "", start.floor, true, stats, fight, start.mode, start.adv_boss);
    again.edit_plan = run.edits;
    for (size_t i = 0; i < run.inputs.size(); ++i) {
      const Array events = testkit::replay_letter(again, run.inputs[i]);
      ASSERT_EQ(nonconforming(events), "") << "letter " << i << " of " << run.inputs;
      ASSERT_EQ(again.state_hash(), hashes[i]) << "letter " << i << " of " << run.inputs;
    }
    EXPECT_EQ(again.inputs, run.inputs);
  }
}

std::string start_name(const testing::TestParamInfo<Start>& info) { return start_text(info.param); }

INSTANTIATE_TEST_SUITE_P(Starts, TurnProperty, testing::ValuesIn(STARTS), start_name);

}  // namespace
}  // namespace game
