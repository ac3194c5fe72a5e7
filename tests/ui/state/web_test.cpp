/*
 * Checks how the web helpers behave in a native build: downloads become files in the user data
 * folder, page questions get empty answers, and copied text goes to a replaceable system clipboard
 * function.
 */
#include "ui/state/web.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system_features.hpp"
#include "saved_state.hpp"

namespace game {
namespace {

using WebTest = testkit::SavedState;

TEST_F(WebTest, natively_a_download_is_a_file_of_the_user_data_folder) {
  const std::string path = Web::download_json("mh_1_f2_t3.run.json", R"({"v":1})");
  EXPECT_EQ(path, (folder.path() / "mh_1_f2_t3.run.json").string());
  EXPECT_EQ(stored("mh_1_f2_t3.run.json"), R"({"v":1})");
  EXPECT_TRUE(log.texts().empty());
}

TEST_F(WebTest, natively_a_download_that_cannot_be_written_gives_no_path) {
  // Names with a separator or a parent folder are refused before writing, one message each, so a
  // download cannot leave the folder.
  for (const char* name : {"../escape.json", "a/b.json", "a\\b.json", ".."}) {
    EXPECT_EQ(Web::download_json(name, "{}"), "") << name;
  }
  folder.write("file", "");
  // The root now lies at a plain file, so a good name fails as well and logs the fifth message.
  // Its reason in brackets is not compared.
  UserDocuments::set_root((folder.path() / "file").string());
  EXPECT_EQ(Web::download_json("run.json", "{}"), "");
  ASSERT_EQ(log.texts().size(), 5U);
  EXPECT_EQ(log.texts()[0], R"(Web: refused to save a file under the name "../escape.json")");
  EXPECT_EQ(log.texts()[4].rfind("Web: could not save run.json (", 0), 0U) << log.texts()[4];
}

TEST_F(WebTest, natively_the_page_answers_are_empty) {
  EXPECT_FALSE(Web::is_web());
  EXPECT_EQ(Web::page_url(), "");
  EXPECT_EQ(Web::page_origin(), "");
  EXPECT_FALSE(Web::storage_set("mh_profile", "{}"));
  EXPECT_EQ(Web::storage_get("mh_profile"), "");
  EXPECT_FALSE(Web::pick_text_file());
  EXPECT_EQ(Web::take_picked(), std::nullopt);
  EXPECT_FALSE(Web::listen_messages([](std::string) {}));
}

TEST_F(WebTest, natively_the_clipboard_goes_to_the_system_one) {
  std::vector<std::string> copied;
  Web::system_clipboard() = [&copied](std::string_view text) { copied.emplace_back(text); };
  Web::copy_to_clipboard("CODE-1");
  // The function refers to a local vector, so it is removed before that vector goes away.
  Web::system_clipboard() = nullptr;
  // Without a display nothing is copied, so the expected list depends on where the test runs.
  const std::vector<std::string> expected = display_headless() ? std::vector<std::string>{} : std::vector<std::string>{"CODE-1"};
  EXPECT_EQ(copied, expected);
}

}  // namespace
}  // namespace game
