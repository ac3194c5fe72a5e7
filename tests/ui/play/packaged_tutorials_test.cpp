// The tutorials the game ships: each loads, every floor validates, and a player who always answers with the best
// grade clears the chain with the tutorial's stats.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/packaged_data.hpp"
#include "core/floors/tutorial.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/run.hpp"
#include "ui/play/tutorial_game.hpp"

namespace game {
namespace {

// Loads the packaged data once, on first use, and shares that copy among the tests. The first
// three tests check the data itself: ids, files, prompt texts and floors. The last one moves the
// floors of each tutorial into a run and calls play_one until the run is over, with way_toward
// choosing the steps between challenges and duels. An empty result from play_one means that the
// player is stuck, and the test fails on it.
const PackagedData& shipped() {
  static const PackagedData data = PackagedData::beside_executable();
  return data;
}

// The first move of a shortest way to the goal through open walls, around holes, rubble and cracks; at a fork the
// first of N, E, S, W.
std::optional<int64_t> way_toward(const Run& run, Point goal) {
  // The search starts at the goal, so steps holds each reached cell's distance to the goal and -1
  // for a cell not reached. One pass then serves all four choices at the hero's cell.
  const Maze& maze = run.maze;
  const auto passable = [&](Point cell) {
    const Thing* thing = run.thing_at(cell);
    return !thing || (thing->kind != Thing::HOLE && thing->kind != Thing::RUBBLE && thing->kind != Thing::CRACK);
  };
  std::vector<int32_t> steps(static_cast<size_t>(maze.cell_count()), -1);
  std::vector<Point> queue{goal};
  steps[static_cast<size_t>(maze.idx(goal))] = 0;
  // The queue grows while it is walked, so it is read by index; push_back may move the vector's
  // storage and would invalidate an iterator.
  for (size_t next = 0; next < queue.size(); ++next) {
    for (int32_t d = 0; d < 4; ++d) {
      const Point to = maze.neighbor_cell(queue[next], d);
      // The wall test comes first, so idx is not asked about a cell behind a wall. The goal is
      // queued without the passable test, so what lies on it does not block the search.
      if (!maze.is_open(queue[next], d) || steps[static_cast<size_t>(maze.idx(to))] >= 0 || !passable(to)) continue;
      steps[static_cast<size_t>(maze.idx(to))] = steps[static_cast<size_t>(maze.idx(queue[next]))] + 1;
      queue.push_back(to);
    }
  }
  const int32_t here = steps[static_cast<size_t>(maze.idx(run.hero.at))];
  // A distance of 0 means the hero stands on the goal and -1 that no way exists; both skip the
  // loop and give nullopt.
  for (int32_t d = 0; d < 4 && here > 0; ++d) {
    // The wall test is needed here too: a neighbour behind a wall can hold here - 1 by way of
    // another route.
    if (maze.is_open(run.hero.at, d) && steps[static_cast<size_t>(maze.idx(maze.neighbor_cell(run.hero.at, d)))] ==
                                            here - 1) {
      return d;
    }
  }
  return std::nullopt;
}

// One action: the best grade for a challenge, the skill and then blows in a duel, else a step toward the key and
// then the stairs. Empty when it has nothing to do.
Array play_one(Run& run) {
  // A pending challenge is answered before the duel is looked at, so an attack or skill is not
  // tried while one waits.
  if (run.qte_pending()) return run.resolve_qte(Duel::qte_best(run.pending_qte));
  if (run.in_duel()) return run.accepts("skill") ? run.skill() : run.attack();
  const std::optional<int64_t> dir = way_toward(run, run.hero.has_key ? run.maze.stairs : run.maze.key);
  return dir ? run.move(*dir) : Array{};
}

TEST(PackagedTutorials, EveryIdIsValidAndNamesItsFile) {
  const std::vector<std::string> ids = Tutorial::list_ids(shipped());
  ASSERT_FALSE(ids.empty());
  for (const std::string& id : ids) {
    EXPECT_TRUE(Tutorial::valid_id(id)) << id;
    const std::optional<Tutorial> tutorial = Tutorial::load_tutorial(shipped(), id);
    // An assertion rather than an expectation, because the lines below dereference the optional.
    ASSERT_TRUE(tutorial) << id;
    EXPECT_EQ(tutorial->id, id);
    EXPECT_FALSE(tutorial->name.empty()) << id;
    for (const std::string& floor_id : tutorial->floor_ids) {
      EXPECT_TRUE(Tutorial::valid_id(floor_id)) << id << ": " << floor_id;
      const std::optional<FloorData> floor = Tutorial::load_floor(shipped(), floor_id);
      ASSERT_TRUE(floor) << floor_id;
      EXPECT_EQ(floor->id, floor_id);
    }
  }
  // The set drops repeats, so its size falls below that of the list when an id occurs twice.
  const std::set<std::string> listed(ids.begin(), ids.end());
  EXPECT_EQ(listed.size(), ids.size()) << "an id listed twice";
}

TEST(PackagedTutorials, EveryTutorialHasATextForEveryPromptKeyAndNoOther) {
  for (const std::string& id : Tutorial::list_ids(shipped())) {
    const Tutorial tutorial = *Tutorial::load_tutorial(shipped(), id);
    std::vector<std::string> keys;
    for (const auto& [key, text] : tutorial.prompts) {
      keys.push_back(key);
      EXPECT_FALSE(text.as_text().empty()) << id << ": " << key;
    }
    std::vector<std::string> expected(TutorialGame::PROMPT_KEYS.begin(), TutorialGame::PROMPT_KEYS.end());
    // Both lists are sorted so that only their contents count; one comparison then finds missing
    // keys as well as extra ones.
    std::sort(keys.begin(), keys.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected) << id;
  }
}

TEST(PackagedTutorials, EveryFloorValidatesAndHasANameAndAHint) {
  for (const std::string& id : Tutorial::list_ids(shipped())) {
    for (const FloorData& floor : Tutorial::load_tutorial(shipped(), id)->load_floors(shipped())) {
      // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
      // the errors themselves.
      EXPECT_EQ(floor.validate().errors, std::vector<std::string>{}) << floor.id;
      EXPECT_FALSE(floor.name.empty()) << floor.id;
      EXPECT_FALSE(floor.hint.empty()) << floor.id;
    }
  }
}

TEST(PackagedTutorials, APlayerWithTheBestGradesClearsEveryChain) {
  // A cap on the whole chain, not on one floor. It ends a run whose player keeps acting without
  // getting anywhere, which the check for an empty result would not notice.
  constexpr int64_t MOST_ACTIONS = 400;
  for (const std::string& id : Tutorial::list_ids(shipped())) {
    std::vector<FloorData> floors = Tutorial::load_tutorial(shipped(), id)->load_floors(shipped());
    ASSERT_FALSE(floors.empty()) << id;
    // The name is qualified because inside a test body plain Run finds the member function of
    // testing::Test. The floors are moved in and must not be used afterwards.
    game::Run run(1, false, std::move(floors), id, 1, true, Attributes::tutorial_kit());
    for (int64_t action = 0; action < MOST_ACTIONS && !run.over; ++action) {
      ASSERT_FALSE(play_one(run).empty()) << id << ": stuck on depth " << run.depth << " at " << run.hero.at.x << ","
                                          << run.hero.at.y;
    }
    EXPECT_TRUE(run.cleared) << id << ": over " << run.over << " on depth " << run.depth;
  }
}

}  // namespace
}  // namespace game
