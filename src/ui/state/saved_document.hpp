#pragma once

#include <string>
#include <string_view>

#include "platform/user_documents.hpp"

namespace game {

// One saved document: a local storage key in the browser, a file of the user data folder elsewhere. The
// owner reads the whole text, decides whether it can use it, and writes the whole text back.
struct SavedDocument {
  std::string_view key;
  std::string_view file;

  // The whole text; empty when the document is missing.
  std::string read() const;
  // Replaces the whole document at once; false when it could not be stored.
  bool write(std::string_view text) const;
  // Moves a present but unreadable document out of the way ("<key>_bad", "<name>.bad.json") and says so on
  // the error log, so the owner's next write does not destroy what the player had.
  void keep_aside() const;
  // Where the kept-aside text goes.
  std::string aside_name() const;
};

}  // namespace game
