#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The one sink for reports that do not stop the program. Each report is printed to standard error as
// "<title>: <text>"; callers pass their exact text without the title.
class ErrorLog {
 public:
  // The program sets the game's title once at start-up; until then reports print without it.
  static void set_title(std::string title);
  static void report(std::string_view text);
  // A line of the game's own on standard output, "<title>: <text>" as reports are.
  static void print(std::string_view text);
};

// While one lives, reports are kept in it, without the title, instead of being printed.
class ErrorLogCapture {
 public:
  ErrorLogCapture();
  ~ErrorLogCapture();
  ErrorLogCapture(const ErrorLogCapture&) = delete;
  ErrorLogCapture& operator=(const ErrorLogCapture&) = delete;

  const std::vector<std::string>& texts() const { return texts_; }

 private:
  friend class ErrorLog;

  std::vector<std::string> texts_;
  ErrorLogCapture* outer_;
};

}  // namespace game
