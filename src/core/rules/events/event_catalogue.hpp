#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace game {

enum class KeyRole {
  required,
  optional,  // present only in a named case
  late,      // set after the event was built, so it comes after every other key
};

struct EventKey {
  std::string_view name;
  KeyRole role;

  friend bool operator==(const EventKey&, const EventKey&) = default;
};

// One way an event of a kind is built. Most kinds have one form, with an empty form name.
struct EventForm {
  std::string_view kind;
  std::string_view form;
  // The keys after "kind", in order, separated by spaces: "[key]" is optional, and keys after "|" are late.
  std::string_view layout;

  std::vector<EventKey> keys() const;
};

// Every form of every event kind, grouped as the turn rules build them.
std::span<const EventForm> event_forms();

// The form of a kind with that form name, or null when the catalogue has none.
const EventForm* find_event_form(std::string_view kind, std::string_view form = {});

}  // namespace game
