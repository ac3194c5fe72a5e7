/*
 * Breaks the rules that a Run keeps, by setting its fields directly instead of playing turns, and
 * compares what invariants() returns with the exact texts expected. The order counts too, so an
 * extra, absent or moved text fails. A table takes the rules that show on a plain new run; the
 * Wizard and adventure tests break one run in several ways at once, then mend it until the list is
 * empty again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/rules/run.hpp"
#include "run_kit.hpp"

namespace game {
namespace {

using testkit::pend;

// The first row changes nothing and expects no text, so whatever another row reports comes from
// its own setup. Rows without texts mark where a rule stops: a coin of value 0 passes, an elixir
// of 0 does not.
TEST(RunInvariantsTest, EachBrokenRuleGivesItsText) {
  using Setup = std::function<void(game::Run&)>;
  struct Row {
    Setup setup;
    std::vector<std::string> texts;
  };
  // The thing's own cell and the key it is filed under are given apart so that they can disagree:
  // a coin at (1,0) under key 0 is reported, under key 1 it is not. The inner lambda copies the
  // arguments because it runs after this call has returned.
  auto put = [](int32_t kind, Point at, int64_t value, int32_t filed) {
    return [=](game::Run& run) { run.things[filed] = Thing::make(kind, at, value); };
  };
  const Row rows[] = {
      {[](game::Run&) {}, {}},
      {[](game::Run& run) { run.hero.life.max_hp = 1; }, {"hp 2 over max 1"}},
      {[](game::Run& run) {
         run.over = true;
         pend(run, "swing", pending_duel_attack(1001));
         run.duel_enemy_id = 1001;
       },
       {"over with a QTE pending (swing)", "over with a duel on (enemy 1001)"}},
      {[](game::Run& run) { run.cleared = true; }, {"cleared but not over"}},
      {[](game::Run& run) {
         run.duel_enemy_id = 1002;
         pend(run, "tell", pending_hazard(4, "fall", {1, 1}, {0, 1, 2}));
       },
       {"a Tell pending during a duel (enemy 1002)"}},
      {[](game::Run& run) { pend(run, "dance", pending_duel_attack(3)); },
       {"unknown pending QTE dance", "pending dance in slot \"attack\" has no resume point"}},
      {[](game::Run& run) {
         // The defend slot suits a parry, so only the grade is missed; the next row uses the
         // attack slot and gets the resume point text as well.
         pend(run, "parry", Dict{{"slot", "defend"}, {"id", 3}});
       },
       {"pending parry without qte_data.grade"}},
      {[](game::Run& run) { pend(run, "parry", pending_duel_attack(3)); },
       {"pending parry without qte_data.grade", "pending parry in slot \"attack\" has no resume point"}},
      {[](game::Run& run) { pend(run, "lock", pending_duel_attack(3)); },
       {"pending lock in slot \"attack\" has no resume point"}},
      {[](game::Run& run) {
         // What a tell must carry depends on its slot: this one is asked for stage and moved, the
         // boss_edge one below is not.
         pend(run, "tell", Dict{{"slot", "hazard"}, {"at", Point{1, 1}}});
       },
       {"pending tell without qte_data.stage", "pending tell without qte_data.source",
        "pending tell without qte_data.dirs", "pending tell without qte_data.moved"}},
      {[](game::Run& run) {
         // With a boss in place, only the missing fields are reported.
         testkit::give_boss(run, "warden");
         pend(run, "tell", Dict{{"slot", "boss_edge"}, {"id", 8001}});
       },
       {"pending tell without qte_data.at", "pending tell without qte_data.dirs",
        "pending tell without qte_data.source"}},
      {[](game::Run& run) { pend(run, "lock", pending_boss_lock(8001, 2)); },
       {"a boss slot pending (boss_lock) with no boss"}},
      {[](game::Run& run) {
         run.hero.slots.front() = {"potion", -1};
       },
       {"slot 0 has -1 uses"}},
      {[](game::Run& run) {
         run.hero.slots.front() = {"key", 0};
       },
       {"slot 0 is key with 0 uses"}},
      {[](game::Run& run) {
         run.hero.slots.front() = {"", 1};
       },
       {"slot 0 is  with 1 uses"}},
      {[](game::Run& run) { run.level = 2; }, {"level 2 of 0 interiors"}},
      {[](game::Run& run) { run.pieces_held = 1; }, {"1 pieces held of 0"}},
      {[](game::Run& run) { run.stats.set("bag_slots", 2); }, {"1 slots for bag_slots 2"}},
      // The hero keeps one slot whatever the stats say.
      {[](game::Run& run) { run.stats.set("bag_slots", 0); }, {}},
      {[](game::Run& run) {
         run.hero.slots.front() = {"potion", 2};
       },
       {"slot 0 holds 2 over the stack cap 1"}},
      {put(Thing::COIN, {1, 0}, 1, 0), {"a coin at (1,0) filed under cell 0"}},
      {put(Thing::ELIXIR, {1, 0}, 0, 1), {"a elixir stack of 0 at (1,0)"}},
      {put(Thing::COIN, {1, 0}, 0, 1), {}},
      {[](game::Run& run) { run.banked = -1; }, {"banked -1, checkpoint 0 of 0 gold"}},
      {[](game::Run& run) { run.coins_at_checkpoint = 3; }, {"banked 0, checkpoint 3 of 0 gold"}},
      {[](game::Run& run) { run.adv_boss = "warden"; }, {"mode endless with adv_boss \"warden\""}},
      {[](game::Run& run) { testkit::give_boss(run, "halbrand").broken = {"the boss's own rule"}; },
       {"the boss's own rule"}},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    // A new run for each row keeps one row's damage out of the next.
    game::Run run(13);
    rows[i].setup(run);
    EXPECT_EQ(run.invariants(), rows[i].texts) << "row " << i;
  }
}

TEST(RunInvariantsTest, TheWizardsOfTheLevel) {
  game::Run run(13, true, {}, "", 4);
  // Stops the test here if there is no Wizard, before elites[0] is read.
  ASSERT_EQ(run.elites.size(), 1u);
  EXPECT_TRUE(run.invariants().empty());
  Wizard& wizard = run.elites[0];
  wizard.hp = 3;
  wizard.mode = Wizard::ROOM;
  wizard.phase = Wizard::PHASE_WARN;
  const Point loose = run.maze.start;
  // Filed under its own cell's index, so only the lack of an owner is reported.
  run.things[run.maze.idx(loose)] = Thing::make(Thing::RUBBLE, loose, Wizard::RUBBLE_HITS);
  EXPECT_EQ(run.invariants(),
            (std::vector<std::string>{"wizard 4001 hp 3 != its enemy's life 4", "dormant wizard 4001 in phase warn",
                                      "rubble at (0,4) belongs to no elite"}));
  // Each of these three changes answers one text: the rubble gets an owner, the Wizard is no
  // longer dormant, and its hp of 3 has no enemy's life left to differ from.
  wizard.rubble.push_back(loose);
  wizard.engaged = true;
  run.enemies.clear();
  EXPECT_TRUE(run.invariants().empty());
}

TEST(RunInvariantsTest, AdventureRules) {
  game::Run run(13, true, {}, "", 1, true, {}, {}, "adventure");
  EXPECT_TRUE(run.invariants().empty());
  run.adv_boss = "";
  run.depth = 7;
  // Both flags are set, since cleared alone would add the "cleared but not over" text.
  run.over = run.cleared = true;
  EXPECT_EQ(run.invariants(),
            (std::vector<std::string>{"mode adventure with adv_boss \"\"", "adventure on floor 7 of 6",
                                      "adventure cleared on floor 7 with the boss alive"}));
  run.adv_boss = "warden";
  // Floor 6 is the last one allowed, so only the living boss is still reported, until its hp drops
  // from 1 to 0.
  run.depth = 6;
  testkit::FakeBoss& boss = testkit::give_boss(run, "warden");
  boss.hp = 1;
  EXPECT_EQ(run.invariants(), (std::vector<std::string>{"adventure cleared on floor 6 with the boss alive"}));
  boss.hp = 0;
  EXPECT_TRUE(run.invariants().empty());

  game::Run medallion(13, true, {}, "", 5);
  // The key flag is reported for medallion floors, so the check below means something only on one.
  ASSERT_TRUE(medallion.medallion_floor());
  medallion.hero.has_key = true;
  EXPECT_EQ(medallion.invariants(), (std::vector<std::string>{"has_key on a medallion floor"}));
}

}  // namespace
}  // namespace game
