#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.hpp"
#include "ui/state/saved_document.hpp"

namespace game {

// The best clear of each tutorial. Nothing is kept in memory: every question reads the document again.
class TutorialProgress {
 public:
  static constexpr SavedDocument FILE = {"mh_tutorials", "tutorials.json"};
  // The document of the same form that older versions kept; read only to move it over.
  static constexpr SavedDocument OLD_FILE = {"mh_adventures", "adventures.json"};
  // The turns of a stored record that holds none: any clear beats it.
  static constexpr int64_t NO_TURNS = int64_t{1} << 30;

  TutorialProgress() = delete;

  static Dict cleared();
  static bool is_cleared(std::string_view id);
  static bool is_unlocked(std::string_view id, const std::vector<std::string>& ids);
  static void record_clear(std::string_view id, int64_t turns, int64_t score);
  static void reset();
};

}  // namespace game
