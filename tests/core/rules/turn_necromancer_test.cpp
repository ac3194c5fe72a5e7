// The turn's side of the Necromancer: bumps and rocks strike him, his lanes and clock run in the tail, his death
// ends a fight, wins an adventure or drops loot, and whole fights against him played by scripted players.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../bosses/necromancer_kit.hpp"
#include "core/bosses/necromancer.hpp"
#include "core/rules/run.hpp"
#include "fixture_lines.hpp"
#include "necromancer_player.hpp"
#include "turn_kit.hpp"

namespace game {
namespace {

using Kinds = std::vector<std::string>;
using testkit::kinds_of;

// The kinds from the first of that kind on.
Kinds kinds_from(const Array& events, const std::string& first) {
  Kinds kinds = kinds_of(events);
  kinds.erase(kinds.begin(), std::find(kinds.begin(), kinds.end(), first));
  return kinds;
}

TEST(TurnNecromancer, ABumpOrARockHitsHimAndHoldsHisClockForThatTurnOnly) {
  for (const char* by : {"bump", "throw"}) {
    SCOPED_TRACE(by);
    game::Run run(3);
    Necromancer& boss = testkit::open_crypt(run, {4, 8}, {4, 7});
    boss.clock = 4;
    const Array events = std::string(by) == "bump" ? Turn::move(run, DIR_N) : Turn::throw_rock(run, DIR_N);
    EXPECT_EQ(testkit::first_of(events, "hit").get_text("source"), by);
    EXPECT_EQ(kinds_from(events, "hit"), (Kinds{"hit", "necro_vanish", "necro_clock"}));
    EXPECT_EQ(boss.clock, Necromancer::CLOCK);
    EXPECT_EQ(boss.trap_step, 1) << "his lanes still step";
    const Array next = Turn::move(run, DIR_E);
    EXPECT_EQ(testkit::first_of(next, "necro_clock").get_int("left"), 9);
  }
}

TEST(TurnNecromancer, HisDeathEndsTheFightWinsTheAdventureOrDropsTheLootOnAnEndlessFloor) {
  struct Row {
    const char* name;
    Dict fight;
    const char* mode;
    int64_t floor;
    Kinds tail;
  };
  const std::vector<Row> rows = {
      {"a fight", testkit::necromancer_fight(), "", 1, {"boss_dead", "fight_won"}},
      {"an adventure", {}, "adventure", 6, {"boss_dead", "bank", "adventure_won"}},
      {"an endless floor", {}, "", 12, {"boss_dead", "drop", "drop", "drop", "coin"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    game::Run run(7, false, {}, "", row.floor, true, {}, row.fight, row.mode, "necromancer");
    ASSERT_NE(necromancer_of(run), nullptr);
    Necromancer& boss = testkit::necromancer(run);
    Enemy& body = *boss.enemy(run);
    body.life = Life(Necromancer::HP, 1);
    boss.hp = 1;
    // Alone with him, just south of him.
    std::erase_if(run.enemies, [](const Enemy& e) { return e.summoned; });
    run.elites.clear();
    run.things.erase(run.maze.idx({body.at.x, body.at.y + 1}));
    run.hero.at = {body.at.x, body.at.y + 1};
    if (!run.maze.is_open(run.hero.at, DIR_N)) {
      run.hero.at = {body.at.x, body.at.y - 1};
      run.things.erase(run.maze.idx(run.hero.at));
    }
    const int32_t toward = Maze::dir_between(run.hero.at, body.at);
    ASSERT_TRUE(run.maze.is_open(run.hero.at, toward));
    run.refresh_fog();
    const Array events = run.move(toward);
    Kinds kinds = kinds_from(events, "boss_dead");
    std::erase(kinds, "armor");
    std::erase(kinds, "heal");
    EXPECT_EQ(kinds, row.tail);
    EXPECT_EQ(run.over, row.floor != 12);
    if (row.floor == 12) {
      EXPECT_EQ(run.maze.key, testkit::first_of(events, "boss_dead").get_point("at"));
    }
    EXPECT_TRUE(run.invariants().empty()) << run.invariants().front();
  }
}

TEST(TurnNecromancer, AnExchangeEndsWithHisLanesWarningAgainAfterAWarningStep) {
  for (const int64_t step : {0, 1, 2, 3}) {
    SCOPED_TRACE(step);
    game::Run run(3);
    Necromancer& boss = testkit::open_crypt(run, {4, 8}, {4, 0});
    run.traps = {WallTrap::make(-1, DIR_E, {{3, 5}, {4, 5}, {5, 5}})};
    boss.trap_step = step;
    Array events;
    Turn::_tail(run, events);
    // The step taken last was the one before the next.
    const bool warned = step == 1 || step == 2;
    EXPECT_EQ(kinds_of(events), warned ? Kinds{"lane_warn"} : Kinds{});
  }
}

// The whole fight, action by action, as the game log writes its events. When a change is meant, the test writes
// the new fight where its failure says; replacing the fixture with it is part of that change.
TEST(TurnNecromancer, AWholeFightWonByAScriptedPlayer) {
  game::Run run(11, false, {}, "", 1, true, Attributes::max_stats(), testkit::necromancer_fight());
  std::vector<std::string> lines;
  for (int64_t n = 0; n < 400 && !run.over; ++n) {
    const Array events = testkit::NecromancerPlayer(true).play(run);
    ASSERT_TRUE(run.invariants().empty()) << run.invariants().front();
    lines.push_back(run.inputs.substr(run.inputs.size() - 1) + " " + testkit::json_of(events));
  }
  EXPECT_TRUE(run.cleared);
  testkit::expect_fixture_lines(lines, "necromancer_fight.txt");
}

TEST(TurnNecromancer, AFightLostByAPlayerWhoPlaysEveryChallengeBadly) {
  for (int64_t phase = 1; phase <= 3; ++phase) {
    SCOPED_TRACE(phase);
    game::Run run(5, false, {}, "", 1, true, {}, testkit::necromancer_fight(phase));
    for (int64_t n = 0; n < 400 && !run.over; ++n) {
      testkit::NecromancerPlayer(false).play(run);
      ASSERT_TRUE(run.invariants().empty()) << run.invariants().front();
    }
    EXPECT_TRUE(run.over);
    EXPECT_FALSE(run.cleared);
    EXPECT_TRUE(run.hero.life.is_dead());
  }
}

}  // namespace
}  // namespace game
