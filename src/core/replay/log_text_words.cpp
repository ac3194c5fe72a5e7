#include <cctype>

#include "core/replay/log_text.hpp"

namespace game {

namespace {

bool is_upper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

std::string LogText::enemy_name(std::string_view kind) {
  if (kind.empty()) return "Enemy";
  for (const auto& [name_kind, name] : NAMES) {
    if (name_kind == kind) return std::string(name);
  }
  return title_case(kind);
}

std::string LogText::title_case(std::string_view text) {
  std::string spaced;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i] == '_' ? ' ' : text[i];
    if (is_upper(c) && i > 0 && spaced.back() != ' ') spaced += ' ';
    spaced += lower(c);
  }
  for (size_t i = 0; i < spaced.size(); ++i) {
    if (i == 0 || spaced[i - 1] == ' ') spaced[i] = upper(spaced[i]);
  }
  return spaced;
}

}  // namespace game
