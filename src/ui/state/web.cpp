#include "ui/state/web.hpp"

#include <utility>

#include "platform/page_query.hpp"

namespace game {

namespace {

std::string& page_query() {
  static std::string query;
  return query;
}

}  // namespace

std::map<std::string, std::string, std::less<>>& Web::test_params() {
  static std::map<std::string, std::string, std::less<>> params;
  return params;
}

bool Web::is_web() {
#ifdef __EMSCRIPTEN__
  return true;
#else
  return false;
#endif
}

std::string Web::url_param(std::string_view name) {
  const auto& params = test_params();
  if (!params.empty()) {
    const auto it = params.find(name);
    return it == params.end() ? std::string() : it->second;
  }
  if (!is_web()) return {};
  return query_param(query_text(), name);
}

const std::string& Web::query_text() { return page_query(); }

void Web::set_query_text(std::string query) { page_query() = std::move(query); }

}  // namespace game
