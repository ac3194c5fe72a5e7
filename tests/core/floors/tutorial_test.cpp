/*
 * Checks how tutorials and their floors are found, read, written and hashed. Control runs from a
 * list of tutorial ids to one tutorial file, from its floor ids to the floor files, and from the
 * loaded floors to a chain hash. An id doubles as the file name under tutorials or floors, so the
 * id rules decide which paths can be reached. The disk tests fill a fresh TempFolder and read it
 * through PackagedData, while the writers take the bare root path. ErrorLogCapture holds the
 * messages logged during its lifetime.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/error_log.hpp"
#include "base/json.hpp"
#include "core/floors/tutorial.hpp"
#include "temp_folder.hpp"

namespace {

using game::ErrorLogCapture;
using game::FloorData;
using game::PackagedData;
using game::Tutorial;
using game::testkit::TempFolder;
using Ids = std::vector<std::string>;

// The doubled braces are fmt's escapes for single ones. The floors argument goes in unquoted, so
// it must already be JSON text such as ["f1"], and the id is not escaped.
std::string tutorial_text(std::string_view id, std::string_view floors = "[]", int version = 1) {
  return fmt::format(R"({{"version": {}, "id": "{}", "name": "N", "blurb": "B", "floors": {}}})", version, id, floors);
}

TEST(TutorialTest, ListingFollowsTheIndexThenTheFolderSorted) {
  struct Row {
    std::string_view name;
    std::vector<std::pair<std::string, std::string>> files;
    Ids ids;
  };
  // Listing works from file names: the files holding just {} are listed although they carry no
  // version. In the first row the index gives b, b, c, then the unlisted 0 and a follow in sorted
  // order; index.json and notes.txt yield no id.
  const std::vector<Row> rows = {
      {"the index order, a missing id skipped, a listed id kept twice, the rest sorted",
       {{"tutorials/index.json", R"({"version": 1, "order": ["b", "gone", "b", "c"]})"},
        {"tutorials/a.json", tutorial_text("a")},
        {"tutorials/b.json", tutorial_text("b")},
        {"tutorials/c.json", tutorial_text("c")},
        {"tutorials/0.json", tutorial_text("0")},
        {"tutorials/notes.txt", ""}},
       {"b", "b", "c", "0", "a"}},
      {"no index", {{"tutorials/z.json", "{}"}, {"tutorials/m.json", "{}"}}, {"m", "z"}},
      {"an index that is no object",
       {{"tutorials/index.json", "[1]"}, {"tutorials/k.json", "{}"}}, {"k"}},
      {"names that are no id", {{"tutorials/Upper.json", "{}"}, {"tutorials/ok.json", "{}"}}, {"ok"}},
      {"no folder", {}, {}},
  };
  for (const Row& row : rows) {
    const TempFolder root;
    for (const auto& [path, text] : row.files) root.write(path, text);
    EXPECT_EQ(Tutorial::list_ids(PackagedData(root.path())), row.ids) << row.name;
  }
}

TEST(TutorialTest, ReadingATutorialFile) {
  const TempFolder root;
  // The content is otherwise well formed, so the version 2 alone gets this file refused.
  root.write("tutorials/two.json", tutorial_text("two", R"(["f1"])", 2));
  root.write("tutorials/none.json", R"({"id": "none"})");
  // There is no id inside, so the loaded one comes from the file name. Values that are not text
  // turn into empty text instead of being dropped: floor 7 keeps its place in the chain as "".
  root.write("tutorials/bare.json",
             R"({"version": 1, "floors": ["f1", 7], "prompts": {"coin": "Coins!", "key": 3}})");
  // A version written as 1.0 counts as 1, and prompts of the wrong type leave the tutorial
  // readable with no prompts.
  root.write("tutorials/odd.json", R"({"version": 1.0, "prompts": ["coin"]})");
  const PackagedData data(root.path());
  EXPECT_FALSE(Tutorial::load_tutorial(data, "two"));
  EXPECT_FALSE(Tutorial::load_tutorial(data, "none"));
  EXPECT_FALSE(Tutorial::load_tutorial(data, "missing"));
  const std::optional<Tutorial> bare = Tutorial::load_tutorial(data, "bare");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->id, "bare");
  EXPECT_EQ(bare->floor_ids, (Ids{"f1", ""}));
  EXPECT_EQ(bare->prompts, (game::Dict{{"coin", "Coins!"}, {"key", ""}}));
  const std::optional<Tutorial> odd = Tutorial::load_tutorial(data, "odd");
  ASSERT_TRUE(odd);
  EXPECT_TRUE(odd->prompts.empty());
}

TEST(TutorialTest, AChainWithABrokenFloorIsEmptyAndNamesTheFirst) {
  const TempFolder root;
  const std::string good = FloorData::blank(3, 3).to_text();
  root.write("floors/f1.json", good);
  root.write("floors/f3.json", good);
  root.write("floors/f4.json", R"({"version": 1, "size": [3, 3], "grid": []})");
  root.write("floors/f5.json", good);
  Tutorial tutorial;
  tutorial.id = "five";
  // f2 has no file and f4 has no grid rows. Loading is all or nothing, and the single message
  // expected below shows that f4 goes unreported once f2 has failed.
  tutorial.floor_ids = {"f1", "f2", "f3", "f4", "f5"};
  const PackagedData data(root.path());
  ErrorLogCapture log;
  EXPECT_TRUE(tutorial.load_floors(data).empty());
  EXPECT_EQ(log.texts(), (Ids{"tutorial five: floor f2 is missing or broken: no floor file holds a JSON object "
                              "under that id"}));
  // The same capture is still running, so the new message is the last one, behind that for f2.
  tutorial.floor_ids = {"f1", "f4"};
  tutorial.load_floors(data);
  EXPECT_EQ(log.texts().back(), "tutorial five: floor f4 is missing or broken: its grid does not have 3 rows");
  tutorial.floor_ids = {"f1", "f3"};
  const std::vector<FloorData> floors = tutorial.load_floors(data);
  ASSERT_EQ(floors.size(), 2u);
  // The good files share one text, so the id f3 comes from the name the floor was loaded under.
  EXPECT_EQ(floors[1].id, "f3");
}

TEST(TutorialTest, IdsThatAreNoIdNeverBecomePaths) {
  EXPECT_TRUE(Tutorial::valid_id("intro-1"));
  EXPECT_TRUE(Tutorial::valid_id("a_b"));
  // The longest id allowed: 32 characters pass, and the 33 used below are refused.
  EXPECT_TRUE(Tutorial::valid_id(std::string(32, 'x')));
  const TempFolder root;
  // Files a path built from a bad id would reach.
  root.write("secret.json", tutorial_text("secret"));
  // Seen from the tutorials folder, "../floors/secret" would land here. The file is valid, so a
  // load that followed the path would succeed and fail the test.
  root.write("floors/secret.json", FloorData::blank(3, 3).to_text());
  root.write("tutorials/Intro.json", tutorial_text("Intro"));
  root.write("tutorials/" + std::string(33, 'x') + ".json", tutorial_text("x"));
  const PackagedData data(root.path());
  // Directory iteration has no set order, so the paths are sorted to make two listings comparable.
  // Folders are listed too, which also exposes a stray folder made by a refused save.
  const auto files = [&] {
    Ids found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path())) {
      found.push_back(entry.path().string());
    }
    std::sort(found.begin(), found.end());
    return found;
  };
  const Ids before = files();
  for (const std::string& id : {std::string("../secret"), std::string("../floors/secret"), std::string("a/b"),
                                std::string("Intro"), std::string(33, 'x'), std::string(""), std::string("a b")}) {
    EXPECT_FALSE(Tutorial::valid_id(id)) << id;
    EXPECT_FALSE(Tutorial::load_tutorial(data, id)) << id;
    EXPECT_FALSE(Tutorial::load_floor(data, id)) << id;
    FloorData floor = FloorData::blank(3, 3);
    floor.id = id;
    // Started after the loads, so the count of one below covers the save alone.
    ErrorLogCapture log;
    EXPECT_FALSE(Tutorial::save_floor(root.path(), floor)) << id;
    ASSERT_EQ(log.texts().size(), 1u);
    EXPECT_TRUE(log.texts()[0].starts_with("can't write ")) << log.texts()[0];
    EXPECT_TRUE(log.texts()[0].ends_with(" (not a valid id)")) << log.texts()[0];
  }
  EXPECT_EQ(files(), before);
}

TEST(TutorialTest, WritersReplaceWholeFilesAndReadBack) {
  const TempFolder root;
  Tutorial tutorial;
  tutorial.id = "walk";
  tutorial.name = "Walking";
  tutorial.blurb = "Steps";
  tutorial.floor_ids = {"walk-1"};
  tutorial.prompts.set("coin", "A coin.");
  FloorData floor = FloorData::blank(3, 3);
  floor.id = "walk-1";
  ASSERT_TRUE(tutorial.save(root.path()));
  ASSERT_TRUE(Tutorial::save_floor(root.path(), floor));
  ASSERT_TRUE(Tutorial::save_order(root.path(), {"walk"}));
  const PackagedData data(root.path());
  EXPECT_EQ(Tutorial::load_tutorial(data, "walk")->to_dict(), tutorial.to_dict());
  EXPECT_EQ(Tutorial::list_ids(data), (Ids{"walk"}));
  EXPECT_EQ(Tutorial::list_floor_ids(root.path()), (Ids{"walk-1"}));
  const std::vector<FloorData> floors = Tutorial::load_tutorial(data, "walk")->load_floors(data);
  ASSERT_EQ(floors.size(), 1u);
  EXPECT_EQ(floors[0].to_dict(), floor.to_dict());
  // Pins the exact bytes: tab indents, version before order, and a newline at the end.
  EXPECT_EQ(*data.read("tutorials/index.json"), "{\n\t\"version\": 1,\n\t\"order\": [\n\t\t\"walk\"\n\t]\n}\n");

  // A plain file in the place of the root folder makes the save fail; the message must name the
  // full target file and the system's reason.
  root.write("blocked", "a file where a folder should be");
  ErrorLogCapture log;
  EXPECT_FALSE(tutorial.save(root.path() / "blocked"));
  ASSERT_EQ(log.texts().size(), 1u);
  EXPECT_EQ(log.texts()[0], "can't write " + (root.path() / "blocked/tutorials/walk.json").string() + " (Not a directory)");
}

// Two blank 3 x 3 floors with a skelly, a wall trap and a coin of 5 or of 6; their chain hashes worked out apart
// from the code.
TEST(TutorialTest, ChainHashFollowsTheFloorsInOrder) {
  constexpr std::string_view SMALL = R"({"version": 1, "size": [3, 3], "grid": ["d57", "...", "..."],
    "start": [0, 0], "key": [1, 0], "stairs": [2, 0], "things": [{"kind": "coin", "at": [2, 1], "value": 5}],
    "enemies": [{"kind": "skelly", "at": [1, 0], "dir": "S", "max_hp": 2, "hearts": "F"}],
    "traps": [{"room": -1, "dir": "E", "lane": [[0, 0], [1, 0]]}]})";
  FloorData five = *FloorData::parse_text(SMALL);
  FloorData six = five;
  // Things are keyed by cell index, y * width + x: the coin at [2, 1] on a floor 3 wide is 1 * 3 +
  // 2 = 5. That this equals the coin's old value is chance.
  six.things.at(5).value = 6;
  EXPECT_EQ(five.content_hash(), 2760800061u);
  EXPECT_EQ(six.content_hash(), 3586678240u);
  EXPECT_EQ(Tutorial::chain_hash({}), 2166136261u);
  EXPECT_EQ(Tutorial::chain_hash({five, six}), 2963006150u);
  EXPECT_EQ(Tutorial::chain_hash({six, five}), 351844890u);
  // The name takes no part in the hash, so a renamed floor leaves the chain hash as it was.
  five.name = "Renamed";
  EXPECT_EQ(Tutorial::chain_hash({five, six}), 2963006150u);
}

}  // namespace
