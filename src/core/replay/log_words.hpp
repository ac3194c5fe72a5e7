#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/point.hpp"
#include "base/value.hpp"
#include "core/replay/log_text.hpp"

// The narration's own readers and word rules. Entries and events may come live or back from JSON, so numbers
// are read whole whether they arrive as integers or as whole reals, and cells as points or as [x, y].
namespace game::log_words {

int64_t int_at(const Dict& record, std::string_view key, int64_t fallback = 0);
double real_at(const Dict& record, std::string_view key, double fallback);
std::string text_at(const Dict& record, std::string_view key, std::string_view fallback = {});
bool flag_at(const Dict& record, std::string_view key);
// A die, a modifier or an index, held to the int32 range so that sums of a few stay exact.
int64_t small_int(const Value& value);
// The dictionary or array under key; an empty one when there is none.
const Dict& dict_at(const Dict& record, std::string_view key);
const Array& array_at(const Dict& record, std::string_view key);
// A grid point, or an array whose first two items are numbers; (-1, -1) for anything else.
Point cell_of(const Value& value);

// "N", "E", "S" or "W" for 0 to 3, "?" for anything else.
std::string_view dir_word(const Value& dir);
// "(x, y)".
std::string cell_text(const Value& cell);
// "wxh".
std::string size_text(const Value& size);
// "an" before a vowel, else "a"; capitalised at the start of a sentence.
std::string_view article(std::string_view word, bool capital = false);
// Nothing for 1, else "s".
std::string_view plural(int64_t count);

// The score of a score card, or the number itself.
int64_t score_of(const Value& score);

// The display name of the kind held for the id, "Enemy" when none.
std::string name_of(const NameMemory& names, int64_t id);
// The display name when the id is known, else "an enemy".
std::string seen_name(const NameMemory& names, int64_t id);
// An actor or choice text made of an enemy kind, ":" and an id.
struct ActorParts {
  std::string_view kind;
  int64_t id = 0;
};
std::optional<ActorParts> actor_parts(std::string_view actor);
// The tag of an actor or choice text made of a kind, ":" and an id; the text itself when it is not one.
std::string actor_tag(std::string_view actor);

// An event that names a boss by its id, and that boss's kind.
bool is_boss_event(const Dict& event);
std::string boss_kind_of(const Dict& event);

// The cues of the entry types that have their own wording.
std::vector<NarrationCue> span_open_cues(const TraceEntry& entry);
std::vector<NarrationCue> span_close_cues(const TraceEntry& entry, const NameMemory& names);
std::vector<NarrationCue> cue_entry_cues(const TraceEntry& entry);

template <size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view kind) {
  return std::find(list.begin(), list.end(), kind) != list.end();
}

// The words of a key in a table of pairs, or the fallback when the table lacks it.
template <typename Table>
constexpr std::string_view words_for(const Table& table, std::string_view key, std::string_view fallback) {
  for (const auto& row : table) {
    if (row.first == key) return row.second;
  }
  return fallback;
}

inline void say(std::vector<NarrationCue>& cues, int32_t level, std::string_view kind, std::string text) {
  cues.push_back(LogText::cue(level, kind, std::move(text)));
}

}  // namespace game::log_words
