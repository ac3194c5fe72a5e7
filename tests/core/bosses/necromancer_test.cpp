// The Necromancer in play: his lanes' cycle, his raise clock, his summons, his hits and phases, his vanish, his
// death and the rewards of his summons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../rules/turn_kit.hpp"
#include "core/bosses/necromancer.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/run.hpp"
#include "halbrand_kit.hpp"
#include "necromancer_kit.hpp"

namespace game {
namespace {

using Kinds = std::vector<std::string>;
using testkit::kinds_of;

// A cycle takes four ticks: two warnings, a shot and a rest. The fifth tick proves that it wraps
// round to the first warning.
TEST(NecromancerLanes, TheLanesWarnTwiceFireAndRestAndTheWarningIsShownAgainAfterAnExchange) {
  game::Run run(3);
  Necromancer& boss = testkit::open_crypt(run, {4, 8}, {0, 4});
  run.traps = {WallTrap::make(-1, DIR_E, {{3, 8}, {4, 8}, {5, 8}})};
  const Kinds cycle[] = {{"lane_warn"}, {"lane_warn"}, {"wall_arrow", "hit"}, {}, {"lane_warn"}};
  // Read only on the warning steps; the entries 0 and 3 are never compared.
  const int64_t left[] = {2, 1, 0, 3, 2};
  for (size_t step = 0; step < std::size(cycle); ++step) {
    SCOPED_TRACE(step);
    // Asked before the tick, so fires_in(1) speaks of the tick about to run. At step 1 the shot is
    // two ticks off, and at step 2 it is the next one.
    EXPECT_EQ(boss.fires_in(1), step % 4 == 2);
    EXPECT_EQ(boss.fires_in(2), step % 4 == 1);
    EXPECT_EQ(boss.lanes_firing_in(run, 2).size(), step % 4 == 1 ? 1u : 0u);
    Array events;
    boss.tick_traps(run, events);
    Kinds kinds = kinds_of(events);
    // The hero stands at (4, 8) in the middle of the lane; the follow-up "hurt" events are dropped
    // so that the comparison covers just the lane cycle and its hit.
    std::erase(kinds, "hurt");
    EXPECT_EQ(kinds, cycle[step]);
    if (cycle[step] == Kinds{"lane_warn"}) {
      EXPECT_EQ(testkit::first_of(events, "lane_warn").get_int("left"), left[step]);
    }
    Array again;
    // Showing the warning again must not advance the cycle, or the next step of this loop would be
    // off by one.
    boss.reshow_traps(run, again);
    EXPECT_EQ(kinds_of(again), cycle[step] == Kinds{"lane_warn"} ? Kinds{"lane_warn"} : Kinds{});
  }
  EXPECT_FALSE(boss.fires_in(0));
  // Five ticks on a cycle of four leave the step at 1.
  EXPECT_EQ(boss.trap_step, 1);
}

// The cycle is kept running even with nothing to fire, but it leaves no event and no trace entry.
TEST(NecromancerLanes, WithoutLanesTheStepStillAdvancesUnseen) {
  game::Run run(3);
  Necromancer& boss = testkit::open_crypt(run, {4, 8}, {0, 4});
  Trace trace;
  run.start_trace(trace);
  const size_t before = trace.entries.size();
  for (int64_t step = 1; step <= 3; ++step) {
    Array events;
    boss.tick_traps(run, events);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(boss.trap_step, step);
  }
  EXPECT_EQ(trace.entries.size(), before);
}

TEST(NecromancerClock, TheTenthTurnRaisesJumpsAndRearmsAndThreeSummonsRaiseNobody) {
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full);
    game::Run run(3);
    Necromancer& boss = testkit::open_crypt(run, {4, 8}, {4, 2});
    run.things[run.maze.idx({2, 4})] = Thing::make(Thing::TRAP, {2, 4});
    // A sprung spike gives the tenth turn something to rearm, so that the "rearm" event can be
    // expected.
    run.things[run.maze.idx({2, 4})].sprung = true;
    if (full) {
      // Three living summons fill the roster, so this case must still jump and rearm but raise
      // nobody.
      for (Point cell : {Point{8, 0}, Point{8, 2}, Point{0, 8}}) testkit::add_summon(run, Enemy::SKELLY, cell);
    }
    // From a clock of 10, nine ticks show 9 down to 1 and the tenth fires.
    for (int64_t left = 9; left >= 1; --left) {
      Array events;
      boss.tick_clock(run, events);
      ASSERT_EQ(kinds_of(events), Kinds{"necro_clock"});
      EXPECT_EQ(events[0].if_dict()->get_int("left"), left);
    }
    Array events;
    boss.tick_clock(run, events);
    const Kinds raised = full ? Kinds{} : Kinds{"necro_raise", "spawn", "spawn", "spawn"};
    Kinds expected = raised;
    // The clock event closes the turn, after the raise, the jump and the rearming. It carries
    // "fired" and comes when the clock is already back at its full count.
    for (const char* kind : {"necro_jump", "rearm", "necro_clock"}) expected.emplace_back(kind);
    EXPECT_EQ(kinds_of(events), expected);
    EXPECT_EQ(boss.clock, Necromancer::CLOCK);
    EXPECT_TRUE(testkit::first_of(events, "necro_clock").get_bool("fired"));
    // Holds in both cases: three were raised, or the three already there were kept.
    EXPECT_EQ(boss.summons(run).size(), 3u);
    EXPECT_TRUE(boss.invariants(run).empty()) << boss.invariants(run).front();
  }
}

