#pragma once

#include <string>
#include <string_view>

namespace game {

// Typed and pasted words: trimmed of blanks at both ends, compared case-blind in ASCII, whatever the C locale is.
std::string_view trimmed(std::string_view text);
std::string lower_case(std::string_view text);
std::string upper_case(std::string_view text);

}  // namespace game
