#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace game {

// Replaces a whole file at once: a unique temporary file beside it is written, synced and renamed over it, so a
// crash or a full disk leaves the old text or the new one, never a part of either.
class WholeFile {
 public:
  // The moments of a replace, for a test that stops the writer at each of them.
  enum class Step { opened, wrote_part, before_sync, synced, before_rename, renamed };
  // The part of the text each write call hands over.
  static constexpr size_t PART = 4096;

  WholeFile() = delete;

  // Makes the folder and its missing parents; false with the system's words in `error` when that fails.
  static bool make_folders(const std::string& folder, std::string& error);
  // Creates the missing folders of the path, then replaces the file. True when the file holds the text; else
  // false, the old file untouched and the system's words in `error`.
  static bool replace(const std::string& path, std::string_view text, std::string& error,
                      const std::function<void(Step)>& step = {});
};

}  // namespace game
