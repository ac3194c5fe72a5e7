// The wording all narration shares: names, tags, directions, cells, articles, the plain form of values and the
// narration's readers of entries and events.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "base/json_readers.hpp"
#include "base/number_forms.hpp"
#include "base/text_form.hpp"
#include "core/replay/log_text.hpp"
#include "core/replay/log_words.hpp"
#include "core/rules/turn.hpp"

namespace game {

namespace {

// The cast to unsigned char here and in the two helpers below is required: the cctype functions
// have undefined behaviour for negative values, which a plain char can hold for non-ASCII bytes.
bool is_upper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Reals this large or larger keep their real text: an integer of that size is not exact in a double.
constexpr double WHOLE_LIMIT = 1e15;

// Puts the separator before every item but the first, so an empty list gives just the brackets,
// such as "[]".
template <typename Items, typename Write>
std::string joined(const Items& items, std::string_view open, std::string_view close, Write write) {
  std::string out(open);
  bool first = true;
  for (const auto& item : items) {
    if (!first) out += ", ";
    first = false;
    out += write(item);
  }
  out += close;
  return out;
}

// Sorting by key makes the text independent of the order in which the dictionary holds its
// entries. The pointers refer into dict, so it must outlive the result and stay unchanged
// meanwhile.
std::vector<const Dict::Entry*> sorted_entries(const Dict& dict) {
  std::vector<const Dict::Entry*> entries;
  entries.reserve(dict.size());
  for (const Dict::Entry& entry : dict) entries.push_back(&entry);
  std::sort(entries.begin(), entries.end(), [](const Dict::Entry* a, const Dict::Entry* b) { return a->first < b->first; });
  return entries;
}

}  // namespace

// An unknown id gives an empty string, which enemy_name turns into "Enemy".
std::string NameMemory::kind_of(int64_t id) const {
  auto held = ids.find(id);
  return held == ids.end() ? std::string() : held->second;
}

bool NameMemory::holds_kind(std::string_view kind) const {
  return std::any_of(ids.begin(), ids.end(), [&](const auto& held) { return held.second == kind; });
}

NarrationCue LogText::cue(int32_t level, std::string_view kind, std::string text) {
  return {level, std::string(kind), std::move(text)};
}

// A kind missing from NAMES, or listed with an empty name, gets its title-cased form, so a new
// kind is readable before it has an entry.
std::string LogText::enemy_name(std::string_view kind) {
  if (kind.empty()) return "Enemy";
  const std::string_view listed = log_words::words_for(NAMES, kind, {});
  return listed.empty() ? title_case(kind) : std::string(listed);
}

// Underscores become spaces, and a capital starts a new word: "ice_golem", "iceGolem" and
// "IceGolem" all give "Ice Golem".
std::string LogText::title_case(std::string_view text) {
  std::string spaced;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i] == '_' ? ' ' : text[i];
    // The index test keeps back() from being called on an empty string, and the space test avoids
    // a double gap where a capital follows an underscore.
    if (is_upper(c) && i > 0 && spaced.back() != ' ') spaced += ' ';
    spaced += lower(c);
  }
  for (size_t i = 0; i < spaced.size(); ++i) {
    if (i == 0 || spaced[i - 1] == ' ') spaced[i] = upper(spaced[i]);
  }
  return spaced;
}

std::string LogText::tag(std::string_view kind, int64_t id) { return fmt::format("{} #{}", enemy_name(kind), id); }

std::string LogText::plain_form(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Real: {
      const double real = value.as_real();
      // Whole numbers lose their decimals, so 3.0 reads "3" while 2.5 keeps its real text. The
      // finite and size tests also protect the cast, which is undefined for values outside the
      // integer's range.
      if (std::isfinite(real) && real == std::floor(real) && std::fabs(real) < WHOLE_LIMIT) {
        return fmt::format("{}", static_cast<int64_t>(real));
      }
      return real_text(real);
    }
    case Value::Kind::Point: {
      const Point p = value.as_point();
      return fmt::format("[{}, {}]", p.x, p.y);
    }
    case Value::Kind::Array:
      return joined(*value.if_array(), "[", "]", [](const Value& item) { return plain_form(item); });
    case Value::Kind::Dict:
      // Nested dictionaries are sorted too, and their values go through plain_form again at any
      // depth.
      return joined(sorted_entries(*value.if_dict()), "{", "}", [](const Dict::Entry* entry) {
        return entry->first + ": " + plain_form(entry->second);
      });
    default:
      return text_form(value);
  }
}

// Every pair starts with a space, so callers can append the result directly to a word, and an
// empty result leaves no trailing gap. The "kind" key is left out: kind "hit", id 2 and damage 5
// give " damage=5 id=2".
std::string LogText::key_list(const Dict& attrs, bool without_view_keys) {
  std::string out;
  for (const Dict::Entry* entry : sorted_entries(attrs)) {
    if (entry->first == "kind") continue;
    if (without_view_keys && log_words::listed(VIEW_KEYS, entry->first)) continue;
    out += fmt::format(" {}={}", entry->first, plain_form(entry->second));
  }
  return out;
}

