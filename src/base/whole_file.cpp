/*
 * Text reaches its final path only by a rename: replace() makes the folders, fills a temporary
 * file, syncs and closes it, renames it over the target and last syncs the folder. A failure
 * before or at the rename removes the temporary file and leaves the target as it was.
 */
#include "base/whole_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace game {

namespace {

// Reads errno, so it must run before another system call can overwrite it.
bool fail(std::string& error) {
  error = std::strerror(errno);
  return false;
}

bool write_all(int fd, std::string_view text, const std::function<void(WholeFile::Step)>& step) {
  while (!text.empty()) {
    // A write may take less than it was offered, so only what was taken is cut off. Taken in full,
    // 10000 bytes go as 4096, 4096 and 1808.
    const ssize_t wrote = ::write(fd, text.data(), std::min(text.size(), WholeFile::PART));
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<size_t>(wrote));
    if (step) step(WholeFile::Step::wrote_part);
  }
  return true;
}

// The folder's own entry is synced so that the rename outlives a power cut.
void sync_folder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The rename has already happened by now, so a failure here isn't reported.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string folder_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // "/a" gives "/", since cutting at the slash would leave an empty name.
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool WholeFile::make_folders(const std::string& folder, std::string& error) {
  // Searching from 1 skips a leading slash: "/a/b" makes "/a", then "/a/b" when no slash is left.
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return fail(error);
    if (slash == std::string::npos) return true;
  }
}

bool WholeFile::replace(const std::string& path, std::string_view text, std::string& error,
                        const std::function<void(Step)>& step) {
  const std::string folder = folder_of(path);
  if (!make_folders(folder, error)) return false;
  // It lies in the target's folder because a rename can't cross file systems.
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return fail(error);
  if (step) step(Step::opened);
  bool done = write_all(fd, text, step);
  if (done) {
    if (step) step(Step::before_sync);
    done = ::fsync(fd) == 0;
  }
  if (done && step) step(Step::synced);
  // The words are taken before close() can change errno, and a failing close doesn't replace them.
  if (!done) fail(error);
  if (::close(fd) != 0 && done) done = fail(error);
  if (done) {
    if (step) step(Step::before_rename);
    done = ::rename(temp.c_str(), path.c_str()) == 0 || fail(error);
  }
  if (!done) {
    ::unlink(temp.c_str());
    return false;
  }
  if (step) step(Step::renamed);
  sync_folder(folder);
  return true;
}

}  // namespace game
