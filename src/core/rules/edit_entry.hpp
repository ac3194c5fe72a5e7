#pragma once

#include <cstdint>

#include "base/value.hpp"
#include "core/rules/attributes.hpp"

namespace game {

// One debug edit of a run, which a replay applies again at the same letter.
struct EditEntry {
  // The number of letters recorded before it: the index of its "D".
  int64_t at = -1;
  // The stats after the edit.
  StatSet stats;
  bool immortal = false;
  bool infinite_skill = false;

  Dict to_dict() const;
  // A stored entry; a missing or unreadable key keeps the default above.
  static EditEntry from_value(const Value& value);

  friend bool operator==(const EditEntry&, const EditEntry&) = default;
};

}  // namespace game
