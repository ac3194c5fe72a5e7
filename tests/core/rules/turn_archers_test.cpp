#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "turn_kit.hpp"

namespace game {
namespace {

using testkit::json_of;

TEST(TurnArchers, ComingIntoSightTakesTheTurnThenAClearLineShoots) {
  game::Run run(1);
  testkit::lay_out(run, {"@..a"});
  testkit::add_rooms(run.maze, {{0, 0, 4, 1}});
  run.refresh_fog();
  const int64_t hp = run.hero.hp();
  Array noticed;
  EXPECT_FALSE(Turn::_archers_act(run, noticed));
  EXPECT_EQ(json_of(noticed), R"([{"kind":"archer_alert","id":1,"at":[3,0]}])");
  EXPECT_EQ(run.hero.hp(), hp);

  Array shot;
  EXPECT_FALSE(Turn::_archers_act(run, shot));
  ASSERT_EQ(testkit::kinds_of(shot), (std::vector<std::string>{"shot", "hit"}));
  EXPECT_EQ(json_of({shot.front()}), R"([{"kind":"shot","id":1,"from":[3,0],"to":[0,0],"dir":3}])");
  const Dict hit = testkit::first_of(shot, "hit");
  EXPECT_EQ(hit.get_text("source"), "arrow");
  EXPECT_EQ(hit.get_int("source_id"), 1);
  EXPECT_EQ(run.hero.hp(), hp - Turn::ARROW_DAMAGE);
  EXPECT_EQ(run.enemies.front().dir, DIR_W);
}

TEST(TurnArchers, LosingSightCalmsAndRestoresRepositions) {
  game::Run run(1);
  testkit::lay_out(run, {"@......a"});
  Enemy& archer = run.enemies.front();
  ASSERT_FALSE(run.fog.is_visible(archer.at));
  archer.alert = true;
  archer.repositions = 0;
  Array calmed;
  Turn::_archers_act(run, calmed);
  EXPECT_EQ(json_of(calmed), R"([{"kind":"archer_calm","id":1}])");
  EXPECT_FALSE(archer.alert);
  EXPECT_EQ(archer.repositions, Enemy::MAX_REPOSITIONS);
  Array unseen;
  Turn::_archers_act(run, unseen);
  EXPECT_TRUE(unseen.empty());
}

struct LineCase {
  std::vector<std::string> rows;
  Point from;
  Point to;
  int32_t dir;
};

TEST(TurnArchers, ClearLines) {
  const std::vector<LineCase> cases = {
      {{"a..@"}, {0, 0}, {3, 0}, DIR_E},  {{"@", ".", "a"}, {0, 2}, {0, 0}, DIR_N},
      {{"ac.@"}, {0, 0}, {3, 0}, DIR_E},   // a coin lets arrows by
      {{".a.@"}, {0, 0}, {3, 0}, DIR_E},   // nor does the shooter block itself
      {{"aB.@"}, {0, 0}, {3, 0}, -1},      // a crate
      {{"aH.@"}, {0, 0}, {3, 0}, -1},      // a chest
      {{"aR.@"}, {0, 0}, {3, 0}, -1},      // rubble
      {{"ag.@"}, {0, 0}, {3, 0}, -1},      // another enemy
      {{"a#.@"}, {0, 0}, {3, 0}, -1},      // no open wall on
      {{"a@"}, {0, 0}, {1, 0}, -1},        // a neighbour
      {{"a.", ".@"}, {0, 0}, {1, 1}, -1},  // neither row nor column
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.rows.front());
    game::Run run(1);
    testkit::lay_out(run, c.rows);
    EXPECT_EQ(Turn::_clear_line(run, c.from, c.to, run.enemies.front()), c.dir);
  }
}

TEST(TurnArchers, NoShotBehindACrate) {
  game::Run run(1);
  testkit::lay_out(run, {"@.B.a"});
  testkit::add_rooms(run.maze, {{0, 0, 5, 1}});
  run.refresh_fog();
  run.enemies.front().alert = true;
  run.enemies.front().repositions = 0;
  const int64_t hp = run.hero.hp();
  Array events;
  Turn::_archers_act(run, events);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(run.hero.hp(), hp);
}

TEST(TurnArchers, NextToTheHeroItStepsDiagonallyTowardALineAndShootsFromThere) {
  game::Run run(1);
  // The only cell with a line is (3, 1); the crate bars the way east, so the nearest step is the diagonal.
  testkit::lay_out(run, {".aB.", ".@..", "...."});
  testkit::add_rooms(run.maze, {{0, 0, 4, 3}});
  run.refresh_fog();
  Enemy& archer = run.enemies.front();
  archer.alert = true;
  const int64_t hp = run.hero.hp();

  Array first;
  Turn::_archers_act(run, first);
  EXPECT_EQ(json_of(first),
            R"([{"kind":"enemy_move","id":1,"enemy_kind":"archer","from":[1,0],"to":[2,1],"dir":1,"diag":true}])");
  EXPECT_TRUE(archer.moved_this_turn);
  EXPECT_EQ(archer.repositions, 1);

  Array second;
  Turn::_archers_act(run, second);
  EXPECT_EQ(json_of(second), R"([{"kind":"enemy_move","id":1,"enemy_kind":"archer","from":[2,1],"to":[3,1],"dir":1}])");
  EXPECT_EQ(archer.repositions, 0);
  EXPECT_EQ(run.hero.hp(), hp);

  Array third;
  Turn::_archers_act(run, third);
  EXPECT_EQ(testkit::kinds_of(third), (std::vector<std::string>{"shot", "hit"}));
  EXPECT_EQ(run.hero.hp(), hp - Turn::ARROW_DAMAGE);
}

struct EdgeCase {
  std::vector<std::string> rows;
  Point stands_on;
  std::vector<std::string> kinds;
};

TEST(TurnArchers, OutsideEveryRoomItNeverStepsOffTheGridOrOntoAnInactiveCell) {
  // Off the grid each of these would score best: out of the hero's reach and farther away.
  const std::vector<EdgeCase> cases = {
      {{"a.", "@."}, {1, 0}, {"enemy_move"}},
      {{"a#", "@."}, {0, 0}, {}},
      {{".@", ".a"}, {0, 1}, {"enemy_move"}},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.rows.front() + "/" + c.rows.back());
    game::Run run(1);
    testkit::lay_out(run, c.rows);
    Enemy& archer = run.enemies.front();
    ASSERT_TRUE(run.fog.is_visible(archer.at));
    archer.alert = true;
    Array events;
    Turn::_archers_act(run, events);
    EXPECT_EQ(archer.at, c.stands_on);
    EXPECT_EQ(testkit::kinds_of(events), c.kinds);
  }
}

