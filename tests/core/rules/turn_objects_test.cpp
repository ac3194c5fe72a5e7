/*
 * Lays out tiny levels from rows of text and checks what a thrown rock, a broken crate and an
 * opened chest do to them. A test builds a Run, lets lay_out fill it, then fixes by hand what the
 * outcome hangs on: sight, dice, life, bag or boss. After that it makes its Turn call and compares
 * the events, often as exact JSON. Throws go through the whole turn, so enemies may answer in the
 * same list, while most crate and chest tests call _break_crate or _open_chest directly and see
 * that step alone. Where the kind of draw matters, a trace started just before the call gives the
 * labels of the dice draws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/text_form.hpp"
#include "named_boss.hpp"
#include "turn_kit.hpp"

namespace game {
namespace {

using testkit::first_of;
using testkit::json_of;
using testkit::kinds_of;
using testkit::lay_out;

// Seeds the run's dice so that its next ranged draw lo..hi gives the value.
void next_draw_gives(Run& run, int64_t lo, int64_t hi, int64_t value) {
  // Tries seeds from 1 upward until one has the value as its first draw. The value must lie in
  // lo..hi, as the search has no other end.
  for (int64_t seed = 1;; ++seed) {
    Rng probe(seed);
    if (probe.range(lo, hi) == value) {
      // A fresh Rng of the same seed, because the probe has already spent the wanted draw.
      run.dice = Rng(seed);
      return;
    }
  }
}

// The whole level is one room, so the hero sees all of it.
void see_all(Run& run) {
  // The room also counts for rules that look for one: the goblin cases below use it to make a
  // large or a small room, depending on the rows.
  testkit::add_rooms(run.maze, {Rect{0, 0, run.maze.width, run.maze.height}});
  // Comes after the room is added, so that sight is worked out with the room in place.
  run.refresh_fog();
}

// Keeps the order of the draws and skips other entries such as decisions, so comparing the whole
// list also shows that no further draw was made.
std::vector<std::string> draw_labels(const Trace& trace) {
  std::vector<std::string> labels;
  for (const TraceEntry& entry : trace.entries) {
    if (entry.get_text("type") == "draw") labels.push_back(entry.get_text("label"));
  }
  return labels;
}

// Gives a copy of the entry, or an empty one when the trace has none of that type.
TraceEntry first_entry(const Trace& trace, std::string_view type) {
  for (const TraceEntry& entry : trace.entries) {
    if (entry.get_text("type") == type) return entry;
  }
  return {};
}

// Rests on first_of giving an empty Dict when no event has the kind.
bool has_kind(const Array& events, std::string_view kind) { return !first_of(events, kind).empty(); }

// One throw from the hero's cell and the event it must give. The landing cell is kept as JSON text
// because it is pasted straight into the expected event.
struct Flight {
  const char* name;
  std::vector<std::string> rows;
  // False leaves the fog as lay_out made it, so the dark itself can stop the rock.
  bool lit;
  int64_t dir;
  const char* to;
  // The id of the enemy struck, or -1 when the rock strikes none.
  int64_t hit_id;
  const char* stop;
};

// A crate, chest, rubble or enemy stops the rock on its own cell, while a wall stops it on the
// cell before, which is the hero's own cell when the wall is right ahead. A hole doesn't stop it.
// Fog comes before what it hides: in the unlit "@.g" the rock ends at [1,0] with no hit, though
// the goblin stands at [2,0].
TEST(TurnThrow, TheRockStopsAtTheFirstObstacle) {
  const std::vector<Flight> cases = {
      {"the dark ahead", {"@..."}, false, DIR_E, "[1,0]", -1, "fog"},
      {"an enemy in the dark", {"@.g"}, false, DIR_E, "[1,0]", -1, "fog"},
      {"the edge right ahead", {"@.."}, true, DIR_N, "[0,0]", -1, "wall"},
      {"a closed wall right ahead", {"@#."}, false, DIR_E, "[0,0]", -1, "wall"},
      {"the end of the corridor", {"@.."}, true, DIR_E, "[2,0]", -1, "wall"},
      {"a crate", {"@.B."}, true, DIR_E, "[2,0]", -1, "crate"},
      {"a chest", {"@H."}, true, DIR_E, "[1,0]", -1, "crate"},
      {"rubble", {"@R."}, true, DIR_E, "[1,0]", -1, "crate"},
      {"over a hole", {"@O."}, true, DIR_E, "[2,0]", -1, "wall"},
      {"an enemy", {"@.g."}, true, DIR_E, "[2,0]", 1, "enemy"},
      {"south down a column", {"@", ".", "k"}, true, DIR_S, "[0,2]", 1, "enemy"},
  };
  for (const Flight& c : cases) {
    SCOPED_TRACE(c.name);
    game::Run run(1);
    lay_out(run, c.rows);
    if (c.lit) see_all(run);
    const Dict thrown = first_of(Turn::throw_rock(run, c.dir), "throw");
    // Compares the whole event and not single fields, so an added, missing or reordered field
    // fails too.
    EXPECT_EQ(json_of(Array{thrown}), std::string(R"([{"kind":"throw","from":[0,0],"to":)") + c.to + R"(,"dir":)" +
                                          std::to_string(c.dir) + R"(,"hit_id":)" + std::to_string(c.hit_id) +
                                          R"(,"stop":")" + c.stop + R"("}])");
  }
}

TEST(TurnThrow, AThrowCountsATurnAndTurnsTheHero) {
  game::Run run(1);
  lay_out(run, {"@.."});
  run.hero.facing = DIR_E;
  // Direction -1 throws the way the hero faces, which is why his facing is set to east first.
  Array events = Turn::throw_rock(run, -1);
  EXPECT_EQ(first_of(events, "throw").get_int("dir"), DIR_E);
  Turn::throw_rock(run, DIR_N);
  EXPECT_EQ(run.turn, 2);
  EXPECT_EQ(run.floor_turn, 2);
  EXPECT_EQ(run.hero.facing, DIR_N);
}

TEST(TurnThrow, TheWorldAnswersAThrow) {
  game::Run run(1);
  // The skelly beyond the void patrols on east.
  lay_out(run, {"@.#..", "g.#k."});
  // The order of the events is the order of the turn: the rock, then the enemies' moves, then the
  // duel. Goblin 1 stands south of the hero from the start, yet its duel opens only after skelly 2
  // has moved.
  EXPECT_EQ(
      json_of(Turn::throw_rock(run, DIR_N)),
      R"([{"kind":"throw","from":[0,0],"to":[0,0],"dir":0,"hit_id":-1,"stop":"wall"},)"
      R"({"kind":"enemy_move","id":2,"enemy_kind":"skelly","from":[3,1],"to":[4,1],"dir":1},)"
      R"({"kind":"duel_start","id":1,"enemy_kind":"goblin","at":[0,1],"dir":2,"pips":[{"fill":2,"armored":false}]}])");
}

// Directions run from 0 for north to 3 for west, so 4 is the first one past the end. A refusal
// costs no turn and leaves the state hash as it was.
TEST(TurnThrow, ADirectionPastWestIsRefused) {
  game::Run run(1);
  lay_out(run, {"@.."});
  const uint32_t before = run.state_hash();
  EXPECT_EQ(json_of(Turn::throw_rock(run, 4)), R"([{"kind":"rejected","action":"throw","reason":"bad_dir"}])");
  EXPECT_EQ(run.state_hash(), before);
  EXPECT_EQ(run.turn, 0);
}

TEST(TurnThrow, ARockWoundsAnEnemy) {
  game::Run run(1);
  lay_out(run, {"@.g"});
  // Without this the rock would stop in the fog at [1,0], short of the goblin.
  see_all(run);
  Array events = Turn::throw_rock(run, DIR_E);
  EXPECT_EQ(json_of(Array{first_of(events, "hit")}),
            R"([{"kind":"hit","target":"enemy","id":1,"damage":1,"crit":false,"lost":1,"armor_lost":0,"hp":1,)"
            R"("dead":false,"source":"throw","pips":[{"fill":1,"armored":false}]}])");
  EXPECT_EQ(run.enemies.front().life.current(), 1);
}

TEST(TurnThrow, ARockKillsOutsideADuel) {
  game::Run run(1);
  lay_out(run, {"@.g"});
  see_all(run);
  // One point of life is left, so the rock's single point of damage kills.
  run.enemies.front().life = Life(2, 1);
  Trace trace;
  run.start_trace(trace);
  Array events = Turn::throw_rock(run, DIR_E);
  const std::vector<std::string> kinds = kinds_of(events);
  // Stops the test here if the list is too short, since the next check reads four elements from
  // its start.
  ASSERT_GE(kinds.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(kinds.begin(), kinds.begin() + 4),
            (std::vector<std::string>{"throw", "hit", "kill", "drop"}));
  EXPECT_EQ(first_of(events, "drop").get_text("source"), "enemy");
  // No duel was open, so the kill has none to close.
  EXPECT_FALSE(has_kind(events, "duel_end"));
  EXPECT_TRUE(run.enemies.empty());
  EXPECT_EQ(run.kills, 1);
  EXPECT_EQ(draw_labels(trace), (std::vector<std::string>{"drop.enemy"}));
}

// The summoned flag changes what a kill pays: the only draw is the one for the reward, and the
// enemy drop isn't drawn at all.
TEST(TurnThrow, ASummonKilledByARockGivesItsRewardAndNoDrop) {
  game::Run run(1);
  lay_out(run, {"@.k"});
  see_all(run);
  Enemy& skelly = run.enemies.front();
  skelly.summoned = true;
  skelly.life = Life(2, 1);
  Trace trace;
  run.start_trace(trace);
  Array events = Turn::throw_rock(run, DIR_E);
  EXPECT_TRUE(has_kind(events, "kill"));
  EXPECT_TRUE(has_kind(events, "summon_reward"));
  EXPECT_FALSE(has_kind(events, "drop"));
  EXPECT_EQ(draw_labels(trace), std::vector<std::string>{"summon_reward"});
}

TEST(TurnThrow, TheWardensArmourTurnsTheRock) {
  game::Run run(1);
  lay_out(run, {"@.."});
  run.enemies.push_back(Enemy::make_plain(Enemy::WARDEN, 7, {2, 0}));
  const int64_t life = run.enemies.front().life.current();
  run.boss = std::make_unique<testkit::NamedBoss>("warden");
  // Ties the boss to the body pushed above, which carries the same id 7.
  run.boss->enemy_id = 7;
  see_all(run);
  Array events = Turn::throw_rock(run, DIR_E);
  // The rock still reaches him and names him as struck; the armour shows only in the hit, with
  // damage 0 and a reason.
  EXPECT_EQ(first_of(events, "throw").get_int("hit_id"), 7);
  EXPECT_EQ(text_form(Value(first_of(events, "hit"))),
            R"({"kind": "hit", "target": "enemy", "id": 7, "damage": 0, "crit": false, "lost": 0, "armor_lost": 0, )"
            R"("hp": 8, "dead": false, "source": "throw", "reason": "armour"})");
  EXPECT_EQ(run.enemies.front().life.current(), life);
}

struct CrateContext {
  const char* name;
  int64_t depth;
  // Empty for a floor without a boss.
  const char* boss;
  const char* label;
};

TEST(TurnCrates, TheCrateDrawsItsDropByTheFloor) {
  const std::vector<CrateContext> cases = {
      {"an ordinary floor", 1, "", "drop.crate"},
      {"an elite depth", Run::ELITE_EVERY, "", "drop.elite"},
      {"the Warden's hall", 1, "warden", "drop.restock"},
  };
  for (const CrateContext& c : cases) {
    SCOPED_TRACE(c.name);
    game::Run run(3, false, {}, "", c.depth);
    lay_out(run, {"@B."});
    if (!std::string(c.boss).empty()) run.boss = std::make_unique<testkit::NamedBoss>(c.boss);
    Trace trace;
    run.start_trace(trace);
    Array events;
    // Called directly, so no enemy acts and the break is the first event in the list.
    Turn::_break_crate(run, events, {1, 0}, DIR_E);
    EXPECT_EQ(draw_labels(trace), (std::vector<std::string>{c.label}));
    EXPECT_EQ(json_of(Array{events.front()}), R"([{"kind":"break","at":[1,0],"dir":1}])");
    EXPECT_EQ(first_of(events, "drop").get_text("source"), "crate");
    // What drops is left to the seed, so the cell may be empty or hold a stack. What must not
    // remain is the crate.
    const Thing* left = run.thing_at({1, 0});
    EXPECT_TRUE(left == nullptr || left->is_stack());
  }
}

TEST(TurnCrates, APotionFromACrateLiesOnItsCell) {
  game::Run run(1);
  lay_out(run, {"@B."});
  // On this floor a 3 out of 0..6 means a potion.
  next_draw_gives(run, 0, 6, 3);
  Array events;
  Turn::_break_crate(run, events, {1, 0}, DIR_E);
  EXPECT_EQ(kinds_of(events), (std::vector<std::string>{"break", "drop"}));
  ASSERT_NE(run.thing_at({1, 0}), nullptr);
  EXPECT_EQ(run.thing_at({1, 0})->kind, Thing::POTION);
  EXPECT_EQ(run.thing_at({1, 0})->value, 1);
}

// Here `room` turns the whole level into one room, and `coins` tells whether the drawn goblin must
// be replaced by coins.
struct GoblinRoom {
  const char* name;
  std::vector<std::string> rows;
  bool room;
  bool coins;
};

// Coins replace the goblin only when all conditions meet: there is a room, it is large, and a
// skelly or goblin is in it. The 4 by 3 level counts as large and the 4 by 2 one doesn't; an
// archer alone is not enough.
TEST(TurnCrates, AGoblinStaysInItsCrateWhenALargeRoomHoldsAFighter) {
  const std::vector<GoblinRoom> cases = {
      {"a skelly in the large room", {"@B..", "....", "..k."}, true, true},
      {"a goblin in the large room", {"@B..", "....", "...g"}, true, true},
      {"only an archer in the large room", {"@B..", "....", "..a."}, true, false},
      {"a skelly outside any room", {"@B..", "....", "..k."}, false, false},
      {"a skelly in a small room", {"@B..", "..k."}, true, false},
  };
  for (const GoblinRoom& c : cases) {
    SCOPED_TRACE(c.name);
    game::Run run(1);
    lay_out(run, c.rows);
    if (c.room) see_all(run);
    // A 4 out of 0..6 means a goblin, so each case starts from the same draw and differs only in
    // what the room makes of it.
    next_draw_gives(run, 0, 6, 4);
    Trace trace;
    run.start_trace(trace);
    Array events;
    Turn::_break_crate(run, events, {1, 0}, DIR_E);
    // Holds for both outcomes: changing the goblin to coins makes no second draw, so the dice stay
    // in step either way.
    EXPECT_EQ(draw_labels(trace), (std::vector<std::string>{"drop.crate"}));
    const Dict drop = first_of(events, "drop");
    if (c.coins) {
      EXPECT_EQ(json_of(Array{drop}), R"([{"kind":"drop","at":[1,0],"what":"coin","amount":5,"source":"crate"}])");
      EXPECT_EQ(first_of(events, "coin").get_int("gold"), 5);
      EXPECT_EQ(run.hero.gold, 5);
      const TraceEntry decision = first_entry(trace, "decide");
      EXPECT_EQ(decision.get_text("actor"), "crate");
      EXPECT_EQ(decision.get_text("choice"), "coin");
      EXPECT_EQ(decision.get_text("reason"), "room_has_melee");
      // The decision keeps what the dice gave and the room turned down.
      EXPECT_EQ(decision.get("rejected"), Value(Array{"goblin"}));
    } else {
      // The counter has already moved past the new goblin, so its id is one less.
      const int64_t id = run.next_enemy_id - 1;
      EXPECT_EQ(drop.get_text("what"), "goblin");
      EXPECT_EQ(json_of(Array{first_of(events, "spawn")}),
                R"([{"kind":"spawn","id":)" + std::to_string(id) + R"(,"enemy_kind":"goblin","at":[1,0]}])");
      ASSERT_NE(run.enemy_at({1, 0}), nullptr);
      EXPECT_EQ(run.enemy_at({1, 0})->id, id);
    }
  }
}

// The bump breaks the crate but doesn't move the hero. The goblin takes the crate's cell right
// next to him, so the same turn ends with their duel. With no room laid, nothing turns the goblin
// into coins.
TEST(TurnCrates, AGoblinOutOfABumpedCrateDuelsTheHeroAtOnce) {
  game::Run run(1);
  lay_out(run, {"@B.", "..."});
  next_draw_gives(run, 0, 6, 4);
  EXPECT_EQ(
      json_of(Turn::move(run, DIR_E)),
      R"([{"kind":"break","at":[1,0],"dir":1},)"
      R"({"kind":"drop","at":[1,0],"what":"goblin","amount":1,"source":"crate"},)"
      R"({"kind":"spawn","id":1,"enemy_kind":"goblin","at":[1,0]},)"
      R"({"kind":"duel_start","id":1,"enemy_kind":"goblin","at":[1,0],"dir":1,"pips":[{"fill":2,"armored":false}]}])");
  EXPECT_EQ(run.hero.at, (Point{0, 0}));
  EXPECT_EQ(run.duel_enemy_id, 1);
  EXPECT_EQ(run.next_enemy_id, 2);
}

// With no key in the bag the attempt gives a single event, keeps the chest and leaves the dice
// alone.
TEST(TurnChests, ALockedChestStaysShutAndDrawsNothing) {
  game::Run run(1);
  lay_out(run, {"@H."});
  Trace trace;
  run.start_trace(trace);
  Array events;
  Turn::_open_chest(run, events, {1, 0}, DIR_E);
  EXPECT_EQ(json_of(events), R"([{"kind":"chest_locked","at":[1,0],"dir":1}])");
  ASSERT_NE(run.thing_at({1, 0}), nullptr);
  EXPECT_EQ(run.thing_at({1, 0})->kind, Thing::CHEST);
  EXPECT_TRUE(draw_labels(trace).empty());
}

TEST(TurnChests, TheKeyInHandOpensItAndTheSpareTakesTheHand) {
  game::Run run(1, false, {}, "", 1, true, Dict{{"bag_slots", 2}});
  lay_out(run, {"@H."});
  // The key has one use, so opening the chest empties its slot and the potion behind it moves into
  // the hand.
  run.hero.slots = {{"key", 1}, {"potion", 1}};
  Trace trace;
  run.start_trace(trace);
  Array events;
  Turn::_open_chest(run, events, {1, 0}, DIR_E);
  EXPECT_EQ(json_of(Array{events.front()}), R"([{"kind":"chest_open","at":[1,0],"dir":1,"keys":0}])");
  EXPECT_EQ(first_of(events, "drop").get_text("source"), "chest");
  // The chest's coins come last, after its drawn drop, so they are read from the end of the list.
  EXPECT_EQ(json_of(Array(events.end() - 2, events.end())),
            R"([{"kind":"drop","at":[1,0],"what":"coin","amount":5,"source":"chest"},)"
            R"({"kind":"coin","at":[1,0],"amount":5,"gold":5}])");
  EXPECT_EQ(run.hero.in_hand(), (BagSlot{"potion", 1}));
  EXPECT_EQ(run.hero.gold, Turn::CHEST_COINS);
  EXPECT_EQ(draw_labels(trace), (std::vector<std::string>{"drop.elite"}));
}

TEST(TurnChests, KeysLeftCountTheFirstSlotStillHoldingOne) {
  game::Run run(1, false, {}, "", 1, true, Dict{{"bag_slots", 3}, {"bag_stack", 3}});
  lay_out(run, {"@H."});
  // The first slot with a key pays: its 2 becomes 1, and the event says 1. The 3 in the last slot
  // is neither used nor counted.
  run.hero.slots = {{"potion", 1}, {"key", 2}, {"key", 3}};
  Array events;
  Turn::_open_chest(run, events, {1, 0}, DIR_E);
  // The slot that paid shows its uses, not the keys of the whole bag.
  EXPECT_EQ(first_of(events, "chest_open").get_int("keys"), 1);
  EXPECT_EQ(run.hero.slots[1], (BagSlot{"key", 1}));
  // The drop may lie where the chest stood, so the cell need not be empty.
  const Thing* left = run.thing_at({1, 0});
  EXPECT_TRUE(left == nullptr || left->kind != Thing::CHEST);
}

}  // namespace
}  // namespace game
