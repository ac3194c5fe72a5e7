// Medallion floors: the interiors step and its draws, where loose pieces and keys go, moving between levels, the
// pieces Wizards carry, and what the hashes, the trace and finishing see of the levels.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "base/error_log.hpp"
#include "base/json.hpp"
#include "base/text_form.hpp"
#include "core/floors/interior.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/events/enemy_events.hpp"
#include "interior_kit.hpp"
#include "recording_rng.hpp"
#include "run_kit.hpp"
#include "scripted_rng.hpp"
#include "turn_kit.hpp"
#include "wizard_player.hpp"

namespace game {
namespace {

using testkit::Draw;
using testkit::raw_draw;

int64_t count_of(const ThingMap& things, int32_t kind) {
  return std::count_if(things.begin(), things.end(), [&](const auto& filed) { return filed.second.kind == kind; });
}

std::vector<Point> cells_of(const ThingMap& things, int32_t kind) {
  std::vector<Point> cells;
  for (const auto& [index, thing] : things) {
    if (thing.kind == kind) cells.push_back(thing.at);
  }
  return cells;
}

TEST(RunInteriorsTest, TheInteriorsStepDrawsInItsOrderOnTheFloorGenerator) {
  int64_t exits = 0;
  int64_t keys = 0;
  for (int64_t seed = 1; seed <= 8; ++seed) {
    for (int64_t depth : {5, 6, 7, 10}) {
      const std::string where = "seed " + std::to_string(seed) + " depth " + std::to_string(depth);
      const game::Run built(seed, true, {}, "", depth);
      game::Run run(seed, true, {}, "", depth);
      const Rng at_interiors = testkit::main_level_only(run);
      testkit::RecordingRng rng(at_interiors);
      run._build_interiors(rng);
      // The very floor build_floor made.
      EXPECT_EQ(text_form(run.state_parts()), text_form(built.state_parts())) << where;
      EXPECT_EQ(run.pieces_needed, built.pieces_needed) << where;
      EXPECT_EQ(run.exit_level, built.exit_level) << where;

      // The exit roll and door, the piece places struck out, then door by door its rooms and its build.
      const int64_t doors = static_cast<int64_t>(run.maze.doors.size());
      std::vector<Draw> expected;
      if (doors > 0) expected.push_back(testkit::range_draw(0, game::Run::EXIT_INSIDE_ROLL - 1));
      if (run.exit_level > 0 && doors > 1) expected.push_back(raw_draw());
      expected.insert(expected.end(), static_cast<size_t>(std::max<int64_t>(0, doors - 1)), raw_draw());
      Rng walker(at_interiors);
      testkit::repeat(walker, expected);
      int64_t chests = 0;
      int64_t second_rooms = 0;
      int64_t keys_inside = 0;
      for (const InteriorEntry& interior : run.interiors) {
        const bool exit_inside = interior.level == run.exit_level;
        if (!exit_inside) {
          expected.push_back(raw_draw());
          testkit::repeat(walker, {raw_draw()});
        }
        testkit::RecordingRng inside(walker);
        const InteriorBuild again = Interior::build(inside, depth, 1, interior.two_rooms, exit_inside);
        expected.insert(expected.end(), inside.draws.begin(), inside.draws.end());
        testkit::repeat(walker, inside.draws);
        chests += static_cast<int64_t>(again.chests.size());
        second_rooms += interior.two_rooms ? 1 : 0;
        keys_inside += count_of(run.level_state(interior.level)->things, Thing::KEY);
      }
      // Raws alone from here: the key spots, a cell in each second room picked, and each loose piece.
      const int64_t spots = std::min(std::max<int64_t>(0, chests - 1), 1 + second_rooms);
      const int64_t loose = count_of(run.things, Thing::PIECE);
      expected.insert(expected.end(), static_cast<size_t>(spots + keys_inside + loose), raw_draw());
      EXPECT_EQ(rng.draws, expected) << where;
      exits += run.exit_level > 0 ? 1 : 0;
      keys += keys_inside;
    }
  }
  EXPECT_GT(exits, 0);
  EXPECT_GT(keys, 0);
}

// A main level of one row with the hero at its west end, its markers where its stairs and key things lie.
void lay_row(game::Run& run, const std::string& row) {
  testkit::lay_out(run, {row});
  Maze& maze = run.maze;
  maze.stairs = Interior::NO_CELL;
  maze.key = Interior::NO_CELL;
  for (const auto& [index, thing] : run.things) {
    if (thing.kind == Thing::STAIRS) maze.stairs = thing.at;
    if (thing.kind == Thing::KEY) maze.key = thing.at;
  }
  run.levels.clear();
  run.interiors.clear();
  run.pieces_needed = 0;
  run.pieces_held = 0;
  run.exit_level = 0;
}

TEST(RunInteriorsTest, ALoosePieceTakesTheFirstTierWithACell) {
  struct Row {
    const char* name;
    std::string level;
    std::vector<Rect> rooms;
    std::vector<Rect> wizard_rooms;
    std::vector<Point> doors;
    std::vector<Point> pieces;
  };
  const Row rows[] = {
      {"an empty room cell far from the stairs", "@..S...K.", {{6, 0, 3, 1}}, {}, {}, {{6, 0}, {8, 0}}},
      {"cover in such a room before an empty corridor", "@..S..cc.", {{6, 0, 2, 1}}, {}, {}, {{6, 0}, {7, 0}}},
      {"a room cell close to the stairs before a far corridor", "@..S.....", {{4, 0, 2, 1}}, {}, {}, {{4, 0}, {5, 0}}},
      {"never the stairs' room while a cell outside it is free", "@..S.....", {{2, 0, 3, 1}}, {}, {}, {{6, 0}, {7, 0}}},
      {"close to the stairs when nothing else is free", "@..S.", {}, {}, {}, {{1, 0}, {2, 0}}},
      {"never on a door or beside one", "@.....", {}, {}, {{3, 0}}, {{1, 0}}},
      // Where the tiers find nothing, cover outside the stairs' room, then any cell reached.
      {"cover outside the stairs' room when no cell is empty", "@cccS", {}, {}, {}, {{1, 0}, {2, 0}}},
      {"cover in the stairs' room when nothing else is left", "@ccS", {{1, 0, 3, 1}}, {}, {}, {{1, 0}, {2, 0}}},
      {"never an enemy, a crate or a Wizard room", "@gB..", {}, {{3, 0, 2, 1}}, {}, {}},
  };
  for (const Row& row : rows) {
    game::Run run(1, true, {}, "", 5);
    ASSERT_TRUE(run.medallion_floor());
    lay_row(run, row.level);
    for (Rect rect : row.rooms) testkit::add_rooms(run.maze, {rect});
    for (Rect rect : row.wizard_rooms) testkit::add_rooms(run.maze, {rect}, Maze::ROOM_WIZARD);
    run.maze.doors = row.doors;
    testkit::ScriptedRng rng;
    // A door: no exit inside, no place struck from two, a one-room interior north of its stub with its rubble.
    if (!row.doors.empty()) rng.then_range(1).then_raw(1).then_raw(0).then_range(0).then_range(0).then_range(0);
    // No chests, so no key picks; then one pick for each loose piece.
    for (size_t i = 0; i < row.pieces.size(); ++i) rng.then_raw(0);
    run._build_interiors(rng);
    EXPECT_TRUE(rng.exhausted()) << row.name;
    EXPECT_EQ(cells_of(run.things, Thing::PIECE), row.pieces) << row.name;
    EXPECT_EQ(count_of(run.things, Thing::KEY), 0) << row.name;
    // Two pieces, a loose one fewer for each that found no cell.
    EXPECT_EQ(run.pieces_needed, static_cast<int64_t>(row.pieces.size() + row.doors.size())) << row.name;
    EXPECT_EQ(run.medallion_whole(), run.pieces_needed == 0) << row.name;
  }
}

// A floor whose first interior has two rooms and carries a piece, with the stairs on the main level.
bool two_rooms_with_a_piece(const game::Run& run) {
  return !run.interiors.empty() && run.interiors[0].two_rooms && run.interiors[0].elite_piece && run.exit_level == 0;
}

TEST(RunInteriorsTest, EnteringAndLeavingGivesTheMainLevelBackAsItWas) {
  const testkit::MedallionFloor floor = testkit::first_floor(two_rooms_with_a_piece);
  game::Run run(floor.seed, true, {}, "", floor.depth);
  const InteriorEntry interior = run.interiors[0];
  run.hero.at = interior.door_at;
  run.refresh_fog();
  const std::string main_level = text_form(game::Run::floor_parts_of(run.maze, run.things, run.enemies, run.traps));
  const Fog main_fog = run.fog;
  EXPECT_EQ(run.door_state(0), "unvisited");

  Array events;
  run.enter_interior(0, events);
  EXPECT_EQ(events, (Array{GameEvent{{"kind", "enter"}, {"level", 1}, {"interior", 0}, {"at", interior.arrive_at}}}));
  EXPECT_EQ(run.level, 1);
  EXPECT_EQ(run.hero.at, interior.arrive_at);
  EXPECT_TRUE(run.interiors[0].visited);
  EXPECT_EQ(run.thing_at(run.hero.at)->kind, Thing::ARRIVE);
  EXPECT_EQ(run.elites.size(), 1u);
  EXPECT_TRUE(run.fog.is_visible(interior.arrive_at));
  // The main level waits in its stash; the live fields answer for the interior.
  const LevelState stashed = *run.level_state(0);
  EXPECT_EQ(text_form(game::Run::floor_parts_of(stashed.maze, stashed.things, stashed.enemies, stashed.traps)),
            main_level);
  EXPECT_EQ(run.level_state(1)->maze.size(), run.maze.size());
  EXPECT_FALSE(run.level_state(2 + static_cast<int64_t>(run.interiors.size())).has_value());
  EXPECT_EQ(run.door_state(0), "visited");

  events.clear();
  run.leave_interior(events);
  EXPECT_EQ(events, (Array{GameEvent{{"kind", "leave"}, {"level", 0}, {"interior", 0}, {"at", interior.door_at}}}));
  EXPECT_EQ(run.level, 0);
  EXPECT_EQ(run.hero.at, interior.door_at);
  EXPECT_EQ(text_form(game::Run::floor_parts_of(run.maze, run.things, run.enemies, run.traps)), main_level);
  EXPECT_EQ(run.fog.state, main_fog.state);
  EXPECT_EQ(run.fog.trail, main_fog.trail);
  EXPECT_EQ(run.fog.memory, main_fog.memory);
  // Its Wizard still lives.
  EXPECT_EQ(run.door_state(0), "visited");
  EXPECT_EQ(run.invariants(), std::vector<std::string>{});
}

// The kinds of the events that tell of the Wizards, their loot and the medallion.
std::vector<std::string> wizard_story(const Array& events) {
  std::vector<std::string> kinds;
  for (const std::string& kind : testkit::kinds_of(events)) {
    if (kind.starts_with("elite_") || kind == "rubble" || kind == "drop" || kind == "piece") kinds.push_back(kind);
  }
  return kinds;
}

// The first rock comes from outside the room: the Wizard teleports and drops rubble without waking; it wakes when
// the hero comes in, and the bump that kills it gives its loot, its coins and its piece.
const std::vector<std::string> WIZARD_STORY = {"elite_hit",  "elite_teleport", "rubble", "elite_wake", "elite_hit",
                                               "elite_dead", "drop",           "drop",   "piece"};

TEST(RunInteriorsTest, OnlyAnInteriorsOwnWizardDropsItsPiece) {
  const testkit::MedallionFloor floor = testkit::first_floor([](const game::Run& run) {
    return run.interiors.size() >= 2 && run.interiors[0].elite_piece != run.interiors[1].elite_piece;
  });
  game::Run run(floor.seed, true, {}, "", floor.depth);
  run.hero.immortal = true;
  const int64_t carrier = run.interiors[0].elite_piece ? 0 : 1;
  const int64_t empty_handed = 1 - carrier;
  const Wizard carried = run.level_state(carrier + 1)->elites.front();
  Array events;
  auto listen = [&](const Array& got) { events.insert(events.end(), got.begin(), got.end()); };

  // On the main level, nothing.
  run.elite_piece_drop(carried, {1, 1}, events);
  // In the interior without a piece, nothing, whoever falls.
  run.enter_interior(empty_handed, events);
  ASSERT_TRUE(testkit::kill_in_play(run, run.elites.front().enemy_id, listen));
  run.elite_piece_drop(carried, {1, 1}, events);
  EXPECT_EQ(run.pieces_held, 0);
  EXPECT_EQ(testkit::kinds_of(events).front(), "enter");
  EXPECT_EQ(testkit::first_of(events, "piece"), Dict{});
  EXPECT_EQ(testkit::first_of(events, "elite_dead").get_int("id"), run.elites.front().enemy_id);
  run.leave_interior(events);
  EXPECT_EQ(run.door_state(empty_handed), "cleared");

  // In the interior with one, only its own Wizard's death counts.
  run.enter_interior(carrier, events);
  const Wizard stranger = run.level_state(empty_handed + 1)->elites.front();
  run.elite_piece_drop(stranger, {1, 1}, events);
  EXPECT_EQ(run.pieces_held, 0);
  events.clear();
  ASSERT_TRUE(testkit::kill_in_play(run, run.elites.front().enemy_id, listen));
  EXPECT_EQ(run.pieces_held, 1);
  EXPECT_EQ(wizard_story(events), WIZARD_STORY);
  const Point fell = testkit::first_of(events, "elite_dead").get_point("at");
  EXPECT_EQ(testkit::json_of({events.back()}),
            fmt::format(R"([{{"kind":"piece","at":[{},{}],"held":1,"needed":2,"source":"elite"}}])", fell.x, fell.y));
  EXPECT_FALSE(run.medallion_whole());
  run.pieces_held = 2;
  EXPECT_TRUE(run.medallion_whole());
}

TEST(RunInteriorsTest, OnlyAMedallionFloorIsEverWhole) {
  game::Run plain(3, true, {}, "", 3);
  ASSERT_FALSE(plain.medallion_floor());
  EXPECT_FALSE(plain.medallion_whole());
  plain.pieces_needed = 1;
  plain.pieces_held = 1;
  EXPECT_FALSE(plain.medallion_whole());
  game::Run medallion(3, true, {}, "", 5);
  EXPECT_EQ(medallion.pieces_needed, 2);
  EXPECT_FALSE(medallion.medallion_whole());
}

TEST(RunInteriorsTest, AWrongWayInOrOutChangesNothing) {
  const testkit::MedallionFloor floor = testkit::first_floor(two_rooms_with_a_piece);
  game::Run run(floor.seed, true, {}, "", floor.depth);
  const uint32_t before = run.state_hash();
  ErrorLogCapture log;
  Array events;
  run.leave_interior(events);
  run.enter_interior(static_cast<int64_t>(run.interiors.size()), events);
  run.enter_interior(-1, events);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(run.state_hash(), before);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"Run: no interior to leave on level 0",
                                                   "Run: no interior 1 to enter from level 0",
                                                   "Run: no interior -1 to enter from level 0"}));
  run.enter_interior(0, events);
  run.enter_interior(0, events);
  EXPECT_EQ(run.level, 1);
  EXPECT_EQ(events.size(), 1u);
}

