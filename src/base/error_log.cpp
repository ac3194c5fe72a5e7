/*
 * Writes titled lines to the standard streams, or keeps reports in the innermost living capture.
 * One lock covers report and print, so lines from several threads do not mix.
 */
#include "base/error_log.hpp"

#include <cstdio>
#include <mutex>
#include <utility>

namespace game {

namespace {

// Built on first use, so a report made during static initialisation finds it ready.
std::string& title_text() {
  static std::string value;
  return value;
}

std::string titled(std::string_view text) {
  std::string line;
  if (!title_text().empty()) line = title_text() + ": ";
  line.append(text);
  line += '\n';
  return line;
}

// The headless tools report from worker threads.
std::mutex& log_lock() {
  static std::mutex lock;
  return lock;
}

ErrorLogCapture*& active_capture() {
  static ErrorLogCapture* capture = nullptr;
  return capture;
}

}  // namespace

void ErrorLog::set_title(std::string new_title) { title_text() = std::move(new_title); }

void ErrorLog::report(std::string_view text) {
  const std::lock_guard hold(log_lock());
  if (ErrorLogCapture* capture = active_capture()) {
    capture->texts_.emplace_back(text);
    return;
  }
  std::fputs(titled(text).c_str(), stderr);
}

void ErrorLog::print(std::string_view text) {
  const std::lock_guard hold(log_lock());
  std::fputs(titled(text).c_str(), stdout);
}

// Captures nest as a stack through outer_, so they must be destroyed in the reverse order of their
// making.
ErrorLogCapture::ErrorLogCapture() : outer_(active_capture()) { active_capture() = this; }

ErrorLogCapture::~ErrorLogCapture() { active_capture() = outer_; }

}  // namespace game
