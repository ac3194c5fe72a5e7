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

// The events of the medallion's story, in order.
const std::set<std::string> STORY = {"enter", "pickup", "piece", "leave", "trapdoor_sealed", "descend"};

void walk(game::Run& run, Point goal, Array& story) {
  const std::vector<int32_t> dirs = walk_between(run.maze, run.things, run.hero.at, goal);
  ASSERT_FALSE(dirs.empty()) << "no walk to " << goal.x << "," << goal.y;
  for (int32_t d : dirs) {
    for (const Value& event : run.move(d)) {
      if (STORY.contains(event.if_dict()->get_text("kind"))) story.push_back(event);
    }
  }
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
  const Point wizard = run.elites.front().enemy(run)->at;
  testkit::wizard_falls(run, story);
  walk(run, first.arrive_at, story);
  EXPECT_EQ(run.door_state(first.id), "cleared");
  walk(run, loose, story);
  EXPECT_TRUE(run.medallion_whole());
  walk(run, run.maze.stairs, story);

  const std::string expected = fmt::format(R"([{{"kind":"enter","level":1,"interior":0,"at":[{},{}]}},)"
                                           R"({{"kind":"pickup","at":[{},{}],"item":"key","slot":0,"uses":1}},)"
                                           R"({{"kind":"piece","at":[{},{}],"held":1,"needed":2,"source":"elite"}},)"
                                           R"({{"kind":"leave","level":0,"interior":0,"at":[{},{}]}},)"
                                           R"({{"kind":"piece","at":[{},{}],"held":2,"needed":2}},)"
                                           R"({{"kind":"descend","depth":{},"size":[{},{}],"start":[{},{}]}}])",
                                           first.arrive_at.x, first.arrive_at.y, key.x, key.y, wizard.x, wizard.y,
                                           first.door_at.x, first.door_at.y, loose.x, loose.y, depth + 1,
                                           run.maze.width, run.maze.height, run.maze.start.x, run.maze.start.y);
  EXPECT_EQ(testkit::json_of(story), expected);
  EXPECT_EQ(run.depth, depth + 1);
  EXPECT_EQ(run.hero.slots[0].item, "key");
}

TEST(RunMedallionWalkTest, AHeroKilledOnTheWayOutStaysInside) {
  const testkit::MedallionFloor floor =
      testkit::first_floor([](const game::Run& run) { return !run.interiors.empty(); });
  game::Run run(floor.seed, true, {}, "", floor.depth);
  Array events;
  run.enter_interior(0, events);
  // The interior's Wizards act on the arrival cell before the hero leaves; here one of them kills.
  Turn::_die(run, events, "wizard");
  run.leave_interior(events);
  EXPECT_EQ(testkit::kinds_of(events), (std::vector<std::string>{"enter", "bank", "death"}));
  EXPECT_EQ(run.level, 1);
  EXPECT_EQ(run.hero.at, run.interiors[0].arrive_at);
}

}  // namespace
}  // namespace game
