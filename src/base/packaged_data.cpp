/*
 * Finds the data folder at start-up and then serves files from below it. from_arguments settles
 * the root and checks that it exists; read and json_names first pass each path through the same
 * test of its text, then join it to the root. Failures come back as empty results, since the file
 * system calls that could throw are given an error code.
 */
#include "base/packaged_data.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "base/error_log.hpp"

namespace game {

namespace {

constexpr std::string_view DATA_ARGUMENT = "--data=";

// Judges the text of the path alone, before the disk is touched. A ".." is refused wherever it
// stands, so "floors/../a" fails although it would end below the root.
bool stays_inside_root(std::string_view relative_path) {
  if (relative_path.empty() || relative_path.find('\0') != std::string_view::npos) return false;
  std::filesystem::path path(relative_path);
  // Joining a rooted path with / would discard root_ and keep only the right-hand side.
  if (path.has_root_path()) return false;
  for (const std::filesystem::path& step : path) {
    if (step == "..") return false;
  }
  return true;
}

}  // namespace

PackagedData::PackagedData(std::filesystem::path root) : root_(std::move(root)) {}

PackagedData PackagedData::beside_executable() {
#ifdef __EMSCRIPTEN__
  return PackagedData("/data");
#else
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // Without that link the folder is looked up from the working directory.
  if (error) return PackagedData("data");
  return PackagedData(executable.parent_path() / "data");
#endif
}

std::optional<PackagedData> PackagedData::from_arguments(std::span<const std::string_view> arguments) {
  const auto named = std::find_if(arguments.begin(), arguments.end(),
                                  [](std::string_view argument) { return argument.starts_with(DATA_ARGUMENT); });
  // The first matching argument decides. A bare "--data=" is refused rather than passed on as an
  // empty path.
  if (named != arguments.end() && named->size() == DATA_ARGUMENT.size()) {
    ErrorLog::report("--data= names no folder");
    return std::nullopt;
  }
  PackagedData data =
      named == arguments.end() ? beside_executable() : PackagedData(std::string(named->substr(DATA_ARGUMENT.size())));
  std::error_code error;
  if (!std::filesystem::is_directory(data.root(), error)) {
    ErrorLog::report(fmt::format("no packaged data folder at {}", data.root().string()));
    return std::nullopt;
  }
  return data;
}

std::optional<std::string> PackagedData::read(std::string_view relative_path) const {
  if (!stays_inside_root(relative_path)) return std::nullopt;
  const std::filesystem::path path = root_ / relative_path;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  // The stream that was read is tested, not text: inserting an empty file sets the fail bit on
  // text, yet an empty file is a valid result.
  if (file.bad()) return std::nullopt;
  return text.str();
}


std::vector<std::string> PackagedData::json_names(std::string_view relative_folder) const {
  constexpr std::string_view ENDING = ".json";
  std::vector<std::string> names;
  if (!stays_inside_root(relative_folder)) return names;
  std::error_code error;
  // A folder that cannot be opened sets error, so the loop body never runs; increment reports
  // through error where ++ could throw.
  for (std::filesystem::directory_iterator entry(root_ / relative_folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    std::error_code kind_error;
    // A file called just ".json" would leave an empty name, so it is skipped.
    if (name.size() > ENDING.size() && name.ends_with(ENDING) && entry->is_regular_file(kind_error)) {
      names.push_back(name.substr(0, name.size() - ENDING.size()));
    }
  }
  return names;
}

}  // namespace game
