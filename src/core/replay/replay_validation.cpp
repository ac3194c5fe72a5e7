/*
 * Turns replay text into a normalized record, or into an empty one when a check fails. parse_text
 * hands the parsed dict to _valid, which drops malformed optional fields, rewrites the stats and
 * edits, and moves the record on to the tutorial or the regular checks. An empty record is the one
 * failure signal and carries no reason. fight_of, stats_of, edits_of and floors_of read single
 * parts of a record and answer bad data with an empty or default result.
 */
#include <algorithm>
#include <cmath>

#include "base/json.hpp"
#include "base/json_readers.hpp"
#include "core/replay/replay.hpp"

namespace game {

namespace {

template <size_t N>
bool names_one_of(const Value& value, const std::array<std::string_view, N>& names) {
  const std::string* text = value.if_text();
  return text && std::find(names.begin(), names.end(), std::string_view(*text)) != names.end();
}

// The phase of a fight: a number with no fraction, exactly 1 for the wizard and 1 to 3 for a boss.
std::optional<int64_t> fight_phase(const Dict& fight) {
  // The foe's name is not checked here: whatever is not the wizard gets the range 1 to 3, so
  // fight_of tests the name first. A phase of 2.0 gives 2 for a boss and nothing for the wizard,
  // and 2.5 is refused for both.
  const std::optional<double> phase = read_real(fight.get("phase"));
  if (!phase || *phase != std::floor(*phase)) return std::nullopt;
  const int64_t last = fight.get("foe") == Value("wizard") ? 1 : 3;
  if (*phase < 1 || *phase > static_cast<double>(last)) return std::nullopt;
  return static_cast<int64_t>(*phase);
}

// Null inputs pass. The length is tested before the letters, so an overlong text is refused
// without being scanned.
bool letters_fit(const ReplayRecord& record) {
  const Value& inputs = record.get("inputs");
  if (inputs.is_null()) return true;
  const std::string* text = inputs.if_text();
  return text && text->size() <= Replay::MAX_LETTERS && Replay::valid_inputs(*text);
}

// An adventure record counts as a chain as soon as it holds one of these three keys, whatever
// their values. valid_regular refuses such records.
bool has_chain_shape(const ReplayRecord& record) {
  const Value& mode = record.get("mode");
  if (mode == Value("tutorial")) return true;
  return mode == Value("adventure") &&
         (record.contains("floors") || record.contains("adventure") || record.contains("tutorial"));
}

// Chains were once named under "adventure" in tutorial records.
void rename_old_chain(ReplayRecord& record) {
  const Value* mode = record.find("mode");
  // Kept as a bool because mode points into the record, which is edited below.
  const bool adventure = mode ? *mode == Value("adventure") : false;
  if (!adventure || record.contains("tutorial")) return;
  record.set("mode", "tutorial");
  // The name has to be copied before the old key is erased.
  record.set("tutorial", record.get("adventure").as_text());
  record.erase("adventure");
}

// The rename comes first so that the test for a "tutorial" name also accepts records in the old
// form.
ReplayRecord valid_tutorial(ReplayRecord record) {
  rename_old_chain(record);
  if (record.contains("game") && record.get("game") != Value(Replay::GAME)) return {};
  const Value* chain = record.find("tutorial");
  if (!chain || !chain->is_text() || chain->if_text()->empty()) return {};
  if (!Replay::seed_of(record) || !letters_fit(record)) return {};
  // floors_of gives an empty list for a missing list and for a single unreadable floor alike, so
  // either one refuses the record.
  if (Replay::floors_of(record).empty()) return {};
  return record;
}

ReplayRecord valid_regular(ReplayRecord record) {
  // A version that cannot be read is an empty optional, which differs from VERSION and so is
  // refused as well.
  if (read_int(record.get("version")) != Replay::VERSION) return {};
  if (record.contains("game") && record.get("game") != Value(Replay::GAME)) return {};
  if (has_chain_shape(record)) return {};
  if (!Replay::seed_of(record) || !letters_fit(record)) return {};
  // A record without a mode counts as endless, and the mode is then written out. This is a copy,
  // not a reference, because the record is changed while it is still in use.
  const Value mode = record.contains("mode") ? record.get("mode") : Value("endless");
  if (!names_one_of(mode, Replay::GENERATED_MODES)) return {};
  record.set("mode", mode);
  if (mode == Value("adventure")) {
    if (!names_one_of(record.get("adv_boss"), Run::BOSS_FOES)) return {};
    if (record.contains("fight") || record.contains("lab")) return {};
  } else {
    // Outside adventure a boss name has no use, so it is dropped rather than made a reason to
    // refuse.
    record.erase("adv_boss");
  }
  return record;
}

}  // namespace

std::optional<int64_t> Replay::seed_of(const ReplayRecord& record) {
  const Value& seed = record.get("seed");
  if (seed.is_int()) return seed.as_int() > 0 ? std::optional(seed.as_int()) : std::nullopt;
  // A real seed is taken only while it is whole and below 2^63, where the conversion is exact.
  const std::optional<double> real = read_real(seed);
  // For example, 3.0 gives 3, while 0.0, 3.5 and 2^63 give nothing.
  if (!real || *real != std::floor(*real) || *real < 1 || *real >= 9223372036854775808.0) return std::nullopt;
  return static_cast<int64_t>(*real);
}

ReplayRecord Replay::parse_text(std::string_view text) {
  std::optional<Value> parsed = parse_json(text);
  if (!parsed || !parsed->is_dict()) return {};
  return _valid(std::move(*parsed->if_dict()));
}

// The steps run from repair to refusal: telemetry and meta keys of the wrong type are erased,
// while a bad lab, fight, stats or edits value empties the whole record.
ReplayRecord Replay::_valid(ReplayRecord record) {
  if (record.contains("telemetry") && !record.get("telemetry").is_dict()) record.erase("telemetry");
  for (std::string_view key : META_KEYS) {
    if (record.contains(key) && !record.get(key).is_text()) record.erase(key);
  }
  record.erase("nickname");
  if (record.contains("lab") && !record.get("lab").is_dict()) return {};
  if (record.contains("fight")) {
    if (fight_of(record).empty() || is_tutorial(record) || record.contains("lab")) return {};
  }
  if (!record.get("stats").is_dict()) return {};
  record.set("stats", Attributes::clean_stats(record.get("stats")));
  if (record.contains("edits")) {
    const Array* given = record.get("edits").if_array();
    if (!given) return {};
    // edits_of gives all entries or none, so a shorter result means that an entry was malformed.
    // An empty list passes, as 0 is not less than 0.
    const std::vector<EditEntry> cleaned = edits_of(record);
    if (cleaned.size() < given->size()) return {};
  }
  // The list is rebuilt from the cleaned entries, so a record that came without edits leaves with
  // an empty list.
  Array edits;
  for (const EditEntry& edit : edits_of(record)) edits.emplace_back(edit.to_dict());
  record.set("edits", std::move(edits));
  ReplayRecord valid = is_tutorial(record) ? valid_tutorial(std::move(record)) : valid_regular(std::move(record));
  if (!valid.empty()) {
    // A seed given as the real 7.0 is stored as the integer 7, so later readers meet one form.
    if (std::optional<int64_t> seed = seed_of(valid)) valid.set("seed", *seed);
  }
  return valid;
}

bool Replay::is_old(const ReplayRecord& record) {
  const Value* game = record.find("game");
  if (game && *game != Value(GAME)) return false;
  // A missing or unreadable version becomes 0, which is below the range and so not old.
  const int64_t version = read_int(record.get("version")).value_or(0);
  return version >= 1 && version < VERSION && version != TUTORIAL_VERSION;
}

bool Replay::valid_inputs(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return LETTERS.find(c) != std::string_view::npos; });
}

