/*
 * Writes stamp and project files into temporary folders and checks what BuildInfo makes of them:
 * the id, the getters with their defaults, and when the files are read. The last test turns to the
 * data beside the test executable, so it needs a build that has put its stamp there. No stamp
 * leaks between cases, as the rows and tests that write files have a folder each.
 */
#include "core/replay/build_info.hpp"

#include <gtest/gtest.h>

#include "temp_folder.hpp"

namespace game {
namespace {

TEST(BuildInfo, TheBuildIdOfEachStamp) {
  struct Row {
    const char* stamp;  // nullptr: no file at all
    const char* id;
  };
  // The id is "dev" unless the file parses to an object with a usable build_id: an array, a bare
  // string and an unclosed brace all fall back, while the number 12 becomes the text "12".
  const Row rows[] = {
      {nullptr, "dev"},
      {"{}", "dev"},
      {R"({"build_id": ""})", "dev"},
      {R"({"build_id": "b-7"})", "b-7"},
      {R"({"build_id": 12})", "12"},
      {R"(["build_id", "b-7"])", "dev"},
      {R"("b-7")", "dev"},
      {R"({"build_id": "b-7")", "dev"},
  };
  for (const Row& row : rows) {
    testkit::TempFolder data;
    if (row.stamp) data.write(BuildInfo::FILE, row.stamp);
    EXPECT_EQ(BuildInfo(PackagedData(data.path())).id(), row.id) << (row.stamp ? row.stamp : "no stamp");
  }
}

TEST(BuildInfo, GettersAndTheirDefaults) {
  testkit::TempFolder data;
  data.write(BuildInfo::FILE, R"({"build_id": "0.1.0+abc.dirty", "version": "0.1.0", "sha": "abc", "dirty": true,)"
                              R"( "built_at": "2026-12-31T01:00:00Z"})");
  BuildInfo info{PackagedData(data.path())};
  EXPECT_EQ(info.version(), "0.1.0");
  EXPECT_EQ(info.sha(), "abc");
  EXPECT_TRUE(info.dirty());
  EXPECT_EQ(info.built_at(), "2026-12-31T01:00:00Z");
  EXPECT_EQ(info.info().size(), 5u);

  // This folder doesn't exist, so the getters show their defaults with neither file to read.
  BuildInfo none{PackagedData(data.path() / "nothing")};
  EXPECT_EQ(none.version(), "");
  EXPECT_EQ(none.sha(), "");
  EXPECT_FALSE(none.dirty());
  EXPECT_EQ(none.built_at(), "");
  EXPECT_TRUE(none.info().empty());
  EXPECT_EQ(none.game_name(), "");
}

TEST(BuildInfo, ReadsOnceUntilReload) {
  testkit::TempFolder data;
  data.write(BuildInfo::FILE, R"({"build_id": "first"})");
  data.write("project.json", R"({"title": "One"})");
  BuildInfo info{PackagedData(data.path())};
  EXPECT_EQ(info.id(), "first");
  EXPECT_EQ(info.game_name(), "One");

  data.write(BuildInfo::FILE, R"({"build_id": "second"})");
  data.write("project.json", R"({"title": "Two"})");
  // Both files have changed on disk, yet the first answers must hold until reload().
  EXPECT_EQ(info.id(), "first");
  EXPECT_EQ(info.game_name(), "One");

  info.reload();
  EXPECT_EQ(info.id(), "second");
  EXPECT_EQ(info.game_name(), "Two");
}

TEST(BuildInfo, IdOfAGivenStamp) {
  EXPECT_EQ(BuildInfo::id_of(Dict{}), "dev");
  EXPECT_EQ(BuildInfo::id_of(Dict{{"build_id", "x+1"}}), "x+1");
  EXPECT_EQ(BuildInfo::id_of(Dict{{"build_id", Value()}}), "dev");
}

// The stamp the build writes: inside a git checkout it names the revision.
TEST(BuildInfo, TheBuildStampsItsData) {
  BuildInfo info{PackagedData::beside_executable()};
  EXPECT_EQ(info.game_name(), "Deepstair");
  EXPECT_FALSE(info.version().empty());
  EXPECT_FALSE(info.built_at().empty());
  // With version 0.1.0 and a dirty tree the id is "0.1.0+", the 12 characters of the sha, then
  // ".dirty".
  if (!info.sha().empty()) {
    EXPECT_EQ(info.sha().size(), 12u);
    EXPECT_EQ(info.id(), info.version() + "+" + info.sha() + (info.dirty() ? ".dirty" : ""));
  } else {
    EXPECT_EQ(info.id(), "dev");
  }
}

}  // namespace
}  // namespace game
