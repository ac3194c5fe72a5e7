// The walk, the loot, chases, archers, the descent, the death and a debug edit as the board lays them out, and
// the hits and boss moves the duels and the bosses call.
#include "board_timeline_kit.hpp"

namespace game {
namespace {

class BoardTimelineTest : public testkit::BoardTimelineKit {};

// The ghost keeps the coin in view for the 0.160 glide, and the sparkle, the sound and the gold
// all wait for its end. The word sits at x 32 + 16 = 48, the middle of the cell, and at y 96 - 18
// = 78. It stays for 0.600, yet the batch is only 0.160 long: the length does not wait for
// floaters. The closing line has the hero at (0, 3) again, where the run still has him, since the
// scripted events leave the run as it was.
TEST_F(BoardTimelineTest, AMoveOntoACoinShowsTheCoinUntilTheHeroArrives) {
  const Array events = {
      GameEvent{{"kind", "move"}, {"dir", 1}, {"from", at(0, 0)}, {"to", at(1, 0)}},
      GameEvent{{"kind", "coin"}, {"at", at(1, 0)}, {"amount", 3}, {"gold", 8}},
  };
  EXPECT_EQ(played(events), R"(length 0.160
0.000 play player_step
effect effects.dust_side (0, 3) (24, 112) from 0.000 flip_h
effect effects.item_pickup (1, 3) (32, 96) from 0.160
ghost items.coin (1, 3) until 0.160
floater "+3" font_sm (48, 78) from 0.160 for 0.600
hero fighter at (1, 3) facing east
hero glides (0, 3) to (1, 3) from 0.000 for 0.160
0.160 play coin_pickup
0.160 hud set_gold 8
0.160 hud sync_all
0.160 hero glides (0, 3) to (0, 3) for 0.160
)");
}

// Direction 3 is west, so the lean is (-4, 0). The length of 0.140 matches the shake and lasts a
// little past the 0.120 motion, and only then does the HUD sync.
TEST_F(BoardTimelineTest, ABumpIntoAWallLeansShakesAndHoldsTheBatchForTheLean) {
  EXPECT_EQ(played({GameEvent{{"kind", "bonk"}, {"dir", 3}, {"reason", "wall"}}}), R"(length 0.140
0.000 play bonk
hero fighter at (0, 3)
hero motion (-4, 0) from 0.000 for 0.120
0.000 shake 0.140/2
0.140 hud sync_all
)");
}

// Direction 2 is south, from (0, 3) to (0, 4). As with a coin, the ghost lasts until the hero
// arrives, but there is no word; the HUD's item is synced just before the rest.
TEST_F(BoardTimelineTest, APickupKeepsTheItemsPictureUntilTheHeroArrives) {
  const Array events = {
      GameEvent{{"kind", "move"}, {"dir", 2}, {"from", at(0, 0)}, {"to", at(0, 1)}},
      GameEvent{{"kind", "pickup"}, {"at", at(0, 1)}, {"item", "potion"}, {"slot", 0}},
  };
  EXPECT_EQ(played(events), R"(length 0.160
0.000 play player_step
effect effects.dust_up (0, 3) (8, 120) from 0.000 flip_v
effect effects.item_pickup (0, 4) (0, 128) from 0.160
ghost items.potion (0, 4) until 0.160
hero fighter at (0, 4)
hero glides (0, 3) to (0, 4) from 0.000 for 0.160
0.160 play item_pick
0.160 hud sync_item true
0.160 hud sync_all
0.160 hero glides (0, 3) to (0, 3) for 0.160
)");
}

// The three events share one cell and must follow one another: the lid opens at 0.050, the open
// chest stays as a ghost until 0.250, the poof and the cell's new look take over there, and the
// coin pops at 0.300. It is taken 0.300 later, at 0.600, so the last 0.050 of its pop overlaps the
// pickup.
TEST_F(BoardTimelineTest, AChestOpensThenItsLootPopsOutAndIsTaken) {
  const Array events = {
      GameEvent{{"kind", "chest_open"}, {"at", at(0, -1)}},
      GameEvent{{"kind", "drop"}, {"at", at(0, -1)}, {"what", "coin"}},
      GameEvent{{"kind", "coin"}, {"at", at(0, -1)}, {"amount", 4}, {"gold", 4}},
  };
  EXPECT_EQ(played(events), R"(length 0.600
effect effects.poof (0, 2) (0, 64) from 0.250
effect effects.item_pickup (0, 2) (0, 64) from 0.600
ghost chest.open (0, 2) until 0.250 tile
floater items.coin (0, 64) from 0.300 for 0.350
floater "+4" font_sm (16, 46) from 0.600 for 0.600
appear (0, 2) 0.250
hero fighter at (0, 3)
hero motion (0, -6) from 0.000 for 0.140
0.050 play chest_open
0.050 hud sync_item false
0.600 play coin_pickup
0.600 hud set_gold 4
0.600 hud sync_all
)");
}

// The view of enemy 40 comes from the spawn event, as the run has no such enemy. It is laid out at
// once but shows only from 0.280, after the second poof has begun at 0.200; without that delay the
// goblin would stand in a crate that breaks at 0.050.
TEST_F(BoardTimelineTest, ACrateDropsAGoblinThatShowsAfterItsPoof) {
  const Array events = {
      GameEvent{{"kind", "break"}, {"at", at(1, 0)}, {"dir", 1}},
      GameEvent{{"kind", "drop"}, {"at", at(1, 0)}, {"what", "goblin"}},
      GameEvent{{"kind", "spawn"}, {"id", 40}, {"enemy_kind", "goblin"}, {"at", at(1, 0)}},
  };
  EXPECT_EQ(played(events), R"(length 0.500
effect effects.poof (1, 3) (32, 96) from 0.050
effect effects.poof (1, 3) (32, 96) from 0.200
hero fighter at (0, 3) facing east
hero motion (6, 0) from 0.000 for 0.140
enemy 40 goblin at (1, 3)
enemy 40 shows from 0.280
0.050 play crate_break
0.200 play chest_open
0.500 hud sync_all
)");
}

// The same break as for a goblin, but the coin gets neither a second poof nor the chest's sound.
// Its pop at 0.200 is the only picture of it, with no ghost or appear line, and it is taken at
// 0.200 + 0.300 = 0.500.
TEST_F(BoardTimelineTest, ACrateDropsCoinsThatPopOutWithNoSecondPicture) {
  const Array events = {
      GameEvent{{"kind", "break"}, {"at", at(1, 0)}, {"dir", 1}},
      GameEvent{{"kind", "drop"}, {"at", at(1, 0)}, {"what", "coin"}},
      GameEvent{{"kind", "coin"}, {"at", at(1, 0)}, {"amount", 2}, {"gold", 2}},
  };
  EXPECT_EQ(played(events), R"(length 0.500
effect effects.poof (1, 3) (32, 96) from 0.050
effect effects.item_pickup (1, 3) (32, 96) from 0.500
floater items.coin (32, 96) from 0.200 for 0.350
floater "+2" font_sm (48, 78) from 0.500 for 0.600
hero fighter at (0, 3) facing east
hero motion (6, 0) from 0.000 for 0.140
0.050 play crate_break
0.500 play coin_pickup
0.500 hud set_gold 2
0.500 hud sync_all
)");
}

// Both signs wait for the step to end at 0.160 and start over the cell stepped onto: x is 2 * 32 +
// 16 = 80. They ride view 41, which the move event made, so they would follow it if it went on.
TEST_F(BoardTimelineTest, AChaseStartsWhenTheSkellyHasStepped) {
  const Array events = {
      GameEvent{{"kind", "enemy_move"}, {"id", 41}, {"enemy_kind", "skelly"}, {"from", at(3, 0)}, {"to", at(2, 0)},
                {"dir", 3}, {"visible", true}},
      GameEvent{{"kind", "chase_start"}, {"id", 41}, {"enemy_kind", "skelly"}, {"at", at(2, 0)}},
      GameEvent{{"kind", "chase_lost"}, {"id", 41}, {"at", at(2, 0)}},
  };
  EXPECT_EQ(played(events), R"(length 0.160
0.000 play enemy_step
floater effects.alert_icon (80, 56) from 0.160 for 0.400 riding 41
floater "?" font_black (80, 78) from 0.160 for 0.600 riding 41
hero fighter at (0, 3)
enemy 41 skelly at (2, 3)
enemy 41 glides (3, 3) to (2, 3) from 0.000 for 0.160
0.160 hud sync_all
)");
}

// The bow is released at 0.150 and the arrow leaves at 0.190. It covers three cells in 0.240,
// 0.080 for each, and lands at 0.430, which is the batch's length. Direction 0 is north, so y
// falls from 192 to 96.
TEST_F(BoardTimelineTest, AnArcherAlertsThenShootsTheHero) {
  const Array events = {
      GameEvent{{"kind", "archer_alert"}, {"id", 42}, {"at", at(0, 3)}},
      GameEvent{{"kind", "shot"}, {"id", 42}, {"from", at(0, 3)}, {"to", at(0, 0)}, {"dir", 0}},
  };
  EXPECT_EQ(played(events), R"(length 0.430
floater effects.alert_icon (16, 152) from 0.000 for 0.400
shot (0, 192) to (0, 96) from 0.190 for 0.240 dir 0
hero fighter at (0, 3)
enemy 42 archer at (0, 6)
enemy 42 motion (0, -3) from 0.150 for 0.120
0.000 play meter_draw
0.150 play meter_release
0.430 hud sync_all
)");
}

// The wipe starts at 0.050 and the floor changes 0.500 later, at 0.550, where the music and the
// first sync come. The rest, up to 0.850, passes on the new floor and ends with a second sync.
TEST_F(BoardTimelineTest, ADescentSwapsTheFloorWhenTheWipeHasClosed) {
  int binding = 0;
  int swapped = 0;
  board.floor_binding.connect([&] { ++binding; });
  // Adding the other counter checks the order as well as the number: a swap announced first would
  // add 0, and a second call of either signal would leave a total other than 1.
  board.floor_swapped.connect([&] { swapped += binding; });
  EXPECT_EQ(played({GameEvent{{"kind", "descend"}}}), R"(length 0.850
hero fighter at (0, 3)
closing wipe from 0.050
0.000 play stairs_unlock
0.550 music floor
0.550 hud sync_all
0.850 hud sync_all
)");
  EXPECT_EQ(swapped, 1) << "floor_binding comes before floor_swapped, once each";
}

// The flash and the music come at once, the fade starts at 0.500, and the closing sync comes at
// 1.700. The counter checks that the signal has fired once by then, and the view stays dead
// afterwards.
TEST_F(BoardTimelineTest, ADeathPlaysThePoseTheFadeAndThenSaysSo) {
  int shown = 0;
  board.died_shown.connect([&] { ++shown; });
  EXPECT_EQ(played({GameEvent{{"kind", "death"}}}), R"(length 1.700
hero fighter at (0, 3)
death fade from 0.500
0.000 play player_dead
0.000 music death
0.000 hero flashes for 0.100, 0 pips
1.700 hud sync_all
)");
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(board.hero.dead);
}

// Three changes show the cut: two are named and the third is counted as "+1 more". The batch has
// no length, so its calls all fall at 0.000.
TEST_F(BoardTimelineTest, ADebugEditToastsItsChanges) {
  const Array changes = {"immortal on", "max_hp 8", "gold 50"};
  const Array events = {GameEvent{{"kind", "debug_edit"}, {"changes", changes}}};
  EXPECT_EQ(played(events), R"(length 0.000
hero fighter at (0, 3)
toast "debug: immortal on, max_hp 8 +1 more" from 0.000
read from 0.400
0.000 hud sync_all
0.000 hud sync_all
)");
}

// A hero hit by how much armour and life it cost: flash, slash, sounds in order, the HUD's pop and the shakes.
TEST_F(BoardTimelineTest, AHitOnTheHeroShowsWhatItCost) {
  const Array life = {Dict{{"fill", 2}, {"armored", false}}};
  struct Case {
    const char* name;
    GameEvent hit;
    const char* shown;
  };
  // The first hit costs armour alone: one sound, a weak shake, no flash, and an empty list as it
  // carries no life. The second costs life too and is critical, which gives three sounds in a
  // fixed order, the stronger shake and the flash. Only the enemy's hit draws a slash; the trap's
  // does not.
  const std::vector<Case> cases = {
      {"armour took it all", GameEvent{{"target", "player"}, {"source", "enemy"}, {"lost", 0}, {"armor_lost", 1}}, R"(length 0.000
effect effects.slash (0, 3) (0, 96) from 0.100 flip_h
hero fighter at (0, 3)
0.100 play armor_damage
0.100 hud sync_life armor_loss []
0.100 shake 0.180/2
)"},
      {"armour broke and life went",
       GameEvent{{"target", "player"}, {"source", "trap"}, {"lost", 1}, {"armor_lost", 1}, {"crit", true},
                 {"life", life}},
       R"(length 0.000
hero fighter at (0, 3)
0.100 play player_damage
0.100 play armor_damage
0.100 play critical_hit
0.100 hud sync_life hp_loss [{"fill": 2, "armored": false}]
0.100 shake 0.300/4
0.100 hero flashes for 0.100, 0 pips
)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(staged([&] {
                // The second argument is a delay from now, which puts every effect and call at
                // 0.100. The layout returns 0, so these calls are seen only because the steps run
                // on past the end.
                board._hit(c.hit, 0.1);
                return 0.0;
              }),
              c.shown);
  }
}

TEST_F(BoardTimelineTest, AHitOnAnEnemyShowsOnItsViewOrOnlyItsSounds) {
  // Must be in the run before `staged` binds it, since that is where the goblin gets its view.
  run.enemies.push_back(Enemy::make_goblin(51, at(1, 0)));
  const Array pips = {Dict{{"fill", 1}, {"armored", false}}};
  struct Case {
    const char* name;
    GameEvent hit;
    const char* shown;
  };
  // Enemy 77 has no view, so nothing is drawn for it, but the sounds and the critical shake still
  // play. In the last case the reason alone picks the armour sound and the riding "clang", though
  // the event names no armour lost; the goblin makes a small hop and does not flash.
  const std::vector<Case> cases = {
      {"a goblin in view", GameEvent{{"target", "enemy"}, {"id", 51}, {"lost", 1}, {"armor_lost", 0}, {"pips", pips}},
       R"(length 0.000
effect effects.slash (1, 3) (32, 96) from 0.000 flip_h
hero fighter at (0, 3)
enemy 51 goblin at (1, 3) facing east
0.000 play goblin_damage
0.000 enemy 51 flashes for 0.100, 1 pips
)"},
      {"no view", GameEvent{{"target", "enemy"}, {"id", 77}, {"armor_lost", 1}, {"crit", true}}, R"(length 0.000
hero fighter at (0, 3)
enemy 51 goblin at (1, 3) facing east
0.000 play armor_damage
0.000 play critical_hit
0.000 shake 0.300/4
)"},
      {"turned by armour",
       GameEvent{{"target", "enemy"}, {"id", 51}, {"source", "throw"}, {"reason", "armour"}, {"hp", 9}}, R"(length 0.000
floater "clang" font_black (48, 78) from 0.000 for 0.600 riding 51
hero fighter at (0, 3)
enemy 51 goblin at (1, 3) facing east
enemy 51 motion (0, -2) from 0.000 for 0.120
0.000 play armor_damage
)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(staged([&] {
                board._hit(c.hit, 0.0);
                return 0.0;
              }),
              c.shown);
  }
}

TEST_F(BoardTimelineTest, ABossHitPlaysItsHurtPoseAndSetsTheBar) {
  Enemy boss = Enemy::make_goblin(52, at(0, -1));
  run.enemies.push_back(boss);
  EXPECT_EQ(staged([&] {
              // The view exists only once `staged` has bound the run, so its kind is changed in
              // here. The hit goes by the view's kind: a goblin in the run under a boss's view
              // gets the hurt pose, the elite's sound and the boss bar. The bump also sends the
              // hero 8 px toward the enemy to the north.
              board.enemies.at(52).kind = "halbrand";
              board._hit(GameEvent{{"target", "enemy"}, {"id", 52}, {"source", "bump"}, {"hp", 20}}, 0.0);
              return 0.0;
            }),
            R"(length 0.000
effect effects.slash (0, 2) (0, 64) from 0.000 flip_h
hero fighter at (0, 3)
hero motion (0, -8) from 0.000 for 0.160
enemy 52 halbrand at (0, 2) facing east
enemy 52 hurt 0.000 to 0.400
0.000 hud set_boss_hp 20
0.000 play elite_hurt
)");
}

TEST_F(BoardTimelineTest, TheEdgeFallDropsTheHeroHidesItAndClimbsBackWithoutTurning) {
  EXPECT_EQ(staged([&] {
              // Both results are offsets from now: the fall comes at 0.2 + 0.16 = 0.36 and the
              // climb after 0.5 out of sight, at 0.86. Adding the glide back gives the length of
              // 1.020. A turn would add a "faces" line below, so its absence is part of the check.
              const auto [drop, climb] = board._wd_edge_fall(at(0, 1), at(0, 0), 0.2);
              EXPECT_DOUBLE_EQ(drop, 0.36);
              EXPECT_DOUBLE_EQ(climb, 0.86);
              return climb + BoardRenderer::GLIDE;
            }),
            R"(length 1.020
effect effects.fall (0, 4) (0, 128) from 0.360
hero fighter at (0, 4)
hero glides (0, 3) to (0, 4) from 0.200 for 0.160
hero hidden 0.360 to 0.860
0.360 play fall
0.360 shake 0.140/2
0.860 hero glides (0, 4) to (0, 3) for 0.160
)");
}

// The sink starts at 0.100 and the view changes cells 0.150 later, in a glide of 0.001 that
// amounts to a jump. It is hidden from 0.250 to 0.350 and then fades in until 0.500. He lands two
// cells west of the hero and therefore turns east. View 60 is made by the call, as the run has no
// such enemy.
TEST_F(BoardTimelineTest, TheNecromancerSinksHidesForATenthAndFadesInFacingTheHero) {
  EXPECT_EQ(staged([&] {
              board._necro_teleport(60, at(2, 0), at(-2, 0), 0.1);
              return 0.5;
            }),
            R"(length 0.500
effect effects.necro_sink (2, 3) (64, 96) from 0.100
effect effects.necro_summon (-2, 3) (-64, 96) from 0.250
hero fighter at (0, 3)
enemy 60 necromancer at (-2, 3)
enemy 60 glides (2, 3) to (-2, 3) from 0.250 for 0.001
enemy 60 hidden 0.250 to 0.350
enemy 60 fades in 0.350 to 0.500
0.100 play elite_tele
0.250 enemy 60 faces east
)");
}

}  // namespace
}  // namespace game
