// The Wizards in the turn: struck by bumps and rocks, their rubble broken, their turn in the tail, a fight against
// one won, and a whole elite floor played.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/bosses/wizard.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/turn.hpp"
#include "turn_kit.hpp"
#include "wizard_player.hpp"

namespace game {
namespace {

using Kinds = std::vector<std::string>;
using testkit::first_of;
using testkit::json_of;
using testkit::kinds_of;

constexpr int64_t BODY = 9;

// An open arena with its Wizard at (2, 0).
Wizard& arena(Run& run, const std::vector<std::string>& rows, int64_t life = Wizard::HP) {
  testkit::lay_out(run, rows);
  run.enemies.push_back(Wizard::make_enemy(BODY, {2, 0}, life));
  Wizard wizard;
  wizard.enemy_id = BODY;
  wizard.hp = life;
  run.elites = {wizard};
  return run.elites.front();
}

// Room 0 over the west 3 x 3 cells of a 4 x 3 floor, its Wizard in the middle, open to the east column at (2, 1).
Wizard& room(Run& run) {
  testkit::lay_out(run, {"....", "....", "...@"});
  for (int32_t y : {0, 2}) testkit::close_wall(run.maze, {2, y}, DIR_E);
  run.maze.rooms = {Rect{0, 0, 3, 3}};
  run.maze.room.assign(static_cast<size_t>(run.maze.cell_count()), -1);
  for (Point cell : run.maze.active_cells()) {
    if (cell.x < 3) run.maze.room[static_cast<size_t>(run.maze.idx(cell))] = 0;
  }
  run.enemies.push_back(Wizard::make_enemy(BODY, {1, 1}, Wizard::ROOM_HP));
  run.elites = {Wizard::in_room(run.maze, 0, BODY, {1, 1})};
  run.refresh_fog();
  return run.elites.front();
}

TEST(TurnWizard, ABumpStrikesAWizardThatCountsTheHeroInsideAndTheWorldAnswers) {
  game::Run run(4);
  arena(run, {"@....", ".....", ".....", ".....", "....."});
  run.enemies.front().at = {1, 0};
  const Array events = Turn::move(run, DIR_E);
  EXPECT_EQ(run.hero.at, (Point{0, 0}));
  EXPECT_EQ(kinds_of(events).front(), "elite_hit");
  EXPECT_EQ(first_of(events, "elite_hit").get_text("by"), "bump");
  EXPECT_EQ(run.elites.front().hp, Wizard::HP - 1);
  // The Wizard's own turn came in the tail: its first rest.
  EXPECT_EQ(run.elites.front().wait, Wizard::FIRST_REST - 1);
}

TEST(TurnWizard, FromOutsideItsRoomABumpIsABonkButARockStrikesItWithoutWakingIt) {
  game::Run run(4);
  Wizard& wizard = room(run);
  run.hero.at = {3, 1};
  run.enemies.front().at = {2, 1};
  run.refresh_fog();
  EXPECT_EQ(kinds_of(Turn::move(run, DIR_W)), Kinds{"bonk"});
  EXPECT_EQ(wizard.hp, Wizard::ROOM_HP);
  const Array events = Turn::throw_rock(run, DIR_W);
  EXPECT_EQ(kinds_of(events), (Kinds{"throw", "elite_hit", "elite_teleport", "rubble"}));
  EXPECT_EQ(first_of(events, "elite_hit").get_text("by"), "throw");
  EXPECT_EQ(wizard.cadence(), Wizard::DORMANT);
}

TEST(TurnWizard, BumpingAWizardsRubbleWearsItDown) {
  game::Run run(4);
  Wizard& wizard = arena(run, {"@R...", ".....", ".....", ".....", "....."});
  wizard.rubble = {{1, 0}};
  run.things[run.maze.idx({1, 0})].value = Wizard::RUBBLE_HITS;
  EXPECT_EQ(json_of(Turn::move(run, DIR_E)), R"([{"kind":"rubble_hit","at":[1,0],"left":2}])");
  Turn::move(run, DIR_E);
  // The Wizard's own turns go on in the tail: its second one warns.
  EXPECT_EQ(kinds_of(Turn::move(run, DIR_E)), (Kinds{"rubble_break", "elite_warn"}));
  EXPECT_EQ(run.thing_at({1, 0}), nullptr);
  EXPECT_TRUE(wizard.rubble.empty());
  EXPECT_EQ(run.hero.at, (Point{0, 0}));
}

TEST(TurnWizard, ABlastThatKillsTheHeroEndsTheRunAndNoLaterWizardActs) {
  game::Run run(4);
  Wizard& first = arena(run, {"....@", ".....", ".....", ".....", "....."});
  first._set_phase(Wizard::WARN, "ring");
  first.pattern = "ring";
  first.cells = {{3, 0}};
  first.wait = 1;
  run.enemies.push_back(Wizard::make_enemy(BODY + 1, {0, 4}, Wizard::HP));
  Wizard second = first;
  second.enemy_id = BODY + 1;
  run.elites.push_back(second);
  run.hero.life = Life(2, 1);
  const Array events = Turn::move(run, DIR_W);
  EXPECT_EQ(kinds_of(events), (Kinds{"move", "elite_blast", "hit", "bank", "death"}));
  EXPECT_EQ(first_of(events, "death").get_text("cause"), "elite");
  EXPECT_EQ(first_of(events, "hit").get_text("source"), "elite");
  EXPECT_EQ(run.elites.back().phase, Wizard::PHASE_WARN);
  EXPECT_EQ(run.elites.back().wait, 1);
}

TEST(TurnWizard, TheBlowThatKillsTheWizardOfAFightWinsItInTheSameAction) {
  for (const bool by_rock : {false, true}) {
    SCOPED_TRACE(by_rock ? "a rock" : "a bump");
    // A seed whose Wizard stands on the top row, with the column below it cleared.
    int64_t seed = 1;
    while (game::Run(seed, false, {}, "", 1, true, {}, Dict{{"foe", "wizard"}, {"phase", 1}}).elites.front().side !=
           Wizard::TOP) {
      ++seed;
    }
    game::Run run(seed, false, {}, "", 1, true, {}, Dict{{"foe", "wizard"}, {"phase", 1}});
    Enemy& body = *run.elites.front().enemy(run);
    const int64_t id = body.id;
    body.life = Life(Wizard::HP, 1);
    run.elites.front().hp = 1;
    const int32_t column = body.at.x;
    for (int32_t y = 1; y < Wizard::SIZE; ++y) run.things.erase(run.maze.idx({column, y}));
    run.hero.at = {column, by_rock ? Wizard::SIZE - 1 : 1};
    run.refresh_fog();
    const Array events = by_rock ? run.throw_rock(DIR_N) : run.move(DIR_N);
    const Kinds kinds = kinds_of(events);
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "fight_won");
    EXPECT_EQ(first_of(events, "elite_dead").get_int("id"), id);
    EXPECT_TRUE(run.over);
  }
}

// The Wizard's events, the hero's hits and the way down, one JSON text a line.
std::string told(const Array& events) {
  std::string lines;
  for (const Value& event : events) {
    const std::string kind = event.if_dict()->get_text("kind");
    if (kind.starts_with("elite_") || kind == "rubble" || kind.starts_with("crate_") || kind == "hit" ||
        kind == "pickup" || kind == "descend" || kind == "stairs_locked") {
      lines += json_of({event}) + "\n";
    }
  }
  return lines;
}

// Seed 3's arena, played by rocks and steps with the immortal flag: four hits, the key, the stairs.
TEST(TurnWizard, AScriptedPlayerWinsTheWizardsFloorAndGoesDown) {
  game::Run run(3, false, {}, "", Run::ELITE_EVERY);
  run.hero.immortal = true;
  ASSERT_EQ(run.elites.size(), 1u);
  std::string story;
  auto listen = [&](const Array& events) { story += told(events); };
  ASSERT_TRUE(testkit::kill_in_play(run, run.elites.front().enemy_id, listen));
  EXPECT_EQ(run.elites.front().signature(), "03rest2rows[]rowsfalse[(3, 1), (2, 1), (4, 1), (1, 1), (2, 3)]");
  ASSERT_TRUE(testkit::go_to(run, run.maze.key, listen));
  ASSERT_TRUE(testkit::go_to(run, Wizard::STAIRS, listen));
  EXPECT_EQ(run.depth, Run::ELITE_EVERY + 1);
  std::ifstream file(GAME_FIXTURES "/wizard_floor_story.txt");
  std::stringstream expected;
  expected << file.rdbuf();
  EXPECT_EQ(story, expected.str());
  EXPECT_EQ(Trace::hex8(run.state_hash()), "f7b46918");
}

}  // namespace
}  // namespace game
