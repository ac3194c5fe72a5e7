// The Wizard as the board lays him out: his waking, his blast and the rubble and crates it leaves, his hurts,
// a teleport that does not wait for the hero, and his death with the key he leaves.
#include <vector>

#include "board_timeline_kit.hpp"
#include "core/rules/events/heart_values.hpp"
#include "core/rules/events/hero_events.hpp"
#include "core/rules/events/wizard_events.hpp"

namespace game {
namespace {

// The id the events carry, printed in the layouts as "enemy 90".
constexpr int64_t WIZARD = 90;

// The kit supplies the board, the tree and the text form of a laid-out batch. Offsets given to
// at() count from the hero's cell (0, 3), so at(-2, 0) is printed as (-2, 3), and a cell is 32
// pixels wide.
class WizardTimelineTest : public testkit::BoardTimelineKit {};

TEST_F(WizardTimelineTest, HeWakesWithAnAlertFacingTheHero) {
  // The alert stands over the middle of his cell, x -64 + 16 = -48, and 40 pixels above its top,
  // 96 - 40 = 56. The batch ends at 0.150 and does not wait for the alert, which lasts 0.400.
  EXPECT_EQ(played({elite_wake_event(WIZARD, at(-2, 0))}), R"(length 0.150
floater effects.alert_icon (-48, 56) from 0.000 for 0.400
hero fighter at (0, 3)
enemy 90 wizard at (-2, 3) facing east
0.000 play elite_intro
0.150 hud sync_all
)");
}

// The blast strikes its cells, breaks a crate that stood there and drops rubble.
TEST_F(WizardTimelineTest, HisBlastStrikesBreaksACrateAndDropsRubble) {
  const std::vector<Point> cells = {at(1, 0), at(2, 0)};
  const std::vector<Point> rubble = {at(2, 0)};
  // Crate and rubble both follow the blast by 0.150. A ghost keeps the crate in view until its
  // poof, and the rubble itself appears only at 0.350, 0.200 after its rockfall begins.
  const Array events = {elite_blast_event(WIZARD, "row", cells), crate_destroyed_event(at(1, 0)), rubble_event(rubble)};
  EXPECT_EQ(played(events), R"(length 0.400
effect effects.blast (1, 3) (32, 96) from 0.000
effect effects.blast (2, 3) (64, 96) from 0.000
effect effects.poof (1, 3) (32, 96) from 0.150
effect effects.rockfall (2, 3) (64, 96) from 0.150
ghost objects.crate (1, 3) until 0.150
appear (2, 3) 0.350
hero fighter at (0, 3)
0.000 play elite_blast
0.000 shake 0.250/3
0.150 play bonk
0.400 hud sync_all
)");
}

// He marks his cells for two turns, the last one fast; the batch that blasts them keeps them blinking in phase
// until the blast, though the hero's step clears every other warning.
TEST_F(WizardTimelineTest, HisCastMarksItsCellsUntilTheBlast) {
  const std::vector<Point> cross = {at(1, 0), at(2, 0), at(1, 1)};
  // A warning adds no length to its batch: the marks start at once and the hud syncs at 0.000.
  EXPECT_EQ(played({elite_warn_event(WIZARD, "cross", cross, 2, false)}), R"(length 0.000
hero fighter at (0, 3)
warned (1, 3) (2, 3) (1, 4) from 0.000
0.000 play elite_warn
0.000 hud sync_all
)");
  // The warning has to be on the board before the second batch is laid out, so both are played
  // inside one staging. The sync at 0.000 belongs to the first batch, the one at 0.310 to the
  // second.
  EXPECT_EQ(staged([&] {
              board.play({elite_warn_event(WIZARD, "cross", cross, 1, false)});
              tree.frame(0.0);
              // The blast waits for the hero's glide to end at 0.160 and takes another 0.150,
              // which gives the length 0.310. The held marks go at 0.160, together with the blast.
              return board.play({move_event(here, at(0, 1), DIR_S), elite_blast_event(WIZARD, "cross", cross)});
            }),
            R"(length 0.310
0.000 hud sync_all
0.000 play player_step
effect effects.dust_up (0, 3) (8, 120) from 0.000 flip_v
effect effects.blast (1, 3) (32, 96) from 0.160
effect effects.blast (2, 3) (64, 96) from 0.160
effect effects.blast (1, 4) (32, 128) from 0.160
hero fighter at (0, 4)
hero glides (0, 3) to (0, 4) from 0.000 for 0.160
held (1, 3) (2, 3) (1, 4) from 0.000, fast
0.160 play elite_blast
0.160 shake 0.250/3
0.160 no marks
0.310 hud sync_all
0.310 hero glides (0, 3) to (0, 3) for 0.160
)");
}

TEST_F(WizardTimelineTest, ABumpHurtsHimWithALungeAFlashAndHisPips) {
  // Two hearts in the event come out as 2 pips on his view.
  const Array pips = heart_array(std::vector<HeartView>{{2, false}, {1, false}});
  // The lunge points at the struck cell, 8 pixels east. The length 0.300 outlasts both the lunge
  // of 0.160 and the flash of 0.150.
  EXPECT_EQ(played({elite_hit_event(WIZARD, at(1, 0), 3, "bump", false, pips)}), R"(length 0.300
effect effects.slash (1, 3) (32, 96) from 0.000 flip_h
hero fighter at (0, 3)
hero motion (8, 0) from 0.000 for 0.160
enemy 90 wizard at (1, 3)
0.000 play elite_hurt
0.000 shake 0.200/3
0.000 enemy 90 flashes for 0.150, 2 pips
0.300 hud sync_all
)");
}

TEST_F(WizardTimelineTest, HisTeleportDoesNotWaitForTheHerosStep) {
  // Although the move comes first in the batch, the poof and sound of the teleport start at 0.000,
  // where a blast after a step would start at 0.160. The glide of 0.001 at 0.150 is in effect a
  // jump, made as the second poof appears.
  const Array events = {move_event(here, at(0, 1), DIR_S), elite_teleport_event(WIZARD, at(2, 0), at(-2, 2))};
  EXPECT_EQ(played(events), R"(length 0.300
0.000 play player_step
effect effects.dust_up (0, 3) (8, 120) from 0.000 flip_v
effect effects.poof (2, 3) (64, 96) from 0.000
effect effects.poof (-2, 5) (-64, 160) from 0.150
hero fighter at (0, 4)
hero glides (0, 3) to (0, 4) from 0.000 for 0.160
enemy 90 wizard at (-2, 5)
enemy 90 glides (2, 3) to (-2, 5) from 0.150 for 0.001
0.000 play elite_tele
0.300 hud sync_all
0.300 hero glides (0, 3) to (0, 3) for 0.160
)");
}

TEST_F(WizardTimelineTest, HisDeathShowsTheKeyHeLeaves) {
  const auto dies = [&](Point key) {
    return staged([&] {
      // He is placed first, so that the death has a view to flash out and remove at 0.100.
      board._enemy_view(WIZARD, "wizard", at(2, 0));
      return board.play({elite_dead_event(WIZARD, at(2, 0), key)});
    });
  };
  // The key and its floater both appear at 0.400. The text is centred on the key's cell, x 64 + 16
  // = 80, and the batch ends at 0.600 while it still floats.
  EXPECT_EQ(dies(at(2, 1)), R"(length 0.600
effect effects.enemy_dead (2, 3) (64, 96) from 0.000
effect effects.blast (2, 3) (64, 96) from 0.100
floater "key!" font_black (80, 110) from 0.400 for 0.600
appear (2, 4) 0.400
hero fighter at (0, 3)
enemy 90 wizard at (2, 3)
enemy 90 removed at 0.100
0.000 play elite_death
0.000 hud sync_kills
0.000 shake 0.500/4
0.600 hud sync_all
)");
  // The cell (-1, -1) means that no key is left: the floater and the appearing cell drop out, and
  // every other line and the length stay the same.
  EXPECT_EQ(dies({-1, -1}), R"(length 0.600
effect effects.enemy_dead (2, 3) (64, 96) from 0.000
effect effects.blast (2, 3) (64, 96) from 0.100
hero fighter at (0, 3)
enemy 90 wizard at (2, 3)
enemy 90 removed at 0.100
0.000 play elite_death
0.000 hud sync_kills
0.000 shake 0.500/4
0.600 hud sync_all
)");
}

TEST_F(WizardTimelineTest, TheHeroHacksAtRubbleUntilItBreaks) {
  // Hacking turns the hero towards the rubble and moves him 6 pixels, less than the 8 of a bump
  // against an enemy.
  EXPECT_EQ(played({rubble_hit_event(at(1, 0), 1)}), R"(length 0.140
0.000 play bonk
hero fighter at (0, 3) facing east
hero motion (6, 0) from 0.000 for 0.140
0.000 shake 0.140/2
0.140 hud sync_all
)");
  // The rockfall and the breaking sound come 0.050 into the same swing, and there is no shake.
  EXPECT_EQ(played({rubble_break_event(at(1, 0))}), R"(length 0.200
effect effects.rockfall (1, 3) (32, 96) from 0.050
hero fighter at (0, 3) facing east
hero motion (6, 0) from 0.000 for 0.140
0.050 play crate_break
0.200 hud sync_all
)");
}

}  // namespace
}  // namespace game
