/*
 * Drives a Warden fight through the turn rules and checks the events, the hero's hit points and
 * the run's own invariants. The fixture sets the two side by side in a chosen phase. A test then
 * either bumps him by moving north or sets an edge by hand and calls Turn::_warden_next, and
 * answers the challenge raised with a grade through resolve_qte. The challenge has to be pending
 * before the grade is given, so the order of calls matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../bosses/warden_kit.hpp"
#include "base/text_form.hpp"
#include "core/bosses/warden.hpp"
#include "core/rules/mode.hpp"
#include "core/rules/run.hpp"
#include "turn_kit.hpp"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// A Warden fight in that phase with the hero just south of him; nothing else in the hall.
struct Beside {
  explicit Beside(int64_t phase)
      : run(7, false, {}, "", 1, true, {}, testkit::warden_fight(phase)), boss(testkit::warden_of(run)) {
    boss.pools.clear();
    std::erase_if(run.things, [](const auto& entry) { return entry.second.kind == Thing::CRATE; });
    Enemy& body = *boss.enemy(run);
    // y grows southward, so from (4, 6) a move along DIR_N runs into his cell at (4, 5) and starts
    // the exchange instead of a step.
    body.at = {4, 5};
    run.hero.at = {4, 6};
    // Both positions were written directly, not reached by a move, so the fog is brought up to
    // date by hand.
    run.refresh_fog();
  }
  // Must stay declared before boss: members are initialised in declaration order, and warden_of
  // needs the finished run.
  game::Run run;
  Warden& boss;
};

TEST(TurnWarden, HisExchangeIsHalbrandsWithEveryEventTagged) {
  Beside at(1);
  Array events = at.run.move(DIR_N);
  EXPECT_EQ(testkit::json_of(events),
            R"([{"kind":"boss_engage","id":1001,"at":[4,5],"dir":0,"phase":1,"hp":8,"enemy_kind":"warden"},)"
            R"({"kind":"qte","qte":"swing","slot":"boss_attack","id":1001,"enemy_kind":"warden"}])");
  EXPECT_EQ(at.boss.engage_hp, 8);
  // The first grade answers the swing and raises his counter, the boss_defend challenge; the
  // second answers that one and closes the exchange.
  events = at.run.resolve_qte(3);
  const Dict parry = testkit::first_of(events, "qte");
  EXPECT_EQ(parry.get_text("slot"), "boss_defend");
  EXPECT_EQ(parry.get_text("enemy_kind"), "warden");
  EXPECT_TRUE(parry.contains("grade"));
  events = at.run.resolve_qte(3);
  const std::vector<std::string> kinds = testkit::kinds_of(events);
  EXPECT_THAT(kinds, Contains("boss_shove"));
  EXPECT_THAT(kinds, Contains("boss_release"));
  const Dict release = testkit::first_of(events, "boss_release");
  EXPECT_EQ(text_form(Value(release)), R"({"kind": "boss_release", "id": 1001, "enemy_kind": "warden"})");
  // After the exchange he does not act: no step and no lob.
  EXPECT_THAT(kinds, Not(Contains("boss_step")));
  EXPECT_THAT(kinds, Not(Contains("bomb_lob")));
  EXPECT_FALSE(at.run.qte_pending());
  EXPECT_THAT(at.run.invariants(), IsEmpty());
}

TEST(TurnWarden, AWonLockSparesTheShoveAndOnlyALossOfHitPointsMakesHimLeap) {
  struct Row {
    const char* name;
    int64_t grade;
    bool shove;
    bool leap;
  };
  // Grade 2 wins the lock, giving no shove and one leap; grade 1 draws it, giving one shove and no
  // leap.
  for (const Row& row : {Row{"won", 2, false, true}, Row{"drawn", 1, true, false}}) {
    SCOPED_TRACE(row.name);
    Beside at(3);
    at.run.move(DIR_N);
    EXPECT_EQ(at.run.pending_qte, "lock");
    const std::vector<std::string> kinds = testkit::kinds_of(at.run.resolve_qte(row.grade));
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "boss_shove"), row.shove ? 1 : 0);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "boss_leap"), row.leap ? 1 : 0);
  }
}

TEST(TurnWarden, TheEdgeIsATellWhoseReadDecidesTheHarmAndTheTurnsLost) {
  struct Row {
    int64_t grade;
    const char* outcome;
    int64_t lost;
    int64_t hp_lost;
  };
  // Grades 3 and 2 both keep the hero's hit points, but 2 costs a turn; 1 and 0 cost a turn and a
  // hit point alike.
  for (const Row& row : {Row{3, "clean", 0, 0}, Row{2, "slow", 1, 0}, Row{1, "slip", 1, 1}, Row{0, "slip", 1, 1}}) {
    SCOPED_TRACE(row.grade);
    Beside at(2);
    // Shoved north to the rim of the hole at (3, 0), his body out of the way.
    at.boss.enemy(at.run)->at = {2, 4};
    at.run.hero.at = {3, 1};
    // This pending cell is what _warden_next turns into the edge event and its challenge, clearing
    // it to NO_CELL as it does so.
    at.boss.edge_at = {3, 0};
    at.boss.edge_cause = "shove";
    Array events;
    Turn::_warden_next(at.run, events, at.boss);
    // An assertion that stops the test, because both events are indexed below.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(testkit::json_of(Array{events[0]}),
              R"([{"kind":"edge","id":1001,"at":[3,0],"hero_at":[3,1],"cause":"shove","enemy_kind":"warden"}])");
    const Dict& qte = *events[1].if_dict();
    EXPECT_EQ(qte.get_text("slot"), "boss_edge");
    EXPECT_EQ(qte.get_text("source"), "shove");
    EXPECT_EQ(qte.get("dirs").if_array()->size(), 3u);
    EXPECT_EQ(qte.get_text("enemy_kind"), "warden");
    EXPECT_EQ(at.boss.edge_at, Boss::NO_CELL);
    EXPECT_EQ(at.run.fsm_mode(), Mode::DUEL_QTE);
    EXPECT_EQ(at.run.refusal("move"), "qte");
    EXPECT_THAT(at.run.invariants(), IsEmpty());
    // Taken after the challenge is raised and before it is answered, so the differences measure
    // the answer alone.
    const int64_t hp = at.run.hero.hp();
    const int64_t turn = at.run.turn;
    const Array answer = at.run.resolve_qte(row.grade);
    const Dict result = testkit::first_of(answer, "edge_result");
    EXPECT_EQ(result.get_text("outcome"), row.outcome);
    EXPECT_EQ(result.get_int("lost"), row.lost);
    EXPECT_EQ(result.get_text("enemy_kind"), "warden");
    EXPECT_EQ(hp - at.run.hero.hp(), row.hp_lost);
    // A lost turn runs the whole world's turn, his act included.
    const std::vector<std::string> kinds = testkit::kinds_of(answer);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "lost_turn"), row.lost);
    EXPECT_EQ(at.run.turn, turn + row.lost);
    if (row.lost > 0) {
      // Either act will do, as the test does not fix which one he chooses.
      EXPECT_TRUE(
          std::count(kinds.begin(), kinds.end(), "boss_step") + std::count(kinds.begin(), kinds.end(), "bomb_lob") > 0);
    }
    EXPECT_EQ(at.boss.lost_turns, 0);
    EXPECT_THAT(at.run.invariants(), IsEmpty());
  }
}

TEST(TurnWarden, AFailedCatchOnTheLastHeartIsDeathByTheEdge) {
  Beside at(2);
  // One hit point left: grade 0 is a slip that costs one, so 1 - 1 leaves none and the run ends.
  at.run.hero.life = Life(at.run.hero.life.max_hp, 1);
  at.run.hero.at = {3, 1};
  at.boss.enemy(at.run)->at = {2, 4};
  at.boss.edge_at = {3, 0};
  at.boss.edge_cause = "shove";
  Array events;
  Turn::_warden_next(at.run, events, at.boss);
  const Array answer = at.run.resolve_qte(0);
  EXPECT_EQ(testkit::first_of(answer, "death").get_text("cause"), "edge");
  EXPECT_TRUE(at.run.over);
}

}  // namespace
}  // namespace game
