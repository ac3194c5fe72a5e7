#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Read-only packaged files ("project.json", "build_info.json", "floors/...", "assets/...") by relative
// path under one data root.
class PackagedData {
 public:
  explicit PackagedData(std::filesystem::path root);

  // The root the build lays out: the folder "data" beside the executable natively, the preloaded "/data"
  // in the browser.
  static PackagedData beside_executable();
  // The root named by a "--data=<folder>" argument, or the one beside the executable. None, with the
  // reason in the error log, when the argument names no folder or the root is not a folder.
  static std::optional<PackagedData> from_arguments(std::span<const std::string_view> arguments);

  const std::filesystem::path& root() const { return root_; }

  // The whole file, or none when it is missing or unreadable, or when the path is not a plain relative
  // path inside the root (absolute, or with a ".." step): names can come from outside.
  std::optional<std::string> read(std::string_view relative_path) const;
  // The names of the folder's files that end in ".json", without that ending, in no set order; none when the
  // folder is missing or unreadable, or its path is not a plain relative path inside the root.
  std::vector<std::string> json_names(std::string_view relative_folder) const;

 private:
  std::filesystem::path root_;
};

}  // namespace game
