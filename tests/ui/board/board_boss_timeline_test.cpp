// The bosses as the board lays them out: Halbrand's engage, release, phases, leaps, shoves and steps, the
// Necromancer's raise and escapes, and how each boss's body and key go when he dies.
#include <memory>
#include <string>
#include <vector>

#include "board_timeline_kit.hpp"
#include "core/rules/events/boss_events.hpp"
#include "core/rules/events/ending_events.hpp"
#include "core/rules/events/halbrand_events.hpp"
#include "core/rules/events/hero_events.hpp"
#include "core/rules/events/necromancer_events.hpp"
#include "core/rules/events/warden_events.hpp"
#include "named_boss.hpp"

namespace game {
namespace {

// This id appears as "enemy 70" throughout the expected texts, so the two have to change together.
constexpr int64_t BOSS = 70;

// Plays hand-made event batches against a chosen boss and compares the schedule as text. The text
// gives the batch's length, then what is laid out, and timed calls with their start in seconds.
// at() counts cells from the hero, who stands at (0, 3), so at(2, 0) reads (2, 3). The events do
// not move anything in the run itself, which is why the sync at the end of many batches glides
// actors back to the cells they started from.
class BossTimelineTest : public testkit::BoardTimelineKit {
 protected:
  // The boss of the kind two cells east of the hero.
  void fight(const std::string& foe) {
    run.boss = std::make_unique<testkit::NamedBoss>(foe);
    run.boss->enemy_id = BOSS;
    // The boss's body is left as the one enemy, and it has to be in the run before bind, which
    // makes the board's views from the run.
    run.enemies.clear();
    Enemy body = Enemy::make_goblin(BOSS, at(2, 0));
    run.enemies.push_back(body);
    board.bind(run, false);
    // The body is made as a goblin, so the kind is changed on the board's view, which the drawn
    // names come from. The lookup throws if bind made no view for the id.
    board.enemies.at(BOSS).kind = foe;
  }
  std::string played_against(const std::string& foe, const Array& events) {
    // The fight is set up inside the callback, right before the play, so each case in a loop
    // starts from a new boss and a newly bound board, whatever the last case moved.
    return staged([&] {
      fight(foe);
      return board.play(events);
    });
  }
};

TEST_F(BossTimelineTest, HalbrandEngagesWithTheZoomAndHisBarAndLetsGoWithoutAHold) {
  // The 20 is the life shown on the bar. The engage takes 0.450, with the hero's nudge of 4 pixels
  // east and the zoom to 2 starting at once. The release then starts at 0.450 and adds nothing, so
  // the closing sync falls at the same moment.
  const Array events = {boss_engage_event(BOSS, at(1, 0), DIR_E, 1, 20), boss_release_event(BOSS)};
  EXPECT_EQ(played_against("halbrand", events), R"(length 0.450
hero fighter at (0, 3) facing east
hero motion (4, 0) from 0.000 for 0.120
enemy 70 halbrand at (2, 3) facing east
0.000 hud set_duel true
0.000 play combat_start
0.000 hud set_boss_hp 20
0.000 duel 70, zoom to 2 dim to 1, alert from 0.000
0.000 enemy 70 faces west
0.450 hud set_duel false
0.450 hud sync_all
0.450 duel -1, zoom to 1 dim to 0, alert from 0.000
)");
}

// The Warden's release waits for the zoom-out, unless the hero's death holds the zoom.
TEST_F(BossTimelineTest, TheWardensReleaseHoldsTheBatchUntilTheZoomIsOut) {
  // Alone, the release makes the batch 0.350 long, and the sync waits for that.
  EXPECT_EQ(played_against("warden", {boss_release_event(BOSS)}), R"(length 0.350
hero fighter at (0, 3)
enemy 70 warden at (2, 3) facing east
0.000 hud set_duel false
0.350 hud sync_all
)");
  // With a death in the same batch, the death's sound, music and flash start at 0.000 and not
  // after those 0.350 seconds. The length of 1.700 is then the death's own.
  EXPECT_EQ(played_against("warden", {boss_release_event(BOSS), death_event(here, "warden", Dict{})}), R"(length 1.700
hero fighter at (0, 3)
enemy 70 warden at (2, 3) facing east
death fade from 0.500
0.000 hud set_duel false
0.000 play player_dead
0.000 music death
0.000 hero flashes for 0.100, 0 pips
1.700 hud sync_all
)");
}

TEST_F(BossTimelineTest, APhaseSetsTheBarSaysItsNumberAndShakes) {
  // The 2 goes into the floater and the 14 onto the bar. The floater is placed on the screen and
  // not over a cell, and at 1.200 it outlasts the batch, which ends at 0.500.
  EXPECT_EQ(played_against("halbrand", {boss_phase_event(BOSS, {}, 2, 1, 14)}), R"(length 0.500
floater "phase 2" font_black (90, 56) from 0.000 for 1.200 screen
hero fighter at (0, 3)
enemy 70 halbrand at (2, 3) facing east
0.000 hud set_boss_hp 14
0.000 play elite_intro
0.000 shake 0.300/3
0.500 hud sync_all
)");
}

TEST_F(BossTimelineTest, HalbrandLeapsShovesAndKites) {
  struct Case {
    const char* name;
    Array events;
    const char* shown;
  };
  // A leap is a glide of 0.001, in effect a jump: he keeps his old cell until the second poof at
  // 0.150. A shove starts the hero at 0.080 and takes 0.160 a cell, so two cells end at 0.080 +
  // 0.320 = 0.400. Into a wall, one cell ends at 0.240, where the shake and a 0.120 bounce begin,
  // giving 0.360. Standing firm and being cornered put up words and take no time.
  const std::vector<Case> cases = {
      {"a leap", {halbrand_leap_event(BOSS, at(2, 0), at(2, -2))}, R"(length 0.300
effect effects.poof (2, 3) (64, 96) from 0.000
effect effects.poof (2, 1) (64, 32) from 0.150
hero fighter at (0, 3)
enemy 70 halbrand at (2, 1) facing east
enemy 70 glides (2, 3) to (2, 1) from 0.150 for 0.001
0.000 play elite_tele
0.300 hud sync_all
0.300 enemy 70 glides (2, 3) to (2, 3) for 0.001
)"},
      {"a shove of two cells", {halbrand_shove_event(BOSS, here, at(-2, 0), DIR_W, false)}, R"(length 0.400
effect effects.dust_side (0, 3) (24, 112) from 0.000
hero fighter at (-2, 3)
hero glides (0, 3) to (-2, 3) from 0.080 for 0.320
enemy 70 halbrand at (2, 3) facing east
enemy 70 motion (-8, 0) from 0.000 for 0.160
0.000 play bonk
0.400 hud sync_all
0.400 hero glides (0, 3) to (0, 3) for 0.320
)"},
      {"a shove into a wall", {halbrand_shove_event(BOSS, here, at(-1, 0), DIR_W, true)}, R"(length 0.360
effect effects.dust_side (0, 3) (24, 112) from 0.000
hero fighter at (-1, 3)
hero glides (0, 3) to (-1, 3) from 0.080 for 0.160
hero motion (-4, 0) from 0.240 for 0.120
enemy 70 halbrand at (2, 3) facing east
enemy 70 motion (-8, 0) from 0.000 for 0.160
0.000 play bonk
0.240 shake 0.140/2
0.360 hud sync_all
0.360 hero glides (0, 3) to (0, 3) for 0.160
)"},
      {"a kite", {boss_kite_event(BOSS, at(2, 0), at(3, 0))}, R"(length 0.160
hero fighter at (0, 3)
enemy 70 halbrand at (3, 3) facing east
enemy 70 glides (2, 3) to (3, 3) from 0.000 for 0.160
0.000 play enemy_step
0.160 hud sync_all
0.160 enemy 70 glides (2, 3) to (2, 3) for 0.160
)"},
      {"standing firm and cornered", {boss_nock_event(BOSS), boss_cornered_event(BOSS, at(2, 0))}, R"(length 0.000
floater "stands firm" font_black (80, 78) from 0.000 for 0.600
floater "cornered" font_black (80, 78) from 0.000 for 0.600
hero fighter at (0, 3)
enemy 70 halbrand at (2, 3) facing east
0.000 hud sync_all
)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(played_against("halbrand", c.events), c.shown);
  }
}

TEST_F(BossTimelineTest, TheWardensStepAfterTheHerosWaitsForTheHeroToArrive) {
  // The order of the two events matters: the hero's glide fills 0.000 to 0.160, the boss's starts
  // where it ends, and the batch lasts for both, 0.320.
  const Array events = {move_event(here, at(0, 1), DIR_S), boss_step_event(BOSS, "warden", at(2, 0), at(1, 0))};
  EXPECT_EQ(played_against("warden", events), R"(length 0.320
0.000 play player_step
effect effects.dust_up (0, 3) (8, 120) from 0.000 flip_v
hero fighter at (0, 4)
hero glides (0, 3) to (0, 4) from 0.000 for 0.160
enemy 70 warden at (1, 3)
enemy 70 glides (2, 3) to (1, 3) from 0.160 for 0.160
0.160 play enemy_step
0.320 hud sync_all
0.320 hero glides (0, 3) to (0, 3) for 0.160
0.320 enemy 70 glides (2, 3) to (2, 3) for 0.160
)");
}

// Who fell and whether he leaves a key decide how long his body stays.
TEST_F(BossTimelineTest, ABossesBodyGoesWithHisKeyOrStays) {
  struct Case {
    const char* name;
    std::string foe;
    // The cell the key drops on; (-1, -1) stands for no key.
    Point key;
    const char* shown;
  };
  // Halbrand's body is removed at 1.000, when his key appears, and stays when there is none. The
  // Necromancer's goes at 0.700 either way, his key follows at 0.800, and his clock is cleared as
  // well. The Warden's body stays. A key ends the batch 0.200 after it appears, so 1.200 for
  // Halbrand and 1.000 for the Necromancer; without one, all three take 0.800.
  const std::vector<Case> cases = {
      {"Halbrand with a key", "halbrand", at(2, 1), R"(length 1.200
effect effects.enemy_dead (2, 3) (64, 96) from 0.000
effect effects.blast (2, 3) (64, 96) from 0.100
effect effects.poof (2, 3) (64, 96) from 1.000
floater "key!" font_black (80, 110) from 1.000 for 0.600
appear (2, 4) 1.000
hero fighter at (0, 3)
enemy 70 halbrand at (2, 3) facing east
enemy 70 death 0.000 on
enemy 70 removed at 1.000
0.000 play elite_death
0.000 hud set_boss_hp 0
0.000 hud sync_kills
0.000 hud set_duel false
0.000 shake 0.500/4
1.200 hud sync_all
)"},
      {"Halbrand without one", "halbrand", {-1, -1}, R"(length 0.800
effect effects.enemy_dead (2, 3) (64, 96) from 0.000
effect effects.blast (2, 3) (64, 96) from 0.100
hero fighter at (0, 3)
enemy 70 halbrand at (2, 3) facing east
enemy 70 death 0.000 on
0.000 play elite_death
0.000 hud set_boss_hp 0
0.000 hud sync_kills
0.000 hud set_duel false
0.000 shake 0.500/4
0.800 hud sync_all
)"},
      {"the Necromancer with a key", "necromancer", at(2, 1), R"(length 1.000
effect effects.enemy_dead (2, 3) (64, 96) from 0.000
effect effects.blast (2, 3) (64, 96) from 0.100
floater "key!" font_black (80, 110) from 0.800 for 0.600
appear (2, 4) 0.800
hero fighter at (0, 3)
enemy 70 necromancer at (2, 3) facing east
enemy 70 death 0.000 on
enemy 70 removed at 0.700
0.000 play elite_death
0.000 hud set_boss_hp 0
0.000 hud sync_kills
0.000 hud set_duel false
0.000 hud set_boss_clock 0
0.000 shake 0.500/4
1.000 hud sync_all
)"},
      {"the Necromancer without one", "necromancer", {-1, -1}, R"(length 0.800
effect effects.enemy_dead (2, 3) (64, 96) from 0.000
effect effects.blast (2, 3) (64, 96) from 0.100
hero fighter at (0, 3)
enemy 70 necromancer at (2, 3) facing east
enemy 70 death 0.000 on
enemy 70 removed at 0.700
0.000 play elite_death
0.000 hud set_boss_hp 0
0.000 hud sync_kills
0.000 hud set_duel false
0.000 hud set_boss_clock 0
0.000 shake 0.500/4
0.800 hud sync_all
)"},
      {"the Warden", "warden", {-1, -1}, R"(length 0.800
effect effects.enemy_dead (2, 3) (64, 96) from 0.000
effect effects.blast (2, 3) (64, 96) from 0.100
hero fighter at (0, 3)
enemy 70 warden at (2, 3) facing east
enemy 70 death 0.000 on
0.000 play elite_death
0.000 hud set_boss_hp 0
0.000 hud sync_kills
0.000 hud set_duel false
0.000 shake 0.500/4
0.800 hud sync_all
)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(played_against(c.foe, {boss_dead_event(BOSS, c.foe, at(2, 0), c.key)}), c.shown);
  }
}

// Three skeletons rise one after another from the raise, after the hero's step; the batch does not wait for them.
TEST_F(BossTimelineTest, TheNecromancerRaisesSkeletonsOneAfterAnother) {
  // Three parallel lists: the same index gives one skeleton's id, cell and kind.
  const std::vector<int64_t> ids = {81, 82, 83};
  const std::vector<Point> cells = {at(1, -1), at(2, -1), at(3, -1)};
  const std::vector<std::string> kinds = {"skelly", "skelly", "skelly"};
  Array events = {move_event(here, at(0, 1), DIR_S), necro_raise_event(BOSS, "necromancer", ids, cells, kinds)};
  // The spawns follow the raise in the batch because their views take up its timing. The raise
  // starts at 0.160, after the hero's step; the first effect comes 0.450 later, at 0.610, and the
  // next ones 0.120 apart. Each skeleton shows 0.300 after its effect, so the first at 0.910, long
  // after the batch has ended at 0.160.
  for (size_t i = 0; i < ids.size(); ++i) events.push_back(spawn_event(ids[i], "skelly", cells[i], "necro"));
  EXPECT_EQ(played_against("necromancer", events), R"(length 0.160
0.000 play player_step
effect effects.dust_up (0, 3) (8, 120) from 0.000 flip_v
effect effects.necro_summon (1, 2) (32, 64) from 0.610
effect effects.necro_summon (2, 2) (64, 64) from 0.730
effect effects.necro_summon (3, 2) (96, 64) from 0.850
hero fighter at (0, 4)
hero glides (0, 3) to (0, 4) from 0.000 for 0.160
enemy 70 necromancer at (2, 3) facing east
enemy 70 summon 0.160 to 0.760
enemy 81 skelly at (1, 2)
enemy 81 shows from 0.910
enemy 82 skelly at (2, 2)
enemy 82 shows from 1.030
enemy 83 skelly at (3, 2)
enemy 83 shows from 1.150
0.160 play elite_warn
0.160 hud sync_all
0.160 hero glides (0, 3) to (0, 3) for 0.160
0.610 play elite_tele
0.730 play elite_tele
0.850 play elite_tele
)");
}

TEST_F(BossTimelineTest, TheNecromancerVanishesAndTheHudPointsAtWhereHeWent) {
  // The batch ends with the hero's step at 0.160, while the escape plays on behind it. He sinks
  // from 0.160, changes cell at 0.310 while hidden, and fades in from 0.410 to 0.560. The
  // pointer's pulse waits for 0.410, when he starts to show again, although the clock's 3 is set
  // at 0.160.
  const Array events = {move_event(here, at(0, 1), DIR_S), necro_vanish_event(BOSS, "necromancer", at(2, 0), at(-2, 0)),
                        necro_clock_event(BOSS, 3, false, true)};
  EXPECT_EQ(played_against("necromancer", events), R"(length 0.160
0.000 play player_step
effect effects.dust_up (0, 3) (8, 120) from 0.000 flip_v
effect effects.necro_sink (2, 3) (64, 96) from 0.160
effect effects.necro_summon (-2, 3) (-64, 96) from 0.310
hero fighter at (0, 4)
hero glides (0, 3) to (0, 4) from 0.000 for 0.160
enemy 70 necromancer at (-2, 3) facing east
enemy 70 glides (2, 3) to (-2, 3) from 0.310 for 0.001
enemy 70 hidden 0.310 to 0.410
enemy 70 fades in 0.410 to 0.560
0.160 play elite_tele
0.160 hud set_boss_clock 3
0.160 hud sync_all
0.160 hero glides (0, 3) to (0, 3) for 0.160
0.160 enemy 70 glides (2, 3) to (2, 3) for 0.001
0.310 enemy 70 faces west
0.410 hud pulse_boss_pointer
)");
}

TEST_F(BossTimelineTest, HisSummonsCrumbleAndLeaveTheirRewards) {
  struct Case {
    const char* name;
    Array events;
    const char* shown;
  };
  // The events carry the boss's id as the summon's, so the body that goes is enemy 70. Crumbling
  // and a cull look alike, with a poof and removal at 0.100, but crumbling makes the batch wait
  // 0.150 and a cull lets the next thing start at once. A potion appears on its cell straight
  // away, while a heart holds the batch for 0.300, until its pickup effect.
  const std::vector<Case> cases = {
      {"crumbling holds the batch", {summon_crumble_event(BOSS, "skelly", at(2, 0))}, R"(length 0.150
effect effects.poof (2, 3) (64, 96) from 0.000
hero fighter at (0, 3)
enemy 70 necromancer at (2, 3) facing east
enemy 70 removed at 0.100
0.000 play crate_break
0.150 hud sync_all
)"},
      {"a cull does not", {necro_cull_event(BOSS, "skelly", at(2, 0))}, R"(length 0.000
effect effects.poof (2, 3) (64, 96) from 0.000
hero fighter at (0, 3)
enemy 70 necromancer at (2, 3) facing east
enemy 70 removed at 0.100
0.000 play crate_break
0.000 hud sync_all
)"},
      {"a potion is left on the floor", {summon_reward_event(BOSS, "skelly", at(2, 0), "potion", 1)}, R"(length 0.000
appear (2, 3) 0.000
hero fighter at (0, 3)
enemy 70 necromancer at (2, 3) facing east
0.000 hud sync_all
)"},
      {"a heart pops out", {summon_reward_event(BOSS, "skelly", at(2, 0), "health", 1)}, R"(length 0.300
effect effects.item_pickup (2, 3) (64, 96) from 0.300
floater items.heart_full (64, 96) from 0.000 for 0.350
hero fighter at (0, 3)
enemy 70 necromancer at (2, 3) facing east
0.300 hud sync_all
)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(played_against("necromancer", c.events), c.shown);
  }
}

}  // namespace
}  // namespace game
