/*
 * Checks what a run counts as seen and what it pays for it, along with the lookups that tell what
 * is on the floor, who stands where and what is left behind a door. Small hand-made grids are put
 * on a run in place of its built floor, so the expected cells can be worked out by hand. Other
 * tests write straight into the fog, the things or the stored levels and then read the answer
 * back, some after one accepted move that makes the run count anew.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules/run.hpp"
#include "run_kit.hpp"

namespace game {
namespace {

// A grid whose active cells are all open to each other; '#' marks an inactive cell.
Maze open_grid(const std::vector<std::string>& rows) {
  // The first row sets the width, so there must be at least one row and the others must be as
  // long.
  Maze maze(static_cast<int32_t>(rows.front().size()), static_cast<int32_t>(rows.size()));
  maze.active.assign(static_cast<size_t>(maze.cell_count()), 1);
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    const Point cell = maze.cell_at(i);
    if (rows[static_cast<size_t>(cell.y)][static_cast<size_t>(cell.x)] == '#') maze.active[static_cast<size_t>(i)] = 0;
  }
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    // East and south from each cell reach every wall between two neighbours once, so north and
    // west need no calls.
    maze.open_wall(maze.cell_at(i), DIR_E);
    maze.open_wall(maze.cell_at(i), DIR_S);
  }
  return maze;
}

// Puts the run on that grid with the stats given, as a floor build would.
void put_on(game::Run& run, Maze maze, ThingMap things, Dict stats) {
  // The stats and the maze go in before the fog, which takes its trail and sight from the one and
  // its size from the other. The hero must stand at the start before the fog stats are applied.
  run.stats = Attributes::clean_stats(stats);
  run.maze = std::move(maze);
  run.things = std::move(things);
  run.enemies.clear();
  run.hero.at = run.maze.start;
  run.fog = run.new_fog(run.maze.width, run.maze.height);
  // The floor's own count starts again, but run.explored is left alone, so tests on this grid
  // compare it with an earlier value.
  run.floor_seen = 0;
  run.floor_full = false;
  run.apply_fog_stats();
}

std::vector<int32_t> cells_of(const CellSet& set) { return std::vector<int32_t>(set.begin(), set.end()); }

TEST(RunExploreTest, TheFullFloorBonusIsHalfTheActiveCellsRoundedUp) {
  // An odd count rounds up: 35 cells pay 18, as do 36, and a single cell pays 1.
  const std::vector<std::pair<int64_t, int64_t>> rows = {{35, 18}, {36, 18}, {0, 0}, {1, 1}, {70, 35}};
  for (const auto& [cells, bonus] : rows) EXPECT_EQ(game::Run::full_floor_bonus(cells), bonus) << cells;
}

TEST(RunExploreTest, TheBonusWalkStopsAtTrapsCracksAndHolesButSightGoesOn) {
  struct Row {
    const char* name;
    int32_t kind;
    int64_t sight;
    std::vector<int32_t> bonus;
  };
  // With the hero at cell 0 and the thing at cell 2, a trap ends the walk at cell 1. One step of
  // sight then adds cell 2 without walking on it. A crate or a door lets the walk reach cell 4.
  const Row rows[] = {
      {"a trap stops the walk", Thing::TRAP, 0, {0, 1}},
      {"a crack stops the walk", Thing::CRACK, 0, {0, 1}},
      {"a hole stops the walk", Thing::HOLE, 0, {0, 1}},
      {"the trap's cell is still in sight", Thing::TRAP, 1, {0, 1, 2}},
      {"a crate does not stop it", Thing::CRATE, 0, {0, 1, 2, 3, 4}},
      {"nor a door", Thing::DOOR, 0, {0, 1, 2, 3, 4}},
  };
  for (const Row& row : rows) {
    game::Run run(5);
    // In a grid of one row a cell's index equals its x, so key 2 and the point {2, 0} name the
    // same place.
    put_on(run, open_grid({"....."}), {{2, Thing::make(row.kind, {2, 0})}}, {{"sight_steps", row.sight}});
    EXPECT_EQ(cells_of(run.bonus_cells), row.bonus) << row.name;
  }
}

TEST(RunExploreTest, AFloorSeenOnArrivalPaysItsBonusWithoutAnEvent) {
  // With this much sight the floor is fully seen while the run is being constructed, when no
  // action is there to return an event; the bonus shows only in the fields.
  const game::Run far_sighted(9, false, {}, "", 3, true, {{"sight_steps", 60}});
  EXPECT_TRUE(far_sighted.floor_full);
  EXPECT_EQ(far_sighted.full_floors, 1);
  EXPECT_EQ(far_sighted.full_bonus, game::Run::full_floor_bonus(far_sighted.maze.active_count()));
  EXPECT_EQ(far_sighted.explored, far_sighted.fog.known_count());

  const game::Run plain(9, false, {}, "", 3);
  EXPECT_FALSE(plain.floor_full);
  EXPECT_EQ(plain.full_bonus, 0);
  EXPECT_EQ(plain.explored, plain.fog.known_count());
}

TEST(RunExploreTest, PillarsCountAsExploredButNotForTheBonus) {
  game::Run run(5);
  run.turn_rules = testkit::accepting_entries();
  Maze arena = open_grid({"...", ".#.", "..."});
  // One room covers the whole grid, pillar included, so that the pillar comes into view with the
  // rest.
  arena.rooms = {Rect{0, 0, 3, 3}};
  arena.room.assign(9, 0);
  arena.room_kind = {Maze::ROOM_NORMAL};
  const int64_t before = run.explored;
  put_on(run, arena, {}, {});
  const Array events = run.move(0);
  EXPECT_EQ(run.explored - before, 9);
  // Nine cells are explored but the pillar is inactive, so the bonus is half of 8, which is 4.
  EXPECT_EQ(events.back(), (GameEvent{{"kind", "explored_all"}, {"depth", 1}, {"bonus", 4}}));
  EXPECT_EQ(run.full_bonus, 4);
  // The bonus is paid once.
  EXPECT_EQ(run.move(0).size(), 1u);
}

TEST(RunExploreTest, CellsSeenInsideAnInteriorPayNoBonus) {
  game::Run run(5);
  run.turn_rules = testkit::accepting_entries();
  run.interiors.resize(1);
  // Interior 0 lives on level 1, and making that the current level puts the hero inside it while
  // the maze stays the same.
  run.interiors[0].level = 1;
  run.level = 1;
  const int64_t seen = run.floor_seen;
  std::fill(run.fog.state.begin(), run.fog.state.end(), Fog::REMEMBERED);
  EXPECT_EQ(run.move(0).size(), 1u);
  // The same baseline is taken from both sides, so this asks that explored has reached the size of
  // the grid: cells inside count for exploring even though the floor is not marked full.
  EXPECT_EQ(run.explored - seen, run.maze.cell_count() - seen);
  EXPECT_FALSE(run.floor_full);
}

TEST(RunExploreTest, NewFogsFollowTheStatsAndTheBoss) {
  game::Run run(5, false, {}, "", 1, true, {{"trail_len", 12}, {"sight_steps", 2}});
  EXPECT_EQ(run.fog.trail_len, 12);
  EXPECT_EQ(run.fog.sight_steps, 2);
  testkit::give_boss(run, "warden");
  // The warden and the necromancer override the stat of 2; the third boss below leaves it in
  // force.
  EXPECT_EQ(run.fog_sight(), 81);
  testkit::give_boss(run, "necromancer");
  EXPECT_EQ(run.new_fog(9, 9).sight_steps, 81);
  testkit::give_boss(run, "halbrand");
  EXPECT_EQ(run.fog_sight(), 2);

  // A shorter trail keeps the newest cells.
  run.fog.trail = {{90, 0}, {91, 0}, {92, 0}, {93, 0}};
  run.stats = Attributes::clean_stats(Dict{{"trail_len", 2}, {"sight_steps", 1}});
  run.apply_fog_stats();
  EXPECT_EQ(run.fog.sight_steps, 1);
  EXPECT_EQ(run.fog.trail.size(), 2u);
  // The entry that was first now sits at index 1 and the later ones are gone. The front is
  // therefore the newest end, and applying the stats puts one more entry ahead of it.
  EXPECT_EQ(run.fog.trail[1], (Point{90, 0}));
}

TEST(RunExploreTest, TheScoreCardOfEachMode) {
  auto keys = [](const ScoreSummary& card) {
    std::string text;
    // Joins the keys in the card's own order, so the comparisons below fix the order as well as
    // the names.
    for (const auto& [key, value] : card) text += key + " ";
    return text;
  };
  const std::string common = "score explored full_floors full_bonus steps kills coins floor seed turns ";
  // The ordinary card ends in "banked". An adventure keeps it and adds to it, while a fight and a
  // tutorial have their own fields in its place.
  EXPECT_EQ(keys(game::Run(5).score_card()), common + "banked ");
  EXPECT_EQ(keys(game::Run(5, false, {}, "", 1, true, {}, {}, "adventure").score_card()),
            common + "banked adventure cleared ");
  EXPECT_EQ(keys(game::Run(5, false, {}, "", 1, true, {}, {{"foe", "warden"}}).score_card()),
            common + "fight phase cleared ");
  EXPECT_EQ(keys(game::Run(5, false, std::vector<FloorData>(2), "intro").score_card()),
            common + "tutorial floors cleared ");

  game::Run run(5);
  // No two entries of the expected card share a number, so a value filed under the wrong key would
  // show.
  run.explored = 30;
  run.full_bonus = 9;
  run.kills = 4;
  run.hero.gold = 7;
  run.steps = 12;
  run.turn = 15;
  run.banked = 3;
  EXPECT_EQ(run.score(), 54);
  EXPECT_EQ(run.score_card(), (ScoreSummary{{"score", 54},
                                            {"explored", 30},
                                            {"full_floors", 0},
                                            {"full_bonus", 9},
                                            {"steps", 12},
                                            {"kills", 4},
                                            {"coins", 7},
                                            {"floor", 1},
                                            {"seed", 5},
                                            {"turns", 15},
                                            {"banked", 3}}));
}

TEST(RunExploreTest, WhatLiesUnderfootAndWhere) {
  game::Run run(5);
  const Point at = run.hero.at;
  // Writes to the same cell each time, replacing what the previous call put there.
  auto put = [&](int32_t kind, int64_t value) { run.things[run.maze.idx(at)] = Thing::make(kind, at, value); };
  EXPECT_FALSE(run.floor_item().has_value());
  put(Thing::POTION, 3);
  EXPECT_EQ(run.floor_item()->to_dict(), (Dict{{"item", "potion"}, {"uses", 3}, {"at", at}}));
  put(Thing::ELIXIR, 1);
  EXPECT_EQ(run.floor_item()->item, "elixir");
  put(Thing::COIN, 1);
  EXPECT_FALSE(run.floor_item().has_value());
  put(Thing::KEY, 1);
  // A key counts as something to pick up only on a medallion floor, as the second run shows.
  EXPECT_FALSE(run.floor_item().has_value());

  game::Run medallion(5, true, {}, "", 5);
  ASSERT_TRUE(medallion.medallion_floor());
  medallion.things[medallion.maze.idx(medallion.hero.at)] = Thing::make(Thing::KEY, medallion.hero.at, 2);
  EXPECT_EQ(medallion.floor_item(), (FloorItem{"key", 2, medallion.hero.at}));

  EXPECT_EQ(run.thing_at({-1, 0}), nullptr);
  EXPECT_EQ(run.thing_at({run.maze.width, 0}), nullptr);
  EXPECT_EQ(run.thing_at(at)->kind, Thing::KEY);
  // Two enemies share a cell and two share id 7 on purpose: both lookups must return the first
  // match in list order.
  run.enemies = {Enemy::make_goblin(7, {1, 1}), Enemy::make_goblin(8, {1, 1}), Enemy::make_goblin(7, {2, 1})};
  EXPECT_EQ(run.enemy_at({1, 1})->id, 7);
  EXPECT_EQ(run.enemy_at({3, 3}), nullptr);
  EXPECT_EQ(run.enemy_by_id(7)->at, (Point{1, 1}));
  EXPECT_EQ(run.enemy_by_id(9), nullptr);
  run.duel_enemy_id = 8;
  // Compares addresses, so the result has to point into the run's own list and not to a copy.
  EXPECT_EQ(run.duel_enemy(), &run.enemies[1]);
}

TEST(RunExploreTest, TheWizardsOfTheLevel) {
  game::Run run(5, false, {}, "", 4);
  // The lines below call front(), which needs the list not to be empty.
  ASSERT_EQ(run.elites.size(), 1u);
  EXPECT_EQ(run.elite_of(run.enemies.front()), &run.elites.front());
  EXPECT_EQ(run.elite_of(Enemy::make_goblin(9, {0, 0})), nullptr);
  EXPECT_EQ(run.elite_with_rubble({2, 2}), nullptr);
  run.elites.front().rubble = {{1, 1}, {2, 2}};
  EXPECT_EQ(run.elite_with_rubble({2, 2}), &run.elites.front());
}

TEST(RunExploreTest, InteriorDoorsShowWhatIsLeftInside) {
  game::Run run(5, true, {}, "", 5);
  run.interiors.resize(2);
  run.levels.resize(3);
  for (int64_t i = 0; i < 2; ++i) {
    run.interiors[static_cast<size_t>(i)].id = i;
    // Level 0 is the floor itself, so interior i is kept at level i + 1 and three levels serve two
    // interiors.
    run.interiors[static_cast<size_t>(i)].level = i + 1;
    run.levels[static_cast<size_t>(i + 1)] = LevelState{};
  }
  Wizard caster;
  caster.hp = 2;
  // A door stays "visited" while something remains inside: a living wizard behind the first, a key
  // and later a piece behind the second.
  run.levels[1]->elites = {caster};
  run.levels[2]->things[3] = Thing::make(Thing::KEY, {3, 0});
  EXPECT_EQ(run.door_state(0), "unvisited");
  run.interiors[0].visited = run.interiors[1].visited = true;
  EXPECT_EQ(run.door_state(0), "visited");
  EXPECT_EQ(run.door_state(1), "visited");
  run.levels[1]->elites.front().hp = 0;
  run.levels[2]->things[3].kind = Thing::PIECE;
  EXPECT_EQ(run.door_state(0), "cleared");
  EXPECT_EQ(run.door_state(1), "visited");
  run.levels[2]->things.clear();
  EXPECT_EQ(run.door_state(1), "cleared");
  // Inside, the door reads the live level.
  run.level = 1;
  // The stored copy of this level has its wizard at 0 hit points, while the live list has one with
  // 2. The answer "visited" shows that the live list is the one read.
  run.elites = {caster};
  EXPECT_EQ(run.door_state(0), "visited");
  // No interior has id 7, and an unknown door reads as unvisited.
  EXPECT_EQ(run.door_state(7), "unvisited");
}

}  // namespace
}  // namespace game
