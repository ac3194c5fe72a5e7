#pragma once

#include <map>
#include <string>
#include <string_view>

namespace game {

// The page that hosts the browser build, as the rest of the game sees it. Outside the browser every answer is
// empty, so callers need not ask where they run.
class Web {
 public:
  Web() = delete;

  // Answers url_param alone when not empty, in every build: a hook for automated play.
  static std::map<std::string, std::string, std::less<>>& test_params();
  static bool is_web();
  // The value of the first query pair with exactly that name, percent escapes decoded; empty when absent.
  static std::string url_param(std::string_view name);
  // The page's query text as the address gives it ("?mode=endless"); empty outside the browser.
  static const std::string& query_text();
  // Set once by the browser program as it starts.
  static void set_query_text(std::string query);
};

}  // namespace game