TEST(RunInteriorsTest, TheStateHashSeesEveryLevel) {
  const testkit::MedallionFloor floor = testkit::first_floor(two_rooms_with_a_piece);
  game::Run run(floor.seed, true, {}, "", floor.depth);
  Array events;
  run.enter_interior(0, events);
  run.leave_interior(events);
  const uint32_t on_main = run.state_hash();

  // Only the stashed interior's fog.
  uint8_t& fog_cell = run.levels[1]->fog.state.front();
  const uint8_t seen = fog_cell;
  fog_cell = seen == Fog::UNKNOWN ? Fog::REMEMBERED : Fog::UNKNOWN;
  EXPECT_NE(run.state_hash(), on_main);
  fog_cell = seen;
  EXPECT_EQ(run.state_hash(), on_main);

  // Only an interior's visited flag.
  run.interiors[0].visited = false;
  EXPECT_NE(run.state_hash(), on_main);
  run.interiors[0].visited = true;

  // Only the current level: with the interior stashed under both numbers, the hash holds the same level part
  // either way and differs by the number alone.
  run.levels[0] = run.levels[1];
  const uint32_t level_zero = run.state_hash();
  run.level = 1;
  EXPECT_NE(run.state_hash(), level_zero);
}

TEST(RunInteriorsTest, ADebugEditReachesTheStashedFogs) {
  const testkit::MedallionFloor floor = testkit::first_floor(two_rooms_with_a_piece);
  game::Run run(floor.seed, true, {}, "", floor.depth);
  run.fog.trail = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};
  Array events;
  run.enter_interior(0, events);
  const uint32_t before = run.state_hash();
  EXPECT_EQ(testkit::kinds_of(run.debug_edit(Dict{{"trail_len", 2}}, false, false)),
            (std::vector<std::string>{"debug_edit"}));
  const LevelState& main_level = *run.levels[0];
  EXPECT_EQ(main_level.fog.trail_len, 2);
  EXPECT_EQ(main_level.fog.trail, (std::vector<Point>{{1, 0}, {2, 0}}));
  EXPECT_EQ(run.fog.trail_len, 2);
  EXPECT_NE(run.state_hash(), before);
}

