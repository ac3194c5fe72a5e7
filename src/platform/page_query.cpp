/*
 * Finds one parameter in a page's query text by cutting it at each "&" and comparing names as
 * written; only the returned value is percent-decoded.
 */
#include "platform/page_query.hpp"

#include <charconv>
#include <cstdint>

namespace game {

namespace {

// Escapes that are not two hexadecimal digits stay as they stand.
std::string percent_decoded(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    uint8_t byte = 0;
    // Two characters must follow the "%": "%41%4" gives "A%4".
    if (text[i] == '%' && i + 2 < text.size()) {
      const char* first = text.data() + i + 1;
      const auto [end, error] = std::from_chars(first, first + 2, byte, 16);
      if (error == std::errc() && end == first + 2) {
        decoded.push_back(static_cast<char>(byte));
        // Skips the digits, so a decoded byte is not read again: "%2541" gives "%41". A plus sign
        // is not turned into a space.
        i += 2;
        continue;
      }
    }
    decoded.push_back(text[i]);
  }
  return decoded;
}

}  // namespace

std::string query_param(std::string_view query, std::string_view name) {
  if (query.starts_with('?')) query.remove_prefix(1);
  while (!query.empty()) {
    const size_t end = query.find('&');
    const std::string_view piece = query.substr(0, end);
    const size_t equals = piece.find('=');
    if (equals != std::string_view::npos && equals > 0 && piece.substr(0, equals) == name) {
      // The first match wins even when its value is empty. For "floor" in "?mode=endless&floor=3",
      // the first piece is dropped and the second gives "3".
      return percent_decoded(piece.substr(equals + 1));
    }
    if (end == std::string_view::npos) break;
    query.remove_prefix(end + 1);
  }
  return {};
}

}  // namespace game
