/*
 * Checks what a run has settled by the end of its construction: mode, fight, depth, seed,
 * adventure boss, stats and challenge slots. It also covers the small queries built on those
 * values, such as the last floor, forced enemy grades and the focused enemy. Most tests build a
 * run from raw, partly invalid settings and compare the cleaned result, because settings may come
 * from JSON or a link and must fall back or be clamped rather than fail. The last test ends an
 * adventure and a fight and checks their events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/replay/trace.hpp"
#include "core/rules/run.hpp"
#include "run_kit.hpp"

namespace game {
namespace {

// The floors are default-made, as just their number matters to these tests.
std::vector<FloorData> authored(size_t n) { return std::vector<FloorData>(n); }

TEST(RunConstructionTest, SettingsDecideModeFightAndDepth) {
  struct Row {
    const char* name;
    Dict fight;
    size_t floors;
    std::string mode_arg;
    int64_t start;
    std::string mode;
    std::string foe;
    int64_t phase;
    int64_t depth;
  };
  // Given floors make a tutorial even when a fight or another mode is asked for; without floors a
  // known foe makes a fight. Asking for tutorial or lab without floors falls back to endless. The
  // start is then clamped to the chosen mode: 9 becomes 6 in an adventure, 4 with three floors and
  // 2 with two.
  const Row rows[] = {
      {"wizard fights only in phase 1", {{"foe", "wizard"}, {"phase", 3}}, 0, "", 1, "fight", "wizard", 1, 1},
      {"boss phases are clamped", {{"foe", "warden"}, {"phase", 7}}, 0, "", 1, "fight", "warden", 3, 1},
      {"a phase from JSON reals", {{"foe", "necromancer"}, {"phase", 2.0}}, 0, "", 1, "fight", "necromancer", 2, 1},
      {"no phase is phase 1", {{"foe", "halbrand"}}, 0, "", 1, "fight", "halbrand", 1, 1},
      {"a goblin is no foe", {{"foe", "goblin"}}, 0, "", 1, "endless", "", 1, 1},
      {"a foe that is no text", {{"foe", 3}}, 0, "", 1, "endless", "", 1, 1},
      {"floors win over a fight", {{"foe", "wizard"}}, 2, "", 1, "tutorial", "", 1, 1},
      {"tutorial without floors", {}, 0, "tutorial", 1, "endless", "", 1, 1},
      {"lab without floors", {}, 0, "lab", 1, "endless", "", 1, 1},
      {"adventure with floors", {}, 2, "adventure", 1, "tutorial", "", 1, 1},
      {"adventure start clamped", {}, 0, "adventure", 9, "adventure", "", 1, 6},
      {"endless start 0", {}, 0, "endless", 0, "endless", "", 1, 1},
      {"endless start -3", {}, 0, "", -3, "endless", "", 1, 1},
      {"endless start from a link", {}, 0, "", 123456789, "endless", "", 1, game::Run::MAX_START_FLOOR},
      {"three-floor tutorial start 9", {}, 3, "", 9, "tutorial", "", 1, 4},
      {"two-floor tutorial start 9", {}, 2, "", 9, "tutorial", "", 1, 2},
  };
  for (const Row& row : rows) {
    game::Run run(5, false, authored(row.floors), "", row.start, true, {}, row.fight, row.mode_arg);
    EXPECT_EQ(run.mode, row.mode) << row.name;
    EXPECT_EQ(run.fight_foe, row.foe) << row.name;
    EXPECT_EQ(run.fight_phase, row.phase) << row.name;
    EXPECT_EQ(run.depth, row.depth) << row.name;
    EXPECT_EQ(run.first_floor, row.depth) << row.name;
  }
}

TEST(RunConstructionTest, SeedsAndTheDiceAreLeftForPlay) {
  // Seed 0 asks for a random seed, so the range is tried repeatedly. Other seeds are kept as they
  // are, even negative ones.
  for (int i = 0; i < 20; ++i) {
    const game::Run fresh(0);
    EXPECT_GE(fresh.seed_value, 1);
    EXPECT_LE(fresh.seed_value, 2147483647);
  }
  EXPECT_EQ(game::Run(-17).seed_value, -17);

  // Construction and the adventure boss draw leave dice as a fresh generator of the seed.
  game::Run run(1234, true, {}, "", 3, true, {}, {}, "adventure");
  Rng fresh(1234);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(run.dice.raw(), fresh.raw());
}

TEST(RunConstructionTest, AnAdventureSeedAlwaysHasItsBoss) {
  // The drawn boss depends on the seed alone: rooms, start floor and stats do not change it. An
  // unknown name such as dragon falls back to the draw, a known one replaces it, and outside an
  // adventure the name is ignored.
  for (int64_t seed : {1, 2, 3, 99, -5}) {
    const std::string boss = game::Run::draw_adv_boss(seed);
    EXPECT_EQ(game::Run(seed, false, {}, "", 1, true, {}, {}, "adventure").adv_boss, boss);
    EXPECT_EQ(game::Run(seed, true, {}, "", 5, false, {{"bag_slots", 3}}, {}, "adventure", "dragon").adv_boss, boss);
    EXPECT_EQ(game::Run(seed, false, {}, "", 1, true, {}, {}, "adventure", "warden").adv_boss, "warden");
    EXPECT_EQ(game::Run(seed, false, {}, "", 1, true, {}, {}, "endless", "warden").adv_boss, "");
  }
  // One draw 0..2 on a generator of the floor seed of floor 0.
  Rng boss_rng(game::Run::floor_seed(1, 0));
  // Both ends of the range are included, so the draw indexes the first three foes.
  EXPECT_EQ(game::Run::draw_adv_boss(1), game::Run::BOSS_FOES[static_cast<size_t>(boss_rng.range(0, 2))]);
}

TEST(RunConstructionTest, StatsAreCleanedOrTheBaseline) {
  const game::Run baseline(3);
  EXPECT_EQ(baseline.stats, Attributes::resolve({}));
  // The unknown key is dropped, leaving the same stats as bag_slots alone.
  const game::Run edited(3, false, {}, "", 1, true, {{"bag_slots", 2}, {"nonsense", 1}});
  EXPECT_EQ(edited.stats, Attributes::clean_stats(Dict{{"bag_slots", 2}}));
  EXPECT_EQ(edited.start_stats, edited.stats);
  EXPECT_EQ(edited.hero.slots.size(), 2u);
  // Even with a maximum of 0 the hero starts with one half heart, so a run does not begin with a
  // dead hero.
  const game::Run no_hearts(3, false, {}, "", 1, true, {{"max_hp", 0}, {"start_hp", 0}});
  EXPECT_EQ(no_hearts.hero.hp(), 1);
  EXPECT_TRUE(no_hearts.invariants().empty());
}

TEST(RunConstructionTest, QteSlotsAreCleaned) {
  const QteSlots defaults{{"attack", "swing"}, {"defend", "parry"}, {"skill", "overdrive"}};
  EXPECT_EQ(game::Run::default_qte_slots(), defaults);
  // Each slot is cleaned on its own: a wrong type, or a challenge not accepted there, falls back
  // to that slot's default while good neighbours stay. Unknown keys are dropped, and a value that
  // is no dictionary gives all the defaults.
  EXPECT_EQ(game::Run::clean_qte_slots(Value("swing")), defaults);
  EXPECT_EQ(game::Run::clean_qte_slots(Dict{{"attack", "lock"}}), defaults);
  EXPECT_EQ(game::Run::clean_qte_slots(Dict{{"skill", "random"}, {"x", 1}}),
            (QteSlots{{"attack", "swing"}, {"defend", "parry"}, {"skill", "random"}}));
  EXPECT_EQ(game::Run::clean_qte_slots(Dict{{"defend", "none"}, {"attack", 2}}),
            (QteSlots{{"attack", "swing"}, {"defend", "none"}, {"skill", "overdrive"}}));
  // Only a real difference from the defaults counts as custom; naming the default swing or adding
  // an unknown key does not.
  EXPECT_FALSE(game::Run::qte_slots_custom(Dict{{"attack", "swing"}, {"y", 2}}));
  EXPECT_TRUE(game::Run::qte_slots_custom(Dict{{"attack", "none"}}));
}

TEST(RunConstructionTest, ChainLengthsAndLastFloors) {
  EXPECT_EQ(game::Run::tutorial_total(2), 2);
  // Three authored floors make a chain of four, which is why the tutorial below can start on floor
  // 4 and be on its last.
  EXPECT_EQ(game::Run::tutorial_total(3), 4);
  game::Run tutorial(1, false, authored(3), "chain", 4);
  EXPECT_TRUE(tutorial.tutorial_has_elite());
  EXPECT_EQ(tutorial.total_floors(), 4);
  EXPECT_TRUE(tutorial.on_last_floor());
  EXPECT_EQ(tutorial.foe_depth(), 1);
  game::Run adventure(1, false, {}, "", 5, true, {}, {}, "adventure");
  EXPECT_FALSE(adventure.on_last_floor());
  adventure.depth = 6;
  EXPECT_TRUE(adventure.on_last_floor());
  // An endless run has no last floor, however deep it goes.
  EXPECT_FALSE(game::Run(1, false, {}, "", 50).on_last_floor());
}

TEST(RunConstructionTest, ForcedEnemyGrades) {
  struct Row {
    bool tutorial;
    bool lab;
    int64_t lab_grade;
    int64_t grade;
    std::string reason;
  };
  // A lab grade counts only while the lab flag is set, and 7 is clamped to 2. A lab grade of -1
  // means none is chosen, so the tutorial's 0 applies. Without either, -1 leaves the grade to the
  // profile.
  const Row rows[] = {
      {false, false, -1, -1, "profile"},      {false, false, 2, -1, "profile"}, {true, false, -1, 0, "tutorial_forced"},
      {true, true, -1, 0, "tutorial_forced"}, {true, true, 1, 1, "lab_forced"}, {true, true, 7, 2, "lab_forced"},
  };
  for (const Row& row : rows) {
    game::Run run(1, false, authored(row.tutorial ? 1 : 0), "lab");
    // Set after construction, so each row fixes the flag itself whatever the constructor made of
    // the arguments.
    run.lab = row.lab;
    run.lab_enemy_grade = row.lab_grade;
    EXPECT_EQ(run.forced_enemy_grade(), row.grade) << row.reason;
    EXPECT_EQ(run.forced_grade_reason(), row.reason);
  }
}

TEST(RunConstructionTest, TheFocusedEnemy) {
  game::Run run(1);
  EXPECT_EQ(run.focus_enemy_id(), -1);
  testkit::FakeBoss& boss = testkit::give_boss(run, "halbrand");
  boss.enemy_id = 8001;
  // A pending challenge gives focus only when it is the boss's own attack, so this one against
  // enemy 1003 still answers -1.
  testkit::pend(run, "swing", pending_duel_attack(1003));
  EXPECT_EQ(run.focus_enemy_id(), -1);
  testkit::pend(run, "swing", pending_boss_attack(8001));
  EXPECT_EQ(run.focus_enemy_id(), 8001);
  // A running duel goes first: 1002 wins although the boss attack is still pending.
  run.duel_enemy_id = 1002;
  EXPECT_EQ(run.focus_enemy_id(), 1002);
}

TEST(RunConstructionTest, EndingsWinAndCloseTheTrace) {
  game::Run adventure(4, false, {}, "", 1, true, {}, {}, "adventure", "necromancer");
  Trace trace;
  // The trace has to be attached before the ending, which closes the open run span and notes on it
  // how the run ended.
  adventure.start_trace(trace);
  Array events;
  adventure.end_adventure(events);
  EXPECT_TRUE(adventure.over);
  EXPECT_TRUE(adventure.cleared);
  EXPECT_EQ(events, (Array{GameEvent{{"kind", "adventure_won"}, {"boss", "necromancer"}}}));
  EXPECT_EQ(trace.open_span("run"), 0);
  EXPECT_EQ(trace.span(1).get("attrs").if_dict()->get_text("end"), "clear");

  // No trace is attached here, and the ending must still work; its event carries the phase as well
  // as the foe.
  game::Run fight(4, false, {}, "", 1, true, {}, {{"foe", "warden"}, {"phase", 2}});
  Array fight_events;
  fight.end_fight(fight_events);
  EXPECT_TRUE(fight.cleared);
  EXPECT_EQ(fight_events, (Array{GameEvent{{"kind", "fight_won"}, {"foe", "warden"}, {"phase", 2}}}));
}

}  // namespace
}  // namespace game
