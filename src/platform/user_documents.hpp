#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/whole_file.hpp"

namespace game {

// The player's saved documents as files of the user data folder. Each write replaces the whole file at once:
// a crash or a full disk leaves the old document or the new one, never a part of either.
class UserDocuments {
 public:
  using WriteStep = WholeFile::Step;
  static constexpr size_t PART = WholeFile::PART;
  static constexpr std::string_view LOCK_FILE = "documents.lock";

  UserDocuments() = delete;

  // The folder the documents live in; none until the program (or a test) sets it, and then nothing is
  // read or written.
  static void set_root(std::string folder);
  static const std::string& root();
  // $XDG_DATA_HOME/<title>, else $HOME/.local/share/<title>; empty when neither is known.
  static std::string default_root(std::string_view title);

  // A plain file name: not empty, no folder separator, no "..".
  static bool valid_name(std::string_view name);
  // The absolute path of the document; empty for an invalid name or without a root.
  static std::string path_of(std::string_view name);
  // The whole text; empty when the file is missing or cannot be read.
  static std::string read(std::string_view name);
  // Writes a unique temporary file beside the document, syncs it and renames it over the document.
  static bool write(std::string_view name, std::string_view text);
  // Renames the document to another name of the folder, replacing that one.
  static bool move(std::string_view name, std::string_view to);
  // The error of the last failed write or move, as the system words it.
  static const std::string& last_error();

  static std::function<void(WriteStep)>& write_hook();
};

// Holds an advisory lock on the lock file of the user data folder while it lives, so that two programs
// changing one document take turns. Without a root it holds nothing.
class DocumentLock {
 public:
  DocumentLock();
  ~DocumentLock();
  DocumentLock(const DocumentLock&) = delete;
  DocumentLock& operator=(const DocumentLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace game
