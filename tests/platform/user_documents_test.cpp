/*
 * Exercises whole-document reads, writes and moves in a temporary folder, including writes that
 * fail or are killed midway. The root folder and the write hook are shared by the whole process,
 * so the fixture sets the root before each test and clears both afterwards. The kill test forks a
 * child for each step of a write and reads the document back in the parent. The last test leaves
 * the disk alone and checks only how the default folder is derived from the environment.
 */
#include "platform/user_documents.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "temp_folder.hpp"

namespace game {
namespace {

class UserDocumentsTest : public ::testing::Test {
 protected:
  UserDocumentsTest() { UserDocuments::set_root(folder.path().string()); }
  // This body runs before the folder member is destroyed, so the root no longer points at the
  // folder when it is removed.
  ~UserDocumentsTest() override {
    UserDocuments::set_root("");
    UserDocuments::write_hook() = nullptr;
  }

  // Counts every entry, so a temporary file left by a write would show as well.
  size_t files() const {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++count;
    return count;
  }

  testkit::TempFolder folder;
};

TEST_F(UserDocumentsTest, a_write_replaces_the_whole_document_and_leaves_nothing_beside_it) {
  EXPECT_EQ(UserDocuments::read("doc.json"), "");
  ASSERT_TRUE(UserDocuments::write("doc.json", "a much longer first text"));
  // The second text is shorter, so any tail left from the first would show in the read.
  ASSERT_TRUE(UserDocuments::write("doc.json", "short"));
  EXPECT_EQ(UserDocuments::read("doc.json"), "short");
  EXPECT_EQ(files(), 1U);
  EXPECT_EQ(UserDocuments::path_of("doc.json"), (folder.path() / "doc.json").string());
}

TEST_F(UserDocumentsTest, the_folder_is_made_on_the_first_write) {
  UserDocuments::set_root((folder.path() / "data" / "deepstair").string());
  ASSERT_TRUE(UserDocuments::write("doc.json", "{}"));
  EXPECT_EQ(UserDocuments::read("doc.json"), "{}");
}

TEST_F(UserDocumentsTest, names_that_leave_the_folder_and_a_missing_root_are_refused) {
  // Two dots in a row are refused even inside a plain name such as x..json.
  for (const char* name : {"", "../doc.json", "sub/doc.json", "a\\b.json", "..", "x..json"}) {
    EXPECT_FALSE(UserDocuments::write(name, "{}")) << name;
    EXPECT_EQ(UserDocuments::path_of(name), "") << name;
  }
  UserDocuments::set_root("");
  EXPECT_FALSE(UserDocuments::write("doc.json", "{}"));
  EXPECT_EQ(UserDocuments::read("doc.json"), "");
}

TEST_F(UserDocumentsTest, a_failed_write_says_so_and_keeps_the_old_document) {
  ASSERT_TRUE(UserDocuments::write("doc.json", "old"));
  // A plain file where a folder is needed makes the write fail whatever rights the user has, which
  // removed permissions would not do for root.
  folder.write("file", "not a folder");
  UserDocuments::set_root((folder.path() / "file" / "inside").string());
  EXPECT_FALSE(UserDocuments::write("doc.json", "new"));
  EXPECT_FALSE(UserDocuments::last_error().empty());
  UserDocuments::set_root(folder.path().string());
  EXPECT_EQ(UserDocuments::read("doc.json"), "old");
}

// The child stops itself at the n-th step of its write, for every n until one write runs through.
TEST_F(UserDocumentsTest, a_writer_killed_at_any_step_leaves_the_old_or_the_new_document) {
  // The texts differ in letter and length, so a mixture equals neither. The new one fills three
  // parts and 5 bytes more, hence four part steps.
  const std::string old_text(UserDocuments::PART * 2 + 7, 'o');
  const std::string new_text(UserDocuments::PART * 3 + 5, 'n');
  int stops = 0;
  for (int stop = 1;; ++stop) {
    // Each round starts from the old text again, and this write must succeed beside whatever a
    // killed child left behind.
    ASSERT_TRUE(UserDocuments::write("doc.json", old_text));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int seen = 0;
      // The hook is set in the child's own copy of memory, so the parent's writes are not stopped.
      // SIGKILL cannot be caught, so no cleanup runs in the child.
      UserDocuments::write_hook() = [&seen, stop](UserDocuments::WriteStep) {
        if (++seen == stop) ::raise(SIGKILL);
      };
      // _exit skips destructors and exit handlers; a normal return would let the child remove the
      // folder the parent still uses and run on through the tests.
      UserDocuments::write("doc.json", new_text);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::string text = UserDocuments::read("doc.json");
    EXPECT_TRUE(text == old_text || text == new_text) << "stopped at step " << stop << ", " << text.size() << " bytes";
    // A normal exit means the write had fewer steps than stop, which happens at stop 10 after nine
    // kills.
    if (WIFEXITED(status)) {
      EXPECT_EQ(text, new_text);
      break;
    }
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // Step 8 comes just before the rename and step 9 just after it, so only from 9 on is the new
    // text in place.
    EXPECT_EQ(text, stop < 9 ? old_text : new_text) << "stopped at step " << stop;
    ++stops;
  }
  // Opened, four parts, before and after the sync, before and after the rename.
  EXPECT_EQ(stops, 9);
}

TEST_F(UserDocumentsTest, a_document_moves_aside_over_an_older_one) {
  ASSERT_TRUE(UserDocuments::write("doc.json", "bad"));
  ASSERT_TRUE(UserDocuments::write("doc.bad.json", "older"));
  EXPECT_TRUE(UserDocuments::move("doc.json", "doc.bad.json"));
  EXPECT_EQ(UserDocuments::read("doc.json"), "");
  EXPECT_EQ(UserDocuments::read("doc.bad.json"), "bad");
  EXPECT_FALSE(UserDocuments::move("gone.json", "doc.bad.json"));
}

// Puts an environment variable back as it was when the test ends.
class SavedVariable {
 public:
  // had_ keeps an unset variable apart from one set to empty text. The value is copied because a
  // later setenv may invalidate what getenv returned, while the name is kept as a pointer and must
  // outlive this object.
  explicit SavedVariable(const char* name) : name_(name), had_(std::getenv(name) != nullptr) {
    if (had_) value_ = std::getenv(name);
  }
  ~SavedVariable() {
    if (had_) {
      ::setenv(name_, value_.c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool had_;
  std::string value_;
};

TEST(UserDocumentsRoot, the_default_folder_follows_the_data_home) {
  const SavedVariable data("XDG_DATA_HOME");
  const SavedVariable home("HOME");
  ::setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(UserDocuments::default_root("Deepstair"), "/data/home/Deepstair");
  ::setenv("XDG_DATA_HOME", "relative", 1);
  ::setenv("HOME", "/home/player", 1);
  // A relative data home is passed over in favour of the home folder, and an empty name gives no
  // folder at all.
  EXPECT_EQ(UserDocuments::default_root("Deepstair"), "/home/player/.local/share/Deepstair");
  EXPECT_EQ(UserDocuments::default_root(""), "");
}

}  // namespace
}  // namespace game
