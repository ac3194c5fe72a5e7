#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/value.hpp"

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

  // The page's origin and path, without query or fragment.
  static std::string page_url();
  // The page's scheme, host and port.
  static std::string page_origin();
  // The browser's clipboard when it offers one, not awaited; natively the system clipboard unless the display is
  // headless.
  static void copy_to_clipboard(std::string_view text);
  // Starts a download in the browser and gives the name back. Natively writes the file into the user data folder
  // and gives its absolute path, or empty text (with the reason on the error log) when it could not be written
  // or the name is not a plain file name.
  static std::string download_json(std::string_view file_name, std::string_view json);
  // The page's local storage: empty text for a missing key or no storage; natively always empty.
  static std::string storage_get(std::string_view key);
  // True when stored; natively nothing is stored.
  static bool storage_set(std::string_view key, std::string_view text);
  // Opens the page's file picker; false outside the browser.
  static bool pick_text_file();
  // The picker's answer, handed over once: none while it is awaited, empty text after a cancel or a failed read.
  static std::optional<std::string> take_picked();
  // Hands the text of every window message from the page's own origin to the listener; false outside the browser.
  static bool listen_messages(std::function<void(std::string)> listener);
  // Posts the record to the embedding page when the game runs in a frame.
  static void post_to_parent(const Dict& record);
  // Natively the game sets the system clipboard through this, once a display is open.
  static std::function<void(std::string_view)>& system_clipboard();
};

}  // namespace game
