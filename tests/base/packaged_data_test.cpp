/*
 * Exercises PackagedData against a fixture folder: reading files and listing names below a root,
 * refusing paths that lead out of it, and choosing the root from program arguments. Refusals come
 * back as an empty optional or an empty list, and a refused argument also leaves its reason in the
 * error log. The last test depends on the build having put a data folder beside the test
 * executable.
 */
#include "base/packaged_data.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/error_log.hpp"

namespace game {
namespace {

const PackagedData FIXTURE{GAME_FIXTURES "/packaged"};

TEST(PackagedData, ReadsFilesByRelativePath) {
  EXPECT_EQ(FIXTURE.read("floors/f1.json"), "{\"id\": \"f1\"}\n");
  EXPECT_EQ(FIXTURE.read("floors/missing.json"), std::nullopt);
  EXPECT_EQ(FIXTURE.read("floors"), std::nullopt);
}

TEST(PackagedData, RefusesPathsThatLeaveTheRoot) {
  // Some of these name a file that exists: "../packaged/project.json" leads out of the root and
  // back in, and the last one is the absolute path of a file inside it. They are refused for their
  // form, not because nothing is there.
  for (const char* path : {"", "/etc/passwd", "../packaged/project.json", "floors/../../packaged/project.json",
                           "floors/..", GAME_FIXTURES "/packaged/project.json"}) {
    EXPECT_EQ(FIXTURE.read(path), std::nullopt) << path;
  }
  EXPECT_TRUE(FIXTURE.read("./project.json"));
}

TEST(PackagedData, ListsTheJsonNamesOfAFolderInsideTheRoot) {
  EXPECT_EQ(FIXTURE.json_names("floors"), std::vector<std::string>{"f1"});
  // A missing folder, a way out, an absolute path and a plain file all give the same empty list.
  for (const char* folder : {"missing", "../packaged/floors", "/", "project.json"}) {
    EXPECT_EQ(FIXTURE.json_names(folder), std::vector<std::string>{}) << folder;
  }
}

TEST(PackagedData, TheDataArgumentNamesAnotherRoot) {
  const std::string_view arguments[] = {"--mode=fight", "--data=" GAME_FIXTURES "/packaged"};
  EXPECT_EQ(PackagedData::from_arguments(arguments)->root(), GAME_FIXTURES "/packaged");
  const std::string_view none[] = {"--mode=fight"};
  EXPECT_EQ(PackagedData::from_arguments(none)->root(), PackagedData::beside_executable().root());
  EXPECT_EQ(PackagedData::beside_executable().root().filename(), "data");
}

TEST(PackagedData, ADataArgumentWithoutAFolderIsRefusedWithItsReason) {
  const struct {
    std::string_view argument;
    std::string reason;
  } cases[] = {
      {"--data=", "--data= names no folder"},
      {"--data=" GAME_FIXTURES "/missing", "no packaged data folder at " GAME_FIXTURES "/missing"},
      {"--data=" GAME_FIXTURES "/packaged/project.json",
       "no packaged data folder at " GAME_FIXTURES "/packaged/project.json"},
  };
  for (const auto& [argument, reason] : cases) {
    // Made anew for each case, so the log must hold exactly that case's one reason.
    ErrorLogCapture log;
    const std::string_view arguments[] = {argument};
    EXPECT_EQ(PackagedData::from_arguments(arguments), std::nullopt) << argument;
    EXPECT_EQ(log.texts(), std::vector<std::string>{reason}) << argument;
  }
}

TEST(PackagedData, TheBuildLaysOutTheRootBesideTheExecutable) {
  EXPECT_TRUE(PackagedData::beside_executable().read("project.json"));
  EXPECT_TRUE(PackagedData::beside_executable().read("build_info.json"));
}

}  // namespace
}  // namespace game
