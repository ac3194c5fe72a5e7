/*
 * Reads a dropped file whole into memory, or reports why not and answers none. The checks run from
 * cheap to costly: existence, kind, opening, then the read itself with its size limit. Each
 * refusal goes through one helper, so the reports share their wording.
 */
#include "platform/dropped_file.hpp"

#include <fmt/format.h>

#include <fstream>
#include <system_error>
#include <vector>

#include "base/error_log.hpp"

namespace game {

namespace {

void refuse(std::string_view name, std::string_view reason) {
  ErrorLog::report(fmt::format("Host: the dropped file {} is not read: {}", name, reason));
}

}  // namespace

std::optional<DroppedFile> DroppedFile::read(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  std::error_code error;
  // With an error code passed in, a failing lookup does not throw; the status alone decides below.
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) {
    refuse(name, "there is no such file");
    return std::nullopt;
  }
  // A dropped folder ends here.
  if (!std::filesystem::is_regular_file(status)) {
    refuse(name, "it is not a file");
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) {
    refuse_unreadable(name);
    return std::nullopt;
  }
  // Read in pieces and stop one piece past the limit: a file may grow after the drop.
  std::string text;
  std::vector<char> piece(size_t{1} << 16);
  // A text of exactly MAX_BYTES goes round once more to meet the end of the file and is accepted;
  // the text never exceeds the limit by more than one piece of 64 KiB.
  while (file && static_cast<int64_t>(text.size()) <= MAX_BYTES) {
    file.read(piece.data(), static_cast<std::streamsize>(piece.size()));
    text.append(piece.data(), static_cast<size_t>(file.gcount()));
  }
  // The last, short read sets the eof and fail bits as a matter of course; only bad means that
  // reading broke.
  if (file.bad()) {
    refuse_unreadable(name);
    return std::nullopt;
  }
  if (static_cast<int64_t>(text.size()) > MAX_BYTES) {
    refuse_too_large(name);
    return std::nullopt;
  }
  return DroppedFile{name, std::move(text)};
}

void DroppedFile::refuse_too_large(std::string_view name) {
  refuse(name, fmt::format("it is larger than {} MiB", MAX_BYTES >> 20));
}

void DroppedFile::refuse_unreadable(std::string_view name) { refuse(name, "it cannot be read"); }

}  // namespace game
