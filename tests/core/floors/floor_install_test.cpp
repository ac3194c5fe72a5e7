/*
 * Installs authored floors into a Run and checks what the run makes of them: enemies numbered anew
 * from a given id, things under their cells, and a controller for a wizard in its room.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/floors/floor_data.hpp"
#include "core/rules/run.hpp"
#include "floor_kit.hpp"

namespace {

using game::Enemy;
using game::FloorData;
using game::Point;
using game::Dict;
using game::Thing;

FloorData goblin_floor() {
  FloorData floor = game::testkit::open_floor(5, 5);
  floor.id = "goblins";
  floor.enemies = {Enemy::make_goblin(7, {2, 2}), Enemy::make_goblin(9, {3, 1})};
  game::testkit::put(floor, Thing::COIN, {1, 1}, 5);
  return floor;
}

TEST(FloorInstallTest, ATutorialDepthIsItsAuthoredFloorWithTheDepthsIds) {
  const FloorData floor = goblin_floor();
  game::Run run(7, false, {floor, FloorData::blank(3, 3)}, "two");
  const Dict before = floor.to_dict();
  // The run does not hand back the authored id, so the expected document has it blanked.
  EXPECT_EQ(FloorData::from_run(run)->to_dict(), [&] {
    Dict written = before;
    written.set("id", "");
    return written;
  }());
  EXPECT_EQ(run.maze.seed_value, 7);
  // The authored ids 7 and 9 give way to consecutive ones in list order.
  EXPECT_EQ(run.enemies[0].id, 1001);
  EXPECT_EQ(run.enemies[1].id, 1002);
  EXPECT_EQ(run.next_enemy_id, 1003);
  EXPECT_EQ(run.hero.at, (Point{0, 0}));

  run.act("move", game::DIR_E);
  // Installing again after a move must leave the authored floor as it was.
  run.tutorial[0].install(run, 50);
  EXPECT_EQ(run.enemies[0].id, 50);
  EXPECT_EQ(run.enemies[1].id, 51);
  EXPECT_EQ(run.tutorial[0].to_dict(), before);
  // The coin at (1,1) is at 1 * 5 + 1 = 6.
  EXPECT_EQ(run.things.at(6).value, 5);
}

TEST(FloorInstallTest, AWizardInAWizardRoomGetsItsRoomControllerAndRubble) {
  FloorData floor = game::testkit::open_floor(7, 7);
  game::testkit::add_room(floor, {1, 1, 5, 5}, game::Maze::ROOM_WIZARD);
  Enemy wizard = Enemy::make_plain(Enemy::WIZARD, 1, {3, 3});
  wizard.life = *FloorData::life_from(4, "FH");
  floor.enemies = {wizard};
  game::testkit::put(floor, Thing::RUBBLE, {1, 2}, 3);
  game::testkit::put(floor, Thing::RUBBLE, {2, 1}, 3);
  game::testkit::put(floor, Thing::RUBBLE, {6, 6}, 3);
  game::Run run(3, false, std::vector<FloorData>(3, FloorData::blank(3, 3)));
  floor.install(run, 40);
  ASSERT_EQ(run.elites.size(), 1u);
  const game::Wizard& controller = run.elites[0];
  EXPECT_EQ(controller.mode, game::Wizard::ROOM);
  EXPECT_EQ(controller.room_id, 0);
  EXPECT_EQ(controller.enemy_id, 40);
  // "FH" is 2 + 1 = 3.
  EXPECT_EQ(controller.hp, 3);
  // Index order, 9 before 15, not the order of placing; (6,6) lies outside the room.
  EXPECT_EQ(controller.rubble, (std::vector<Point>{{2, 1}, {1, 2}}));
}

}  // namespace
