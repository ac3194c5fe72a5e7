/*
 * Encodes the image in memory first, so a failed encoding leaves no file behind, then writes it
 * out in one go.
 */
#include "platform/capture_file.hpp"

#include <fmt/format.h>

#include <fstream>

#include "base/error_log.hpp"

namespace game {

bool write_capture(const Image& image, const std::string& path) {
  const std::string png = image.encode_png();
  if (png.empty()) {
    ErrorLog::report("the image could not be encoded");
    return false;
  }
  std::ofstream file(path, std::ios::binary);
  file << png;
  // Closing flushes the buffer, so a late write failure still shows in the state tested next.
  file.close();
  if (!file) ErrorLog::report(fmt::format("cannot write the capture to {}", path));
  return static_cast<bool>(file);
}

}  // namespace game
