// The Warden's hall as the board lays it out: a bomb lobbed after his step lands and marks its blast, fuses burn
// down and blow, rings crack and fall, pools rise, and an edge tell read too slowly drops the hero and lets him
// climb back.
#include <memory>
#include <vector>

#include "board_timeline_kit.hpp"
#include "core/rules/events/duel_events.hpp"
#include "core/rules/events/late_keys.hpp"
#include "core/rules/events/warden_events.hpp"
#include "named_boss.hpp"

namespace game {
namespace {

constexpr int64_t WARDEN = 75;

class WardenTimelineTest : public testkit::BoardTimelineKit {
 protected:
  WardenTimelineTest() {
    run.boss = std::make_unique<testkit::NamedBoss>("warden");
    run.enemies.push_back(Enemy::make_goblin(WARDEN, at(2, 0)));
  }
  // The board with the Warden's view and bombs already shown on the cells, each to strike its cell and the
  // cell east of it.
  std::string played_in_hall(const Array& events, const std::vector<Point>& bombs = {}) {
    return staged([&] {
      board.enemies.at(WARDEN).kind = "warden";
      for (const Point bomb : bombs) {
        board._wd_bombs[board.maze.idx(bomb)] = {2, {bomb, {bomb.x + 1, bomb.y}}, BoardRenderer::PAST};
      }
      return board.play(events);
    });
  }
};

// He steps first; the lob waits for the step, the bomb lands 0.65 s after the lob starts and marks from then.
TEST_F(WardenTimelineTest, ABombLobbedAfterHisStepLandsAndMarksItsBlastFromThen) {
  const std::vector<Point> blast = {at(0, 1), at(1, 1), at(0, 2)};
  const Array events = {boss_step_event(WARDEN, "warden", at(2, 0), at(2, 1)),
                        bomb_lob_event(WARDEN, "warden", at(2, 1), at(0, 1), blast, 3)};
  EXPECT_EQ(played_in_hall(events), R"(length 0.810
shot (64, 128) to (0, 128) from 0.460 for 0.350 dir -1 lob
hero fighter at (0, 3)
enemy 75 warden at (2, 4)
enemy 75 glides (2, 3) to (2, 4) from 0.000 for 0.160
enemy 75 lob 0.160 to 0.560
bomb (0, 4) left 3 strikes (0, 4) (1, 4) (0, 5) from 0.810
0.000 play enemy_step
0.460 play item_active
0.810 play elite_warn
0.810 hud sync_all
0.810 no marks
0.810 enemy 75 glides (2, 3) to (2, 3) for 0.160
)");
}

// One bomb's fuse burns down to its last turn as the other blows.
TEST_F(WardenTimelineTest, AFuseBurnsDownAndTheOtherBombBlows) {
  const std::vector<Point> blown = {at(2, 1)};
  const std::vector<Point> blast = {at(2, 1), at(3, 1)};
  const std::vector<Point> burning = {at(0, 1), at(1, 1), at(0, 2)};
  const Array events = {bomb_warn_event(WARDEN, "warden", at(0, 1), burning, 1),
                        bomb_blast_event(WARDEN, "warden", blown, blast, false)};
  EXPECT_EQ(played_in_hall(events, {at(0, 1), at(2, 1)}), R"(length 0.150
effect effects.blast (2, 4) (64, 128) from 0.000
effect effects.blast (3, 4) (96, 128) from 0.000
hero fighter at (0, 3)
enemy 75 warden at (2, 3) facing east
bomb (0, 4) left 2 strikes (0, 4) (1, 4)
      bomb (2, 4) left 2 strikes (2, 4) (3, 4)
0.000 play elite_blast
0.000 shake 0.250/3
0.000 bomb (0, 4) left 1 strikes (0, 4) (1, 4) (0, 5)
0.150 hud sync_all
0.150 no marks
)");
}

TEST_F(WardenTimelineTest, ARingCracksWithASoundOnlyWhenCalledAndPoolsRise) {
  const std::vector<Point> ring = {at(0, -1), at(1, -1)};
  EXPECT_EQ(played_in_hall({ring_crack_event(WARDEN, "warden", 0, ring, 3, true)}), R"(length 0.150
hero fighter at (0, 3)
enemy 75 warden at (2, 3) facing east
0.000 play hole_break
0.000 shake 0.200/2
0.000 crack (0, 2) left 3
      crack (1, 2) left 3
0.150 hud sync_all
0.150 no marks
)");
  EXPECT_EQ(
      played_in_hall({ring_crack_event(WARDEN, "warden", 0, ring, 2, false), pool_rise_event(WARDEN, "warden", ring)}),
      R"(length 0.200
effect effects.poof (0, 2) (0, 64) from 0.000
effect effects.poof (1, 2) (32, 64) from 0.000
hero fighter at (0, 3)
enemy 75 warden at (2, 3) facing east
0.000 play potion_use
0.000 crack (0, 2) left 2
      crack (1, 2) left 2
0.100 pools (0, 2) (1, 2)
      crack (0, 2) left 2
      crack (1, 2) left 2
0.200 hud sync_all
0.200 no marks
)");
}

// The hero's cell falls with the ring: he slides off, and a bomb on the ring goes with the floor.
TEST_F(WardenTimelineTest, ARingFallsWithTheBombOnItAndTheHeroSlidesOff) {
  const std::vector<Point> ring = {here, at(0, 1)};
  const std::vector<Point> bombs = {at(0, 1)};
  GameEvent fall = ring_fall_event(WARDEN, "warden", 0, ring, bombs);
  set_hero_slide(fall, here, at(1, 0));
  EXPECT_EQ(played_in_hall({fall}, {at(0, 1)}), R"(length 0.460
effect effects.rockfall (0, 3) (0, 96) from 0.000
effect effects.rockfall (0, 4) (0, 128) from 0.000
hero fighter at (1, 3)
hero glides (0, 3) to (1, 3) from 0.300 for 0.160
hero motion (0, -6) from 0.300 for 0.160
enemy 75 warden at (2, 3) facing east
bomb (0, 4) left 2 strikes (0, 4) (1, 4)
      falls (0, 3) at 0.000
      falls (0, 4) at 0.000
0.000 play hole_break
0.000 shake 0.300/3
0.000 no marks
0.460 hud sync_all
0.460 hero glides (0, 3) to (0, 3) for 0.160
)");
}

// Shoved to the rim of a hole, the hero reads a tell: too slow, he falls, climbs back and loses his turn.
TEST_F(WardenTimelineTest, AnEdgeTellReadTooSlowlyDropsTheHeroWhoClimbsBack) {
  const std::vector<int32_t> dirs = {DIR_N};
  EXPECT_EQ(
      played_in_hall({edge_event(WARDEN, at(0, 1), here, "shove"), edge_qte_event(WARDEN, dirs, at(0, 1), "shove")}),
      R"(length 0.300
floater "edge!" font_black (16, 78) from 0.000 for 0.600
hero fighter at (0, 3)
hero motion (0, 3) from 0.000 for 0.300
enemy 75 warden at (2, 3) facing east
0.000 play denied
0.300 hud sync_all
0.300 duel -1, zoom to 1 dim to 1, tell
)");
  EXPECT_EQ(played_in_hall({qte_result_event("tell", 0, "boss_edge"), edge_result_event(WARDEN, at(0, 1), 0, "slow", 1),
                            lost_turn_event(WARDEN, here)}),
            R"(length 0.820
effect effects.fall (0, 4) (0, 128) from 0.160
floater "climb" font_black (16, 78) from 0.660 for 0.600
hero fighter at (0, 4)
hero glides (0, 3) to (0, 4) from 0.000 for 0.160
enemy 75 warden at (2, 3) facing east
hero hidden 0.160 to 0.660
toast "Tell 0/3: no damage" from 0.000
read from 1.220
0.160 play fall
0.160 shake 0.140/2
0.660 hero glides (0, 4) to (0, 3) for 0.160
0.820 hud sync_all
0.820 hero glides (0, 3) to (0, 3) for 0.160
)");
  EXPECT_EQ(
      played_in_hall({qte_result_event("tell", 3, "boss_edge"), edge_result_event(WARDEN, at(0, 1), 3, "clean", 0)}),
      R"(length 0.000
hero fighter at (0, 3)
enemy 75 warden at (2, 3) facing east
toast "Tell 3/3: no damage" from 0.000
read from 0.400
0.000 hud sync_all
)");
}

TEST_F(WardenTimelineTest, ACrateComesBackAfterItsPoof) {
  EXPECT_EQ(played_in_hall({crate_spawn_event(at(1, -1))}), R"(length 0.150
effect effects.poof (1, 2) (32, 64) from 0.000
appear (1, 2) 0.080
hero fighter at (0, 3)
enemy 75 warden at (2, 3) facing east
0.150 hud sync_all
)");
}

}  // namespace
}  // namespace game
