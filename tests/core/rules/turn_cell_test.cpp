#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "turn_kit.hpp"

namespace game {
namespace {

TEST(TurnAutoPickTest, DropsApplyAtOnce) {
  game::Run run(7);
  testkit::lay_out(run, {"@."});
  run.hero.life = testkit::life_of(6, "FH");
  run.hero.gold = 2;
  const Point cell{1, 0};
  Array events;
  Turn::_auto_pick(run, DropRoll{"coin", 3}, cell, events);
  Turn::_auto_pick(run, DropRoll{"health", 2}, cell, events);
  Turn::_auto_pick(run, DropRoll{"armor", 1}, cell, events);
  Turn::_auto_pick(run, DropRoll{"potion", 1}, cell, events);
  Turn::_auto_pick(run, DropRoll{"elixir", 1}, cell, events);
  EXPECT_EQ(testkit::json_of(events), R"([{"kind":"coin","at":[1,0],"amount":3,"gold":5},)"
                                      R"({"kind":"heal","amount":2,"gained":2,"hp":5},)"
                                      R"({"kind":"armor","amount":1,"added":1,"armor":1},)"
                                      R"({"kind":"pickup","at":[1,0],"item":"potion","slot":0,"uses":1}])");
  EXPECT_TRUE(run.things.empty());
}

TEST(TurnAutoPickTest, APotionWithNoRoomTakesThePlaceOfWhatLayThere) {
  game::Run run(7);
  testkit::lay_out(run, {"@c"});
  run.hero.add_item(Hero::ITEM_ELIXIR, 1);
  Array events;
  Turn::_auto_pick(run, DropRoll{"potion", 2}, {1, 0}, events);
  EXPECT_EQ(events, (Array{Dict{{"kind", "bag_full"}, {"at", Point{1, 0}}, {"item", "potion"}}}));
  const Thing* left = run.thing_at({1, 0});
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->kind, Thing::POTION);
  EXPECT_EQ(left->value, 2);
}

}  // namespace
}  // namespace game
