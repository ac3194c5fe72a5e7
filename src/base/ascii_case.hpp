#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace game {

// The text with its ASCII letters in upper case; every other byte as it stands.
inline std::string upper_ascii(std::string_view text) {
  std::string made(text);
  for (char& letter : made) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return made;
}

}  // namespace game
