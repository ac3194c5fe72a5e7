/*
 * Checks the dangers of the floor: wall traps that warn and fire by turn count, tells opened by
 * traps and falls, cracks that break into holes, and the lab's rearming of them. A tell works in
 * two steps: one call leaves a pending record on the run, and grading that record later hurts or
 * spares the hero and resumes the move at the stage stored in it. Some tests call single Turn
 * steps on a prepared run, others go through move, attack and resolve_qte. Events are often
 * compared as JSON text, and a Trace shows the random draws and the decisions behind them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "core/bosses/boss.hpp"
#include "core/floors/cracks.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/turn.hpp"
#include "life_kit.hpp"
#include "turn_kit.hpp"

namespace game {
namespace {

// Values go through json_safe first, which is what turns a Point into the [x,y] pairs seen in the
// expected strings.
std::string json_text(const Value& value) { return write_json(Trace::json_safe(value)); }

// The trace entries of one type, in order.
std::vector<TraceEntry> entries_of(const Trace& trace, std::string_view type) {
  std::vector<TraceEntry> found;
  for (const TraceEntry& entry : trace.entries) {
    if (entry.get_text("type") == type) found.push_back(entry);
  }
  return found;
}

// The labels show how many random draws were made and in which order, which the expected lists
// below pin down.
std::vector<std::string> draw_labels(const Trace& trace) {
  std::vector<std::string> labels;
  for (const TraceEntry& entry : entries_of(trace, "draw")) labels.push_back(entry.get_text("label"));
  return labels;
}

// The directions a tell drew, from the trace's latest three draws.
std::string last_dirs(const Trace& trace) {
  // Needs at least three draws in the trace, so call it after a tell has opened. When two tells
  // have opened, it gives the directions of the second.
  const std::vector<TraceEntry> draws = entries_of(trace, "draw");
  Array dirs;
  for (size_t i = draws.size() - 3; i < draws.size(); ++i) dirs.emplace_back(draws[i].get_int("value"));
  return json_text(dirs);
}

// "choice reason [rejected]" of every wall-trap decision.
std::vector<std::string> wall_decisions(const Trace& trace) {
  std::vector<std::string> decisions;
  for (const TraceEntry& entry : entries_of(trace, "decide")) {
    // Other actors may write decisions to the same trace, so they are skipped here.
    if (entry.get_text("actor") != "wall_traps") continue;
    decisions.push_back(entry.get_text("choice") + " " + entry.get_text("reason") + " " +
                        json_text(entry.get("rejected")));
  }
  return decisions;
}

class CryptBoss : public Boss {
 public:
  std::string foe() const override { return "necromancer"; }
  void write_signature(TextOut&) const override {}
};

// A 4 by 3 floor with the hero in its corner and a goblin far off. Lanes A (the top row) and B (the first
// column) cross the hero's cell; lane C (the second row) does not.
void lay_out_lanes(Run& run) {
  // The goblin at {3, 2} is out of reach of the hero at {0, 0}, so no duel starts by itself. Four
  // full hearts of two points each make 8 hp, which the tests count down from.
  testkit::lay_out(run, {"@...", "....", "...g"});
  run.hero.life = testkit::life_of(8, "FFFF");
}

// The first argument is the room, which comes back as the source_id of a hit. The cells are listed
// in flight order: lane C flies west, so it starts at {3, 1} and ends at {0, 1}.
const WallTrap LANE_A = WallTrap::make(0, DIR_E, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
const WallTrap LANE_B = WallTrap::make(1, DIR_S, {{0, 0}, {0, 1}, {0, 2}});
const WallTrap LANE_C = WallTrap::make(2, DIR_W, {{3, 1}, {2, 1}, {1, 1}, {0, 1}});

TEST(TurnHazards, WallTrapsWarnOnOddCountedTurnsAndFireOnEvenOnes) {
  game::Run run(7);
  testkit::lay_out(run, {"@...", "...."});
  run.traps = {LANE_C};
  Trace trace;
  run.start_trace(trace);
  std::vector<std::vector<std::string>> kinds;
  std::vector<std::string> volleys;
  // The hero steps back and forth along the top row, which lane C does not touch, so no hit mixes
  // with the trap events. The first move makes floor turn 1, an odd one, so the series begins with
  // a warning.
  for (int32_t dir : {DIR_E, DIR_W, DIR_E, DIR_W, DIR_E, DIR_W}) {
    const Array events = run.move(dir);
    kinds.push_back(testkit::kinds_of(events));
    // The wall traps act at the end of a move, so their event is the last one.
    volleys.push_back(json_text(events.back()));
  }
  EXPECT_EQ(run.floor_turn, 6);
  const std::vector<std::string> warn{"move", "lane_warn"};
  const std::vector<std::string> fire{"move", "wall_arrow"};
  EXPECT_EQ(kinds, (std::vector<std::vector<std::string>>{warn, fire, warn, fire, warn, fire}));
  EXPECT_EQ(volleys[0], R"({"kind":"lane_warn","lanes":[[[3,1],[2,1],[1,1],[0,1]]]})");
  EXPECT_EQ(volleys[1], R"({"kind":"wall_arrow","room":2,"dir":3,"lane":[[3,1],[2,1],[1,1],[0,1]],)"
                        R"("from":[3,1],"to":[0,1]})");
  const std::string warned = "warn rest_turn []";
  const std::string fired = "fire fire_turn []";
  EXPECT_EQ(wall_decisions(trace), (std::vector<std::string>{warned, fired, warned, fired, warned, fired}));
}

TEST(TurnHazards, NoArrowFliesOnTheTurnADuelBegins) {
  game::Run run(7);
  testkit::lay_out(run, {"@.", "..", ".g"});
  run.hero.life = testkit::life_of(8, "FFFF");
  run.traps = {WallTrap::make(0, DIR_S, {{0, 0}, {0, 1}, {0, 2}})};
  Trace trace;
  run.start_trace(trace);
  EXPECT_EQ(testkit::kinds_of(run.move(DIR_S)).back(), "lane_warn");
  // This is floor turn 2, when the lane would fire at the hero's own column. The duel that begins
  // on this step holds it back, and the decision lists "fire" as rejected.
  const std::vector<std::string> kinds = testkit::kinds_of(run.move(DIR_S));
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), "duel_start"), kinds.end());
  EXPECT_EQ(std::find(kinds.begin(), kinds.end(), "wall_arrow"), kinds.end());
  EXPECT_EQ(wall_decisions(trace), (std::vector<std::string>{"warn rest_turn []", R"(hold in_duel ["fire"])"}));
  EXPECT_EQ(run.hero.hp(), 8);
}

// The duel is played to its end with every challenge read in full.
TEST(TurnHazards, AKillInAnExchangeWarnsTheLanesOnAnOddTurn) {
  game::Run run(7);
  testkit::lay_out(run, {"@.", "..", ".g"});
  run.hero.life = testkit::life_of(8, "FFFF");
  run.traps = {WallTrap::make(0, DIR_S, {{0, 0}, {0, 1}, {0, 2}})};
  run.move(DIR_S);
  run.move(DIR_S);
  Array last;
  // The loop keeps only the events of the latest call, which in the end is the one with the kill.
  // Testing run.over as well stops it if the hero should die first.
  while (run.in_duel() && !run.over) {
    last = run.qte_pending() ? run.resolve_qte(Duel::qte_best(run.pending_qte)) : run.attack();
  }
  // The two moves used floor turns 1 and 2, so the kill falls on turn 3. The duel is over by the
  // time the lanes act, so they warn instead of holding.
  EXPECT_EQ(run.floor_turn, 3);
  const std::vector<std::string> kinds = testkit::kinds_of(last);
  ASSERT_NE(std::find(kinds.begin(), kinds.end(), "kill"), kinds.end());
  EXPECT_EQ(kinds.back(), "lane_warn");
}

TEST(TurnHazards, WallTrapsHoldDuringADuelAndOnTheTurnOneBegins) {
  struct Case {
    int64_t floor_turn;
    bool in_duel;
    bool grace;
    std::vector<std::string> kinds;
    std::string decision;
  };
  // A duel holds the traps on any turn, but "fire" is listed as rejected only on even turns, when
  // a volley was due. Grace holds back just the volley: on turn 1 the warning still goes out. When
  // both apply, the duel is given as the reason.
  const std::vector<Case> cases = {
      {1, true, false, {}, "hold in_duel []"},
      {2, true, false, {}, R"(hold in_duel ["fire"])"},
      {2, true, true, {}, R"(hold in_duel ["fire"])"},
      {2, false, true, {}, R"(hold duel_grace ["fire"])"},
      {1, false, true, {"lane_warn"}, "warn rest_turn []"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "turn " << c.floor_turn << " duel " << c.in_duel << " grace " << c.grace);
    game::Run run(7);
    lay_out_lanes(run);
    run.traps = {LANE_A};
    // Setting the id is enough to put the run in a duel with the goblin, without a scan and its
    // events.
    if (c.in_duel) run.duel_enemy_id = 1;
    run.floor_turn = c.floor_turn;
    Trace trace;
    run.start_trace(trace);
    Array events;
    EXPECT_FALSE(Turn::_wall_traps_act(run, events, c.grace));
    EXPECT_EQ(testkit::kinds_of(events), c.kinds);
    EXPECT_EQ(wall_decisions(trace), std::vector<std::string>{c.decision});
    EXPECT_EQ(run.hero.hp(), 8);
  }
}

TEST(TurnHazards, WallTrapsStayStillWithoutTrapsOnAnEndedRunAndInTheCrypt) {
  enum Setting { NO_TRAPS, OVER, CRYPT };
  for (Setting setting : {NO_TRAPS, OVER, CRYPT}) {
    SCOPED_TRACE(setting);
    game::Run run(7);
    lay_out_lanes(run);
    if (setting != NO_TRAPS) run.traps = {LANE_A};
    if (setting == OVER) run.over = true;
    if (setting == CRYPT) run.boss = std::make_unique<CryptBoss>();
    // An even turn, on which lane A would otherwise fire at the hero. The empty decision list
    // shows that the step gives up before it weighs anything.
    run.floor_turn = 2;
    Trace trace;
    run.start_trace(trace);
    Array events;
    EXPECT_EQ(Turn::_wall_traps_act(run, events, false), false);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(wall_decisions(trace).empty());
    EXPECT_EQ(run.hero.hp(), 8);
  }
}

TEST(TurnHazards, EachTrapOfAVolleyHitsTheHeroInItsLaneOnce) {
  struct Case {
    std::vector<WallTrap> traps;
    std::vector<std::string> kinds;
    int64_t hp;
  };
  // Every trap sends its wall_arrow, and a hit follows at once if the lane crosses the hero. With
  // all three lanes, A and B take one point each, so 8 hp becomes 6, and C passes by.
  const std::vector<Case> cases = {
      {{LANE_C}, {"wall_arrow"}, 8},
      {{LANE_A, LANE_C}, {"wall_arrow", "hit", "wall_arrow"}, 7},
      {{LANE_A, LANE_B, LANE_C}, {"wall_arrow", "hit", "wall_arrow", "hit", "wall_arrow"}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.traps.size());
    game::Run run(7);
    lay_out_lanes(run);
    run.traps = c.traps;
    Array events;
    EXPECT_FALSE(Turn::fire_wall_traps(run, events));
    EXPECT_EQ(testkit::kinds_of(events), c.kinds);
    EXPECT_EQ(run.hero.hp(), c.hp);
  }
  game::Run run(7);
  lay_out_lanes(run);
  // Lane C misses, so the first hit in the list has to come from lane B, though its trap is
  // second.
  run.traps = {LANE_C, LANE_B};
  Array events;
  Turn::fire_wall_traps(run, events);
  const Dict hit = testkit::first_of(events, "hit");
  EXPECT_EQ(hit.get_text("source"), "wall_arrow");
  EXPECT_EQ(hit.get_int("source_id"), LANE_B.room);
  EXPECT_EQ(hit.get_int("lost"), WallTrap::DAMAGE);
  EXPECT_FALSE(hit.get_bool("crit"));
}

// The hero has a single hit point left. Both arrows still report a hit, but hp stays at 1 and the
// volley returns false, since nobody died.
TEST(TurnHazards, AnImmortalHeroInTwoLanesTakesOneArrowFromEach) {
  game::Run run(7);
  lay_out_lanes(run);
  run.hero.life = testkit::life_of(2, "H");
  run.hero.immortal = true;
  run.traps = {LANE_A, LANE_B};
  Array events;
  EXPECT_FALSE(Turn::fire_wall_traps(run, events));
  EXPECT_EQ(testkit::kinds_of(events), (std::vector<std::string>{"wall_arrow", "hit", "wall_arrow", "hit"}));
  EXPECT_EQ(run.hero.hp(), 1);
  EXPECT_FALSE(run.over);
}

TEST(TurnHazards, AVolleyThatKillsTheHeroHurtsNoMore) {
  game::Run run(7);
  lay_out_lanes(run);
  run.hero.life = testkit::life_of(2, "H");
  run.traps = {LANE_A, LANE_B, LANE_C};
  Array events;
  // The return value tells the caller that the hero died. The first arrow takes the last point,
  // and the other two still fly as events but cause no second hit, not even the one from lane B.
  EXPECT_TRUE(Turn::fire_wall_traps(run, events));
  EXPECT_TRUE(run.over);
  const std::vector<std::string> kinds = testkit::kinds_of(events);
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "hit"), 1);
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "wall_arrow"), 3);
  EXPECT_EQ(kinds.back(), "wall_arrow");
  EXPECT_EQ(testkit::first_of(events, "death").get_text("cause"), "wall_arrow");
}

// A tell opened and then graded as the "qte" action does it: the pending record is taken off the run first.
Array grade_tell(Run& run, int64_t grade) {
  // This has to be a copy, because the record on the run is emptied before the grading starts.
  // Grading may also open a new tell, which needs that place free.
  const PendingQte pending = run.qte_data;
  run.pending_qte.clear();
  run.qte_data = PendingQte{};
  Array events;
  Turn::_resolve_tell(run, events, pending, grade);
  return events;
}

TEST(TurnHazards, ATrapsTellOpensWithThreeDrawnDirections) {
  game::Run run(11);
  testkit::lay_out(run, {"@T."});
  Trace trace;
  run.start_trace(trace);
  Array events;
  Turn::_pend_tell(run, events, {1, 0}, "trap", Turn::MOVE_TAIL);
  EXPECT_EQ(draw_labels(trace), (std::vector<std::string>{"tell_dir", "tell_dir", "tell_dir"}));
  Array dirs;
  // The directions are read back from the trace instead of being written out, so the test does not
  // depend on what the seed gives.
  for (const TraceEntry& draw : entries_of(trace, "draw")) dirs.emplace_back(draw.get_int("value"));
  EXPECT_EQ(run.pending_qte, "tell");
  // The record keeps all that grading needs later: the stage to resume at, the source, the cell
  // and the directions.
  EXPECT_EQ(run.qte_data, pending_hazard(Turn::MOVE_TAIL, "trap", {1, 0}, dirs));
  EXPECT_EQ(json_text(events), R"([{"kind":"qte","qte":"tell","dirs":)" + json_text(dirs) +
                                   R"(,"at":[1,0],"source":"trap","slot":"hazard"}])");
  EXPECT_EQ(json_text(trace.span(trace.open_span("tell")).get("attrs")), R"({"source":"trap","at":[1,0]})");
  EXPECT_TRUE(run.invariants().empty());
}

TEST(TurnHazards, ATellReadInFullIsDodgedAndAnyMissHurtsInFull) {
  for (std::string_view source : {"trap", "fall"}) {
    for (int64_t grade = 0; grade <= Duel::TELL_BEATS; ++grade) {
      SCOPED_TRACE(testing::Message() << source << " graded " << grade);
      game::Run run(11);
      testkit::lay_out(run, {"@T."});
      run.hero.life = testkit::life_of(8, "FFFF");
      Trace trace;
      run.start_trace(trace);
      Array opened;
      Turn::_pend_tell(run, opened, {1, 0}, source, Turn::MOVE_TAIL);
      // The id is saved while the span is open, because open_span gives 0 once the tell has been
      // graded.
      const int64_t tell = trace.open_span("tell");
      const Array events = grade_tell(run, grade);
      // A fall and a trap take their damage from different places: a fixed constant for the fall,
      // the run's stats for the trap. A partly read tell is not cheaper, so grade 0 and the grade
      // just below full cost the same.
      const int64_t damage = source == "fall" ? Cracks::FALL_DAMAGE : run.stats.get_int("env_dmg");
      const int64_t hp = grade == Duel::TELL_BEATS ? 8 : 8 - damage;
      EXPECT_EQ(run.hero.hp(), hp);
      ASSERT_FALSE(events.empty());
      if (grade == Duel::TELL_BEATS) {
        EXPECT_EQ(json_text(events[0]), R"({"kind":"tell_dodge","at":[1,0],"source":")" + std::string(source) + "\"}");
      } else {
        const Dict hit = testkit::first_of(events, "hit");
        EXPECT_EQ(hit.get_text("source"), source);
        EXPECT_EQ(hit.get_int("source_id"), 0);
        EXPECT_EQ(hit.get_int("lost"), damage);
        EXPECT_FALSE(hit.get_bool("crit"));
      }
      EXPECT_EQ(trace.open_span("tell"), 0);
      // The closed span keeps the attributes it was opened with and gains the result. The hp is
      // the value after the damage.
      const Dict closed{
          {"source", source}, {"at", Array{1, 0}}, {"read", grade}, {"dodged", grade == Duel::TELL_BEATS}, {"hp", hp}};
      EXPECT_EQ(json_text(trace.span(tell).get("attrs")), json_text(closed));
    }
  }
}

TEST(TurnHazards, AnArmouredLastHeartOnlyLosesItsArmourToATell) {
  for (std::string_view source : {"trap", "fall"}) {
    SCOPED_TRACE(source);
    game::Run run(11);
    testkit::lay_out(run, {"@T."});
    run.hero.life = testkit::life_of(4, "Fa");
    Array opened;
    Turn::_pend_tell(run, opened, {1, 0}, source, Turn::MOVE_TAIL);
    // Armour takes the whole blow: one piece is lost, no hit points are, and the full heart
    // beneath it remains.
    const Dict hit = testkit::first_of(grade_tell(run, 0), "hit");
    EXPECT_EQ(hit.get_int("lost"), 0);
    EXPECT_EQ(hit.get_int("armor_lost"), 1);
    EXPECT_EQ(testkit::hearts_of(run.hero.life), "F");
    EXPECT_FALSE(run.over);
  }
}

// A far skelly and a lane over the hero on a firing turn: after a fall the skellies act, then the tail; a death
// stops both.
TEST(TurnHazards, AMissedTellOnTheLastHeartKillsWithItsSourceAsTheCauseAndEndsTheMove) {
  struct Case {
    std::string hearts;
    std::string source;
    std::vector<std::string> kinds;
  };
  // The stage stored with the tell makes the difference between the first two rows. A trap resumes
  // at the tail, so only the lane follows, while a fall resumes at the enemies, so the skelly
  // moves before the arrow flies. With half a heart the tell itself kills, and neither the skelly
  // nor the lane gets to act.
  const std::vector<Case> cases = {
      {"FFFF", "trap", {"hit", "wall_arrow", "hit"}},
      {"FFFF", "fall", {"hit", "enemy_move", "wall_arrow", "hit"}},
      {"H", "trap", {"hit", "bank", "death"}},
      {"H", "fall", {"hit", "bank", "death"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.source << " on " << c.hearts);
    game::Run run(11);
    testkit::lay_out(run, {"@T...", "....k"});
    run.hero.life = testkit::life_of(8, c.hearts);
    run.traps = {WallTrap::make(0, DIR_E, {{0, 0}, {1, 0}, {2, 0}})};
    run.floor_turn = 2;
    Array opened;
    Turn::_pend_tell(run, opened, {1, 0}, c.source, c.source == "fall" ? Turn::MOVE_ENEMIES : Turn::MOVE_TAIL);
    // Grade 2 is still a miss, so the tell hurts in every case.
    const Array events = grade_tell(run, 2);
    EXPECT_EQ(testkit::kinds_of(events), c.kinds);
    EXPECT_EQ(run.over, c.hearts == "H");
    if (run.over) {
      EXPECT_EQ(testkit::first_of(events, "death").get_text("cause"), c.source);
      EXPECT_TRUE(run.qte_data.empty());
    }
  }
}

TEST(TurnHazards, AFallBreaksTheCrackAndOpensItsTellAfterTheSideDraw) {
  struct Case {
    std::vector<std::string> rows;
    std::vector<std::string> draws;
  };
  // The hero steps north onto the crack. When the cell beyond it is open, the landing is fixed and
  // nothing is drawn for it. When a wall stands there, one extra draw picks a side, and it must
  // come before the three directions of the tell.
  const std::vector<Case> cases = {
      {{"...", ".X.", ".@."}, {"tell_dir", "tell_dir", "tell_dir"}},
      {{".#.", ".X.", ".@."}, {"fall_side", "tell_dir", "tell_dir", "tell_dir"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows[0]);
    game::Run run(5);
    testkit::lay_out(run, c.rows);
    Trace trace;
    run.start_trace(trace);
    const int64_t steps = run.steps;
    Array events;
    Turn::_fall(run, events, {1, 1}, {1, 2}, DIR_N);
    EXPECT_EQ(draw_labels(trace), c.draws);
    EXPECT_EQ(testkit::kinds_of(events), (std::vector<std::string>{"fall", "hole_break", "qte"}));
    const Dict fall = testkit::first_of(events, "fall");
    EXPECT_EQ(fall.get_point("to"), run.hero.at);
    EXPECT_EQ(json_text(fall),
              R"({"kind":"fall","from":[1,2],"at":[1,1],"to":)" + json_text(run.hero.at) + R"(,"dir":0})");
    EXPECT_NE(run.hero.at, (Point{1, 1}));
    // The crack is already a hole while the tell still waits, so the grade has no say in whether
    // it breaks.
    EXPECT_EQ(run.thing_at({1, 1})->kind, Thing::HOLE);
    // A fall counts as one step, although the hero ends up beyond the crack.
    EXPECT_EQ(run.steps, steps + 1);
    EXPECT_EQ(run.qte_data.get_int("stage"), Turn::MOVE_ENEMIES);
    EXPECT_EQ(run.qte_data.get_text("source"), "fall");
    EXPECT_EQ(run.qte_data.get_point("at"), (Point{1, 1}));
    EXPECT_TRUE(run.invariants().empty());
  }
}

TEST(TurnHazards, TheLabRearmsTrapsAndHolesInCellOrderButNotUnderTheHero) {
  game::Run run(3);
  testkit::lay_out(run, {"OT.", "T@X", "TO."});
  // A trap is placed under the hero by hand, as the layout has room for one sign per cell. It must
  // stay sprung through both calls, or the hero would be standing on a live trap.
  run.things[run.maze.idx({1, 1})] = Thing::make(Thing::TRAP, {1, 1});
  for (auto& [index, thing] : run.things) thing.sprung = thing.kind == Thing::TRAP;
  // This trap is still armed, so the first call has nothing to do for it and sends no event. With
  // traps_only set, the holes at {0, 0} and {1, 2} are passed over too.
  run.things[run.maze.idx({0, 2})].sprung = false;
  Array traps_only;
  Turn::rearm_hazards(run, traps_only, true);
  EXPECT_EQ(json_text(traps_only), R"([{"kind":"rearm","at":[1,0],"what":"trap"},)"
                                   R"({"kind":"rearm","at":[0,1],"what":"trap"}])");
  Array idle;
  Turn::_lab_rearm(run, idle);
  // The run is not in the lab yet, so the call does nothing and the hole stays.
  EXPECT_TRUE(idle.empty());
  EXPECT_EQ(run.thing_at({0, 0})->kind, Thing::HOLE);

  // Springs all the traps again, this time including the one at {0, 2}, which therefore appears in
  // the list below. The order is row by row, left to right. The crack at {2, 1} was never broken,
  // so it gets no event.
  for (auto& [index, thing] : run.things) thing.sprung = thing.kind == Thing::TRAP;
  run.lab = true;
  Array events;
  Turn::_lab_rearm(run, events);
  EXPECT_EQ(json_text(events), R"([{"kind":"rearm","at":[0,0],"what":"crack"},)"
                               R"({"kind":"rearm","at":[1,0],"what":"trap"},)"
                               R"({"kind":"rearm","at":[0,1],"what":"trap"},)"
                               R"({"kind":"rearm","at":[0,2],"what":"trap"},)"
                               R"({"kind":"rearm","at":[1,2],"what":"crack"}])");
  EXPECT_TRUE(run.thing_at({1, 1})->sprung);
  EXPECT_EQ(run.thing_at({1, 2})->kind, Thing::CRACK);
  EXPECT_EQ(run.thing_at({2, 1})->kind, Thing::CRACK);
}

TEST(TurnHazards, AFallThroughACrackIsGradedOnTheNextQte) {
  for (int64_t grade = 0; grade <= Duel::TELL_BEATS; ++grade) {
    SCOPED_TRACE(grade);
    game::Run run(5);
    testkit::lay_out(run, {"...", ".X.", ".@."});
    run.hero.life = testkit::life_of(8, "FFFF");
    Trace trace;
    run.start_trace(trace);
    const Array fell = run.move(DIR_N);
    EXPECT_EQ(json_text(fell), R"([{"kind":"fall","from":[1,2],"at":[1,1],"to":[1,0],"dir":0},)"
                               R"({"kind":"hole_break","at":[1,1]},)"
                               R"({"kind":"qte","qte":"tell","dirs":)" +
                                   last_dirs(trace) + R"(,"at":[1,1],"source":"fall","slot":"hazard"}])");
    // While the tell waits, the run takes no further move; the qte has to be answered first.
    EXPECT_FALSE(run.accepts("move"));
    const Array graded = run.resolve_qte(grade);
    const std::string result =
        R"({"kind":"qte_result","qte":"tell","grade":)" + std::to_string(grade) + R"(,"slot":"hazard"},)";
    // Every grade below full gives the same hit: one point, which leaves the last of the four
    // hearts at fill 1 and the hero at 7 hp.
    const std::string answer = grade == Duel::TELL_BEATS
                                   ? R"({"kind":"tell_dodge","at":[1,1],"source":"fall"})"
                                   : R"({"kind":"hit","target":"player","id":0,"source":"fall","source_id":0,)"
                                     R"("damage":1,"crit":false,"lost":1,"armor_lost":0,"hp":7,"dead":false,)"
                                     R"("life":[{"fill":2,"armored":false},{"fill":2,"armored":false},)"
                                     R"({"fill":2,"armored":false},{"fill":1,"armored":false}]})";
    EXPECT_EQ(json_text(graded), "[" + result + answer + "]");
    EXPECT_EQ(run.hero.hp(), grade == Duel::TELL_BEATS ? 8 : 7);
    EXPECT_TRUE(run.pending_qte.empty());
    // The move and the answer to its tell count as one turn together, not two.
    EXPECT_EQ(run.turn, 1);
    EXPECT_TRUE(run.accepts("move"));
    EXPECT_EQ(run.thing_at({1, 1})->kind, Thing::HOLE);
  }
}

TEST(TurnHazards, ALandingOnAnUnsprungTrapOpensItsTellInTheSameQte) {
  game::Run run(5);
  // The wall beyond the crack forces a landing to one side, and both sides hold a trap, so the
  // hero lands on one whatever is drawn.
  testkit::lay_out(run, {".#.", "TXT", ".@."});
  run.hero.life = testkit::life_of(8, "FFFF");
  Trace trace;
  run.start_trace(trace);
  run.move(DIR_N);
  const Point landed = run.hero.at;
  EXPECT_EQ(run.thing_at(landed)->kind, Thing::TRAP);
  const Array graded = run.resolve_qte(Duel::TELL_BEATS);
  // Dodging the fall resumes the move, which springs the trap under the hero and opens a second
  // tell within the same call. That tell is stored with the tail as its stage, so the enemies'
  // stage is not run again after it.
  EXPECT_EQ(testkit::kinds_of(graded), (std::vector<std::string>{"qte_result", "tell_dodge", "trap", "qte"}));
  EXPECT_EQ(json_text(graded[3]), R"({"kind":"qte","qte":"tell","dirs":)" + last_dirs(trace) + R"(,"at":)" +
                                      json_text(landed) + R"(,"source":"trap","slot":"hazard"})");
  EXPECT_EQ(draw_labels(trace), (std::vector<std::string>{"fall_side", "tell_dir", "tell_dir", "tell_dir", "tell_dir",
                                                          "tell_dir", "tell_dir"}));
  EXPECT_EQ(run.qte_data.get_int("stage"), Turn::MOVE_TAIL);
  EXPECT_TRUE(run.thing_at(landed)->sprung);
  EXPECT_TRUE(run.invariants().empty());

  // Missing the second tell costs only the trap's damage, since the fall was dodged. No third tell
  // opens, because the trap is already sprung.
  const Array hurt = run.resolve_qte(0);
  EXPECT_EQ(testkit::kinds_of(hurt), (std::vector<std::string>{"qte_result", "hit"}));
  EXPECT_EQ(run.hero.hp(), 8 - run.stats.get_int("env_dmg"));
  EXPECT_TRUE(run.pending_qte.empty());
  EXPECT_EQ(trace.open_span("tell"), 0);
}

}  // namespace
}  // namespace game
