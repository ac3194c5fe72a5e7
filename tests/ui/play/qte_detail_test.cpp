/*
 * Checks the record and the one-line summary that the overlay gives for a challenge once it is
 * graded. Each test starts a QteFixture with scripted draws, moves the clock, presses, releases or
 * sends arrows, and then reads raw_detail for the structured record or detail for the text. Both
 * are empty until the grade is set, so a test must first play the challenge to its end or let it
 * run out. With draws of 0.5 the zones have known places, which makes the expected numbers exact.
 */
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

#include "base/text_form.hpp"
#include "qte_fixture.hpp"

namespace game {
namespace {

using testkit::QteFixture;

// The draw of 0.5 puts the centre at 0.5, with the good band 0.11 and the perfect band 0.035 to
// each side. The needle crosses in 0.82 seconds, so the press at 0.05 s is at 0.061; it is
// recorded as ignored and does not end the strike. The second, at 0.4264 s, finds the needle at
// 0.52.
TEST(QteDetail, AGradedStrikeRecordsItsZonesInputsReactionAndOffset) {
  QteFixture f({0.5});
  f.start("strike");
  EXPECT_TRUE(f.overlay->raw_detail().empty());
  f.at(0.05);
  f.overlay->press();
  f.at(0.52 * 0.82);
  f.overlay->press();
  const Dict expected{
      {"kind", "strike"},
      {"grade", 2},
      {"ms", 426},
      {"timed_out", false},
      {"zones", Array{Dict{{"band", "good"}, {"lo", 0.39}, {"hi", 0.61}},
                      Dict{{"band", "perfect"}, {"lo", 0.465}, {"hi", 0.535}}}},
      {"presses", Array{Dict{{"ms", 50}, {"type", "press"}, {"at", 0.061}, {"ignored", true}},
                        Dict{{"ms", 426}, {"type", "press"}, {"at", 0.52}}}},
      {"reaction_ms", 426},
      // Past the centre on a rightward sweep: late.
      {"offset", -0.02},
  };
  EXPECT_EQ(f.overlay->raw_detail(), expected) << text_form(f.overlay->raw_detail());
  // The line gives the needle minus the centre, the opposite sign of the recorded offset.
  EXPECT_EQ(f.overlay->detail(), "needle +2.0% from centre");
}

TEST(QteDetail, OffsetsArePositiveWhenEarlyOrShort) {
  struct Case {
    std::string kind;
    GameEvent ev;
    std::function<void(QteFixture&)> play;
    double offset;
  };
  // A strike left to run out, and an overdrive never held, record -1. An overdrive released at
  // once is 0.9 short of the middle of its best band. The swing's cursor runs back from 0.65 by
  // 0.4 to 0.25, which is 0.035 short of the line at 0.215. The untouched lock drains to -0.66,
  // and (1 + 0.66) / 2 = 0.83. The tell with one arrow read misses 2 of 3.
  const std::vector<Case> cases = {
      // On the leftward sweep the needle at 0.52 is still short of the centre, at 0.48 past it.
      {"strike", {}, [](QteFixture& f) { f.at(0.82 + 0.48 * 0.82), f.overlay->press(); }, 0.02},
      {"strike", {}, [](QteFixture& f) { f.at(0.82 + 0.52 * 0.82), f.overlay->press(); }, -0.02},
      {"strike", {}, [](QteFixture& f) { f.at(2.0); }, -1.0},
      {"overdrive", {}, [](QteFixture& f) { f.at(3.0); }, -1.0},
      {"overdrive", {}, [](QteFixture& f) { f.at(0.2), f.overlay->press(), f.overlay->release(); }, 0.9},
      {"swing",
       {},
       [](QteFixture& f) { f.at(0.95 * 0.65), f.overlay->press(), f.at(0.95 * 0.65 + 0.8 * 0.4), f.overlay->press(); },
       0.035},
      {"lock", {}, [](QteFixture& f) { f.at(2.2); }, 0.83},
      {"parry", {}, [](QteFixture& f) { f.at(0.5), f.overlay->press(); }, 0.1410},
      {"tell",
       {{"dirs", Array{1, 2, 3}}},
       [](QteFixture& f) { f.at(0.5), f.overlay->arrow(1), f.overlay->arrow(0); },
       0.6667},
  };
  for (const Case& c : cases) {
    // Two draws are scripted for every kind so that one setup serves the whole table.
    QteFixture f({0.5, 0.5});
    f.start(c.kind, c.ev);
    c.play(f);
    ASSERT_GE(f.c().grade, 0) << c.kind;
    // Exact comparison works because the offset is stored rounded to four decimals, as 2/3
    // becoming 0.6667 shows.
    EXPECT_EQ(f.overlay->raw_detail().get_real("offset"), c.offset) << c.kind;
  }
}

TEST(QteDetail, EachKindListsItsZones) {
  struct Case {
    std::string kind;
    GameEvent ev;
    std::string zones;
  };
  // The parry's bands are ring radii divided by the starting radius of 30: the guard at 10.7692
  // gives 0.359, and 3.5 / 30 = 0.1167 to each side gives 0.2423 and 0.4756.
  const std::vector<Case> cases = {
      {"overdrive",
       {},
       R"([{"band": "weak", "lo": 0.0, "hi": 0.55}, {"band": "charged", "lo": 0.55, "hi": 0.85}, )"
       R"({"band": "overdrive", "lo": 0.85, "hi": 0.95}, {"band": "overcharge", "lo": 0.95, "hi": 1.0}])"},
      {"swing",
       {},
       R"([{"band": "near", "lo": 0.125, "hi": 0.305, "axis": "cursor"}, )"
       R"({"band": "clean", "lo": 0.175, "hi": 0.255, "axis": "cursor"}, )"
       R"({"band": "gold", "lo": 0.56, "hi": 0.74, "axis": "power"}])"},
      {"lock", {}, R"([{"band": "lose", "lo": -1.0, "hi": -0.4}, {"band": "win", "lo": 0.4, "hi": 1.0}])"},
      {"parry",
       {},
       R"([{"band": "good", "lo": 0.2423, "hi": 0.4756}, {"band": "perfect", "lo": 0.3141, "hi": 0.4038}])"},
      {"tell", {{"dirs", Array{3, 0, 2}}}, R"([{"beat": 0, "dir": 3}, {"beat": 1, "dir": 0}, {"beat": 2, "dir": 2}])"},
  };
  for (const Case& c : cases) {
    QteFixture f({0.5, 0.5});
    f.start(c.kind, c.ev);
    // Longer than any of these challenges, so each is graded without input; the zones are recorded
    // all the same.
    f.at(5.0);
    ASSERT_GE(f.c().grade, 0) << c.kind;
    EXPECT_EQ(text_form(f.overlay->raw_detail().get("zones")), c.zones) << c.kind;
  }
}

TEST(QteDetail, TheEnemyGradeIsKeptForEveryParryAndForALockThatCarriesOne) {
  struct Case {
    std::string kind;
    GameEvent ev;
    Value enemy_grade;
    std::string tag;
  };
  // A parry without a grade counts as 0, while a lock without one records null. The record keeps a
  // grade of 5 as it came, and only the tag is limited to +2.
  for (const Case& c : std::vector<Case>{{"parry", {}, 0, ""},
                                         {"parry", {{"grade", 2}}, 2, ""},
                                         {"lock", {}, nullptr, ""},
                                         {"lock", {{"grade", 1}}, 1, "+1"},
                                         {"lock", {{"grade", 5}}, 5, "+2"}}) {
    QteFixture f;
    f.start(c.kind, c.ev);
    // The tag is read while the challenge still runs, the record only after it has run out.
    EXPECT_EQ(f.overlay->lock_tag(), c.tag) << c.kind << text_form(c.ev);
    f.at(3.0);
    EXPECT_EQ(f.overlay->raw_detail().get("enemy_grade"), c.enemy_grade) << c.kind << text_form(c.ev);
  }
}

TEST(QteDetail, TheLineOfEachKindSaysHowItWent) {
  struct Case {
    std::string kind;
    std::function<void(QteFixture&)> play;
    std::string line;
  };
  // The moment the ring meets the guard: it shrinks from 30 to 0 in one second, and (30 - 10.7692)
  // / 30 = 25 / 39, about 0.641 s.
  const double guard_at = 25.0 / 39.0;
  // The overdrive held from 0.2 to 0.7 s has half a second of charge, which the slow-starting
  // curve turns into 27%. The tell stepped to 2.5 s reports 2.1 s, since the time is counted to
  // its limit and not to the end of the step.
  const std::vector<Case> cases = {
      {"strike", [](QteFixture& f) { f.at(2.0); }, "no press"},
      {"overdrive", [](QteFixture& f) { f.at(0.2), f.overlay->press(), f.at(0.7), f.overlay->release(); },
       "released at 27%"},
      {"overdrive", [](QteFixture& f) { f.at(3.0); }, "never held"},
      {"overdrive", [](QteFixture& f) { f.at(0.2), f.overlay->press(), f.at(1.3); }, "held to 100%"},
      {"swing",
       [](QteFixture& f) { f.at(0.95 * 0.65), f.overlay->press(), f.at(0.95 * 0.65 + 0.8 * 0.4), f.overlay->press(); },
       "impact +3.5%, power 65% (56-74)"},
      {"swing", [](QteFixture& f) { f.at(2.0); }, "past the line, power 100% (56-74)"},
      {"parry", [&](QteFixture& f) { f.at(guard_at), f.overlay->press(); }, "needle perfect"},
      {"parry", [&](QteFixture& f) { f.at(guard_at - 0.1), f.overlay->press(); }, "needle 0.10 s early"},
      {"parry", [&](QteFixture& f) { f.at(guard_at + 0.1), f.overlay->press(); }, "needle 0.10 s late"},
      {"parry", [](QteFixture& f) { f.at(1.0); }, "needle past the end, no press"},
      {"lock",
       [](QteFixture& f) {
         // Ten taps without time between them meet no drain and take the marker to its end, which
         // decides the lock at once.
         for (int i = 0; i < 10; ++i) f.overlay->press();
       },
       "10 taps, marker +1.00"},
      {"lock", [](QteFixture& f) { f.at(2.2); }, "0 taps, marker -0.66"},
      {"tell", [](QteFixture& f) { f.at(0.5), f.overlay->arrow(1), f.overlay->arrow(2), f.overlay->arrow(3); },
       "3/3 read in 0.5 s"},
      {"tell", [](QteFixture& f) { f.at(0.3), f.overlay->arrow(1), f.at(2.5); }, "1/3 read in 2.1 s"},
  };
  for (const Case& c : cases) {
    QteFixture f({0.5, 0.5});
    // The dirs are passed to every kind for simplicity; the tell is the one that needs them.
    f.start(c.kind, {{"dirs", Array{1, 2, 3}}});
    EXPECT_EQ(f.overlay->detail(), "") << c.kind;
    c.play(f);
    EXPECT_EQ(f.overlay->detail(), c.line) << c.kind;
  }
}

}  // namespace
}  // namespace game
