/*
 * Keeps the best clear of each tutorial in one saved JSON object, keyed by tutorial id. cleared()
 * does the loading, including the move from the older document, and the two questions and
 * record_clear() build on it. record_clear() reads, compares and writes back while it holds a
 * DocumentLock.
 */
#include "ui/state/tutorial_progress.hpp"

#include <optional>

#include "base/json.hpp"
#include "base/json_readers.hpp"

namespace game {

namespace {

std::optional<Dict> read_object(const std::string& text) {
  const std::optional<Value> parsed = parse_json(text);
  const Dict* document = parsed ? read_dict(*parsed) : nullptr;
  // The result is a copy because document points into parsed, which is gone after the return.
  if (document == nullptr) return std::nullopt;
  return *document;
}

int64_t stored_turns(const Dict& record) {
  const Value* turns = record.find("turns");
  if (turns == nullptr) return TutorialProgress::NO_TURNS;
  return read_int(*turns).value_or(TutorialProgress::NO_TURNS);
}

}  // namespace

Dict TutorialProgress::cleared() {
  if (const std::string text = FILE.read(); !text.empty()) {
    if (std::optional<Dict> document = read_object(text)) return std::move(*document);
    // Text that is no JSON object is put aside before the empty answer, as the next record_clear()
    // writes to FILE.
    FILE.keep_aside();
    return {};
  }
  std::optional<Dict> older = read_object(OLD_FILE.read());
  if (!older) return {};
  FILE.write(write_json(Value(*older)));
  return std::move(*older);
}

bool TutorialProgress::is_cleared(std::string_view id) { return cleared().contains(id); }

bool TutorialProgress::is_unlocked(std::string_view id, const std::vector<std::string>& ids) {
  const Dict clears = cleared();
  for (const std::string& each : ids) {
    if (each == id) return true;
    // An id opens once every id before it in the list is cleared; one missing from the list stays
    // locked.
    if (!clears.contains(each)) return false;
  }
  return false;
}

void TutorialProgress::record_clear(std::string_view id, int64_t turns, int64_t score) {
  DocumentLock turn;
  Dict clears = cleared();
  if (const Value* stored = clears.find(id)) {
    const Dict* record = read_dict(*stored);
    // A tie keeps the stored record: with 12 turns saved, 12 is dropped and 11 replaces it, score
    // included.
    if (record != nullptr && turns >= stored_turns(*record)) return;
  }
  clears.set(std::string(id), Value(Dict{{"turns", Value(turns)}, {"score", Value(score)}}));
  FILE.write(write_json(Value(std::move(clears))));
}

// Writes an empty object, not empty text, which cleared() would take as a missing document and
// fill from OLD_FILE again.
void TutorialProgress::reset() { FILE.write(write_json(Value(Dict{}))); }

}  // namespace game
