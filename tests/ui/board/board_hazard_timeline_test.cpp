// The arrow lanes as the board lays them out: the warnings of wall traps and volleys with their marks, and the
// arrows that fly down them, sounding and holding the batch only as far as the hero sees and stands in them.
#include <vector>

#include "board_timeline_kit.hpp"
#include "core/rules/events/halbrand_events.hpp"
#include "core/rules/events/hazard_events.hpp"
#include "core/rules/wall_trap.hpp"
#include "named_boss.hpp"

namespace game {
namespace {

constexpr int64_t HALBRAND = 70;

// The hero's floor with every wall open and every cell active, seen only in the hero's row.
class HazardTimelineTest : public testkit::BoardTimelineKit {
 protected:
  HazardTimelineTest() {
    Maze open(run.maze.width, run.maze.height);
    for (int32_t y = 0; y < open.height; ++y) {
      for (int32_t x = 0; x < open.width; ++x) {
        if (x + 1 < open.width) open.open_wall({x, y}, DIR_E);
        if (y + 1 < open.height) open.open_wall({x, y}, DIR_S);
      }
    }
    run.maze = open;
    run.traps.clear();
    run.fog = Fog(open.width, open.height);
    for (int32_t x = 0; x < open.width; ++x)
      run.fog.state[static_cast<size_t>(run.fog.idx({x, here.y}))] = Fog::VISIBLE;
  }

  // A lane of n cells from the first, in the direction.
  static std::vector<Point> lane(Point first, int32_t dir, int32_t n) {
    std::vector<Point> cells;
    for (int32_t i = 0; i < n; ++i) cells.push_back({first.x + DELTA[dir].x * i, first.y + DELTA[dir].y * i});
    return cells;
  }
  static Dict volley_lane(Point first, int32_t dir, int32_t n) {
    const std::vector<Point> cells = lane(first, dir, n);
    return Dict{{"dir", dir}, {"cells", Array(cells.begin(), cells.end())}};
  }
};

// A wall trap's lane flies its trap's way; a lane no trap matches flies from its first cell to its second.
TEST_F(HazardTimelineTest, ALaneWarningMarksItsCellsAndTheirWayInTheLastTurnFast) {
  const std::vector<Point> trapped = lane(at(3, 0), DIR_W, 3);
  run.traps.push_back(WallTrap::make(0, DIR_W, trapped));
  const std::vector<std::vector<Point>> lanes = {trapped, lane(at(0, -2), DIR_S, 2)};
  EXPECT_EQ(played({lane_warn_event(lanes, 1)}), R"(length 0.000
hero fighter at (0, 3)
warned (3, 3) (2, 3) (1, 3) (0, 1) (0, 2) from 0.000
      lane (0, 1) flies 2, fast
      lane (0, 2) flies 2, fast
      lane (1, 3) flies 3, fast
      lane (2, 3) flies 3, fast
      lane (3, 3) flies 3, fast
      lane (0, 1) launches 2
      lane (3, 3) launches 3
0.000 hud sync_all
)");
  EXPECT_EQ(played({lane_warn_event(lanes)}), R"(length 0.000
hero fighter at (0, 3)
warned (3, 3) (2, 3) (1, 3) (0, 1) (0, 2) from 0.000
0.000 hud sync_all
)");
}

// The lane crosses the hero at its third cell: the batch waits until the arrow reaches the middle of his cell.
// A lane wholly out of sight shoots nothing that is seen or heard.
TEST_F(HazardTimelineTest, AWallArrowHoldsTheBatchOnlyWhenItReachesTheHeroInSight) {
  EXPECT_EQ(played({wall_arrow_event(0, DIR_S, lane(at(0, -2), DIR_S, 4))}), R"(length 0.200
shot (0, 16) to (0, 144) from 0.000 for 0.320 dir 2 down the lane from (0, 1), 4 cells
hero fighter at (0, 3)
0.000 play dart
0.200 hud sync_all
)");
  EXPECT_EQ(played({wall_arrow_event(0, DIR_S, lane(at(1, -2), DIR_S, 2))}), R"(length 0.000
hero fighter at (0, 3)
0.000 hud sync_all
)");
}

TEST_F(HazardTimelineTest, AVolleyWarningIsCalledWithHalbrandsSummonAndMarksEachLaneCut) {
  run.boss = std::make_unique<testkit::NamedBoss>("halbrand");
  run.enemies.push_back(Enemy::make_goblin(HALBRAND, at(2, -2)));
  run.maze.walls[static_cast<size_t>(run.maze.idx(at(1, 0)))] |= WALL_E;
  const Array lanes = {volley_lane(at(0, 0), DIR_E, 4), volley_lane(at(1, -3), DIR_S, 2)};
  EXPECT_EQ(played({volley_warn_event(HALBRAND, lanes, 1, true)}), R"(length 0.000
hero fighter at (0, 3)
enemy 70 goblin at (2, 1) facing east
enemy 70 summon 0.000 to 1.000
warned (0, 3) (1, 3) (1, 0) (1, 1) from 0.000, fast
      lane (1, 0) flies 2, fast
      lane (1, 1) flies 2, fast
      lane (0, 3) flies 1, fast
      lane (1, 3) flies 1, fast
      lane (1, 0) launches 2
      lane (0, 3) launches 1
0.000 play elite_warn
0.000 hud sync_all
)");
}

// The first lane is out of sight, so no dart sounds; the second one's arrow reaches the hero in its last cell.
TEST_F(HazardTimelineTest, AVolleysFirstLaneOutOfSightSoundsNoDart) {
  const Array lanes = {volley_lane(at(0, -3), DIR_E, 3), volley_lane(at(3, 0), DIR_W, 4)};
  EXPECT_EQ(played({volley_event(HALBRAND, lanes, true)}), R"(length 0.280
shot (112, 96) to (-16, 96) from 0.000 for 0.320 dir 3 down the lane from (3, 3), 4 cells
hero fighter at (0, 3)
0.280 hud sync_all
)");
}

}  // namespace
}  // namespace game