TEST(TurnArchers, AKillingShotIsDeathByArrowAndEndsTheArchersTurn) {
  game::Run run(1);
  testkit::lay_out(run, {"a.@.a"});
  testkit::add_rooms(run.maze, {{0, 0, 5, 1}});
  run.refresh_fog();
  for (Enemy& archer : run.enemies) archer.alert = true;
  run.hero.life = Life(2, 1);
  Array events;
  EXPECT_TRUE(Turn::_archers_act(run, events));
  EXPECT_EQ(testkit::first_of(events, "shot").get_int("id"), 1);
  const std::vector<std::string> kinds = testkit::kinds_of(events);
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "shot"), 1);
  EXPECT_EQ(testkit::first_of(events, "death").get_text("cause"), "arrow");
  EXPECT_TRUE(run.over);
}

// A level whose alert archer has no line to the hero, the walls to close on it, and where the archer stands after
// its turn.
struct RepositionCase {
  const char* name;
  std::vector<std::string> rows;
  std::vector<std::pair<Point, int32_t>> closed;
  Point stands_on;
};

TEST(TurnArchers, RepositioningBreaksItsTiesInOrder) {
  const std::vector<RepositionCase> cases = {
      // North-east and south-west both have a line: the first in king-step order wins.
      {"equally near a line", {".....", ".a...", "..@..", ".....", "....."}, {}, {2, 0}},
      // South-east and south are both one step from a line; south is out of the hero's reach.
      {"out of reach beats in reach", {"...", "a@.", "...", "...", "..."}, {}, {0, 2}},
      // No line anywhere: north-east and south-west are as far from the hero as its own cell and the rest nearer,
      // so it stays.
      {"no better cell keeps its place",
       {"BB...", "Ba...", ".....", ".....", "....@"},
       {{{4, 4}, DIR_N}, {{4, 4}, DIR_W}},
       {1, 1}},
      // No line anywhere: south-east is walled off from the hero, south-west is not, both beside it.
      {"walled off beats open beside the hero", {"BaB", ".@.", "..."}, {{{1, 1}, DIR_E}}, {2, 1}},
  };
  for (const RepositionCase& c : cases) {
    SCOPED_TRACE(c.name);
    game::Run run(1);
    testkit::lay_out(run, c.rows);
    for (const auto& [cell, dir] : c.closed) testkit::close_wall(run.maze, cell, dir);
    testkit::add_rooms(run.maze, {{0, 0, run.maze.width, run.maze.height}});
    run.refresh_fog();
    Enemy& archer = run.enemies.front();
    archer.alert = true;
    Array events;
    Turn::_archers_act(run, events);
    EXPECT_EQ(archer.at, c.stands_on);
  }
}

TEST(TurnArchers, AKillingShotEndsTheMove) {
  game::Run run(1);
  // The hero steps south next to the goblin and into the archer's line.
  testkit::lay_out(run, {"@..", ".g.", "...", "a.."});
  testkit::add_rooms(run.maze, {{0, 0, 3, 4}});
  run.refresh_fog();
  run.enemies[1].alert = true;
  run.hero.life = Life(2, 1);
  const Array events = Turn::move(run, DIR_S);
  EXPECT_EQ(testkit::kinds_of(events).back(), "death");
  EXPECT_EQ(testkit::first_of(events, "death").get_text("cause"), "arrow");
  EXPECT_TRUE(testkit::first_of(events, "duel_start").empty());
  EXPECT_EQ(run.duel_enemy_id, Run::NO_ENEMY);
}

}  // namespace
}  // namespace game
