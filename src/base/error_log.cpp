#include "base/error_log.hpp"

#include <cstdio>
#include <utility>

namespace game {

namespace {

std::string& title() {
  static std::string value;
  return value;
}

ErrorLogCapture*& active_capture() {
  static ErrorLogCapture* capture = nullptr;
  return capture;
}

}  // namespace

void ErrorLog::set_title(std::string new_title) { title() = std::move(new_title); }

void ErrorLog::report(std::string_view text) {
  if (ErrorLogCapture* capture = active_capture()) {
    capture->texts_.emplace_back(text);
    return;
  }
  std::string line;
  if (!title().empty()) line = title() + ": ";
  line.append(text);
  line += '\n';
  std::fputs(line.c_str(), stderr);
}

ErrorLogCapture::ErrorLogCapture() : outer_(active_capture()) { active_capture() = this; }

ErrorLogCapture::~ErrorLogCapture() { active_capture() = outer_; }

}  // namespace game