TEST(RunInteriorsTest, TheTraceAndFinishingKnowTheLevels) {
  const testkit::MedallionFloor floor = testkit::first_floor(two_rooms_with_a_piece);
  game::Run run(floor.seed, true, {}, "", floor.depth);
  Trace trace;
  run.start_trace(trace);
  const TraceEntry& cue = trace.entries.back();
  const Dict& attrs = *cue.get("attrs").if_dict();
  EXPECT_EQ(attrs.get_int("interiors"), static_cast<int64_t>(run.interiors.size()));
  EXPECT_EQ(attrs.get_int("pieces"), 2);
  EXPECT_EQ(attrs.get_int("exit_level"), 0);
  EXPECT_EQ(attrs.get_text("layout_hash"), Trace::hex8(run.layout_hash));

  // A step through the door: the enemies moved on the level left behind, the cells seen inside count as explored.
  run.turn_rules.move = [](game::Run& stepping, int64_t) {
    Array events{enemy_move_event(1, "goblin", {0, 0}, {0, 1}, DIR_S)};
    stepping.enter_interior(0, events);
    return events;
  };
  const int64_t explored = run.explored;
  const int64_t full_bonus = run.full_bonus;
  const Array events = run.move(0);
  EXPECT_EQ(testkit::kinds_of(events), (std::vector<std::string>{"enemy_move", "enter"}));
  EXPECT_EQ(events[0].if_dict()->get("visible"), Value(false));
  EXPECT_EQ(run.explored - explored, run.fog.known_count());
  EXPECT_EQ(run.full_bonus, full_bonus);
  const int64_t room = trace.open_span("room");
  ASSERT_NE(room, 0);
  const TraceSpan span = trace.span(room);
  EXPECT_EQ(span.get("attrs").if_dict()->get_int("level"), 1);
  EXPECT_EQ(span.get("attrs").if_dict()->get_int("room"), Interior::SECOND_ROOM);

  // Back out: the main level's count goes on from where it stood.
  run.turn_rules.move = [](game::Run& stepping, int64_t) {
    Array events;
    stepping.leave_interior(events);
    return events;
  };
  const int64_t main_seen = run.levels[0]->floor_seen;
  const int64_t inside = run.explored;
  EXPECT_EQ(testkit::kinds_of(run.move(0)), (std::vector<std::string>{"leave"}));
  EXPECT_EQ(run.explored - inside, run.fog.known_count() - main_seen);
  EXPECT_EQ(run.floor_seen, run.fog.known_count());
}

TEST(RunInteriorsTest, TheLayoutHashIsTakenOnceOverEveryLevel) {
  const testkit::MedallionFloor floor = testkit::first_floor(two_rooms_with_a_piece);
  game::Run run(floor.seed, true, {}, "", floor.depth);
  const uint32_t layout = run.layout_hash;
  EXPECT_NE(layout, run.floor_hash());
  Array events;
  run.enter_interior(0, events);
  run.things.erase(run.maze.idx(run.interiors[0].arrive_at));
  EXPECT_EQ(run.layout_hash, layout);
  run.build_floor();
  EXPECT_EQ(run.layout_hash, layout);
  EXPECT_EQ(run.level, 0);
  EXPECT_FALSE(run.interiors[0].visited);
}

}  // namespace
}  // namespace game
