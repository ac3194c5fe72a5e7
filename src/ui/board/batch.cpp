#include "ui/board/batch.hpp"

namespace game {

std::string_view event_kind(const Value& event) {
  const Dict* record = event.if_dict();
  const Value* kind = record != nullptr ? record->find("kind") : nullptr;
  const std::string* text = kind != nullptr ? kind->if_text() : nullptr;
  return text != nullptr ? std::string_view(*text) : std::string_view();
}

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
