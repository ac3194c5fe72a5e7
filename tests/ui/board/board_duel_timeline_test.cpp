// Duels as the board lays them out: the start with its zoom, exchanges of every band at reading pace, wind-ups
// with their bang marks, locks, tells, and the ends that keep the zoom when more is to come.
#include <vector>

#include "board_timeline_kit.hpp"
#include "core/rules/events/duel_events.hpp"
#include "core/rules/events/ending_events.hpp"
#include "core/rules/events/hazard_events.hpp"
#include "core/rules/events/heart_values.hpp"
#include "core/rules/events/hero_events.hpp"
#include "core/rules/events/hit_events.hpp"
#include "named_boss.hpp"

namespace game {
namespace {

// Each test plays a batch of duel events on the board and compares the whole printed timeline with
// an expected text, so a moved beat, a lost sound or a swapped line fails it. The fixture keeps a
// goblin east of the hero and builds clashes and blows from fixed numbers. A test that needs an
// earlier batch on the board goes through staged, the others through played. Events that take time
// push back what follows them, and sync_all stands at the batch's length.
constexpr int64_t GOBLIN = 51;

class DuelTimelineTest : public testkit::BoardTimelineKit {
 protected:
  // The goblin goes in first and pips() reads enemies.front(), so a test that adds another enemy
  // has to append it. Cells count from the hero's: with him at (0, 3), at(1, 0) prints as (1, 3).
  DuelTimelineTest() { run.enemies.push_back(Enemy::make_goblin(GOBLIN, at(1, 0))); }

