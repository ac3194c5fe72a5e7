/*
 * Copies the link's three texts out of a page query, each passing the same length check, and holds
 * the one set of options that the process shares.
 */
#include "platform/start_options.hpp"

#include <fmt/format.h>

#include "base/error_log.hpp"
#include "platform/page_query.hpp"

namespace game {

StartOptions StartOptions::from_query(std::string_view query) {
  // A refused value becomes an empty text, so one overlong parameter does not affect the others.
  const auto param = [query](std::string_view name) { return link_text(name, query_param(query, name)).value_or(""); };
  StartOptions options;
  options.mode = param("mode");
  options.floor = param("floor");
  options.boss = param("boss");
  return options;
}

std::optional<std::string> StartOptions::link_text(std::string_view name, std::string_view value) {
  // The size counts bytes: 64 pass, 65 do not.
  if (value.size() > MAX_TEXT) {
    ErrorLog::report(fmt::format("{} is longer than {} characters and is not used", name, MAX_TEXT));
    return std::nullopt;
  }
  return std::string(value);
}

StartOptions& StartOptions::current() {
  static StartOptions options;
  return options;
}

}  // namespace game