// The result is built afresh from the two checked keys, so extra keys of the fight are left out
// and the phase is an integer.
Dict Replay::fight_of(const ReplayRecord& record) {
  const Dict* fight = read_dict(record.get("fight"));
  if (!fight || !names_one_of(fight->get("foe"), Run::FIGHT_FOES)) return {};
  const std::optional<int64_t> phase = fight_phase(*fight);
  if (!phase) return {};
  return {{"foe", fight->get("foe")}, {"phase", *phase}};
}

StatSet Replay::stats_of(const ReplayRecord& record) {
  const Value& stats = record.get("stats");
  // Without a stats dict the result is what a hero with no nodes has.
  return stats.is_dict() ? Attributes::clean_stats(stats) : Attributes::resolve({});
}

// One malformed entry empties the whole list instead of being skipped; _valid relies on this to
// notice it. Flags that are absent or unreadable count as false.
std::vector<EditEntry> Replay::edits_of(const ReplayRecord& record) {
  const Array* given = record.get("edits").if_array();
  if (!given) return {};
  std::vector<EditEntry> edits;
  for (const Value& item : *given) {
    const Dict* entry = item.if_dict();
    if (!entry || !entry->get("stats").is_dict()) return {};
    const std::optional<int64_t> at = read_int(entry->get("at"));
    if (!at || *at < 0) return {};
    edits.push_back({*at, Attributes::clean_stats(entry->get("stats")), read_bool(entry->get("immortal")).value_or(false),
                     read_bool(entry->get("infinite_skill")).value_or(false)});
  }
  return edits;
}

std::vector<FloorData> Replay::floors_of(const ReplayRecord& record) {
  const Array* given = record.get("floors").if_array();
  if (!given) return {};
  std::vector<FloorData> floors;
  for (const Value& item : *given) {
    const Dict* entry = item.if_dict();
    if (!entry) return {};
    FloorReading reading = FloorData::read_checked(*entry);
    if (!reading.floor) return {};
    floors.push_back(std::move(*reading.floor));
  }
  return floors;
}

}  // namespace game
