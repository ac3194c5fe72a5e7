#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A file dropped on the window: its name, without folders, and its whole text. Drops come from outside,
// so a file is read only up to MAX_BYTES and never written anywhere.
struct DroppedFile {
  static constexpr int64_t MAX_BYTES = int64_t{4} << 20;

  std::string name;
  std::string text;

  // The file at the dropped path, or none, with the reason reported, for what is not a regular file,
  // cannot be read or is larger than MAX_BYTES.
  static std::optional<DroppedFile> read(const std::filesystem::path& path);
  // The reports for a file that is not read because it is larger than MAX_BYTES, or cannot be read.
  static void refuse_too_large(std::string_view name);
  static void refuse_unreadable(std::string_view name);
};

// The files of one drop, in the order the window system gave them.
using DroppedFiles = std::vector<DroppedFile>;

}  // namespace game
