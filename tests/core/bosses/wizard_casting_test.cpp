/*
 * Checks how a Wizard chooses, announces and fires its area patterns. The pattern tests turn cell
 * lists into text grids. The cadence tests put a Wizard into a small Run, call act() turn by turn,
 * and read back three records: the events it appends, the labels of its random draws and the
 * decision lines in the Trace. Many tests write fields such as wait, last, pattern and cells
 * directly, to begin in the middle of the cadence. A Trace shows only what happens after
 * start_trace(), so it has to be started before the acts under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "base/error_log.hpp"
#include "base/text_form.hpp"
#include "core/bosses/wizard.hpp"
#include "core/rules/events/event_values.hpp"
#include "core/rules/run.hpp"
#include "wizard_kit.hpp"

namespace game {
namespace {

using testkit::arena_with;
using testkit::draw_labels;
using testkit::json_of;
using testkit::kinds_of;
using testkit::wizard_decisions;
using testkit::WIZARD_ID;

// Each string is one row, with y growing downwards and x to the right, so the '@' puts the hero at
// (0, 4), a corner that several patterns cover.
const std::vector<std::string> OPEN_ARENA = {".....", ".....", ".....", ".....", "@...."};

// The area as rows, 'x' for a marked cell.
std::string drawn(const std::vector<Point>& cells, int32_t size) {
  std::string rows;
  for (int32_t y = 0; y < size; ++y) {
    if (y > 0) rows += "/";
    for (int32_t x = 0; x < size; ++x) {
      // Only cells inside the size x size square are looked up, so a duplicate or an outside cell
      // leaves no trace in the drawing. Tests that care about the exact list compare its text or
      // its length instead.
      rows += std::find(cells.begin(), cells.end(), Point{x, y}) == cells.end() ? '.' : 'x';
    }
  }
  return rows;
}

// Cells here are local to the area: the hero's position is given relative to its top left corner,
// and no Run is involved.
TEST(WizardPatterns, EachPatternMarksItsCellsInTheAreaAroundTheHero) {
  struct Row {
    const char* name;
    int32_t size;
    Point hero;
    const char* marked;
  };
  // The aim patterns are built around the hero and clipped at the edges. For aim_plus that means
  // the cells at most two steps away: from (8, 0) in a 9 x 9 area these are three cells in row 0,
  // two in row 1 and one in row 2. The plain patterns follow the area's own centre, so plus uses
  // row and column 2 at size 5 but 4 at size 9. An unknown name marks nothing rather than failing.
  const Row rows[] = {
      {"checker", 5, {0, 0}, "x.x.x/.x.x./x.x.x/.x.x./x.x.x"},
      {"inv_checker", 5, {0, 0}, ".x.x./x.x.x/.x.x./x.x.x/.x.x."},
      {"x", 5, {0, 0}, "x...x/.x.x./..x../.x.x./x...x"},
      {"plus", 5, {0, 0}, "..x../..x../xxxxx/..x../..x.."},
      {"inv_plus", 5, {0, 0}, "xx.xx/xx.xx/...../xx.xx/xx.xx"},
      {"ring", 5, {0, 0}, "xxxxx/x...x/x...x/x...x/xxxxx"},
      {"inner", 5, {0, 0}, "...../.xxx./.xxx./.xxx./....."},
      {"rows", 5, {0, 0}, "xxxxx/...../xxxxx/...../xxxxx"},
      {"cols", 5, {0, 0}, "x.x.x/x.x.x/x.x.x/x.x.x/x.x.x"},
      {"aim_cross", 5, {1, 3}, ".x.../.x.../.x.../xxxxx/.x..."},
      {"aim_box", 5, {1, 3}, "...../...../xxx../xxx../xxx.."},
      {"aim_x", 5, {1, 3}, "....x/...x./x.x../.x.../x.x.."},
      {"aim_plus", 5, {1, 3}, "...../.x.../xxx../xxxx./xxx.."},
      {"plus", 9, {0, 0}, "....x..../....x..../....x..../....x..../xxxxxxxxx/....x..../....x..../....x..../....x...."},
      {"aim_plus",
       9,
       {8, 0},
       "......xxx/.......xx/........x/........./........./........./........./........./........."},
      {"unknown", 5, {0, 0}, "...../...../...../...../....."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + " " + std::to_string(row.size));
    EXPECT_EQ(drawn(Wizard::pattern_cells(row.name, row.hero, row.size), row.size), row.marked);
  }
  // The lookup has to work from either member of a pair. A pattern entered with two different
  // partners would fail here, since it can only have one answer.
  for (const auto& [one, other] : Wizard::INVERSE) {
    EXPECT_EQ(Wizard::inverse_of(one), other);
    EXPECT_EQ(Wizard::inverse_of(other), one);
  }
  EXPECT_EQ(Wizard::inverse_of("x"), "");
}

TEST(WizardPatterns, MarksFollowTheOriginAndASummonSparesPillarsAndLanes) {
  game::Run run(1);
  testkit::lay_out(run, {".......", ".......", "...@...", "......."});
  Wizard room = Wizard::in_room(run.maze, -1, WIZARD_ID, {2, 2});
  // The hero at (3, 2) is at (1, 1) relative to this origin. The box around it covers local cells
  // 0 to 2 on both axes, and adding the origin back gives columns 2 to 4 and rows 1 to 3. The text
  // comparison also fixes the row by row order.
  room.origin = {2, 1};
  const std::vector<Point> boxed = room.marks(run, "aim_box");
  EXPECT_EQ(text_form(Value(array_of<Point>(boxed))),
            "[(2, 1), (3, 1), (4, 1), (2, 2), (3, 2), (4, 2), (2, 3), (3, 3), (4, 3)]");

  testkit::lay_out(run, {"#........", ".........", ".........", ".........", "....@....", ".........", ".........",
                         ".........", "........."});
  // Of the three lane cells only (2, 2) lies on a diagonal through the hero at (4, 4), so it is
  // the one the lane removes from the drawing below.
  run.traps.push_back(WallTrap::make(0, DIR_E, {{0, 2}, {1, 2}, {2, 2}}));
  run.enemies.push_back(Wizard::make_enemy(WIZARD_ID, {8, 0}, 2));
  const Wizard summon = Wizard::summoned(WIZARD_ID, {8, 0}, 2, 9);
  EXPECT_EQ(drawn(Wizard::pattern_cells("aim_x", {4, 4}, 9), 9),
            "x.......x/.x.....x./..x...x../...x.x.../....x..../...x.x.../..x...x../.x.....x./x.......x");
  // The pillar at (0, 0) and the lane over (2, 2) are never marked.
  const std::vector<Point> marked = summon.marks(run, "aim_x");
  EXPECT_EQ(drawn(marked, 9),
            "........x/.x.....x./......x../...x.x.../....x..../...x.x.../..x...x../.x.....x./x.......x");
  // marks() still contains (8, 0), where the summon's body stands. Dropping that cell is a
  // separate step, which is why the two lists differ by exactly one.
  const std::vector<Point> spared = summon._spared(run, marked);
  // The body's own cell is spared.
  EXPECT_EQ(spared.size() + 1, marked.size());
  EXPECT_EQ(std::count(spared.begin(), spared.end(), Point{8, 0}), 0);
  EXPECT_TRUE(summon.blast_lanes(run).empty());
}

// What each of eight acts did: the kinds of its events and the labels of its draws.
std::vector<std::string> timeline(Run& run, Wizard& wizard, Trace& trace, int32_t acts) {
  std::vector<std::string> lines;
  for (int32_t act = 1; act <= acts; ++act) {
    Array events;
    // draw_labels() returns the labels of the whole trace, so the count taken before the act tells
    // where its own draws begin. An act that draws nothing ends at the bar, as in "3: elite_warn
    // |".
    const size_t before = draw_labels(trace).size();
    wizard.act(run, events);
    std::string line = std::to_string(act) + ":";
    for (const std::string& kind : kinds_of(events)) line += " " + kind;
    line += " |";
    const std::vector<std::string> labels = draw_labels(trace);
    for (size_t i = before; i < labels.size(); ++i) line += " " + labels[i];
    lines.push_back(line);
  }
  return lines;
}

// The pattern is drawn once, on the first warning turn. The second warning turn only counts down
// and the blast needs no draw, so casts start on acts 2, 5 and 8.
TEST(WizardCadence, WarnsOnItsSecondTurnBlastsTwoTurnsLaterAndThenEveryThirdTurn) {
  game::Run run(3);
  Wizard& wizard = arena_with(run, OPEN_ARENA, {2, 0});
  // The hero stays put through the blasts of acts 4 and 7, and the timeline must not depend on how
  // many hit points it has left.
  run.hero.immortal = true;
  // The hero stands still in (0, 4), which rows, cols, checker and the others may hit.
  Trace trace;
  run.start_trace(trace);
  std::vector<std::string> lines = timeline(run, wizard, trace, 8);
  // Whether a blast reaches the hero depends on the drawn pattern, so hit events are taken out
  // before comparing. The leading space in the expression leaves kinds such as elite_hit alone.
  for (std::string& line : lines) line = std::regex_replace(line, std::regex(" hit"), "");
  EXPECT_THAT(lines, ::testing::ElementsAre("1: |", "2: elite_warn | elite_pattern", "3: elite_warn |",
                                            "4: elite_blast |", "5: elite_warn | elite_pattern", "6: elite_warn |",
                                            "7: elite_blast |", "8: elite_warn | elite_pattern"));
}

TEST(WizardCadence, APatternIsNeverCastTwiceInARow) {
  game::Run run(5);
  Wizard& wizard = arena_with(run, OPEN_ARENA, {2, 0});
  std::string previous;
  for (int32_t act = 0; act < 60; ++act) {
    Array events;
    wizard.act(run, events);
    for (const Value& event : events) {
      const Dict& record = *event.if_dict();
      // Both turns of a warning raise elite_warn. Only the first has left equal to WARN_TURNS;
      // counting the second too would compare a cast with itself.
      if (record.get_text("kind") != "elite_warn" || record.get_int("left") != Wizard::WARN_TURNS) continue;
      EXPECT_NE(record.get_text("pattern"), previous);
      previous = record.get_text("pattern");
    }
  }
  // Without a single warning the loop above would pass having compared nothing.
  EXPECT_FALSE(previous.empty());
}

TEST(WizardCadence, ABoxedHeroIsOfferedOnlyThePatternsThatSpareItsCell) {
  game::Run run(3);
  // The crates at (0, 3) and (1, 4) leave the hero in the corner without a step to take, so a
  // pattern is fair only if it leaves (0, 4) unmarked.
  Wizard& wizard = arena_with(run, {".....", ".....", ".....", "B....", "@B..."}, {2, 0});
  // plus leaves (0, 4) unmarked as well. Being the last pattern is what rules it out, hence
  // "plus/last" among the rejections, and inv_checker and inner are the two that remain.
  wizard.last = "plus";
  // With wait at 1 the very next act() makes the choice.
  wizard.wait = 1;
  Trace trace;
  run.start_trace(trace);
  Array events;
  wizard.act(run, events);
  EXPECT_THAT(draw_labels(trace), ::testing::ElementsAre("elite_pattern"));
  EXPECT_EQ(trace.entries.back().get_text("type"), "decide");
  ASSERT_EQ(wizard_decisions(trace).size(), 1u);
  const std::string decision = wizard_decisions(trace).front();
  // The line starts with the drawn pattern, which may be either of the two, so only the reason and
  // the rejected patterns are compared. Their order is part of the check.
  EXPECT_THAT(decision,
              ::testing::EndsWith(" random [\"checker/unfair\", \"x/unfair\", \"plus/last\", \"inv_plus/unfair\", "
                                  "\"ring/unfair\", \"rows/unfair\", \"cols/unfair\", \"aim_cross/unfair\", "
                                  "\"aim_box/unfair\"]"));
  EXPECT_THAT(wizard.pattern, ::testing::AnyOf("inv_checker", "inner"));
  EXPECT_EQ(wizard.cadence(), Wizard::WARN);
}

TEST(WizardCadence, WithNoFairPatternItRestsOneTurnWithoutADraw) {
  game::Run run(3);
  // On a 9 x 9 floor the summon chooses among four aim patterns. Each of them covers the hero's
  // own cell, and the two crates shut the hero in at (0, 0), so none can be fair.
  testkit::lay_out(run, {"@B.......", "B........", ".........", ".........", ".........", ".........", ".........",
                         ".........", "........."});
  run.enemies.push_back(Wizard::make_enemy(WIZARD_ID, {4, 4}, 2));
  run.elites = {Wizard::summoned(WIZARD_ID, {4, 4}, 2, 9)};
  Wizard& wizard = run.elites.front();
  wizard.wait = 1;
  wizard.last = "aim_box";
  Trace trace;
  run.start_trace(trace);
  // The value the dice would give next. Finding the same value after act() shows that the failed
  // choice used up no draw, so later results of the seed stay the same.
  const uint32_t next = testkit::next_dice_draw(run);
  Array events;
  EXPECT_FALSE(wizard.act(run, events));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(testkit::next_dice_draw(run), next);
  // A wait of 1 means the choice is tried again on the following turn, not after a full rest.
  EXPECT_EQ(wizard.wait, 1);
  EXPECT_EQ(wizard.cadence(), Wizard::REST);
  EXPECT_THAT(wizard_decisions(trace),
              ::testing::ElementsAre("rest no_fair_pattern [\"aim_cross/unfair\", \"aim_box/last\", "
                                     "\"aim_x/unfair\", \"aim_plus/unfair\"]"));
}

TEST(WizardCadence, TheBlastSparesWhereTheBodyStandsNowBreaksCratesAndLeavesRubble) {
  game::Run run(3);
  Wizard& wizard = arena_with(run, {"B.R..", ".....", ".....", ".....", "@...."}, {2, 0});
  run.elites.front().rubble = {{2, 0}};
  run.things.erase(run.maze.idx({2, 0}));
  // The body now stands on (1, 0), one of the cells marked below, and a rubble block takes over
  // (2, 0). The blast must look at the body's present position, not at where it was placed.
  run.enemies.front().at = {1, 0};
  run.things[run.maze.idx({2, 0})] = Thing::make(Thing::RUBBLE, {2, 0}, Wizard::RUBBLE_HITS);
  wizard._set_phase(Wizard::WARN, "rows");
  wizard.pattern = "rows";
  // Four cells are marked, but the event lists three, because (1, 0) is under the body. The others
  // cover one case each: a crate at (0, 0), rubble at (2, 0) and the hero at (0, 4).
  wizard.cells = {{0, 0}, {1, 0}, {2, 0}, {0, 4}};
  wizard.wait = 1;
  const int64_t hp = run.hero.hp();
  Array events;
  EXPECT_FALSE(wizard.act(run, events));
  EXPECT_EQ(kinds_of(events).front(), "elite_blast");
  EXPECT_EQ(json_of({events[0], events[1]}),
            R"([{"kind":"elite_blast","id":9,"pattern":"rows","cells":[[0,0],[2,0],[0,4]]},)"
            R"({"kind":"crate_destroyed","at":[0,0]}])");
  EXPECT_EQ(kinds_of(events)[2], "hit");
  EXPECT_EQ(run.hero.hp(), hp - Wizard::DAMAGE);
  EXPECT_EQ(run.thing_at({0, 0}), nullptr);
  ASSERT_NE(run.thing_at({2, 0}), nullptr);
  EXPECT_EQ(run.thing_at({2, 0})->kind, Thing::RUBBLE);
  EXPECT_TRUE(wizard.cells.empty());
  EXPECT_EQ(wizard.cadence(), Wizard::REST);
  EXPECT_EQ(wizard.wait, Wizard::REST_TURNS);
}

TEST(WizardCadence, ALowArenaWizardFollowsABlastWithItsInverse) {
  struct Row {
    const char* name;
    int64_t hp;
    const char* blasted;
    bool was_combo;
    int32_t mode;
    bool tutorial;
    bool boxed;
    const char* next;  // the pattern warned next, or "rest"
    const char* decision;
  };
  // The first two rows meet all the conditions for a combo, once from each side of a pair. Each
  // later row breaks one: too many hit points, a combo just fired, no inverse, a room wizard, a
  // tutorial, and an inverse the hero cannot escape. In the last row ring covers the corner where
  // the crates hold the hero.
  const Row rows[] = {
      {"hp 2", 2, "checker", false, Wizard::ARENA, false, false, "inv_checker", "inv_checker combo_inverse []"},
      {"hp 1, the other way", 1, "inner", false, Wizard::ARENA, false, false, "ring", "ring combo_inverse []"},
      {"hp 3", 3, "checker", false, Wizard::ARENA, false, false, "rest", "rest after_blast []"},
      {"after a combo", 2, "inv_checker", true, Wizard::ARENA, false, false, "rest", "rest after_blast []"},
      {"no inverse", 2, "x", false, Wizard::ARENA, false, false, "rest", "rest after_blast []"},
      {"a room wizard", 2, "checker", false, Wizard::ROOM, false, false, "rest", "rest after_blast []"},
      {"a tutorial", 2, "checker", false, Wizard::ARENA, true, false, "rest", "rest after_blast []"},
      {"an unfair inverse", 2, "inner", false, Wizard::ARENA, false, true, "rest",
       "rest combo_unfair [\"ring/unfair\"]"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A combo warning set straight from rest is a move the cadence checker reports.
    ErrorLogCapture jumped_cadence;
    // A list of three floors makes the run a tutorial, an empty one an ordinary run.
    game::Run run(3, false, row.tutorial ? std::vector<FloorData>(3) : std::vector<FloorData>{});
    Wizard& wizard =
        arena_with(run, row.boxed ? std::vector<std::string>{".....", ".....", ".....", "B....", "@B..."} : OPEN_ARENA,
                   {2, 0}, row.hp);
    wizard.mode = row.mode;
    wizard.room_id = 0;
    // These room settings matter to the ROOM row. Room 0 spans all 25 cells, so the hero counts as
    // inside; otherwise the wizard would calm down instead of blasting.
    wizard.engaged = true;
    run.maze.rooms = {Rect{0, 0, 5, 5}};
    run.maze.room.assign(25, 0);
    wizard._set_phase(row.was_combo ? Wizard::COMBO_WARN : Wizard::WARN, row.blasted);
    wizard.pattern = row.blasted;
    wizard.last = row.blasted;
    wizard.wait = 1;
    Trace trace;
    run.start_trace(trace);
    Array events;
    wizard.act(run, events);
    EXPECT_THAT(wizard_decisions(trace), ::testing::ElementsAre(row.decision));
    if (std::string(row.next) == "rest") {
      EXPECT_EQ(wizard.cadence(), Wizard::REST);
      // After a rest the blasted pattern stays the last one and is barred from the next choice.
      // After a combo that place goes to the inverse.
      EXPECT_EQ(wizard.last, row.blasted);
      // The combo flag is changed only by a warning.
      EXPECT_EQ(wizard.combo, row.was_combo);
    } else {
      EXPECT_EQ(wizard.cadence(), Wizard::COMBO_WARN);
      EXPECT_EQ(wizard.last, row.next);
      const Dict warn = testkit::first_of(events, "elite_warn");
      EXPECT_EQ(warn.get_text("pattern"), row.next);
      EXPECT_EQ(warn.get_int("left"), Wizard::WARN_TURNS);
      EXPECT_TRUE(warn.get_bool("combo"));
    }
    // The inverse is fixed by the blasted pattern, so neither outcome uses the dice.
    EXPECT_TRUE(draw_labels(trace).empty());
  }
}

TEST(WizardCadence, ARoomWizardCalmsWhenTheHeroLeavesAndWakesAfreshOnItsReturn) {
  game::Run run(3);
  testkit::lay_out(run, {"......", "......", "......", "......", ".....@"});
  run.maze.rooms = {Rect{0, 0, 5, 5}};
  // The table holds a room number for each cell, -1 where there is none. Column 5, where the hero
  // starts, keeps -1.
  run.maze.room.assign(static_cast<size_t>(run.maze.cell_count()), -1);
  for (int32_t y = 0; y < 5; ++y) {
    for (int32_t x = 0; x < 5; ++x) run.maze.room[static_cast<size_t>(run.maze.idx({x, y}))] = 0;
  }
  run.enemies.push_back(Wizard::make_enemy(WIZARD_ID, {2, 2}, Wizard::ROOM_HP));
  run.elites = {Wizard::in_room(run.maze, 0, WIZARD_ID, {2, 2})};
  Wizard& wizard = run.elites.front();
  Trace trace;
  run.start_trace(trace);
  auto act = [&] {
    Array events;
    wizard.act(run, events);
    return kinds_of(events);
  };
  using Kinds = std::vector<std::string>;
  // Outside: nothing, and still dormant.
  EXPECT_EQ(act(), Kinds{});
  EXPECT_EQ(wizard.cadence(), Wizard::DORMANT);
  run.hero.at = {4, 4};
  EXPECT_EQ(act(), Kinds{"elite_wake"});
  EXPECT_EQ(act(), Kinds{"elite_warn"});
  // Copied now because the next warning overwrites last, and the final check needs the name of
  // this first pattern.
  const std::string first = wizard.last;
  run.hero.at = {5, 4};
  Array calm;
  wizard.act(run, calm);
  // cancelled is true because a warning was pending when the hero stepped out; its marked cells
  // are dropped with it.
  EXPECT_EQ(json_of(calm), R"([{"kind":"elite_calm","id":9,"cancelled":true}])");
  EXPECT_EQ(wizard.cadence(), Wizard::DORMANT);
  EXPECT_TRUE(wizard.cells.empty());
  EXPECT_EQ(act(), Kinds{});
  run.hero.at = {4, 3};
  EXPECT_EQ(act(), Kinds{"elite_wake"});
  EXPECT_EQ(act(), Kinds{"elite_warn"});
  // Nothing is rejected in the first choice, as there is no last pattern yet. Calming down does
  // not clear last, so after the return the first pattern is refused.
  EXPECT_THAT(wizard_decisions(trace),
              ::testing::ElementsAre("wake hero_entered []", ::testing::EndsWith(" random []"), "calm hero_left []",
                                     "wake hero_entered []", ::testing::EndsWith(" random [\"" + first + "/last\"]")));
}

// _set_phase() checks each move against a table of allowed ones, but a refused move is only logged
// and still takes effect.
TEST(WizardCadence, AMoveItsTableRefusesIsReportedAndMadeAllTheSame) {
  Wizard wizard;
  wizard.enemy_id = 12;
  ErrorLogCapture log;
  wizard._set_phase(Wizard::COMBO_WARN, "checker");
  EXPECT_EQ(wizard.cadence(), Wizard::COMBO_WARN);
  wizard._set_phase(Wizard::REST, "after_blast");
  EXPECT_EQ(log.texts(), std::vector<std::string>{"Wizard 12: cadence REST -> COMBO_WARN is not allowed (checker)"});
  // Going from COMBO_WARN to REST and then to DEAD adds no report. Leaving DEAD does, which makes
  // two in total.
  wizard.hp = 0;
  wizard._set_phase(Wizard::DEAD, "killed");
  wizard._set_phase(Wizard::REST, "after_blast");
  EXPECT_EQ(log.texts().back(), "Wizard 12: cadence DEAD -> REST is not allowed (after_blast)");
  EXPECT_EQ(log.texts().size(), 2u);
}

}  // namespace
}  // namespace game