// Snapped to tenths the way every rounding to a step goes, halves up; a whole tenth loses its decimal.
std::string LogText::pct(double p) {
  // A share of 0.5 becomes 50 and prints "50%", while 0.125 becomes 12.5 and prints "12.5%".
  const double tenths = snap_to(p * 100.0, 10);
  if (tenths == std::floor(tenths)) return fmt::format("{}%", nearest_int(tenths).value_or(0));
  return with_decimals(tenths, 1) + "%";
}

namespace log_words {

// The fallback covers a value that cannot be read as an integer as well as a missing key.
int64_t int_at(const Dict& record, std::string_view key, int64_t fallback) {
  return read_int(record.get(key)).value_or(fallback);
}

double real_at(const Dict& record, std::string_view key, double fallback) {
  return read_real(record.get(key)).value_or(fallback);
}

std::string text_at(const Dict& record, std::string_view key, std::string_view fallback) {
  return record.get(key).as_text(fallback);
}

bool flag_at(const Dict& record, std::string_view key) { return record.get(key).as_bool(false); }

int64_t small_int(const Value& value) { return read_int32(value).value_or(0); }

const Dict& dict_at(const Dict& record, std::string_view key) {
  // A static empty dictionary lets the function return a reference even when the key is missing or
  // holds something else. array_at does the same for lists.
  static const Dict NONE;
  const Dict* dict = record.get(key).if_dict();
  return dict ? *dict : NONE;
}

const Array& array_at(const Dict& record, std::string_view key) {
  static const Array NONE;
  const Array* array = record.get(key).if_array();
  return array ? *array : NONE;
}

// Both coordinates must be readable, or the result is (-1, -1) as a whole; one good number is not
// kept. Items after the second are ignored.
Point cell_of(const Value& value) {
  if (value.is_point()) return value.as_point();
  const Array* items = value.if_array();
  if (items && items->size() >= 2) {
    const auto x = read_int32((*items)[0]);
    const auto y = read_int32((*items)[1]);
    if (x && y) return {*x, *y};
  }
  return {-1, -1};
}

std::string_view dir_word(const Value& dir) {
  const auto d = read_int(dir);
  // The range is tested on the 64-bit value, before the cast to an index, so a negative number
  // cannot wrap round to a large one.
  if (!d || *d < 0 || *d >= static_cast<int64_t>(Turn::DIR_NAMES.size())) return "?";
  return Turn::DIR_NAMES[static_cast<size_t>(*d)];
}

std::string cell_text(const Value& cell) {
  const Point p = cell_of(cell);
  return fmt::format("({}, {})", p.x, p.y);
}

std::string size_text(const Value& size) {
  const Point p = cell_of(size);
  return fmt::format("{}x{}", p.x, p.y);
}

std::string_view article(std::string_view word, bool capital) {
  const bool vowel = !word.empty() && std::string_view("AEIOUaeiou").find(word.front()) != std::string_view::npos;
  if (vowel) return capital ? "An" : "an";
  return capital ? "A" : "a";
}

std::string_view plural(int64_t count) { return count == 1 ? "" : "s"; }

// Accepts either a summary record with a "score" key or the bare number.
int64_t score_of(const Value& score) {
  if (const Dict* summary = score.if_dict()) return int_at(*summary, "score");
  return read_int(score).value_or(0);
}

std::string name_of(const NameMemory& names, int64_t id) { return LogText::enemy_name(names.kind_of(id)); }

// For use inside a sentence: an id the memory doesn't hold becomes "an enemy", where name_of would
// say "Enemy".
std::string seen_name(const NameMemory& names, int64_t id) {
  return names.ids.contains(id) ? name_of(names, id) : "an enemy";
}

// Splits "goblin:3" into the kind "goblin" and the id 3. There must be exactly one colon with a
// whole number after it, so "goblin", "goblin:", "goblin:3x", "a:b:3" and an id too large for 64
// bits all give nothing.
std::optional<ActorParts> actor_parts(std::string_view actor) {
  const size_t colon = actor.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view kind = actor.substr(0, colon);
  const std::string_view number = actor.substr(colon + 1);
  if (number.find(':') != std::string_view::npos) return std::nullopt;
  int64_t id = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), id);
  // Comparing end with the end of the text rejects trailing characters, which from_chars would
  // otherwise leave unread without an error.
  if (error != std::errc() || end != number.data() + number.size() || number.empty()) return std::nullopt;
  return ActorParts{kind, id};
}

// Text that isn't in the kind:id form is returned unchanged, so an actor without an id can be
// passed in as well.
std::string actor_tag(std::string_view actor) {
  const auto parts = actor_parts(actor);
  return parts ? LogText::tag(parts->kind, parts->id) : std::string(actor);
}

}  // namespace log_words

}  // namespace game
