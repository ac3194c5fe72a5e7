/*
 * Finds a batch's events by kind: next_of looks only past the event being laid out, while holds
 * looks at them all.
 */
#include "ui/board/batch.hpp"

namespace game {

const GameEvent* Batch::next_of(std::string_view kind) const {
  for (size_t i = index + 1; i < events.size(); ++i) {
    if (event_kind(events[i]) == kind) return events[i].if_dict();
  }
  return nullptr;
}

bool Batch::holds(std::string_view kind) const {
  return std::any_of(events.begin(), events.end(), [kind](const Value& event) { return event_kind(event) == kind; });
}

}  // namespace game
