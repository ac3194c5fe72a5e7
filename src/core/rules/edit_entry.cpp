/*
 * Writes a debug edit as a record and reads it back under the same four keys.
 */
#include "core/rules/edit_entry.hpp"

#include "base/json_readers.hpp"

namespace game {

Dict EditEntry::to_dict() const {
  return {{"at", at}, {"stats", stats}, {"immortal", immortal}, {"infinite_skill", infinite_skill}};
}

EditEntry EditEntry::from_value(const Value& value) {
  EditEntry entry;
  const Dict* record = read_dict(value);
  // A value that is no record gives a default entry, recognisable by its at of -1.
  if (!record) return entry;
  entry.at = read_int(record->get("at")).value_or(entry.at);
  if (const Dict* stats = read_dict(record->get("stats"))) entry.stats = *stats;
  entry.immortal = read_bool(record->get("immortal")).value_or(false);
  entry.infinite_skill = read_bool(record->get("infinite_skill")).value_or(false);
  return entry;
}

}  // namespace game
