#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/bosses/necromancer.hpp"
#include "core/bosses/warden.hpp"

namespace game {

// The English narration of a run's trace: the cues of each entry at the three detail levels, the one-line form
// of an entry, span titles and the shared wording. Static operations and tables only.
class LogText {
 public:
  // Display names of enemy kinds; the bosses go by their short names.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> NAMES = {{
      {"goblin", "Goblin"},
      {"skelly", "Skelly"},
      {"wizard", "Wizard"},
      {"archer", "Archer"},
      {"halbrand", "Halbrand"},
      {"necromancer", Necromancer::SHORT},
      {"warden", Warden::SHORT},
  }};

  // The display name of an enemy kind: its NAMES entry, an unlisted kind title-cased, "Enemy" for no kind.
  static std::string enemy_name(std::string_view kind);
  // Underscores become blanks, a capital inside a word starts a new word, and every word is capitalised.
  static std::string title_case(std::string_view text);
};

}  // namespace game
