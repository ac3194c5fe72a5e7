/*
 * Checks that project settings load from a packaged data root, that missing or unusable input
 * gives empty strings and not a failure, and that the game's own settings lie beside the
 * executable.
 */
#include "base/project_config.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ProjectConfig, ReadsItsFields) {
  ProjectConfig config = ProjectConfig::read(PackagedData(GAME_FIXTURES "/packaged"));
  EXPECT_EQ(config.title, "Fixture Game");
  EXPECT_EQ(config.version, "9.9.9");
  EXPECT_EQ(config.telemetry_server, "https://example.test");
}

TEST(ProjectConfig, MissingOrUnusableFieldsAreEmpty) {
  // A field of the wrong kind counts as missing: the title 3 is not turned into "3".
  for (const char* text : {"", "[]", "{\"title\": 3}", "{\"version\": \"1\"}"}) {
    ProjectConfig config = ProjectConfig::parse(text);
    EXPECT_EQ(config.title, "") << text;
    EXPECT_EQ(config.telemetry_server, "") << text;
  }
  EXPECT_EQ(ProjectConfig::read(PackagedData(GAME_FIXTURES "/missing")).title, "");
}

TEST(ProjectConfig, TheGamesOwnConfigurationIsPackaged) {
  ProjectConfig config = ProjectConfig::read(PackagedData::beside_executable());
  EXPECT_EQ(config.title, "Deepstair");
  EXPECT_FALSE(config.version.empty());
}

}  // namespace
}  // namespace game
