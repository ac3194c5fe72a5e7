#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.hpp"

namespace game {

enum class KeyRole {
  required,
  optional,       // present only in a named case
  late,           // set after the event was built, so it comes after every other key
  optional_late,  // set after the event was built, and only in a named case
};

struct EventKey {
  std::string_view name;
  KeyRole role;

  // Whether an event of the form may lack it.
  bool may_be_absent() const { return role == KeyRole::optional || role == KeyRole::optional_late; }
  bool is_late() const { return role == KeyRole::late || role == KeyRole::optional_late; }

  friend bool operator==(const EventKey&, const EventKey&) = default;
};

// One way an event of a kind is built. Most kinds have one form, with an empty form name.
struct EventForm {
  std::string_view kind;
  std::string_view form;
  // The keys after "kind", in order, separated by spaces: "[key]" is optional, and keys after "|" are late, so
  // "| [key]" is a late key present only in a named case.
  std::string_view layout;

  std::vector<EventKey> keys() const;
};

// Every form of every event kind, grouped as the turn rules build them.
std::span<const EventForm> event_forms();

// The form of a kind with that form name, or null when the catalogue has none.
const EventForm* find_event_form(std::string_view kind, std::string_view form = {});

// What keeps an event, as an action returns it, from one form of the catalogue, one text per fault: a key the
// form requires that is missing (late keys included: they are set by the time the action returns), a key the
// form does not list, and keys out of the form's order ("kind" first, late keys after every other key).
std::vector<std::string> form_problems(const Dict& event, const EventForm& form);

// What keeps an event, as an action returns it, from the catalogue; empty when it conforms. It must be a record
// whose first key "kind" names a kind of the catalogue and it must fit one of that kind's forms (the faults of
// the form it comes nearest are given, with the form named). A "rejected" event's reason must be one of
// REFUSAL_REASONS.
std::vector<std::string> event_problems(const Value& event);

}  // namespace game
