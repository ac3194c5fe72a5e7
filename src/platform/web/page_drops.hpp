#pragma once

#include <optional>

#include "platform/dropped_file.hpp"

namespace game {

// Files dropped on the page. The page reads them itself, each up to DroppedFile::MAX_BYTES, and keeps
// every drop until the game takes it.
class PageDrops {
 public:
  static void listen();
  // The oldest drop whose files have all been read, if any; the files that could not be read are left
  // out, with the reason reported.
  static std::optional<DroppedFiles> take();
};

}  // namespace game
