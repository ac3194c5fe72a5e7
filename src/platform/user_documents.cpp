/*
 * Maps document names to files under one root folder and reads, replaces, renames and locks them
 * there. Every file access gets its path from path_of, where an empty result means refusal, so no
 * root or a bad name stops the work before the file system is touched. The root, the last error
 * and the write hook are process-wide statics. DocumentLock is separate: reading and writing do
 * not take it, so a caller that reads, changes and writes a document holds it around the whole
 * sequence.
 */
#include "platform/user_documents.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace game {

namespace {

std::string& root_folder() {
  static std::string folder;
  return folder;
}

std::string& error_text() {
  static std::string text;
  return text;
}

}  // namespace

void UserDocuments::set_root(std::string folder) { root_folder() = std::move(folder); }

const std::string& UserDocuments::root() { return root_folder(); }

std::string UserDocuments::default_root(std::string_view title) {
  if (title.empty()) return {};
  // A relative path is passed over, as it would make the folder depend on the working directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
    return std::string(data) + "/" + std::string(title);
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    return std::string(home) + "/.local/share/" + std::string(title);
  }
  return {};
}

bool UserDocuments::valid_name(std::string_view name) {
  // Two dots are refused anywhere, so "a..b" fails too; a null character would cut the path short
  // at c_str().
  return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string UserDocuments::path_of(std::string_view name) {
  if (root().empty() || !valid_name(name)) return {};
  return root() + "/" + std::string(name);
}

std::string UserDocuments::read(std::string_view name) {
  const std::string path = path_of(name);
  if (path.empty()) return {};
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string text;
  char buffer[UserDocuments::PART];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // A signal interrupted the read before any bytes came, so it is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    text.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  return text;
}

bool UserDocuments::write(std::string_view name, std::string_view text) {
  const std::string path = path_of(name);
  if (path.empty()) {
    error_text() = root().empty() ? "no user data folder" : "not a plain file name";
    return false;
  }
  return WholeFile::replace(path, text, error_text(), write_hook());
}

bool UserDocuments::move(std::string_view name, std::string_view to) {
  const std::string from = path_of(name);
  const std::string into = path_of(to);
  if (from.empty() || into.empty()) return false;
  if (::rename(from.c_str(), into.c_str()) == 0) return true;
  error_text() = std::strerror(errno);
  return false;
}

const std::string& UserDocuments::last_error() { return error_text(); }

std::function<void(UserDocuments::WriteStep)>& UserDocuments::write_hook() {
  static std::function<void(WriteStep)> hook;
  return hook;
}

DocumentLock::DocumentLock() {
  const std::string path = UserDocuments::path_of(UserDocuments::LOCK_FILE);
  std::string ignored;
  // The folder must exist before the lock file can be created in it; a failure here leaves fd_ at
  // -1 and no lock held.
  if (path.empty() || !WholeFile::make_folders(UserDocuments::root(), ignored)) return;
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) return;
  // Waits until the other holder lets go; the empty body only retries after a signal.
  while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
  }
}

DocumentLock::~DocumentLock() {
  // Closing the descriptor also gives up the lock; the lock file itself stays for the next holder.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace game
