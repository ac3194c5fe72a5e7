#pragma once

#include <string>
#include <string_view>

namespace game {

// The value of the first pair of a page's query text ("?mode=endless&floor=3") whose name is exactly
// this one, with its percent escapes decoded (a value may hold further "=" signs); empty when no pair
// matches. A piece without "=", or that begins with it, never matches.
std::string query_param(std::string_view query, std::string_view name);

}  // namespace game
