#include "base/packaged_data.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

const PackagedData FIXTURE{GAME_FIXTURES "/packaged"};

TEST(PackagedData, ReadsFilesByRelativePath) {
  EXPECT_EQ(FIXTURE.read("floors/f1.json"), "{\"id\": \"f1\"}\n");
  EXPECT_EQ(FIXTURE.read("floors/missing.json"), std::nullopt);
  EXPECT_EQ(FIXTURE.read("floors"), std::nullopt);
}

TEST(PackagedData, RefusesPathsThatLeaveTheRoot) {
  for (const char* path : {"", "/etc/passwd", "../packaged/project.json", "floors/../../packaged/project.json",
                           "floors/..", GAME_FIXTURES "/packaged/project.json"}) {
    EXPECT_EQ(FIXTURE.read(path), std::nullopt) << path;
  }
  EXPECT_TRUE(FIXTURE.read("./project.json"));
}

TEST(PackagedData, TheDataArgumentNamesAnotherRoot) {
  const std::string_view arguments[] = {"--mode=fight", "--data=" GAME_FIXTURES "/packaged"};
  EXPECT_EQ(PackagedData::from_arguments(arguments).root(), GAME_FIXTURES "/packaged");
  const std::string_view none[] = {"--mode=fight"};
  EXPECT_EQ(PackagedData::from_arguments(none).root(), PackagedData::beside_executable().root());
  EXPECT_EQ(PackagedData::beside_executable().root().filename(), "data");
}

TEST(PackagedData, TheBuildLaysOutTheRootBesideTheExecutable) {
  EXPECT_TRUE(PackagedData::beside_executable().read("project.json"));
  EXPECT_TRUE(PackagedData::beside_executable().read("build_info.json"));
}

}  // namespace
}  // namespace game
