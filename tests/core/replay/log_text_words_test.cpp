/*
 * Holds the wording helpers of LogText to exact strings through tables of input and expected text.
 * Each test walks its own table and shares nothing with the others.
 */
#include <gtest/gtest.h>

#include "core/replay/log_text.hpp"

namespace game {
namespace {

// "necromancer" and "warden" have names that title-casing could not give, so they need a list.
// Unlisted kinds are split at underscores and before capitals, which is why "OGRE" comes out
// spaced.
TEST(LogTextWords, EnemyNamesListedTitleCasedOrEnemy) {
  const std::pair<const char*, const char*> rows[] = {
      {"goblin", "Goblin"},   {"skelly", "Skelly"},     {"wizard", "Wizard"},
      {"archer", "Archer"},   {"halbrand", "Halbrand"}, {"necromancer", "Zerie"},
      {"warden", "Marrogh"},  {"", "Enemy"},            {"bone_golem", "Bone Golem"},
      {"fireImp", "Fire Imp"}, {"OGRE", "O G R E"},
  };
  for (const auto& [kind, name] : rows) EXPECT_EQ(LogText::enemy_name(kind), name) << kind;
}

TEST(LogTextWords, TitleCase) {
  const std::pair<const char*, const char*> rows[] = {
      {"overdrive", "Overdrive"}, {"an enemy", "An Enemy"}, {"boss_attack", "Boss Attack"},
      {"camelCase", "Camel Case"}, {"", ""},               {"a  b", "A  B"},
  };
  for (const auto& [text, titled] : rows) EXPECT_EQ(LogText::title_case(text), titled) << text;
}

// Percentages to the nearer tenth, halves up; a whole tenth is written without its decimal.
TEST(LogTextWords, Percentages) {
  // 0.1235 is 12.35 and rounds up to 12.4; 0.9996 is 99.96 and rounds to a whole 100, so the
  // decimal goes.
  const std::pair<double, const char*> rows[] = {
      {0.25, "25%"},    {0.0833, "8.3%"},   {0.1, "10%"},     {0.34645, "34.6%"}, {0.9996, "100%"},
      {0.0, "0%"},      {0.1235, "12.4%"},  {0.0005, "0.1%"}, {0.0004, "0%"},     {1.0 / 3.0, "33.3%"},
  };
  for (const auto& [p, text] : rows) EXPECT_EQ(LogText::pct(p), text) << p;
}

// Whole doubles lose their ".0", but 1e15 keeps it. Dictionary keys come out sorted, whatever
// order they were given in.
TEST(LogTextWords, PlainFormsAndTheTechnicalKeyList) {
  const std::pair<Value, const char*> rows[] = {
      {2.0, "2"},
      {0.34645, "0.34645"},
      {1e15, "1000000000000000.0"},
      {-3.0, "-3"},
      {Point{2, 3}, "[2, 3]"},
      {Array{1, "a", true, Point{0, 1}}, "[1, a, true, [0, 1]]"},
      {Dict{{"b", 1}, {"a", 2.0}}, "{a: 2, b: 1}"},
      {Value(), "<null>"},
      {"text", "text"},
  };
  for (const auto& [value, text] : rows) EXPECT_EQ(LogText::plain_form(value), text) << text;
  const Dict move{{"kind", "move"}, {"to", Point{3, 3}}, {"pips", Array{1}}, {"dir", 1}, {"life", 2}, {"from", Point{2, 3}}};
  // With true, "life" and "pips" are dropped; "kind" is missing from both forms.
  EXPECT_EQ(LogText::key_list(move, true), " dir=1 from=[2, 3] to=[3, 3]");
  EXPECT_EQ(LogText::key_list(move), " dir=1 from=[2, 3] life=2 pips=[1] to=[3, 3]");
}

}  // namespace
}  // namespace game
