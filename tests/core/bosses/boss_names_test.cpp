/*
 * Checks that a boss's long and short names follow from its kind, and that a kind with no names
 * gives empty strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/bosses/boss.hpp"
#include "named_boss.hpp"

namespace game {
namespace {

using testkit::NamedBoss;

TEST(BossNames, EachBossIsNamedFromItsKind) {
  struct Row {
    const char* foe;
    const char* display;
    const char* short_name;
  };
  for (const Row& row : {Row{"halbrand", "Halbrand, Vanguard Captain", "Halbrand"},
                         Row{"necromancer", "Zerie, Profaned Necromancer", "Zerie"},
                         Row{"warden", "Marrogh, Prison Warden", "Marrogh"}, Row{"wizard", "", ""}}) {
    const NamedBoss boss(row.foe);
    EXPECT_EQ(boss.display_name(), row.display) << row.foe;
    EXPECT_EQ(boss.short_name(), row.short_name) << row.foe;
    // The hp is the same in every row, even for the kind that has no names.
    EXPECT_EQ(boss.max_hp(), 8) << row.foe;
  }
}

}  // namespace
}  // namespace game
