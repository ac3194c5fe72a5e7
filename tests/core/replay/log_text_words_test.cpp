#include <gtest/gtest.h>

#include "core/replay/log_text.hpp"

namespace game {
namespace {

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

}  // namespace
}  // namespace game
