/*
 * Passes the game's requests on to the hosting page in a browser build, and elsewhere gives a
 * native fallback or an empty answer. is_web() stands before the page calls and is asked anew each
 * time. The query text, the test parameters and the native clipboard hook are process-wide state
 * in function-local statics, which other code fills through the returned references or
 * set_query_text().
 */
#include "ui/state/web.hpp"

#include <utility>

#include "base/error_log.hpp"
#include "base/json.hpp"
#include "platform/page_bridge.hpp"
#include "platform/page_query.hpp"
#include "platform/system_features.hpp"
#include "platform/user_documents.hpp"

namespace game {

namespace {

std::string& page_query() {
  // A local static is built on first use, so it is ready even for a caller that runs during static
  // initialisation.
  static std::string query;
  return query;
}

}  // namespace

std::map<std::string, std::string, std::less<>>& Web::test_params() {
  static std::map<std::string, std::string, std::less<>> params;
  return params;
}

bool Web::is_web() { return has_feature("web"); }

std::string Web::url_param(std::string_view name) {
  const auto& params = test_params();
  // The two sources are not merged: with only "mode" set here, asking for "seed" gives empty text
  // even when the page's query holds a seed.
  if (!params.empty()) {
    const auto it = params.find(name);
    return it == params.end() ? std::string() : it->second;
  }
  if (!is_web()) return {};
  return query_param(query_text(), name);
}

const std::string& Web::query_text() { return page_query(); }

void Web::set_query_text(std::string query) { page_query() = std::move(query); }

std::string Web::page_url() { return is_web() ? page::origin() + page::path() : std::string(); }

std::string Web::page_origin() { return is_web() ? page::origin() : std::string(); }

void Web::copy_to_clipboard(std::string_view text) {
  if (is_web()) {
    page::clipboard_write(text);
  } else if (!display_headless() && system_clipboard()) {
    // The hook is tested first because calling an empty std::function throws.
    system_clipboard()(text);
  }
}

std::string Web::download_json(std::string_view file_name, std::string_view json) {
  if (is_web()) {
    page::download(file_name, json);
    return std::string(file_name);
  }
  // The name is checked before the write, so a refused name and a failed write leave different
  // texts in the log.
  if (!UserDocuments::valid_name(file_name)) {
    ErrorLog::report("Web: refused to save a file under the name \"" + std::string(file_name) + "\"");
    return {};
  }
  if (!UserDocuments::write(file_name, json)) {
    ErrorLog::report("Web: could not save " + std::string(file_name) + " (" + UserDocuments::last_error() + ")");
    return {};
  }
  return UserDocuments::path_of(file_name);
}

std::string Web::storage_get(std::string_view key) {
  if (!is_web()) return {};
  // A missing key and a stored empty text look the same to the caller.
  return page::storage_get(key).value_or("");
}

bool Web::storage_set(std::string_view key, std::string_view text) { return is_web() && page::storage_set(key, text); }

bool Web::pick_text_file() {
  if (!is_web()) return false;
  page::pick_text_file();
  return true;
}

std::optional<std::string> Web::take_picked() {
  if (!is_web()) return std::nullopt;
  return page::take_picked();
}

bool Web::listen_messages(std::function<void(std::string)> listener) {
  // Outside the browser the listener is dropped and never called.
  if (!is_web()) return false;
  page::listen_messages(std::move(listener));
  return true;
}

void Web::post_to_parent(const Dict& record) {
  if (is_web()) page::post_to_parent(write_json(Value(record)));
}

std::function<void(std::string_view)>& Web::system_clipboard() {
  static std::function<void(std::string_view)> clipboard;
  return clipboard;
}

}  // namespace game
