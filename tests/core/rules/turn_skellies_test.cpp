/*
 * Runs _enemies_act on tiny levels and checks how skellies patrol, and how raised ones chase the
 * hero. The patrol table gives each case a fresh run and a single turn, while the chase table
 * plays one run through many turns, so its rows build on each other. Events show what happened,
 * the traced decisions show why and what was turned down, and the fields of the enemy show what it
 * carries into the next turn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/json.hpp"
#include "turn_kit.hpp"

namespace game {
namespace {

using testkit::json_of;

// The decisions traced from entry `from` on, as "choice reason [rejected]" joined by "; ".
std::string decisions_since(const Trace& trace, size_t from) {
  std::string text;
  // Starting at `from` leaves out the turns before when one trace covers several.
  for (size_t i = from; i < trace.entries.size(); ++i) {
    const Dict& entry = trace.entries[i];
    if (entry.get_text("type") != "decide") continue;
    if (!text.empty()) text += "; ";
    text += entry.get_text("choice") + " " + entry.get_text("reason") + " " + write_json(entry.get("rejected"));
  }
  return text;
}

// One turn of the first skelly on a level of its own. Events and decisions are kept as text, so a
// case must match them completely.
struct PatrolCase {
  std::string name;
  std::vector<std::string> rows;
  std::vector<Rect> rooms;
  std::string events;
  std::string decisions;
  // The heading kept for the next turn, which can differ from the direction of the step just
  // taken. Skellies from the rows start out facing east, as the cases that hold show.
  int32_t heading_after;
};

// Turning back takes the whole turn: the skelly gives an enemy_turn and stays on its cell. A bend
// is turned and walked in one turn. On stepping into a junction the skelly moves east but keeps
// west as its heading, so the step's direction and the heading differ. A coin, the stairs or a
// large room ahead count like a dead end, whereas an enemy ahead has a reason of its own and lists
// the step it prevented.
TEST(TurnSkellies, PatrolStepsOnTinyLevels) {
  const std::vector<PatrolCase> cases = {
      {"a bend is taken the same turn",
       {"..k#", "##.#", "@..#"},
       {},
       R"([{"kind":"enemy_move","id":1,"enemy_kind":"skelly","from":[2,0],"to":[2,1],"dir":2}])",
       R"(move:S bend ["move:W"])",
       DIR_S},
      {"a dead end turns back",
       {"@#..k"},
       {},
       R"([{"kind":"enemy_turn","id":1,"enemy_kind":"skelly","at":[4,0],"dir":3}])",
       "turn:W dead_end []",
       DIR_W},
      {"a junction reverses the heading after the step",
       {"@#.#", "#k..", "##.#"},
       {},
       R"([{"kind":"enemy_move","id":1,"enemy_kind":"skelly","from":[1,1],"to":[2,1],"dir":1}])",
       "move:E heading []",
       DIR_W},
      {"a wall ahead at a junction turns back",
       {"@#.#", "#.k#", "##.#"},
       {},
       R"([{"kind":"enemy_turn","id":1,"enemy_kind":"skelly","at":[2,1],"dir":3}])",
       "turn:W junction_wall []",
       DIR_W},
      {"an open wall into a large room is never taken",
       {"##....", ".k....", "##....", "@#####"},
       {{2, 0, 4, 3}},
       R"([{"kind":"enemy_turn","id":1,"enemy_kind":"skelly","at":[1,1],"dir":3}])",
       "turn:W dead_end []",
       DIR_W},
      {"a coin ahead blocks",
       {"@#.kc"},
       {},
       R"([{"kind":"enemy_turn","id":1,"enemy_kind":"skelly","at":[3,0],"dir":3}])",
       "turn:W dead_end []",
       DIR_W},
      {"the stairs ahead block",
       {"@#.kS"},
       {},
       R"([{"kind":"enemy_turn","id":1,"enemy_kind":"skelly","at":[3,0],"dir":3}])",
       "turn:W dead_end []",
       DIR_W},
      {"an enemy ahead turns it back",
       {"@#.kg"},
       {},
       R"([{"kind":"enemy_turn","id":1,"enemy_kind":"skelly","at":[3,0],"dir":3}])",
       R"(turn:W enemy_ahead ["move:E"])",
       DIR_W},
      {"the hero ahead holds it engaged", {"k@"}, {}, "[]", "hold engaged []", DIR_E},
      {"a room wall turns it right",
       {".k#@", "..##"},
       {{0, 0, 2, 2}},
       R"([{"kind":"enemy_move","id":1,"enemy_kind":"skelly","from":[1,0],"to":[1,1],"dir":2}])",
       R"(move:S room_turn ["move:W"])",
       DIR_S},
      {"no way out holds", {"@#k"}, {}, "[]", "hold boxed_in []", DIR_E},
  };
  for (const PatrolCase& c : cases) {
    SCOPED_TRACE(c.name);
    game::Run run(1);
    testkit::lay_out(run, c.rows);
    for (Rect room : c.rooms) testkit::add_rooms(run.maze, {room});
    Trace trace;
    run.start_trace(trace);
    // Only decisions written after this point belong to the turn under test.
    const size_t from = trace.entries.size();
    // The same next draw before and after the turn shows that moving uses no dice, so patrols
    // can't shift later draws of the seed.
    const uint32_t next_draw = testkit::next_dice_draw(run);
    Array events;
    Turn::_enemies_act(run, events);
    EXPECT_EQ(testkit::next_dice_draw(run), next_draw);
    EXPECT_EQ(json_of(events), c.events);
    EXPECT_EQ(decisions_since(trace, from), c.decisions);
    EXPECT_EQ(run.enemies.front().dir, c.heading_after);
  }
}

TEST(TurnSkellies, LaterSkelliesSeeTheMovesBeforeThem) {
  game::Run run(1);
  testkit::lay_out(run, {"@#k.k"});
  // Turned west so that both skellies head for the one free cell between them.
  run.enemies[1].dir = DIR_W;
  Array events;
  Turn::_enemies_act(run, events);
  // The first steps into the gap; the second finds it taken and turns back.
  EXPECT_EQ(testkit::kinds_of(events), (std::vector<std::string>{"enemy_move", "enemy_turn"}));
  EXPECT_EQ(run.enemies[0].at, (Point{3, 0}));
  EXPECT_EQ(run.enemies[1].at, (Point{4, 0}));
  // Turning back from west leaves it facing east, on the cell where it stood.
  EXPECT_EQ(run.enemies[1].dir, DIR_E);
}

// Where the hero stands for one turn, and what the skelly must do and remember after it. `armed`
// tells whether it may start a new chase.
struct ChaseStep {
  int32_t hero_x;
  std::vector<std::string> kinds;
  bool chased;
  int64_t chase_turns;
  bool armed;
  std::string decisions;
};

// A chase lasts at most five turns, and losing the hero or giving up disarms the skelly. On turn
// 12 it stands at 11 with the hero at 14, near enough, yet it only patrols. On turn 13 the hero is
// at 30, which arms it again without a chase, and turn 14 starts one. The last turn has both
// endings due, five turns used and the hero 12 cells off, and it must count as lost, not given up.
TEST(TurnSkellies, RaisedSkellyChasesGivesUpAndRearmsOnlyOnceOutOfRange) {
  const std::string patrol = R"(move:E heading ["move:W"])";
  const std::vector<std::string> start = {"chase_start", "enemy_move"};
  const std::vector<std::string> step = {"enemy_move"};
  const std::vector<std::string> lost = {"chase_lost", "enemy_move"};
  // The skelly starts on x 0 and moves one cell east every turn; the hero is put where the step says.
  const std::vector<ChaseStep> steps = {
      {3, start, true, 1, true, "chase:E hero_near []"},
      {4, step, true, 2, true, "chase:E hero_near []"},
      {20, lost, false, 0, false, "chase_lost out_of_range []; " + patrol},
      {20, step, false, 0, true, patrol},
      {20, step, false, 0, true, patrol},
      {8, start, true, 1, true, "chase:E hero_near []"},
      {9, step, true, 2, true, "chase:E hero_near []"},
      {10, step, true, 3, true, "chase:E hero_near []"},
      {11, step, true, 4, true, "chase:E hero_near []"},
      {12, step, true, 5, true, "chase:E hero_near []"},
      {13, {"chase_give_up", "enemy_move"}, false, 0, false, "chase_give_up chase_turns []; " + patrol},
      {14, step, false, 0, false, patrol},
      {30, step, false, 0, true, patrol},
      {16, start, true, 1, true, "chase:E hero_near []"},
      {17, step, true, 2, true, "chase:E hero_near []"},
      {18, step, true, 3, true, "chase:E hero_near []"},
      {19, step, true, 4, true, "chase:E hero_near []"},
      {20, step, true, 5, true, "chase:E hero_near []"},
      {30, lost, false, 0, false, "chase_lost out_of_range []; " + patrol},
  };
  game::Run run(1);
  testkit::lay_out(run, {"...@............................"});
  // Added as a summon and not as a "k" in the row: in the bend case above, a plain skelly four
  // steps from the hero just keeps to its patrol.
  run.enemies.push_back(Enemy::make_summon(Enemy::SKELLY, 1, {0, 0}, run.maze));
  Trace trace;
  run.start_trace(trace);
  // Run, trace and skelly carry over from step to step, so moving or dropping a row changes what
  // the later ones should expect.
  for (size_t i = 0; i < steps.size(); ++i) {
    const ChaseStep& s = steps[i];
    SCOPED_TRACE("turn " + std::to_string(i + 1));
    // The hero is simply put there and takes no turn, so only the enemies' part of the turn is
    // played.
    run.hero.at = {s.hero_x, 0};
    const size_t from = trace.entries.size();
    const uint32_t next_draw = testkit::next_dice_draw(run);
    Array events;
    Turn::_enemies_act(run, events);
    EXPECT_EQ(testkit::next_dice_draw(run), next_draw);
    const Enemy& skelly = run.enemies.front();
    EXPECT_EQ(testkit::kinds_of(events), s.kinds);
    EXPECT_EQ(testkit::first_of(events, "enemy_move").get_bool("chase"), s.chased);
    // One cell further on every turn, so starting, losing or giving up a chase never costs the
    // step.
    EXPECT_EQ(skelly.at, (Point{static_cast<int32_t>(i) + 1, 0}));
    EXPECT_EQ(skelly.chase_turns, s.chase_turns);
    EXPECT_EQ(skelly.chase_armed, s.armed);
    EXPECT_EQ(decisions_since(trace, from), s.decisions);
  }
}

TEST(TurnSkellies, ChaseEventsCarryTheSkelly) {
  game::Run run(1);
  testkit::lay_out(run, {"...@"});
  run.enemies.push_back(Enemy::make_summon(Enemy::SKELLY, 7, {0, 0}, run.maze));
  Array events;
  Turn::_enemies_act(run, events);
  // The start names the cell before the step, and the step itself is marked as part of the chase.
  EXPECT_EQ(json_of(events),
            R"([{"kind":"chase_start","id":7,"enemy_kind":"skelly","at":[0,0]},)"
            R"({"kind":"enemy_move","id":7,"enemy_kind":"skelly","from":[0,0],"to":[1,0],"dir":1,"chase":true}])");
  // The scan for duels reads this flag to favour a neighbour that has just stepped up, so a chase
  // step has to set it like any other.
  EXPECT_TRUE(run.enemies.front().moved_this_turn);
}

// The hero is four cells away in a straight line, but the only way to him runs through the coin or
// the goblin on the middle cell.
TEST(TurnSkellies, ThingsAndEnemiesBlockTheChaseSearch) {
  for (std::string row : {"..c.@", "..g.@"}) {
    SCOPED_TRACE(row);
    game::Run run(1);
    testkit::lay_out(run, {row});
    run.enemies.push_back(Enemy::make_summon(Enemy::SKELLY, 9, {0, 0}, run.maze));
    Array events;
    Turn::_enemies_act(run, events);
    // Out of reach behind it: an ordinary patrol step, still armed.
    EXPECT_EQ(testkit::kinds_of(events), (std::vector<std::string>{"enemy_move"}));
    // A patrol step lacks the key altogether; it isn't written as false.
    EXPECT_FALSE(testkit::first_of(events, "enemy_move").contains("chase"));
    // Taken from the back, because in the second row the goblin is the first enemy. No chase
    // began, so there was none to lose and nothing disarmed it.
    EXPECT_TRUE(run.enemies.back().chase_armed);
  }
}

TEST(TurnSkellies, ChaseTakesTheFirstNearerDirectionEvenIntoALargeRoom) {
  game::Run run(1);
  // Two ways of four steps round the middle: east comes before south. A large room stops patrols, not a chase.
  testkit::lay_out(run, {"...", ".#.", "..@"});
  // The room covers the whole top row, which is the eastern way round.
  testkit::add_rooms(run.maze, {{0, 0, 3, 1}}, Maze::ROOM_ARROW);
  run.enemies.push_back(Enemy::make_summon(Enemy::SKELLY, 1, {0, 0}, run.maze));
  Array events;
  Turn::_enemies_act(run, events);
  EXPECT_EQ(testkit::kinds_of(events), (std::vector<std::string>{"chase_start", "enemy_move"}));
  // The southern way is just as short and would have put it on [0,1].
  EXPECT_EQ(run.enemies.front().at, (Point{1, 0}));
}

}  // namespace
}  // namespace game
