#include "base/error_log.hpp"

#include <cstdio>
#include <utility>

namespace game {

namespace {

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

ErrorLogCapture*& active_capture() {
  static ErrorLogCapture* capture = nullptr;
  return capture;
}

}  // namespace

void ErrorLog::set_title(std::string new_title) { title_text() = std::move(new_title); }

void ErrorLog::report(std::string_view text) {
  if (ErrorLogCapture* capture = active_capture()) {
    capture->texts_.emplace_back(text);
    return;
  }
  std::fputs(titled(text).c_str(), stderr);
}

void ErrorLog::print(std::string_view text) { std::fputs(titled(text).c_str(), stdout); }

ErrorLogCapture::ErrorLogCapture() : outer_(active_capture()) { active_capture() = this; }

ErrorLogCapture::~ErrorLogCapture() { active_capture() = outer_; }

}  // namespace game