TEST(NecromancerSummons, ARaiseTopsUpToTheRosterOfHisPhase) {
  struct Row {
    const char* name;
    int64_t life;
    std::vector<int32_t> alive;
    std::vector<std::string> risen;
  };
  // The roster is three skellies in phase 1, and a wizard with two skellies in phase 3. A leftover
  // wizard takes one of the three places in phase 1, so only two skellies rise. With one skelly in
  // phase 3, the missing wizard rises before the second skelly.
  const Row rows[] = {
      {"phase 1, none alive", 8, {}, {"skelly", "skelly", "skelly"}},
      {"phase 1, a wizard left over", 8, {Enemy::WIZARD}, {"skelly", "skelly"}},
      {"phase 3, two skellies: the wizard leads", 2, {Enemy::SKELLY, Enemy::SKELLY}, {"wizard"}},
      {"phase 3, one skelly", 2, {Enemy::SKELLY}, {"wizard", "skelly"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    game::Run run(3);
    Necromancer& boss = testkit::open_crypt(run, {4, 8}, {4, 1}, false, row.life);
    const Point cells[] = {{8, 0}, {8, 2}};
    for (size_t i = 0; i < row.alive.size(); ++i) testkit::add_summon(run, row.alive[i], cells[i]);
    Array events;
    boss.raise(run, events);
    const Dict raise = testkit::first_of(events, "necro_raise");
    std::vector<std::string> kinds;
    // With no raise event the list stays empty, and the comparison below fails instead of reading
    // a missing value.
    if (const Value* risen = raise.find("kinds")) {
      for (const Value& kind : *risen->if_array()) kinds.push_back(kind.as_text());
    }
    EXPECT_EQ(kinds, row.risen);
    // A life of 2 is phase 3, where skellies are graded, both those already there and those just
    // risen; a wizard is not graded in either phase.
    for (const Enemy* summon : boss.summons(run)) EXPECT_EQ(summon->graded, summon->kind == Enemy::SKELLY && row.life < 7);
    EXPECT_TRUE(boss.invariants(run).empty()) << boss.invariants(run).front();
  }
}

TEST(NecromancerSummons, SummonsRiseInTheNearestRoomsAwayFromTheHeroAndApart) {
  game::Run run(3);
  Necromancer& boss = testkit::open_crypt(run, {1, 1}, {2, 3});
  Trace trace;
  run.start_trace(trace);
  const size_t before = trace.entries.size();
  // The hero stands in room 0, so only room 1 is open to them; no two stand side by side.
  const std::vector<Enemy> risen = boss._rise(run, {Enemy::SKELLY, Enemy::SKELLY, Enemy::SKELLY}, run.hero.at,
                                              {2, 3}, nullptr, 60);
  // At least two must have risen, or the distance check between pairs below would compare nothing.
  ASSERT_GE(risen.size(), 2u);
  // One room needs no order; each place among several is a traced draw on dice.
  const std::vector<std::string> labels = testkit::draw_labels_since(trace, before);
  ASSERT_FALSE(labels.empty());
  for (const std::string& label : labels) EXPECT_EQ(label, "necro_rise");
  for (size_t i = 0; i < risen.size(); ++i) {
    EXPECT_EQ(run.maze.room_of(risen[i].at), 1);
    // Ids count up from the first id passed in, here 60, in the order the summons rise.
    EXPECT_EQ(risen[i].id, 60 + static_cast<int64_t>(i));
    for (size_t j = 0; j < i; ++j) EXPECT_GE(manhattan(risen[i].at, risen[j].at), 2);
  }
  // With no room but the hero's nothing rises, and no draw is made.
  for (Point cell : run.maze.room_cells(1)) run.maze.room[static_cast<size_t>(run.maze.idx(cell))] = -1;
  // Dropped after the loop, which still needs the room to list its cells. The room list and the
  // cell map then agree again.
  run.maze.rooms.pop_back();
  // Reading the coming dice value before and after the call shows that a raise without a place
  // leaves the dice where they were, so later play does not shift.
  const uint32_t next = testkit::next_dice_draw(run);
  EXPECT_TRUE(boss._rise(run, {Enemy::SKELLY}, run.hero.at, {2, 3}, nullptr, 70).empty());
  EXPECT_EQ(testkit::next_dice_draw(run), next);
}

// The nearest cells are (2, 2), at 3 + 1 steps, and (6, 6), at 1 + 3, so distance alone cannot
// order the rooms.
TEST(NecromancerSummons, RoomsAsNearAsEachOtherAreOrderedByATracedDraw) {
  game::Run run(3);
  // From (5, 3) both corner rooms are four steps away; the hero stands in the hall.
  Necromancer& boss = testkit::open_crypt(run, {4, 8}, {5, 3});
  Trace trace;
  run.start_trace(trace);
  const size_t before = trace.entries.size();
  const std::vector<Enemy> risen = boss._rise(run, {Enemy::SKELLY}, run.hero.at, {5, 3}, nullptr, 60);
  ASSERT_EQ(risen.size(), 1u);
  // The tie is drawn once; the room left over needs no draw, and the place in the first room is drawn next.
  EXPECT_EQ(testkit::draw_labels_since(trace, before), (std::vector<std::string>{"necro_room", "necro_rise"}));
  // The label list shows that a tie was drawn but not its result, so the entry itself is looked
  // up; its value is the id of the chosen room. The search starts at the count taken before the
  // raise.
  const auto drawn = std::find_if(trace.entries.begin() + static_cast<std::ptrdiff_t>(before), trace.entries.end(),
                                  [](const TraceEntry& entry) { return entry.get_text("label") == "necro_room"; });
  ASSERT_NE(drawn, trace.entries.end());
  // The drawn room leads the order, so the summon rises there.
  EXPECT_EQ(run.maze.room_of(risen[0].at), drawn->get_int("value"));
}

TEST(NecromancerHits, AHitTakesOneResetsTheClockAndMovesHimAway) {
  game::Run run(3);
  Necromancer& boss = testkit::open_crypt(run, {4, 8}, {4, 7});
  // Set below the full count so that the reset to 10 can be seen.
  boss.clock = 3;
  Array events;
  // The result is false while he lives. Going from 8 to 7 also keeps him in phase 1, so no
  // "boss_phase" event comes between the hit and the vanish.
  EXPECT_FALSE(boss.take_hit(run, events, "bump"));
  EXPECT_EQ(kinds_of(events), (Kinds{"hit", "necro_vanish", "necro_clock"}));
  // The vanish event between these two is left out of the text; where he went is checked by sector
  // below.
  EXPECT_EQ(testkit::json_of({events[0], events[2]}),
            R"([{"kind":"hit","target":"enemy","id":50,"damage":1,"crit":false,"lost":1,"armor_lost":0,"hp":7,)"
            R"("dead":false,"source":"bump"},{"kind":"necro_clock","id":50,"left":10,"fired":false,"reset":true}])");
  EXPECT_EQ(boss.hp, 7);
  EXPECT_EQ(boss.clock, Necromancer::CLOCK);
  // From sector S in phase 1 he looks two sectors on, clockwise: W.
  const Point to = run.enemies.front().at;
  // Counted clockwise, S is 4, and two sectors on is 6.
  EXPECT_EQ(Necromancer::sector_of(to), 6);
}

TEST(NecromancerHits, NewPhasesGradeTheSkelliesThenCullForTheWizard) {
  struct Row {
    const char* name;
    int64_t life;
    std::vector<int32_t> alive;
    Kinds kinds;
  };
  // A hit takes one life, so 7 becomes 6 and opens phase 2, while 3 becomes 2 and opens phase 3.
  // Three skellies fill the roster, so one must go before the wizard can rise. A wizard already
  // there needs neither a cull nor a raise, and entering phase 2 raises nobody even with a single
  // skelly left.
  const Row rows[] = {
      {"into phase 2", 7, {Enemy::SKELLY}, {"hit", "boss_phase", "necro_vanish", "necro_clock"}},
      {"into phase 3 with three skellies",
       3,
       {Enemy::SKELLY, Enemy::SKELLY, Enemy::SKELLY},
       {"hit", "boss_phase", "necro_cull", "necro_raise", "spawn", "necro_vanish", "necro_clock"}},
      {"into phase 3 with a wizard", 3, {Enemy::WIZARD}, {"hit", "boss_phase", "necro_vanish", "necro_clock"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    game::Run run(3);
    Necromancer& boss = testkit::open_crypt(run, {4, 8}, {4, 1}, false, row.life);
    // The steps from the hero at (4, 8) are 12, 4 and 10 in this order, so the skelly to be culled
    // is the first one added.
    const Point cells[] = {{8, 0}, {0, 8}, {8, 2}};
    for (size_t i = 0; i < row.alive.size(); ++i) testkit::add_summon(run, row.alive[i], cells[i]);
    Array events;
    EXPECT_FALSE(boss.take_hit(run, events, "throw"));
    EXPECT_EQ(kinds_of(events), row.kinds);
    EXPECT_TRUE(boss.invariants(run).empty()) << boss.invariants(run).front();
    if (row.kinds[2] == "necro_cull") {
      // The farthest from the hero at (4, 8) is the one at (8, 0).
      EXPECT_EQ(testkit::first_of(events, "necro_cull").get_point("at"), (Point{8, 0}));
      EXPECT_EQ(testkit::first_of(events, "spawn").get_text("enemy_kind"), "wizard");
    }
  }
}

TEST(NecromancerHits, SectorsAndTheTurnOfAVanish) {
  // Sectors run clockwise from N as 0 to NW as 7. A sector is wider than one cell, so (4, 0) and
  // (5, 0) share sector 0, and the centre belongs to none and gives -1.
  const std::pair<Point, int32_t> cells[] = {{{4, 0}, 0}, {{5, 0}, 0}, {{8, 0}, 1}, {{6, 1}, 1}, {{8, 4}, 2},
                                             {{7, 7}, 3}, {{4, 8}, 4}, {{0, 8}, 5}, {{0, 4}, 6}, {{1, 1}, 7},
                                             {{4, 4}, -1}};
  for (const auto& [cell, sector] : cells) EXPECT_EQ(Necromancer::sector_of(cell), sector) << text_form(cell);
  // 1 turns clockwise and -1 the other way, so phase 1 turns against phases 2 and 3.
  EXPECT_EQ(Necromancer::turn_dir(1), 1);
  EXPECT_EQ(Necromancer::turn_dir(2), -1);
  EXPECT_EQ(Necromancer::turn_dir(3), -1);
  // Phase 2 from sector N: first W.
  game::Run run(3);
  // A life of 6 is phase 2. Two sectors back from 0 wraps round to 6.
  Necromancer& boss = testkit::open_crypt(run, {4, 8}, {4, 0}, false, 6);
  Array events;
  boss.vanish(run, events);
  EXPECT_EQ(Necromancer::sector_of(run.enemies.front().at), 6);
}

TEST(NecromancerDeath, HisSummonsCrumbleAndOnlyAnEndlessFloorGetsAKey) {
  struct Row {
    const char* name;
    const char* mode;
    bool descent;
    bool key;
  };
  // The key needs both an endless run and a descent floor; each of the other rows lacks one of the
  // two.
  const Row rows[] = {{"an endless floor", "endless", true, true},
                      {"an adventure", "adventure", true, false},
                      {"a fight", "endless", false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    game::Run run(3, false, {}, "", 1, true, {}, {}, row.mode);
    Necromancer& boss = testkit::open_crypt(run, {4, 8}, {4, 7}, row.descent, 1);
    // The wizard comes with an elite controller, so the death has to settle that record as well as
    // the enemy list.
    testkit::add_summon(run, Enemy::SKELLY, {0, 0});
    testkit::add_summon(run, Enemy::WIZARD, {8, 8});
    Array events;
    EXPECT_TRUE(boss.take_hit(run, events, "bump"));
    EXPECT_EQ(kinds_of(events), (Kinds{"hit", "boss_dead", "summon_crumble", "summon_crumble"}));
    // The key falls on the cell where he died, and the event and the maze must name the same one.
    const Point key = row.key ? Point{4, 7} : Boss::NO_CELL;
    EXPECT_EQ(testkit::first_of(events, "boss_dead").get_point("key"), key);
    EXPECT_EQ(run.maze.key, key);
    EXPECT_TRUE(run.enemies.empty());
    // Crumbled summons are not counted as kills.
    EXPECT_EQ(run.kills, 1);
    // The controller stays in the list with no life left, although its enemy is gone.
    EXPECT_EQ(run.elites.front().hp, 0);
    EXPECT_TRUE(boss.invariants(run).empty()) << boss.invariants(run).front();
    Array after;
    // A hit after his death still answers true but has no further effect, so the rewards and the
    // kill are not given twice.
    EXPECT_TRUE(boss.take_hit(run, after, "bump"));
    EXPECT_TRUE(after.empty());
  }
}

// A dice seed whose first draw 0..99 is the value.
int64_t seed_rolling(int64_t value) {
  // The search has no upper bound, so the value must lie within 0 to 99 or it would never end.
  for (int64_t seed = 0;; ++seed) {
    Rng dice(seed);
    if (dice.range(0, 99) == value) return seed;
  }
}

TEST(NecromancerRewards, TheRollSplitsIntoHealthArmourPotionAndCoins) {
  // The pairs are the first and last roll of each share: 25 rolls for health, 25 for armour, 5 for
  // a potion and 45 for coins.
  const std::pair<int64_t, const char*> faces[] = {{0, "health"}, {24, "health"}, {25, "armor"}, {49, "armor"},
                                                   {50, "potion"}, {54, "potion"}, {55, "coin"}, {99, "coin"}};
  for (const auto& [roll, face] : faces) {
    SCOPED_TRACE(roll);
    game::Run run(3);
    testkit::open_crypt(run, {4, 8}, {4, 0});
    // Set right before the reward, so the chosen value is the first thing drawn from the dice.
    run.dice = Rng(seed_rolling(roll));
    // The summon is not added to the run: the reward works from the enemy it is given, whose cell
    // becomes the place of the reward.
    const Enemy summon = Enemy::make_summon(Enemy::SKELLY, 70, {2, 2}, run.maze);
    Array events;
    Necromancer::summon_reward(run, summon, events);
    const Dict reward = testkit::first_of(events, "summon_reward");
    EXPECT_EQ(reward.get_text("what"), face);
    EXPECT_EQ(reward.get_point("at"), (Point{2, 2}));
  }
}

TEST(NecromancerRewards, ADescentFloorGivesSixAndAFightHasNoCap) {
  for (const bool descent : {true, false}) {
    SCOPED_TRACE(descent);
    game::Run run(3);
    Necromancer& boss = testkit::open_crypt(run, {4, 8}, {4, 0}, descent);
    Trace trace;
    run.start_trace(trace);
    const Enemy summon = Enemy::make_summon(Enemy::SKELLY, 70, {2, 2}, run.maze);
    for (int64_t n = 0; n < 7; ++n) {
      Array events;
      Necromancer::summon_reward(run, summon, events);
      // On a descent the seventh request, n = 6, gives nothing; a fight goes on giving.
      EXPECT_EQ(events.empty(), descent && n == 6) << n;
    }
    // Rewards are counted on a descent alone, so the counter stays 0 in a fight even after seven
    // of them.
    EXPECT_EQ(boss.rewards_given, descent ? 6 : 0);
    const std::vector<std::string> labels = testkit::draw_labels_since(trace, 0);
    // Each reward given takes one traced draw. The cap is tested before drawing, so the refused
    // seventh adds none and leaves just a trace entry with its reason.
    EXPECT_EQ(labels.size(), descent ? 6u : 7u);
    if (descent) {
      EXPECT_EQ(trace.entries.back().get_text("reason"), "descent_cap");
    }
  }
}

TEST(NecromancerRewards, APotionWithAFullBagLiesOnTheSummonsCell) {
  game::Run run(3);
  testkit::open_crypt(run, {4, 8}, {4, 0});
  // 52 lies within the potion share of 50 to 54.
  run.dice = Rng(seed_rolling(52));
  // Adds potions until the bag refuses one with a negative result. The work is done in the
  // condition, so the body is empty, and the slot limit ends the loop if the bag never refuses.
  for (int32_t slot = 0; run.hero.add_item(Hero::ITEM_POTION, 1) >= 0 && slot < 20; ++slot) {
  }
  const Enemy summon = Enemy::make_summon(Enemy::SKELLY, 70, {2, 2}, run.maze);
  Array events;
  Necromancer::summon_reward(run, summon, events);
  EXPECT_EQ(kinds_of(events), (Kinds{"summon_reward", "bag_full"}));
  // Stops the test on a missing thing, because the next line reads through the pointer.
  ASSERT_NE(run.thing_at({2, 2}), nullptr);
  EXPECT_EQ(run.thing_at({2, 2})->kind, Thing::POTION);
}

TEST(NecromancerState, TheSkillIsRefusedForTwoReasonsAndTheStateTextShowsTheRewardsOnADescent) {
  game::Run run(3);
  Necromancer& boss = testkit::open_crypt(run, {4, 8}, {4, 6});
  // He is two cells away, so the first reason is that there is no duel; stepping to (4, 7), next
  // to him, brings out the second.
  EXPECT_EQ(boss.skill_refusal(run), "no_duel");
  run.hero.at = {4, 7};
  EXPECT_EQ(boss.skill_refusal(run), "necromancer");
  // The leading values 8, 50 and 10 match his life, his enemy id and the clock.
  EXPECT_EQ(boss.signature(), "nm8|50|10|1|0");
  boss.descent = true;
  boss.rewards_given = 4;
  // The count of rewards is added as a last field on a descent, so two states that differ in that
  // count alone still give different texts.
  EXPECT_EQ(boss.signature(), "nm8|50|10|1|0|4");
  EXPECT_EQ(boss.display_name(), "Zerie, Profaned Necromancer");
  // These are the borders: lives 8 and 7 are phase 1, 6 to 3 are phase 2, and 2 or less is phase
  // 3.
  EXPECT_EQ(boss.phase_of(7), 1);
  EXPECT_EQ(boss.phase_of(6), 2);
  EXPECT_EQ(boss.phase_of(3), 2);
  EXPECT_EQ(boss.phase_of(2), 3);
}

TEST(NecromancerState, TheCryptsOwnChecksNameWhatIsBroken) {
  struct Row {
    const char* message;
    // A plain function pointer accepts only lambdas without captures, so each breaker works on the
    // run and boss handed to it.
    void (*breaks)(game::Run&, Necromancer&);
  };
  // Each row makes one change to a sound crypt. The range for rewards_given is 0..0 because this
  // crypt is a fight, and the arrow lane is laid across the centre pillar at (4, 4).
  const Row rows[] = {
      {"necromancer hp 5 != his body's life 8", [](game::Run&, Necromancer& b) { b.hp = 5; }},
      {"necromancer clock 0 off 1..10", [](game::Run&, Necromancer& b) { b.clock = 0; }},
      {"necromancer trap clock 4 off 0..3", [](game::Run&, Necromancer& b) { b.trap_step = 4; }},
      {"a coin in the crypt at (1,5)",
       [](game::Run& r, Necromancer&) { r.things[r.maze.idx({1, 5})] = Thing::make(Thing::COIN, {1, 5}); }},
      {"necromancer rewards_given 1 off 0..0", [](game::Run&, Necromancer& b) { b.rewards_given = 1; }},
      {"skelly:51 graded true in phase 1",
       [](game::Run& r, Necromancer&) { testkit::add_summon(r, Enemy::SKELLY, {0, 0}).graded = true; }},
      {"4 summons alive (at most 3)",
       [](game::Run& r, Necromancer&) {
         // The cells are at least two steps apart, so the four do not also stand side by side.
         for (Point cell : {Point{0, 0}, Point{2, 0}, Point{0, 2}, Point{8, 8}}) testkit::add_summon(r, Enemy::SKELLY, cell);
       }},
      {"arrow lane [(3, 4), (4, 4), (5, 4)] on room or pillar cell (4,4)",
       [](game::Run& r, Necromancer&) { r.traps = {WallTrap::make(-1, DIR_E, {{3, 4}, {4, 4}, {5, 4}})}; }},
      {"necromancer:50 on the hero at (4,8)", [](game::Run& r, Necromancer&) { r.enemies.front().at = {4, 8}; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    game::Run run(3);
    Necromancer& boss = testkit::open_crypt(run, {4, 8}, {4, 6});
    // The crypt must be without complaints before it is changed, so the message found below comes
    // from the change.
    ASSERT_TRUE(boss.invariants(run).empty());
    row.breaks(run, boss);
    // Looks for the message among the results instead of asking for it alone, since one change can
    // upset several rules: a life of 5 also belongs to phase 2 while phase 1 is still shown.
    EXPECT_THAT(boss.invariants(run), ::testing::Contains(row.message));
  }
}

}  // namespace
}  // namespace game
