/*
 * Checks which actions a run accepts or refuses, with what reason, and what each outcome leaves
 * behind in the run's records. A test builds a run from a seed, puts it in a mode by setting its
 * fields or hanging a pending challenge on it, then compares refusal() with the event the action
 * returns. The mode is asked first, then the action's own checks, then the replaceable turn_rules
 * entries, so a setup has to pass the earlier stages to reach a later one. Accepted actions append
 * a letter to run.inputs, and debug edits and lab respawns are filed by the count of letters
 * recorded before them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_log.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/events/event_catalogue.hpp"
#include "core/rules/events/refusal_events.hpp"
#include "core/rules/mode.hpp"
#include "core/rules/run.hpp"
#include "run_kit.hpp"

namespace game {
namespace {

using testkit::pend;

// A run whose own checks pass for every action: the skill is ready, a potion is in hand and another is spare,
// and a stack of potions lies underfoot.
void ready_for_everything(game::Run& run) {
  // With the kit's accepting entries in place of the turn rules, a refusal must come from the
  // stages before them: the mode or the action's own checks.
  run.turn_rules = testkit::accepting_entries();
  run.hero.skill_unlocked = true;
  // The stack limit of 3 leaves room for the 2 potions placed underfoot below; a pile of 4 would
  // make swap answer "too_many".
  run.hero.bag_stack = 3;
  run.hero.slots = {{"potion", 1}, {"potion", 1}};
  run.things[run.maze.idx(run.hero.at)] = Thing::make(Thing::POTION, run.hero.at, 2);
}

// The door's operation for an action name, with a plain argument.
Array perform(game::Run& run, const std::string& action) {
  // debug_edit takes stats and two flags, so it cannot go through act() with one number. For a
  // throw, -1 means the way the hero faces; the other actions get 0, a valid direction, slot and
  // grade.
  if (action == "debug_edit") return run.debug_edit({}, false, false);
  return run.act(action, action == "throw" ? -1 : 0);
}

// The situations of the mode table, each with the mode it makes.
struct ModeState {
  const char* name;
  std::function<void(game::Run&)> setup;
  // The value fsm_mode() must report once setup has run. Tests check it first, so a setup that
  // misses its mode is not mistaken for a wrong refusal.
  int32_t mode;
};

// The order is part of the contract: the tests below index their columns of reasons by position in
// this list, so a new or moved entry needs the same change in their rows.
std::vector<ModeState> mode_states() {
  return {
      {"explore", [](game::Run&) {}, Mode::EXPLORE},
      {"hazard tell",
       [](game::Run& run) {
         pend(run, "tell", pending_hazard(2, "trap", {1, 1}, {0, 1, 2}));
       },
       Mode::TELL},
      {"duel", [](game::Run& run) { run.duel_enemy_id = 1001; }, Mode::DUEL},
      {"duel QTE",
       [](game::Run& run) {
         // A parry needs both parts, the duel's enemy and the challenge pending on that same
         // enemy's id.
         run.duel_enemy_id = 1001;
         pend(run, "parry", pending_duel_defend(1001, 1));
       },
       Mode::DUEL_QTE},
      {"Warden edge",
       [](game::Run& run) {
         testkit::give_boss(run, "warden");
         // This challenge hangs under "tell" like the hazard above, yet makes DUEL_QTE with no
         // duel enemy set. The mode therefore follows what is pending, not the name it was
         // announced by.
         pend(run, "tell", pending_edge(8001, {2, 2}, {1, 2, 3}, "shove"));
       },
       Mode::DUEL_QTE},
      {"dead", [](game::Run& run) { run.over = true; }, Mode::DEAD},
      {"cleared",
       [](game::Run& run) {
         // Being over is not enough to tell the two endings apart: over alone reads as DEAD, and
         // cleared on top of it turns the mode into CLEARED.
         run.over = true;
         run.cleared = true;
       },
       Mode::CLEARED},
  };
}

TEST(RunDoorTest, RefusalsFollowTheModeTable) {
  const std::vector<ModeState> states = mode_states();
  struct Row {
    std::string action;
    // An empty string means the mode accepts the action.
    std::array<std::string, 7> reasons;  // in the order of mode_states()
  };
  // The "qte" row is the reverse of its neighbours: it is accepted in the three challenge columns
  // and answers "no_qte" in explore and duel. "jump" stays "unknown" even in the last two columns,
  // so an unknown name is recognised before the end of the run is considered.
  const Row rows[] = {
      {"move", {"", "qte", "duel", "qte", "qte", "over", "over"}},
      {"throw", {"", "qte", "duel", "qte", "qte", "over", "over"}},
      {"item", {"", "qte", "", "qte", "qte", "over", "over"}},
      {"cycle", {"", "qte", "", "qte", "qte", "over", "over"}},
      {"attack", {"no_duel", "qte", "", "qte", "qte", "over", "over"}},
      {"skill", {"no_duel", "qte", "", "qte", "qte", "over", "over"}},
      {"qte", {"no_qte", "", "no_qte", "", "", "over", "over"}},
      {"swap", {"", "qte", "", "qte", "qte", "over", "over"}},
      {"debug_edit", {"", "qte", "", "qte", "qte", "over", "over"}},
      {"jump", {"unknown", "unknown", "unknown", "unknown", "unknown", "unknown", "unknown"}},
  };
  for (size_t s = 0; s < states.size(); ++s) {
    for (const Row& row : rows) {
      // A fresh run for each pair keeps an accepted action from changing the state the next row
      // starts from. The same seed gives them the same maze.
      game::Run run(11);
      ready_for_everything(run);
      // The mode is set after the run is made ready, so the checks of the action itself pass and
      // the table's answer stands alone.
      states[s].setup(run);
      EXPECT_EQ(run.fsm_mode(), states[s].mode) << states[s].name;
      const std::string& reason = row.reasons[s];
      EXPECT_EQ(run.refusal(row.action), reason) << states[s].name << " " << row.action;
      EXPECT_EQ(run.accepts(row.action), reason.empty());

      const uint32_t hash_before = run.state_hash();
      const int64_t explored_before = run.explored;
      // This is a copy of the generator, not a reference. Comparing raw() of the copy and of the
      // live dice afterwards shows whether a refused action used up a roll, which would throw
      // replays out of step.
      Rng dice_before = run.dice;
      const Array events = perform(run, row.action);
      if (reason.empty()) {
        // An accepted action records exactly one letter; which letter is the business of a later
        // test.
        EXPECT_EQ(run.inputs.size(), 1u) << states[s].name << " " << row.action;
        continue;
      }
      // A refused action is one event and changes nothing.
      EXPECT_EQ(events, (Array{rejected_event(row.action, reason)})) << states[s].name << " " << row.action;
      EXPECT_EQ(run.inputs, "");
      EXPECT_EQ(run.state_hash(), hash_before);
      EXPECT_EQ(run.explored, explored_before);
      EXPECT_EQ(run.dice.raw(), dice_before.raw());
    }
  }
}

// Runs in a duel, since there the mode lets skill, item, cycle and swap through and the answer
// comes from their own checks. Rows that break two conditions at once pin the order: locked and
// spent together must say "skill_locked", not "used".
TEST(RunDoorTest, TheActionsOwnChecksInOrder) {
  using Setup = std::function<void(game::Run&)>;
  const Setup locked = [](game::Run& run) { run.hero.skill_unlocked = false; };
  // Spent means the count of uses has reached the run's own limit, so the setup holds whatever
  // that limit is.
  const Setup spent = [](game::Run& run) { run.hero.skill_spent = run.hero.skill_uses; };
  const Setup infinite = [](game::Run& run) { run.hero.infinite_skill = true; };
  auto hand = [](std::string item, int64_t uses) {
    // The capture is by value because the returned closure is called long after hand() has
    // returned and its parameters are gone.
    return [=](game::Run& run) { run.hero.slots.front() = {item, uses}; };
  };
  auto underfoot = [](int32_t kind, int64_t value) {
    return [=](game::Run& run) { run.things[run.maze.idx(run.hero.at)] = Thing::make(kind, run.hero.at, value); };
  };
  struct Row {
    const char* name;
    std::vector<Setup> setup;
    std::string action;
    std::string reason;
  };
  // An elixir is accepted only when there is something to restore: a locked skill answers
  // "skill_locked", an unspent or infinite one "skill_ready", and a spent one passes. Infinite
  // also overrides the lock, as the skill rows show. For swap, 3 elixirs fit the stack of 3 and 4
  // do not.
  const Row rows[] = {
      {"skill locked", {locked}, "skill", "skill_locked"},
      {"skill locked and spent", {locked, spent}, "skill", "skill_locked"},
      {"skill locked, infinite", {locked, infinite}, "skill", ""},
      {"skill spent", {spent}, "skill", "used"},
      {"skill spent, infinite", {spent, infinite}, "skill", ""},
      {"empty hand", {hand("", 0)}, "item", "no_item"},
      {"elixir, skill locked", {hand("elixir", 1), locked}, "item", "skill_locked"},
      {"elixir, skill ready", {hand("elixir", 1)}, "item", "skill_ready"},
      {"elixir, locked but infinite", {hand("elixir", 1), locked, infinite}, "item", "skill_ready"},
      {"elixir, skill spent", {hand("elixir", 1), spent}, "item", ""},
      {"key in hand", {hand("key", 1)}, "item", "key"},
      {"potion in hand", {hand("potion", 1), locked}, "item", ""},
      {"one slot", {[](game::Run& run) { run.hero.slots.resize(1); }}, "cycle", "nothing_to_cycle"},
      {"empty spare", {[](game::Run& run) { run.hero.slots[1] = {}; }}, "cycle", "nothing_to_cycle"},
      {"a spare", {}, "cycle", ""},
      {"nothing underfoot", {[](game::Run& run) { run.things.clear(); }}, "swap", "nothing_to_swap"},
      {"a coin underfoot", {underfoot(Thing::COIN, 3)}, "swap", "nothing_to_swap"},
      {"a key off a medallion floor", {underfoot(Thing::KEY, 1)}, "swap", "nothing_to_swap"},
      {"more than a stack", {underfoot(Thing::ELIXIR, 4)}, "swap", "too_many"},
      {"a full stack", {underfoot(Thing::ELIXIR, 3)}, "swap", ""},
  };
  for (const Row& row : rows) {
    game::Run run(11);
    ready_for_everything(run);
    run.duel_enemy_id = 1001;
    // Steps are applied in order on top of the ready run, so a row states only how it departs from
    // it.
    for (const Setup& step : row.setup) step(run);
    EXPECT_EQ(run.refusal(row.action), row.reason) << row.name;
  }
}

// A run whose own checks all fail: the skill is locked and spent, the bag is empty and nothing lies underfoot.
void failing_own_checks(game::Run& run) {
  run.turn_rules = testkit::accepting_entries();
  run.hero.skill_unlocked = false;
  run.hero.skill_spent = run.hero.skill_uses;
  // The two slots stay but hold nothing, so cycle fails for want of a spare item and not for want
  // of a slot.
  run.hero.slots = {BagSlot{}, BagSlot{}};
  run.things.clear();
}

// The mode's refusal comes first; only an action the mode allows is put to its own checks.
TEST(RunDoorTest, AModesRefusalGoesBeforeTheActionsOwnChecks) {
  struct Row {
    std::string action;
    std::array<std::string, 7> reasons;  // in the order of mode_states()
  };
  // In explore, "skill" says "no_duel" although the skill is locked too; in a duel the mode allows
  // it and "skill_locked" comes through. Move and attack keep their empty entries, as nothing
  // broken in this setup concerns them.
  const Row rows[] = {
      {"skill", {"no_duel", "qte", "skill_locked", "qte", "qte", "over", "over"}},
      {"item", {"no_item", "qte", "no_item", "qte", "qte", "over", "over"}},
      {"cycle", {"nothing_to_cycle", "qte", "nothing_to_cycle", "qte", "qte", "over", "over"}},
      {"swap", {"nothing_to_swap", "qte", "nothing_to_swap", "qte", "qte", "over", "over"}},
      {"move", {"", "qte", "duel", "qte", "qte", "over", "over"}},
      {"attack", {"no_duel", "qte", "", "qte", "qte", "over", "over"}},
  };
  const std::vector<ModeState> states = mode_states();
  for (size_t s = 0; s < states.size(); ++s) {
    for (const Row& row : rows) {
      game::Run run(11);
      failing_own_checks(run);
      states[s].setup(run);
      // Stops the test here, because reasons compared in the wrong mode would tell nothing.
      ASSERT_EQ(run.fsm_mode(), states[s].mode) << states[s].name;
      EXPECT_EQ(run.refusal(row.action), row.reasons[s]) << states[s].name << " " << row.action;
      if (row.reasons[s].empty()) continue;
      EXPECT_EQ(perform(run, row.action), (Array{rejected_event(row.action, row.reasons[s])}))
          << states[s].name << " " << row.action;
    }
  }

  // A boss answers for the mode outside a duel, and still goes before the skill's own checks.
  game::Run run(11);
  failing_own_checks(run);
  // The reference stays tied to the boss the run holds, so changing its refusal below changes the
  // run's next answer.
  testkit::FakeBoss& boss = testkit::give_boss(run, "halbrand");
  boss.refusal = "boss_lock";
  EXPECT_EQ(run.refusal("skill"), "boss_lock");
  // An empty refusal means the boss consents; the question then passes on to the skill's own
  // checks, which still fail on the lock.
  boss.refusal = "";
  EXPECT_EQ(run.refusal("skill"), "skill_locked");
  // Unlocking uncovers the next check, since the uses were spent in the setup. The full order is
  // boss, lock, uses.
  run.hero.skill_unlocked = true;
  EXPECT_EQ(run.refusal("skill"), "used");
}

// REFUSAL_REASONS is the catalogue's list of reasons, in its order; every reason comes from it.
TEST(RunDoorTest, TheRefusalReasonsAreTheCataloguesList) {
  const std::vector<std::string_view> reasons = {
      "no_duel",         "no_qte",   "qte",       "duel",        "over",    "unknown",
      "skill_locked",    "used",     "no_item",   "skill_ready", "key",     "nothing_to_cycle",
      "nothing_to_swap", "too_many", "boss_lock", "necromancer", "bad_dir", "bad_grade",
      "bad_slot",        "no_slot",  "no_change", "no_edit",     "lab",     "busy"};
  // Compares whole sequences, so an added, dropped or reordered reason fails here and the list
  // above must change with it.
  EXPECT_EQ(std::vector<std::string_view>(REFUSAL_REASONS.begin(), REFUSAL_REASONS.end()), reasons);
  EXPECT_TRUE(is_refusal_reason("bad_dir"));
  // A near miss and the empty string must both fail, so the lookup matches whole names and "no
  // refusal" does not count as a reason.
  EXPECT_FALSE(is_refusal_reason("bad_dri"));
  EXPECT_FALSE(is_refusal_reason(""));
  // The named reasons read as the list's entries.
  static_assert(Refusal::BUSY == "busy" && Refusal::NO_DUEL == "no_duel" &&
                Refusal::NOTHING_TO_SWAP == "nothing_to_swap");
  // Every reason of the mode table is in the list.
  for (const RejectRow& row : REJECT_REASONS) {
    for (std::string_view reason : row.reasons) {
      // Empty entries are the table's way of saying "accepted", so they are let past.
      EXPECT_TRUE(reason.empty() || is_refusal_reason(reason)) << row.action << " " << reason;
    }
  }
}

// Every refusal the door gives, from the mode table, the actions' own checks and the turn rules' own, names a
// reason of REFUSAL_REASONS, and its event is the catalogue's.
TEST(RunDoorTest, EveryReasonTheDoorGivesIsInTheList) {
  // Gathers the reasons actually met. The comparison at the end is only as good as the cases in
  // between, so a new reason in the catalogue needs a case here as well.
  std::set<std::string> given;
  auto check = [&](const Array& events, const std::string& action, const std::string& reason, const char* where) {
    // A failed ASSERT returns from this lambda only, not from the test. It keeps front() from
    // being called on an empty array, and the reason then stays out of the set.
    ASSERT_EQ(events.size(), 1u) << where;
    EXPECT_EQ(events.front(), Value(rejected_event(action, reason))) << where;
    EXPECT_EQ(event_problems(events.front()), std::vector<std::string>{}) << where;
    EXPECT_TRUE(is_refusal_reason(events.front().if_dict()->get_text("reason"))) << where;
    given.insert(events.front().if_dict()->get_text("reason"));
  };

  // The mode table and the own checks, over every mode and every action, with the own checks passing or not.
  const std::string actions[] = {"move",  "throw", "item", "cycle",      "attack",
                                 "skill", "qte",   "swap", "debug_edit", "jump"};
  const std::vector<ModeState> states = mode_states();
  for (const ModeState& state : states) {
    // Both setups are tried because some reasons appear only when the own checks fail, and
    // "no_duel" or "qte" must show up either way.
    for (const auto& own : {ready_for_everything, failing_own_checks}) {
      for (const std::string& action : actions) {
        game::Run run(11);
        own(run);
        state.setup(run);
        const std::string reason = run.refusal(action);
        if (reason.empty()) continue;
        EXPECT_TRUE(is_refusal_reason(reason)) << state.name << " " << action << " " << reason;
        check(perform(run, action), action, reason, state.name);
      }
    }
  }
  // The rest of the own checks.
  {
    game::Run run(11);
    ready_for_everything(run);
    run.hero.slots.front() = {"elixir", 1};
    // The order in which C++ evaluates these arguments is not fixed. That does no harm here,
    // because a refused action leaves the run as it was and refusal() answers the same before and
    // after.
    check(run.use_item(), "item", run.refusal("item"), "an elixir while the skill is ready");
    run.hero.slots.front() = {"key", 1};
    check(run.use_item(), "item", run.refusal("item"), "a key in hand");
    run.things[run.maze.idx(run.hero.at)] = Thing::make(Thing::ELIXIR, run.hero.at, 4);
    check(run.swap(0), "swap", run.refusal("swap"), "more than a stack underfoot");
    // Without a duel the mode would answer "no_duel" before the spent uses were looked at.
    run.duel_enemy_id = 1001;
    run.hero.skill_spent = run.hero.skill_uses;
    check(run.skill(), "skill", run.refusal("skill"), "a spent skill in a duel");
  }

  // The turn rules' own refusals, and the door's.
  {
    // This run keeps its real turn rules, because the reasons below come from inside them and the
    // accepting entries would never give them.
    game::Run run(11);
    // A bag of one slot holding a key serves two cases: slot 2 lies beyond the bag, and slot 0
    // would put the key down where that is not allowed.
    run.hero.slots = {{"key", 1}};
    run.things[run.maze.idx(run.hero.at)] = Thing::make(Thing::POTION, run.hero.at, 1);
    check(run.move(-1), "move", "bad_dir", "a move with no direction");
    // Directions run from 0 to 3. For a throw -1 is a legal argument, so only 4 is tried there.
    check(run.move(4), "move", "bad_dir", "a move past west");
    check(run.throw_rock(4), "throw", "bad_dir", "a throw past west");
    check(run.swap(2), "swap", "no_slot", "a slot beyond the bag");
    check(run.swap(0), "swap", "key", "a bag key off a medallion floor");
    // Hands back the run's current stats and flags, so there is no difference to apply.
    check(run.debug_edit(run.stats, run.hero.immortal, run.hero.infinite_skill), "debug_edit", "no_change",
          "an edit that changes nothing");
    check(run.replay_edit(), "debug_edit", "no_edit", "no planned edit");
    check(run.act("jump"), "jump", "unknown", "an unknown action");
    check(run.lab_respawn(Enemy::GOBLIN, {0, 0}), "lab_respawn", "lab", "a respawn outside a lab");
    // The lab flag has to be on before the cell is looked at; otherwise the answer would again be
    // "lab" and "busy" would not be reached.
    run.lab = true;
    check(run.lab_respawn(Enemy::GOBLIN, run.hero.at), "lab_respawn", "busy", "a respawn on the hero");
    run.duel_enemy_id = 1001;
    pend(run, "parry", pending_duel_defend(1001, 1));
    check(run.resolve_qte(4), "qte", "bad_grade", "a parry grade past its best");
    // Opened just before the malformed challenge, so what is logged from here to the end of the
    // block goes to the capture.
    ErrorLogCapture log;
    pend(run, "parry", PendingQte{{"slot", "nowhere"}, {"id", 1001}, {"grade", 1}});
    check(run.resolve_qte(1), "qte", "bad_slot", "a challenge with no resume point");
  }
  // Only the boss reasons, which no boss gives yet, are not met.
  std::set<std::string> listed(REFUSAL_REASONS.begin(), REFUSAL_REASONS.end());
  listed.erase("boss_lock");
  listed.erase("necromancer");
  // Equality works both ways: it fails for a listed reason that no case provoked and for a given
  // reason that is not listed.
  EXPECT_EQ(given, listed);
}

TEST(RunDoorTest, TheBossDecidesASkillOutsideADuel) {
  game::Run run(11);
  ready_for_everything(run);
  // With no boss on the floor, the fallback is the same "no_duel" that the mode table gives in
  // explore.
  EXPECT_EQ(run.boss_skill_refusal(), "no_duel");
  testkit::FakeBoss& boss = testkit::give_boss(run, "halbrand");
  boss.refusal = "boss_lock";
  EXPECT_EQ(run.refusal("skill"), "boss_lock");
  boss.refusal = "";
  EXPECT_EQ(run.refusal("skill"), "");
  EXPECT_EQ(run.skill(), testkit::done("skill"));
  EXPECT_EQ(run.inputs, "K");
  // The boss answers only in place of "no_duel".
  run.duel_enemy_id = 1001;
  // The boss would refuse, but in a duel the table already allows the skill and the boss is not
  // asked.
  boss.refusal = "boss_lock";
  EXPECT_EQ(run.refusal("skill"), "");
}

TEST(RunDoorTest, AcceptedActionsRecordTheirLetters) {
  game::Run run(11);
  ready_for_everything(run);
  // The throw with -1 takes its direction from here, so it is recorded as "e", while act("throw")
  // further down falls back on argument 0 and records "n".
  run.hero.facing = DIR_E;
  run.move(0);
  run.throw_rock(-1);
  run.swap(1);
  run.use_item();
  run.cycle_item();
  run.debug_edit({}, false, false);
  EXPECT_EQ(run.act("throw"), testkit::done("throw"));
  // Arguments that have no letter record nothing.
  for (int64_t bad : {int64_t{-1}, int64_t{4}, int64_t{1} << 32}) run.move(bad);
  for (int64_t bad : {-1, 3}) run.swap(bad);
  // The duel starts only now, because the moves and throws above would be refused in one.
  run.duel_enemy_id = 1001;
  run.attack();
  run.skill();
  pend(run, "parry", pending_duel_defend(1001, 0));
  // The accepting entry leaves the challenge pending, which is why the next qte is accepted too.
  run.resolve_qte(2);
  run.act("qte", 3);
  // Grades are recorded as a single digit, so 9 is the last with a letter and 10 has none.
  for (int64_t bad : {-1, 10}) run.resolve_qte(bad);
  EXPECT_EQ(run.inputs, "NeYUCDnAK23");
}

TEST(RunDoorTest, LettersNameTheirActions) {
  struct Row {
    std::string letter;
    std::string action;
    int64_t arg;
  };
  // Capitals are moves and lower case the throws of the same directions; X, Y and Z are slots and
  // digits are grades. Anything else, including an empty or two-letter text, gives an empty action
  // with argument 0.
  const Row rows[] = {
      {"N", "move", 0},  {"E", "move", 1},  {"S", "move", 2},  {"W", "move", 3},       {"n", "throw", 0},
      {"e", "throw", 1}, {"s", "throw", 2}, {"w", "throw", 3}, {"X", "swap", 0},       {"Y", "swap", 1},
      {"Z", "swap", 2},  {"0", "qte", 0},   {"3", "qte", 3},   {"9", "qte", 9},        {"A", "attack", 0},
      {"K", "skill", 0}, {"U", "item", 0},  {"C", "cycle", 0}, {"D", "debug_edit", 0}, {"", "", 0},
      {"AB", "", 0},     {"?", "", 0},      {"x", "", 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(game::Run::letter_action(row.letter), std::make_pair(row.action, row.arg)) << row.letter;
  }
}

TEST(RunDoorTest, EnemyEventsAreSeenOnlyOnTheHerosLevel) {
  game::Run run(11);
  run.turn_rules.move = [](game::Run& r, int64_t) {
    const Point seen = r.hero.at;
    Point unseen{-1, -1};
    for (int32_t i = 0; i < r.maze.cell_count(); ++i) {
      // The last cell out of sight wins; any would do, as long as the fog hides at least one.
      if (!r.fog.is_visible(r.maze.cell_at(i))) unseen = r.maze.cell_at(i);
    }
    return Array{GameEvent{{"kind", "enemy_move"}, {"from", seen}, {"to", seen}},
                 GameEvent{{"kind", "enemy_turn"}, {"at", seen}},
                 GameEvent{{"kind", "descend"}},
                 GameEvent{{"kind", "enemy_move"}, {"from", unseen}, {"to", seen}},
                 GameEvent{{"kind", "enemy_move"}, {"from", unseen}, {"to", unseen}},
                 GameEvent{{"kind", "enemy_turn"}, {"at", seen}},
                 GameEvent{{"kind", "enter"}},
                 GameEvent{{"kind", "enemy_turn"}, {"at", unseen}}};
  };
  const Array events = run.move(0);
  std::vector<bool> visible;
  for (const Value& event : events) {
    if (event.if_dict()->contains("visible")) visible.push_back(event.if_dict()->get_bool("visible"));
  }
  // The flags stand for the six enemy events in order; descend and enter carry none. The first two
  // lie on the hero's cell but come before the descend, so they are false. A move from hidden to
  // seen ground is true, one wholly hidden is false. The turn just before "enter" stays true, so
  // "enter" does not hide what precedes it.
  EXPECT_EQ(visible, (std::vector<bool>{false, false, true, false, true, false}));

  // Without a change of floor every enemy event is judged by the fog.
  run.turn_rules.move = [](game::Run& r, int64_t) {
    return Array{GameEvent{{"kind", "enemy_turn"}, {"at", r.hero.at}}};
  };
  EXPECT_TRUE(run.move(0).front().if_dict()->get_bool("visible"));
}

TEST(RunDoorTest, ARefusedActionCountsNoExploration) {
  game::Run run(11);
  ready_for_everything(run);
  // The fog is changed behind the run's back, so the count of explored cells lags until an
  // accepted action brings it up to date. That makes it visible whether the refused attack did any
  // counting.
  std::fill(run.fog.state.begin(), run.fog.state.end(), Fog::REMEMBERED);
  const int64_t explored = run.explored;
  EXPECT_EQ(run.attack().size(), 1u);
  EXPECT_EQ(run.explored, explored);
  EXPECT_FALSE(run.floor_full);

  const Array events = run.move(0);
  EXPECT_EQ(run.explored, run.maze.cell_count());
  // The first event is the action's own, and the bonus follows it at the end.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events.back(), (GameEvent{{"kind", "explored_all"},
                                      {"depth", 1},
                                      {"bonus", game::Run::full_floor_bonus(run.maze.active_count())}}));
}

TEST(RunDoorTest, DebugEditsAreRecordedForReplays) {
  game::Run run(11);
  run.turn_rules = testkit::accepting_entries();
  run.hero.immortal = true;
  EXPECT_EQ(run.start_flags(), (StartFlags{true, false}));

  run.move(2);
  run.debug_edit({{"bag_slots", 2}}, false, true);
  run.debug_edit({}, true, true);
  EXPECT_EQ(run.inputs, "SDD");
  // Holds the flags from before the first edit. The first edit turns immortal off and infinite on,
  // yet the second does not overwrite what was saved, so a replay can start from the original
  // flags.
  EXPECT_EQ(run.edit_from, (StartFlags{true, false}));
  EXPECT_EQ(run.start_flags(), (StartFlags{true, false}));
  ASSERT_EQ(run.edits.size(), 2u);
  // The first field is the number of letters recorded before the edit's own: 1 after "S", then 2
  // after "SD".
  EXPECT_EQ(run.edits[0], (EditEntry{1, Attributes::clean_stats(Dict{{"bag_slots", 2}}), false, true}));
  EXPECT_EQ(run.edits[1].at, 2);
  EXPECT_EQ(run.edits[1].to_dict().get_bool("immortal"), true);

  // An edit the turn rules refuse leaves no trace.
  run.turn_rules.debug_edit = [](game::Run&, const StatSet&, bool, bool) {
    return Array{rejected_event("debug_edit", "no_change")};
  };
  run.debug_edit({}, true, true);
  EXPECT_EQ(run.inputs, "SDD");
  EXPECT_EQ(run.edits.size(), 2u);
}

// The gain of a debug edit is the larger rise of max_hp and start_hp, so a start_hp rise heals.
TEST(RunDoorTest, ADebugEditHealsTheLargerRiseOfMaxAndStartHp) {
  struct Row {
    const char* name;
    Dict stats;
    int64_t hp, max_hp;
    std::string line;  // the hit-point line of the change list, empty for none
  };
  // The hero starts at 2 of 4. Raising max_hp to 8 is a rise of 4 and start_hp to 4 a rise of 2,
  // so the gain is 4 and the result 6 of 8. Lowering start_hp gives no rise, and the hero keeps
  // his 2.
  const Row rows[] = {
      {"start_hp alone", {{"start_hp", 4}}, 4, 4, "hp 2/4->4/4"},
      {"start_hp more than max_hp", {{"max_hp", 6}, {"start_hp", 6}}, 6, 6, "hp 2/4->6/6"},
      {"max_hp more than start_hp", {{"max_hp", 8}, {"start_hp", 4}}, 6, 8, "hp 2/4->6/8"},
      {"max_hp alone", {{"max_hp", 6}}, 4, 6, "hp 2/4->4/6"},
      {"start_hp lowered", {{"start_hp", 1}}, 2, 4, ""},
  };
  for (const Row& row : rows) {
    game::Run run(11);
    // The expected numbers are worked out from 2 of 4, so a change to the starting values must
    // stop the test here.
    ASSERT_EQ(run.hero.hp(), 2);
    ASSERT_EQ(run.hero.life.max_hp, 4);
    // Starts from the current stats, so a row changes just the keys it names.
    Dict stats = run.stats;
    for (const auto& [key, value] : row.stats) stats.set(key, value);
    const Array events = run.debug_edit(stats, false, false);
    ASSERT_EQ(events.size(), 1u) << row.name;
    const Dict& edit = *events.front().if_dict();
    EXPECT_EQ(edit.get_text("kind"), "debug_edit") << row.name;
    EXPECT_EQ(run.hero.hp(), row.hp) << row.name;
    EXPECT_EQ(run.hero.life.max_hp, row.max_hp) << row.name;
    const Array* changes = edit.get("changes").if_array();
    ASSERT_NE(changes, nullptr);
    const std::string first = changes->empty() ? "" : changes->front().as_text();
    // A hit-point line, when there is one, comes first in the list. Lowering start_hp is still an
    // accepted edit, but its first line is about something else and counts as none.
    EXPECT_EQ(first.starts_with("hp ") ? first : "", row.line) << row.name;
    EXPECT_EQ(run.inputs, "D");
  }
}

TEST(RunDoorTest, ReplayEditsApplyThePlanAtTheirLetter) {
  game::Run run(11);
  run.turn_rules = testkit::accepting_entries();
  // The position is given as the floating number 1.0 and must still match a count of letters. The
  // second entry has no position and gets -1, which no count can equal.
  run.edit_plan = {EditEntry::from_value(Dict{{"at", 1.0}, {"stats", Dict{{"bag_slots", 3}}}, {"immortal", true}}),
                   EditEntry::from_value(Dict{{"stats", Dict{}}})};
  EXPECT_EQ(run.edit_plan[1].at, -1);

  EXPECT_EQ(run.replay_edit(), (Array{rejected_event("debug_edit", "no_edit")}));
  run.move(0);
  run.replay_edit();
  EXPECT_EQ(run.inputs, "ND");
  EXPECT_TRUE(run.hero.immortal);
  EXPECT_FALSE(run.hero.infinite_skill);
  EXPECT_EQ(run.stats.get_int("bag_slots"), 3);
  // Two letters are now recorded and no planned edit has position 2, so the one already used is
  // not applied again.
  EXPECT_EQ(run.replay_edit(), (Array{rejected_event("debug_edit", "no_edit")}));
  EXPECT_EQ(run.inputs, "ND");
}

TEST(RunDoorTest, LabRespawnsAreKeptWithoutALetter) {
  game::Run run(11);
  run.turn_rules = testkit::accepting_entries();
  run.move(1);
  run.lab_respawn(Enemy::SKELLY, {2, 3});
  EXPECT_EQ(run.inputs, "E");
  ASSERT_EQ(run.lab_respawns.size(), 1u);
  // With no letter of its own, a respawn is placed by step, the number of letters recorded before
  // it, here 1 after "E".
  EXPECT_EQ(run.lab_respawns[0].to_dict(), (Dict{{"step", 1}, {"kind", Enemy::SKELLY}, {"at", Array{2, 3}}}));
}

TEST(RunDoorTest, TracedLettersCarryTheirCueEventsAndHash) {
  game::Run traced(21);
  game::Run plain(21);
  traced.turn_rules = plain.turn_rules = testkit::accepting_entries();
  Trace trace;
  traced.start_trace(trace);
  for (game::Run* run : {&traced, &plain}) {
    run->move(1);
    run->debug_edit({}, false, true);
  }
  // Same seed and same actions with and without a trace must end in the same state, so tracing may
  // not touch what the hash covers.
  EXPECT_EQ(traced.state_hash(), plain.state_hash());
  EXPECT_EQ(trace.step, 2);

  std::vector<std::string> tail;
  for (const TraceEntry& entry : trace.entries) {
    // Steps count from 0, so this drops the move and whatever was written at the start, and keeps
    // what the debug edit wrote.
    if (entry.get_int("step") < 1) continue;
    std::string line = entry.get_text("type");
    if (line == "cue") line += " " + entry.get("attrs").if_dict()->get_text("letter");
    if (line == "hash") line += " " + entry.get_text("hash");
    tail.push_back(line + " " + std::to_string(entry.get_int("level")));
  }
  EXPECT_EQ(tail, (std::vector<std::string>{"cue D 0", "events 2", "hash " + Trace::hex8(traced.state_hash()) + " 2"}));
  traced.end_trace();
  EXPECT_EQ(trace.open_span("run"), 0);
  // The run was neither lost nor cleared when the trace ended, so its span closes with "open" as
  // the ending.
  EXPECT_EQ(trace.spans[0].get("attrs").if_dict()->get_text("end"), "open");
}

TEST(RunDoorTest, TheModeTableIsSound) {
  ErrorLogCapture log;
  const Fsm modes(std::vector<std::string>(Mode::NAMES.begin(), Mode::NAMES.end()), MODE_TRANSITIONS);
  // Problems in the table are reported to the error log while the Fsm is built, which is why the
  // capture has to exist before it.
  EXPECT_TRUE(log.texts().empty());
  EXPECT_TRUE(modes.allows(Mode::TELL, Mode::CLEARED));
  EXPECT_FALSE(modes.allows(Mode::DUEL, Mode::CLEARED));
  EXPECT_FALSE(modes.allows(Mode::DEAD, Mode::EXPLORE));
}

}  // namespace
}  // namespace game
