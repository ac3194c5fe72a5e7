// A medallion floor played through: into an interior for its key and its Wizard's piece, back out for the loose
// piece, and down the stairs that the whole medallion unseals.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "core/replay/trace.hpp"
#include "core/rules/turn.hpp"
#include "duel_kit.hpp"
#include "interior_kit.hpp"
#include "run_kit.hpp"
#include "turn_kit.hpp"
#include "wizard_player.hpp"

namespace game {
namespace {

// Things the hero walks over without a tell, a fall, a bump, a sealed trapdoor or a change of level.
bool walkable(const Thing* thing) {
  if (!thing) return true;
  const int32_t kind = thing->kind;
  return kind == Thing::COIN || kind == Thing::KEY || kind == Thing::PIECE || kind == Thing::POTION ||
         kind == Thing::ELIXIR;
}

// The directions of a shortest walk on a level between two cells, over walkable cells and outside Wizard rooms;
// empty when there is none. Enemies are left out: the walk goes over a quiet floor.
std::vector<int32_t> walk_between(const Maze& maze, const ThingMap& things, Point from, Point goal) {
  auto thing_on = [&](Point cell) {
    auto found = things.find(maze.idx(cell));
    return found == things.end() ? nullptr : &found->second;
  };
  std::vector<int32_t> came(static_cast<size_t>(maze.cell_count()), -1);
  std::deque<Point> queue{from};
  came[static_cast<size_t>(maze.idx(from))] = DIR_NONE;
  while (!queue.empty() && queue.front() != goal) {
    const Point cell = queue.front();
    queue.pop_front();
    for (int32_t d : DIRECTIONS) {
      const Point next = maze.neighbor_cell(cell, d);
      if (!maze.is_open(cell, d) || came[static_cast<size_t>(maze.idx(next))] != -1) continue;
      if (next != goal && (!walkable(thing_on(next)) || maze.in_wizard_room(next))) continue;
      came[static_cast<size_t>(maze.idx(next))] = d;
      queue.push_back(next);
    }
  }
  std::vector<int32_t> dirs;
  if (came[static_cast<size_t>(maze.idx(goal))] == -1) return dirs;
  for (Point at = goal; at != from;) {
    const int32_t d = came[static_cast<size_t>(maze.idx(at))];
    dirs.insert(dirs.begin(), d);
    at = maze.neighbor_cell(at, Maze::dir_opposite(d));
  }
  return dirs;
}

// The events of the medallion's story, in order, with the fight for the Wizard's piece.
const std::set<std::string> STORY = {"enter",      "pickup",     "piece",          "leave",       "trapdoor_sealed",
                                     "descend",    "elite_wake", "elite_warn",     "elite_blast", "elite_hit",
                                     "elite_dead", "elite_calm", "elite_teleport", "rubble",      "drop",
                                     "heal",       "armor"};

void tell(const Array& events, Array& story) {
  for (const Value& event : events) {
    if (STORY.contains(event.if_dict()->get_text("kind"))) story.push_back(event);
  }
}

void walk(game::Run& run, Point goal, Array& story) {
  const std::vector<int32_t> dirs = walk_between(run.maze, run.things, run.hero.at, goal);
  ASSERT_FALSE(dirs.empty()) << "no walk to " << goal.x << "," << goal.y;
  for (int32_t d : dirs) tell(run.move(d), story);
}

Point first_of_kind(const ThingMap& things, int32_t kind) {
  for (const auto& [index, thing] : things) {
    if (thing.kind == kind) return thing.at;
  }
  return {-1, -1};
}

// A quiet floor: no enemy but the Wizards, no wall trap, on every level; the walk meets no duel and no arrow.
void quieten(game::Run& run) {
  auto quiet = [](std::vector<Enemy>& enemies, std::vector<WallTrap>& traps) {
    std::erase_if(enemies, [](const Enemy& enemy) { return enemy.kind != Enemy::WIZARD; });
    traps.clear();
  };
  quiet(run.enemies, run.traps);
  for (std::optional<LevelState>& level : run.levels) {
    if (level) quiet(level->enemies, level->traps);
  }
}

// Seed 16, depth 5: the walk in, the key, the fight for the Wizard's piece, the way out, the loose piece and the
// stairs.
const char* const WALK_STORY =
    R"([{"kind":"enter","level":1,"interior":0,"at":[0,10]},)"
    R"({"kind":"pickup","at":[1,7],"item":"key","slot":0,"uses":1},)"
    R"({"kind":"drop","at":[2,5],"what":"armor","amount":1,"source":"crate"},)"
    R"({"kind":"armor","amount":1,"added":1,"armor":1},)"
    R"({"kind":"elite_wake","id":5009,"at":[2,2]},)"
    R"({"kind":"elite_hit","id":5009,"at":[2,2],"hp":1,"by":"throw","dead":false,"pips":[{"fill":1,"armored":false}]},)"
    R"({"kind":"elite_teleport","id":5009,"from":[2,2],"to":[4,1]},)"
    R"({"kind":"rubble","cells":[[0,3],[4,3],[2,1]]},)"
    R"({"kind":"elite_warn","id":5009,"pattern":"inv_plus","cells":[[0,0],[1,0],[3,0],[4,0],[0,1],[1,1],[3,1],[0,3],[1,3],[3,3],[4,3],[0,4],[1,4],[3,4],[4,4]],"left":2,"combo":false},)"
    R"({"kind":"elite_warn","id":5009,"pattern":"inv_plus","cells":[[0,0],[1,0],[3,0],[4,0],[0,1],[1,1],[3,1],[0,3],[1,3],[3,3],[4,3],[0,4],[1,4],[3,4],[4,4]],"left":1,"combo":false},)"
    R"({"kind":"elite_blast","id":5009,"pattern":"inv_plus","cells":[[0,0],[1,0],[3,0],[4,0],[0,1],[1,1],[3,1],[0,3],[1,3],[3,3],[4,3],[0,4],[1,4],[3,4],[4,4]]},)"
    R"({"kind":"elite_warn","id":5009,"pattern":"inner","cells":[[1,1],[2,1],[3,1],[1,2],[2,2],[3,2],[1,3],[2,3],[3,3]],"left":2,"combo":false},)"
    R"({"kind":"elite_warn","id":5009,"pattern":"inner","cells":[[1,1],[2,1],[3,1],[1,2],[2,2],[3,2],[1,3],[2,3],[3,3]],"left":1,"combo":false},)"
    R"({"kind":"elite_blast","id":5009,"pattern":"inner","cells":[[1,1],[2,1],[3,1],[1,2],[2,2],[3,2],[1,3],[2,3],[3,3]]},)"
    R"({"kind":"elite_warn","id":5009,"pattern":"cols","cells":[[0,0],[2,0],[4,0],[0,1],[2,1],[0,2],[2,2],[4,2],[0,3],[2,3],[4,3],[0,4],[2,4],[4,4]],"left":2,"combo":false},)"
    R"({"kind":"elite_hit","id":5009,"at":[4,1],"hp":0,"by":"throw","dead":true,"pips":[]},)"
    R"({"kind":"elite_dead","id":5009,"at":[4,1],"key":[-1,-1]},)"
    R"({"kind":"drop","at":[4,1],"what":"health","amount":2,"source":"elite"},)"
    R"({"kind":"heal","amount":2,"gained":2,"hp":4},)"
    R"({"kind":"drop","at":[4,1],"what":"coin","amount":5,"source":"elite"},)"
    R"({"kind":"piece","at":[4,1],"held":1,"needed":2,"source":"elite"},)"
    R"({"kind":"leave","level":0,"interior":0,"at":[5,0]},)"
    R"({"kind":"piece","at":[6,2],"held":2,"needed":2},)"
    R"({"kind":"descend","depth":6,"size":[10,12],"start":[8,8]}])";

TEST(RunMedallionWalkTest, IntoAnInteriorAndOutAgainUnsealsTheExit) {
  // The first interior has two rooms, a key and the Wizard's piece; the other piece lies loose by the stairs' level.
  const testkit::MedallionFloor floor = testkit::first_floor([](const game::Run& run) {
    if (run.interiors.empty() || run.exit_level != 0 || !run.interiors[0].two_rooms || !run.interiors[0].elite_piece) {
      return false;
    }
    const InteriorEntry& first = run.interiors[0];
    const LevelState inside = *run.level_state(1);
    const Point key = first_of_kind(inside.things, Thing::KEY);
    const Point loose = first_of_kind(run.things, Thing::PIECE);
    auto walks = [](const LevelState& level, Point from, Point to) {
      return level.maze.in_bounds(to) && !walk_between(level.maze, level.things, from, to).empty();
    };
    const LevelState main_level = *run.level_state(0);
    return walks(main_level, run.maze.start, first.door_at) && walks(inside, first.arrive_at, key) &&
           walks(inside, key, first.arrive_at) && walks(main_level, first.door_at, loose) &&
           walks(main_level, loose, run.maze.stairs);
  });
  ASSERT_EQ(floor.seed, 16);
  game::Run run(floor.seed, true, {}, "", floor.depth);
  quieten(run);
  const InteriorEntry first = run.interiors[0];
  const Point key = first_of_kind(run.level_state(1)->things, Thing::KEY);
  const Point loose = first_of_kind(run.things, Thing::PIECE);
  const int64_t depth = run.depth;
  Array story;

  // Stepping onto the door goes in; stepping back onto the arrival cell comes out.
  walk(run, first.door_at, story);
  // Walked so far without entering a Wizard room: a value that stays.
  EXPECT_EQ(Trace::hex8(run.state_hash()), "d279dea6");
  walk(run, key, story);
  auto listen = [&](const Array& got) { tell(got, story); };
  ASSERT_TRUE(testkit::kill_in_play(run, run.elites.front().enemy_id, listen));
  ASSERT_TRUE(testkit::go_to(run, first.arrive_at, listen));
  EXPECT_EQ(run.door_state(first.id), "cleared");
  walk(run, loose, story);
  EXPECT_TRUE(run.medallion_whole());
  walk(run, run.maze.stairs, story);
  EXPECT_EQ(testkit::json_of(story), WALK_STORY);
  EXPECT_EQ(run.depth, depth + 1);
  EXPECT_EQ(run.hero.slots[0].item, "key");
}

TEST(RunMedallionWalkTest, AHeroKilledOnTheWayOutStaysInside) {
  const testkit::MedallionFloor floor =
      testkit::first_floor([](const game::Run& run) { return !run.interiors.empty(); });
  game::Run run(floor.seed, true, {}, "", floor.depth);
  Array events;
  run.enter_interior(0, events);
  // One step in from the arrival cell, and back onto it under a warning that covers it: its Wizard counts the cell
  // as its own room here, so that its blast can reach the hero there.
  const Point arrive = run.interiors[0].arrive_at;
  const Point inside = run.maze.open_neighbors(arrive).front();
  std::erase_if(run.enemies, [](const Enemy& enemy) { return enemy.kind != Enemy::WIZARD; });
  run.move(testkit::dir_to(run.maze, arrive, inside));
  Wizard& wizard = run.elites.front();
  run.maze.room[static_cast<size_t>(run.maze.idx(arrive))] = wizard.room_id;
  wizard._set_phase(Wizard::REST, "hero_entered");
  wizard._set_phase(Wizard::WARN, "ring");
  wizard.pattern = "ring";
  wizard.cells = {arrive};
  wizard.wait = 1;
  run.hero.life = Life(2, 1);
  events = run.move(testkit::dir_to(run.maze, inside, arrive));
  const std::vector<std::string> kinds = testkit::kinds_of(events);
  EXPECT_EQ(std::vector<std::string>(kinds.end() - 4, kinds.end()),
            (std::vector<std::string>{"elite_blast", "hit", "bank", "death"}));
  EXPECT_EQ(testkit::first_of(events, "death").get_text("cause"), "elite");
  EXPECT_EQ(testkit::first_of(events, "leave"), Dict{});
  EXPECT_EQ(run.level, 1);
  EXPECT_EQ(run.hero.at, arrive);
}

}  // namespace
}  // namespace game
