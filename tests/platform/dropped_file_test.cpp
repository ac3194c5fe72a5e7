/*
 * Checks which dropped files are read and which are refused, using real files in a temporary
 * folder. The files are written first, then a log capture is started, and then each path goes
 * through DroppedFile::read. Accepted files are judged by their text or size, refused ones by an
 * empty optional and by the message they leave in the captured log.
 */
#include "platform/dropped_file.hpp"

#include <gtest/gtest.h>

#include <string>

#include "base/error_log.hpp"
#include "temp_folder.hpp"

namespace game {
namespace {

using namespace std::string_literals;

TEST(DroppedFile, IsReadWholeUpToTheLimitAndRefusedPastItOrWhenNotAFile) {
  const testkit::TempFolder folder;
  // Exactly MAX_BYTES long, so big.json tests that the limit itself is allowed and bigger.json,
  // one byte longer, that it ends there.
  const std::string at_limit(static_cast<size_t>(DroppedFile::MAX_BYTES), 'x');
  // The s suffix keeps the bytes after the '\0'; a plain literal would end there and lose "tail".
  folder.write("run.json", "{\"seed\": 1}\n\0tail"s);
  folder.write("empty.txt", "");
  folder.write("big.json", at_limit);
  folder.write("bigger.json", at_limit + "x");
  folder.write("inside/kept.txt", "k");
  ErrorLogCapture log;
  const std::optional<DroppedFile> run = DroppedFile::read(folder.path() / "run.json");
  ASSERT_TRUE(run);
  EXPECT_EQ(run->name, "run.json");
  EXPECT_EQ(run->text, "{\"seed\": 1}\n\0tail"s);
  // An empty file is a successful read with empty text, distinct from the nullopt of a refusal.
  EXPECT_EQ(DroppedFile::read(folder.path() / "empty.txt")->text, "");
  EXPECT_EQ(DroppedFile::read(folder.path() / "big.json")->text.size(), at_limit.size());
  EXPECT_EQ(DroppedFile::read(folder.path() / "bigger.json"), std::nullopt);
  EXPECT_EQ(DroppedFile::read(folder.path() / "inside"), std::nullopt);
  EXPECT_EQ(DroppedFile::read(folder.path() / "missing.json"), std::nullopt);
  // The whole list is compared, so the messages must come in the order of the reads and the
  // accepted files must log nothing.
  EXPECT_EQ(log.texts(), (std::vector<std::string>{
                             "Host: the dropped file bigger.json is not read: it is larger than 4 MiB",
                             "Host: the dropped file inside is not read: it is not a file",
                             "Host: the dropped file missing.json is not read: there is no such file",
                         }));
}

}  // namespace
}  // namespace game