  Value pips() const { return heart_array(run.enemies.front().pips()); }
  GameEvent blow_on_goblin(bool crit) const {
    return duel_hit_event(GOBLIN, {.damage = crit ? 2 : 1, .crit = crit, .lost = crit ? 2 : 1, .hp = 1}, pips());
  }
  GameEvent blow_on_hero(bool crit) const {
    return hero_hit_event("enemy", GOBLIN, {.damage = crit ? 2 : 1, .crit = crit, .lost = crit ? 2 : 1, .hp = 5}, false,
                          Array{});
  }
  // The pairs add up to the 9 and 3 of the "Rolled 9 v 3" toasts, whichever side strikes. The band
  // is passed in rather than worked out from the dice, so one roll serves for every band.
  static GameEvent clash(std::string_view by, std::string_view band) {
    return clash_event(by, GOBLIN, {4, 5}, {1, 2}, 0, 0, 6, band);
  }
};

TEST_F(DuelTimelineTest, ADuelStartsWithTheZoomTheAlertAndTheFoesFacingEachOther) {
  // The hero turns the way the start event says and the goblin turns against it. At 0.450 the
  // duel's id falls back to -1 while zoom 2 and dim 1 stay, so the close-up outlasts the batch
  // that opened it.
  EXPECT_EQ(played({duel_start_event(GOBLIN, "goblin", at(1, 0), DIR_E, pips())}), R"(length 0.450
hero fighter at (0, 3)
enemy 51 goblin at (1, 3) facing east
0.000 hud set_duel true
0.000 play combat_start
0.000 duel 51, zoom to 2 dim to 1, alert from 0.000
0.000 hero faces east
0.000 enemy 51 faces west
0.450 hud sync_all
0.450 duel -1, zoom to 2 dim to 1, alert from 0.000
)");
}

// The hero's attack and the goblin's answer in one batch: the wind-up waits until the sentence has been read.
TEST_F(DuelTimelineTest, AWindupWaitsUntilTheExchangesSentenceHasBeenUp) {
  const Array events = {clash("player", "hit"), attack_event("player", GOBLIN, false, false), blow_on_goblin(false),
                        windup_event(GOBLIN, false, 2)};
  // The blow lands at 0.080 and alone would end the batch at 0.380. The wind-up starts 0.500 after
  // the toast came up, at 0.580, and adds 0.300, which gives 0.880. The toast's read time moves
  // along: 0.880 + 0.400 = 1.280.
  EXPECT_EQ(played(events), R"(length 0.880
effect effects.slash (1, 3) (32, 96) from 0.080 flip_h
hero fighter at (0, 3)
hero motion (8, 0) from 0.000 for 0.160
enemy 51 goblin at (1, 3) facing east
enemy 51 motion (-3, 0) from 0.580 for 0.160
toast "Rolled 9 v 3: you hit 1" from 0.080
read from 1.280
0.080 play goblin_damage
0.080 enemy 51 flashes for 0.100, 1 pips
0.580 bang for 0.380 grade 2
0.880 hud sync_all
)");
}

// One exchange of each band the dice give, with the blows, crits and dodges each brings.
TEST_F(DuelTimelineTest, EachBandOfAnExchangeHasItsBeats) {
  struct Case {
    const char* name;
    Array events;
    const char* shown;
  };
  // A stroke lands 0.080 after its attack starts, and the batch ends 0.300 after the last stroke
  // or dodge. What comes before delays the attack: the player's crit by 0.120, the skill by 0.100,
  // a wind-up by 0.300, the enemy's crit by 0.300 more. The enemy's heavy blow starts at 0.600,
  // lands at 0.680 and ends at 0.980. A counter is a second attack begun when the first lands, so
  // its blow falls at 0.080 + 0.080 = 0.160.
  const std::vector<Case> cases = {
      {"heavy",
       {clash("player", "heavy"), crit_event("player", GOBLIN), attack_event("player", GOBLIN, true, false),
        blow_on_goblin(true)},
       R"(length 0.500
effect effects.critical (0, 3) (0, 96) from 0.000
effect effects.slash (1, 3) (32, 96) from 0.200 flip_h
hero fighter at (0, 3)
hero motion (8, 0) from 0.120 for 0.160
enemy 51 goblin at (1, 3) facing east
toast "Rolled 9 v 3: heavy, Goblin takes 2" from 0.200
read from 0.900
0.000 play critical_flash
0.200 play goblin_damage
0.200 play critical_hit
0.200 enemy 51 flashes for 0.100, 1 pips
0.500 hud sync_all
)"},
      {"hit",
       {clash("player", "hit"), attack_event("player", GOBLIN, false, false), blow_on_goblin(false)},
       R"(length 0.380
effect effects.slash (1, 3) (32, 96) from 0.080 flip_h
hero fighter at (0, 3)
hero motion (8, 0) from 0.000 for 0.160
enemy 51 goblin at (1, 3) facing east
toast "Rolled 9 v 3: you hit 1" from 0.080
read from 0.780
0.080 play goblin_damage
0.080 enemy 51 flashes for 0.100, 1 pips
0.380 hud sync_all
)"},
      {"dodge",
       {clash("player", "dodge"), attack_event("player", GOBLIN, false, false), dodge_event("enemy", GOBLIN)},
       R"(length 0.380
hero fighter at (0, 3)
hero motion (8, 0) from 0.000 for 0.160
enemy 51 goblin at (1, 3) facing east
enemy 51 motion (0, 5) from 0.080 for 0.200
toast "Rolled 9 v 3: dodged" from 0.080
read from 0.780
0.080 play dodge
0.380 hud sync_all
)"},
      {"counter",
       {clash("player", "counter"), attack_event("player", GOBLIN, false, false), counter_event("enemy", GOBLIN),
        blow_on_hero(false)},
       R"(length 0.460
effect effects.slash (0, 3) (0, 96) from 0.160 flip_h
hero fighter at (0, 3)
hero motion (8, 0) from 0.000 for 0.160
enemy 51 goblin at (1, 3) facing east
enemy 51 motion (-8, 0) from 0.080 for 0.160
toast "Rolled 9 v 3: Goblin counters, you take 1" from 0.160
read from 0.860
0.160 play player_damage
0.160 hud sync_life hp_loss []
0.160 shake 0.180/2
0.160 hero flashes for 0.100, 0 pips
0.460 hud sync_all
)"},
      {"the enemy's heavy blow",
       {windup_event(GOBLIN, true, 2), clash("enemy", "heavy"), crit_event("enemy", GOBLIN),
        attack_event("enemy", GOBLIN, true, false), blow_on_hero(true)},
       R"(length 0.980
effect effects.critical (1, 3) (32, 96) from 0.300
effect effects.slash (0, 3) (0, 96) from 0.680 flip_h
hero fighter at (0, 3)
enemy 51 goblin at (1, 3) facing east
enemy 51 motion (-3, 0) from 0.000 for 0.160
enemy 51 motion (-8, 0) from 0.600 for 0.160
toast "Rolled 9 v 3: you take 2" from 0.680
read from 1.380
0.000 bang for 0.380 grade 2
0.300 play critical_flash
0.680 play player_damage
0.680 play critical_hit
0.680 hud sync_life hp_loss []
0.680 shake 0.180/2
0.680 hero flashes for 0.100, 0 pips
0.980 hud sync_all
)"},
      {"the hero dodges",
       {windup_event(GOBLIN, false, 0), clash("enemy", "dodge"), attack_event("enemy", GOBLIN, false, false),
        dodge_event("player", 0, GOBLIN)},
       R"(length 0.680
hero fighter at (0, 3)
hero motion (0, 5) from 0.380 for 0.200
enemy 51 goblin at (1, 3) facing east
enemy 51 motion (-3, 0) from 0.000 for 0.160
enemy 51 motion (-8, 0) from 0.300 for 0.160
toast "Rolled 9 v 3: you dodge" from 0.380
read from 1.080
0.000 bang for 0.380 grade 0
0.380 play dodge
0.680 hud sync_all
)"},
      {"the skill",
       {clash("player", "hit"), skill_event(GOBLIN, 2), attack_event("player", GOBLIN, false, true),
        blow_on_goblin(false)},
       R"(length 0.480
effect effects.big_slash (1, 3) (32, 96) from 0.000
hero fighter at (0, 3)
hero motion (8, 0) from 0.100 for 0.160
enemy 51 goblin at (1, 3) facing east
toast "Rolled 9 v 3: Goblin takes 1" from 0.180
read from 0.880
0.000 play fighter_skill
0.000 hud sync_skill
0.000 shake 0.200/2
0.180 play goblin_damage
0.180 enemy 51 flashes for 0.100, 1 pips
0.480 hud sync_all
)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(played(c.events), c.shown);
  }
}

TEST_F(DuelTimelineTest, ALockClashesAndADrawSpringsThemApart) {
  // Both lunge 6 towards each other. The goblin's shift is the hero's with the signs turned, and
  // -0 is how the turned zero prints, so another way of working out the shift can break the text
  // while the picture stays the same.
  EXPECT_EQ(played({lock_event("win", GOBLIN)}), R"(length 0.200
hero fighter at (0, 3)
hero motion (6, 0) from 0.000 for 0.160
enemy 51 goblin at (1, 3) facing east
enemy 51 motion (-6, -0) from 0.000 for 0.160
0.000 play critical_flash
0.000 shake 0.150/1
0.200 hud sync_all
)");
  // The recoil of 4 starts at 0.160, when the lunge is over, and runs until 0.320. The batch still
  // ends at 0.200, so its length doesn't cover the whole recoil.
  EXPECT_EQ(played({lock_event("draw", GOBLIN)}), R"(length 0.200
hero fighter at (0, 3)
hero motion (6, 0) from 0.000 for 0.160
hero motion (-4, -0) from 0.160 for 0.160
enemy 51 goblin at (1, 3) facing east
enemy 51 motion (-6, -0) from 0.000 for 0.160
enemy 51 motion (4, 0) from 0.160 for 0.160
0.000 play dodge
0.000 shake 0.150/1
0.200 hud sync_all
)");
}

// A parry's bang mark stays up until the answer's wind-up replaces it.
TEST_F(DuelTimelineTest, AParryChallengesBangMarkStaysUntilTheNextWindup) {
  GameEvent parry = duel_qte_event("parry", GOBLIN, "defend");
  parry.set("grade", 1);
  // The wind-up's mark would go out at 0.380, but the challenge comes at 0.300 and puts up one
  // that lasts 600, long enough to stand until something replaces it. The challenge itself adds
  // nothing to the length.
  EXPECT_EQ(played({windup_event(GOBLIN, false, 1), parry}), R"(length 0.300
hero fighter at (0, 3)
enemy 51 goblin at (1, 3) facing east
enemy 51 motion (-3, 0) from 0.000 for 0.160
0.000 bang for 0.380 grade 1
0.300 hud sync_all
0.300 bang for 600.000 grade 1
)");
}

TEST_F(DuelTimelineTest, AHazardTellDimsAroundTheHeroUntilItsResult) {
  const std::vector<int32_t> dirs = {DIR_N, DIR_S};
  const GameEvent tell = tell_qte_event(dirs, at(0, -1), "trap");
  // A tell takes no time: the batch has length 0 and the dim comes at its very end, after
  // sync_all. The zoom stays at 1, unlike in a duel.
  EXPECT_EQ(played({tell}), R"(length 0.000
hero fighter at (0, 3)
enemy 51 goblin at (1, 3) facing east
0.000 hud sync_all
0.000 duel -1, zoom to 1 dim to 1, tell
)");
  EXPECT_EQ(staged([&] {
              board.play({tell});
              // A frame of no time carries out the first batch's end without moving the clock,
              // which is where the sync_all ahead of the second layout comes from. The printed
              // length is that of the batch the lambda returns.
              tree.frame(0.0);
              return board.play({qte_result_event("tell", 3, "hazard"), tell_dodge_event(here, "trap")});
            }),
            R"(length 0.300
0.000 hud sync_all
hero fighter at (0, 3)
hero motion (0, -6) from 0.000 for 0.200
enemy 51 goblin at (1, 3) facing east
toast "Tell 3/3: dodged" from 0.000
read from 0.700
0.000 play dodge
0.000 duel -1, zoom to 1 dim to 0
0.300 hud sync_all
)");
}

// A duel's end zooms out, unless the hero dies in the same batch or another duel follows it.
TEST_F(DuelTimelineTest, ADuelsEndZoomsOutUnlessMoreIsToCome) {
  run.enemies.push_back(Enemy::make_goblin(52, at(0, 1)));
  const GameEvent start = duel_start_event(GOBLIN, "goblin", at(1, 0), DIR_E, pips());
  const GameEvent kill = kill_event(GOBLIN, "goblin", at(1, 0));
  struct Case {
    const char* name;
    Array events;
    const char* shown;
  };
  // The start takes 0.450 and the kill 0.350, so the duel ends at 0.800 and the zoom returns to 1.
  // With a second duel it stays at 2, the alert restarts at 0.800 and the batch ends at 0.800 +
  // 0.450 = 1.250. When the hero dies, the duel closes at 0.450 but zoom and dim hold; the fade
  // begins 0.500 later and the batch runs to 0.450 + 1.700 = 2.150.
  const std::vector<Case> cases = {
      {"a kill", {start, kill, duel_end_event(GOBLIN, "kill")}, R"(length 0.800
effect effects.enemy_dead (1, 3) (32, 96) from 0.450
effect effects.poof (1, 3) (32, 96) from 0.600
hero fighter at (0, 3)
enemy 51 goblin at (1, 3) facing east
enemy 51 removed at 0.510
enemy 52 goblin at (0, 4) facing east
0.000 hud set_duel true
0.000 play combat_start
0.000 duel 51, zoom to 2 dim to 1, alert from 0.000
0.000 hero faces east
0.000 enemy 51 faces west
0.450 play enemy_death
0.450 hud sync_kills
0.800 hud set_duel false
0.800 hud sync_all
0.800 duel -1, zoom to 1 dim to 0, alert from 0.000
)"},
      {"a kill and the next duel",
       {start, kill, duel_end_event(GOBLIN, "kill"), duel_start_event(52, "goblin", at(0, 1), DIR_S, pips())},
       R"(length 1.250
effect effects.enemy_dead (1, 3) (32, 96) from 0.450
effect effects.poof (1, 3) (32, 96) from 0.600
hero fighter at (0, 3)
enemy 51 goblin at (1, 3) facing east
enemy 51 removed at 0.510
enemy 52 goblin at (0, 4) facing east
0.000 hud set_duel true
0.000 play combat_start
0.000 duel 51, zoom to 2 dim to 1, alert from 0.000
0.000 hero faces east
0.000 enemy 51 faces west
0.450 play enemy_death
0.450 hud sync_kills
0.800 hud set_duel false
0.800 hud set_duel true
0.800 play combat_start
0.800 duel 52, zoom to 2 dim to 1, alert from 0.800, focus glides
0.800 enemy 52 faces west
1.250 hud sync_all
1.250 duel -1, zoom to 2 dim to 1, alert from 0.800
)"},
      {"the hero's death",
       {start, duel_end_event(GOBLIN, "death"), death_event(here, "goblin", Dict{})},
       R"(length 2.150
hero fighter at (0, 3)
enemy 51 goblin at (1, 3) facing east
enemy 52 goblin at (0, 4) facing east
death fade from 0.950
0.000 hud set_duel true
0.000 play combat_start
0.000 duel 51, zoom to 2 dim to 1, alert from 0.000
0.000 hero faces east
0.000 enemy 51 faces west
0.450 hud set_duel false
0.450 play player_dead
0.450 music death
0.450 duel -1, zoom to 2 dim to 1, alert from 0.000
0.450 hero flashes for 0.100, 0 pips
2.150 hud sync_all
)"},
  };
  // The events only tell of the kill. run.enemies still holds goblin 51, so the later cases find
  // it on the board again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(played(c.events), c.shown);
  }
}

TEST_F(DuelTimelineTest, ATellsResultBeforeADuelLeavesTheDimToTheDuel) {
  const std::vector<int32_t> dirs = {DIR_N};
  EXPECT_EQ(staged([&] {
              board.play({tell_qte_event(dirs, at(0, -1), "trap")});
              tree.frame(0.0);
              // The result alone would send the dim to 0, as after the dodged tell. With a duel's
              // start behind it in the batch no such step appears, so the board doesn't brighten
              // between the two.
              return board.play(
                  {qte_result_event("tell", 0, "hazard"), duel_start_event(GOBLIN, "goblin", at(1, 0), DIR_E, pips())});
            }),
            R"(length 0.450
0.000 hud sync_all
hero fighter at (0, 3)
enemy 51 goblin at (1, 3) facing east
toast "Tell 0/3: no damage" from 0.000
read from 0.850
0.000 hud set_duel true
0.000 play combat_start
0.000 duel 51, zoom to 2 dim to 1, alert from 0.000
0.000 hero faces east
0.000 enemy 51 faces west
0.450 hud sync_all
0.450 duel -1, zoom to 2 dim to 1, alert from 0.000
)");
}

// In the Necromancer's crypt a skeleton raised in the same batch is fought only once it has risen.
TEST_F(DuelTimelineTest, ADuelWithARisingSkeletonStartsWhenItHasRisen) {
  run.boss = std::make_unique<testkit::NamedBoss>("necromancer");
  const Array events = {spawn_event(53, "skelly", at(1, 0), "necro"),
                        duel_start_event(53, "skelly", at(1, 0), DIR_E, Array{})};
  // Enemy 53 isn't in run.enemies; the spawn event brings it onto the board, so it has to come
  // first. It shows from 0.300, and the duel's sound, zoom and alert wait for that. The start's
  // usual 0.450 then gives 0.750.
  EXPECT_EQ(played(events), R"(length 0.750
effect effects.necro_summon (1, 3) (32, 96) from 0.000
hero fighter at (0, 3)
enemy 51 goblin at (1, 3) facing east
enemy 53 skelly at (1, 3)
enemy 53 shows from 0.300
0.000 play elite_tele
0.300 hud set_duel true
0.300 play combat_start
0.300 duel 53, zoom to 2 dim to 1, alert from 0.300
0.300 hero faces east
0.750 hud sync_all
0.750 duel -1, zoom to 2 dim to 1, alert from 0.300
)");
}

}  // namespace
}  // namespace game
