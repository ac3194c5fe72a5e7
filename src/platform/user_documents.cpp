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

bool fail() {
  error_text() = std::strerror(errno);
  return false;
}

void step(UserDocuments::WriteStep at) {
  if (const auto& hook = UserDocuments::write_hook()) hook(at);
}

// Makes the folder and its missing parents.
bool make_folder(const std::string& folder) {
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t wrote = ::write(fd, text.data(), std::min(text.size(), UserDocuments::PART));
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<size_t>(wrote));
    step(UserDocuments::WriteStep::wrote_part);
  }
  return true;
}

// The folder's own entry is synced so that the rename outlives a power cut.
void sync_folder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void UserDocuments::set_root(std::string folder) { root_folder() = std::move(folder); }

const std::string& UserDocuments::root() { return root_folder(); }

std::string UserDocuments::default_root(std::string_view title) {
  if (title.empty()) return {};
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
    return std::string(data) + "/" + std::string(title);
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    return std::string(home) + "/.local/share/" + std::string(title);
  }
  return {};
}

bool UserDocuments::valid_name(std::string_view name) {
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
  if (!make_folder(root())) return fail();
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return fail();
  step(WriteStep::opened);
  bool done = write_all(fd, text);
  if (done) {
    step(WriteStep::before_sync);
    done = ::fsync(fd) == 0;
  }
  if (done) step(WriteStep::synced);
  if (!done) fail();
  if (::close(fd) != 0 && done) done = fail();
  if (done) {
    step(WriteStep::before_rename);
    done = ::rename(temp.c_str(), path.c_str()) == 0 || fail();
  }
  if (!done) {
    ::unlink(temp.c_str());
    return false;
  }
  step(WriteStep::renamed);
  sync_folder(root());
  return true;
}

bool UserDocuments::move(std::string_view name, std::string_view to) {
  const std::string from = path_of(name);
  const std::string into = path_of(to);
  if (from.empty() || into.empty()) return false;
  return ::rename(from.c_str(), into.c_str()) == 0 || fail();
}

const std::string& UserDocuments::last_error() { return error_text(); }

std::function<void(UserDocuments::WriteStep)>& UserDocuments::write_hook() {
  static std::function<void(WriteStep)> hook;
  return hook;
}

DocumentLock::DocumentLock() {
  const std::string path = UserDocuments::path_of(UserDocuments::LOCK_FILE);
  if (path.empty() || !make_folder(UserDocuments::root())) return;
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) return;
  while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
  }
}

DocumentLock::~DocumentLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace game
