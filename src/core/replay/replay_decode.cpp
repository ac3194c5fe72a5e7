/*
 * Reads a share code back into a record. decode picks the tutorial or the regular path by prefix;
 * both cut the code at "-", let split_inputs take the inputs field apart, and pass the finished
 * record through Replay::_valid. A tutorial code holds only a hash of its floors, so the floors
 * come from the packaged data and must still match that hash. Failures travel up as nullopt and
 * end as an empty record. is_old_code shares the same steps to tell an outdated code from a broken
 * one.
 */
#include <algorithm>
#include <cctype>
#include <charconv>

#include "base/number_forms.hpp"
#include "base/plain_text.hpp"
#include "core/floors/tutorial.hpp"
#include "core/replay/replay.hpp"

namespace game {

namespace {

// At most count fields split at "-" from the left; the last keeps any further "-".
std::vector<std::string_view> fields(std::string_view text, size_t count) {
  std::vector<std::string_view> parts;
  // Stops one short of count, so that the rest of the text, dashes included, becomes the last
  // field. Empty text still gives one empty field.
  while (parts.size() + 1 < count) {
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos) break;
    parts.push_back(text.substr(0, dash));
    text.remove_prefix(dash + 1);
  }
  parts.push_back(text);
  return parts;
}

// Without a "-", find gives npos and min turns it into the length, so the whole code counts as the
// prefix.
std::string_view prefix_of(std::string_view code) { return code.substr(0, std::min(code.find('-'), code.size())); }

// Decimal digits with an optional leading "+", within the int64 range.
std::optional<int64_t> decimal(std::string_view text) {
  // from_chars takes no leading "+", so it is dropped first; the digit test below then refuses a
  // second sign or a "-".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The parts of the inputs field. qte stays empty when the code has no slot suffix or one that
// spells the default slots.
struct InputsField {
  std::string letters;
  StatSet stats;
  Array edits;
  std::optional<QteSlots> qte;
};

std::optional<QteSlots> slots_from(std::string_view section) {
  if (section.size() != Replay::SLOT_ORDER.size()) return std::nullopt;
  QteSlots slots;
  // Letter i is read for QTE_SLOT_VALUES[i], while the encoder writes in SLOT_ORDER, so the two
  // lists must name the same slots in the same order. A letter passes only if it stands for a
  // value allowed in that slot.
  for (size_t i = 0; i < QTE_SLOT_VALUES.size(); ++i) {
    const auto& allowed = QTE_SLOT_VALUES[i].values;
    const auto value = std::find_if(allowed.begin(), allowed.end(), [&](std::string_view name) {
      return std::find(Replay::SLOT_CODES.begin(), Replay::SLOT_CODES.end(), std::pair{name, section[i]}) !=
             Replay::SLOT_CODES.end();
    });
    if (value == allowed.end()) return std::nullopt;
    slots.set(std::string(QTE_SLOT_VALUES[i].slot), *value);
  }
  return slots;
}

// Takes apart letters, an optional "." with slot letters, "_" with stats digits, then for each
// edit "~", a flag digit and stats digits. The case of the letters is kept, since "N" and "n" are
// different inputs.
std::optional<InputsField> split_inputs(std::string_view field) {
  const size_t mark = field.find(Replay::STATS_MARK);
  if (mark == std::string_view::npos) return std::nullopt;
  std::string_view sections = field.substr(mark + 1);
  // With no edits this is the end of the text, and the loop over edits does not run.
  const size_t first_edit = std::min(sections.find(Replay::EDIT_MARK), sections.size());
  std::optional<StatSet> stats = Replay::stats_from_code(sections.substr(0, first_edit));
  if (!stats) return std::nullopt;
  InputsField inputs{std::string(field.substr(0, mark)), std::move(*stats), {}, std::nullopt};
  // Up to here letters still holds the slot suffix; it is cut off once the slots have been read.
  if (const size_t dot = inputs.letters.find(Replay::SLOTS_MARK); dot != std::string::npos) {
    std::optional<QteSlots> slots = slots_from(std::string_view(inputs.letters).substr(dot + 1));
    if (!slots) return std::nullopt;
    if (Run::qte_slots_custom(*slots)) inputs.qte = std::move(slots);
    inputs.letters.resize(dot);
  }
  size_t letter = 0;
  // at stands on an edit mark at the start of each pass, so the piece begins one further and runs
  // to the next mark or the end.
  for (size_t at = first_edit; at < sections.size();) {
    const size_t next = std::min(sections.find(Replay::EDIT_MARK, at + 1), sections.size());
    const std::string_view piece = sections.substr(at + 1, next - at - 1);
    at = next;
    // Pairs edits with edit letters from left to right. With edit letters at 1 and 4, the first
    // edit gets "at" 1 and the second 4; a third finds no letter and the code is refused.
    letter = inputs.letters.find(EDIT_LETTER.front(), letter);
    if (letter == std::string::npos || piece.empty() || piece.front() < '0' || piece.front() > '3') return std::nullopt;
    std::optional<StatSet> edit_stats = Replay::stats_from_code(piece.substr(1));
    if (!edit_stats) return std::nullopt;
    const int flags = piece.front() - '0';
    inputs.edits.emplace_back(Dict{{"at", static_cast<int64_t>(letter)},
                                   {"stats", std::move(*edit_stats)},
                                   {"immortal", (flags & 1) != 0},
                                   {"infinite_skill", (flags & 2) != 0}});
    ++letter;
  }
  // The loop catches too many edits; this catches too few, which would leave an edit letter
  // without its data.
  const auto d_count = std::count(inputs.letters.begin(), inputs.letters.end(), EDIT_LETTER.front());
  if (static_cast<size_t>(d_count) != inputs.edits.size()) return std::nullopt;
  return inputs;
}

// The steps of reading a tutorial code that need no packaged data: the record without its floors.
std::optional<ReplayRecord> tutorial_record(std::string_view code) {
  // The fields are prefix, seed, hash, first floor, inputs and tutorial id.
  const std::vector<std::string_view> parts = fields(code, 6);
  if (parts.size() != 6 || !decimal(parts[3]) || !Tutorial::valid_id(parts[5])) return std::nullopt;
  std::optional<InputsField> inputs = split_inputs(parts[4]);
  if (!inputs) return std::nullopt;
  // A seed or hash that is not base 36 goes in as -1 here rather than ending the read.
  ReplayRecord record{{"version", Replay::TUTORIAL_VERSION},
                      {"game", Replay::GAME},
                      {"mode", "tutorial"},
                      {"seed", Replay::from_b36(upper_case(parts[1]))},
                      {"hash", Replay::from_b36(upper_case(parts[2]))},
                      {"first_floor", *decimal(parts[3])},
                      {"inputs", std::move(inputs->letters)},
                      {"tutorial", parts[5]},
                      {"stats", std::move(inputs->stats)},
                      {"edits", std::move(inputs->edits)}};
  if (inputs->qte) record.set("qte", std::move(*inputs->qte));
  return record;
}

// The shipped floors of the record's chain while they still hash to the code's chain hash.
std::optional<std::vector<FloorData>> shipped_floors(const ReplayRecord& record, const PackagedData& data) {
  const std::optional<Tutorial> chain = Tutorial::load_tutorial(data, record.get("tutorial").as_text());
  if (!chain) return std::nullopt;
  std::vector<FloorData> floors = chain->load_floors(data);
  // The hash ties the letters to the exact floors they were played on. If the shipped floors have
  // changed, the letters would lead elsewhere, so the code is refused.
  if (floors.empty() || static_cast<int64_t>(Tutorial::chain_hash(floors)) != record.get("hash").as_int()) {
    return std::nullopt;
  }
  return floors;
}

ReplayRecord decode_tutorial(std::string_view code, const PackagedData& data) {
  std::optional<ReplayRecord> record = tutorial_record(code);
  if (!record) return {};
  std::optional<std::vector<FloorData>> floors = shipped_floors(*record, data);
  if (!floors) return {};
  Array dicts;
  for (const FloorData& floor : *floors) dicts.emplace_back(floor.to_dict());
  // The floors join the record before _valid sees it, which gives it the form that to_dict writes
  // for a tutorial run.
  record->set("floors", std::move(dicts));
  return Replay::_valid(std::move(*record));
}

ReplayRecord decode_regular(std::string_view code) {
  const std::vector<std::string_view> parts = fields(code, 5);
  if (parts.size() != 5 || upper_case(parts[0]) != Replay::CODE_PREFIX) return {};
  if (parts[2] != "0" && parts[2] != "1" && parts[2] != "2") return {};
  std::string floor = upper_case(parts[3]);
  std::string boss;
  // A last character that is no digit names the boss, so "3W" is floor 3 with "warden". A lone
  // letter is left in place and fails as a number below.
  if (floor.size() > 1 && (floor.back() < '0' || floor.back() > '9')) {
    const auto code_of = std::find_if(Replay::ADV_CODES.begin(), Replay::ADV_CODES.end(),
                                      [&](const auto& entry) { return entry.second == floor.back(); });
    if (code_of == Replay::ADV_CODES.end()) return {};
    boss = code_of->first;
    floor.pop_back();
  }
  const std::optional<int64_t> first_floor = decimal(floor);
  if (!first_floor || *first_floor < 1) return {};
  std::optional<InputsField> inputs = split_inputs(parts[4]);
  if (!inputs) return {};
  ReplayRecord record{{"version", Replay::VERSION},
                      {"game", Replay::GAME},
                      {"mode", boss.empty() ? "endless" : "adventure"},
                      {"seed", Replay::from_b36(upper_case(parts[1]))},
                      {"rooms", parts[2] != "0"},
                      {"first_floor", *first_floor},
                      {"inputs", std::move(inputs->letters)},
                      {"stats", std::move(inputs->stats)},
                      {"edits", std::move(inputs->edits)}};
  if (!boss.empty()) record.set("adv_boss", boss);
  // Written only when off, as in a saved record; readers take a missing "interiors" as on.
  if (parts[2] == "2") record.set("interiors", false);
  if (inputs->qte) record.set("qte", std::move(*inputs->qte));
  return Replay::_valid(std::move(record));
}

}  // namespace

ReplayRecord Replay::decode(std::string_view code, const PackagedData& data) {
  code = trimmed(code);
  // Tested before upper_case and the splitting, so an oversized text costs no more than the trim.
  if (code.size() > MAX_LETTERS) return {};
  if (upper_case(prefix_of(code)) == TUTORIAL_PREFIX) return decode_tutorial(code, data);
  return decode_regular(code);
}

bool Replay::is_old_code(std::string_view code, const PackagedData& data) {
  code = trimmed(code);
  if (code.size() > MAX_LETTERS) return false;
  const std::string prefix = upper_case(prefix_of(code));
  if (std::find(OLD_TUTORIAL_PREFIXES.begin(), OLD_TUTORIAL_PREFIXES.end(), prefix) != OLD_TUTORIAL_PREFIXES.end()) return true;
  if (std::find(OLD_PREFIXES.begin(), OLD_PREFIXES.end(), prefix) != OLD_PREFIXES.end()) return true;
  if (prefix == TUTORIAL_PREFIX) {
    const std::optional<ReplayRecord> record = tutorial_record(code);
    // The prefix is current, so the code is old only if it reads well but its floors are gone or
    // no longer match the hash.
    return record && !shipped_floors(*record, data);
  }
  if (!prefix.starts_with("MH")) return false;
  const std::optional<int64_t> format = decimal(std::string_view(prefix).substr(2));
  // "MH35" is old and "MH36" is not. The '+' test is needed because decimal would accept "MH+5".
  return prefix.size() > 2 && prefix[2] != '+' && format && *format >= 1 && *format <= LAST_NUMBERED_FORMAT;
}

std::optional<StatSet> Replay::stats_from_code(std::string_view text) {
  if (text.size() != Attributes::STAT_KEYS.size()) return std::nullopt;
  Dict stats;
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t digit = B36.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[i]))));
    if (digit == std::string_view::npos) return std::nullopt;
    const std::string_view key = Attributes::STAT_KEYS[i];
    const auto scaled = std::find_if(STAT_CODE_SCALE.begin(), STAT_CODE_SCALE.end(),
                                      [&](const auto& entry) { return entry.first == key; });
    if (scaled == STAT_CODE_SCALE.end()) {
      stats.set(std::string(key), static_cast<int64_t>(digit));
    } else {
      // Divides by the whole number of units in 1 instead of multiplying by the unit: 3 / 10 gives
      // the same double as 0.3, while 3 * 0.1 lands slightly above it. The stats must come back
      // exactly for a rerun to repeat the run.
      stats.set(std::string(key), static_cast<double>(digit) / static_cast<double>(*nearest_int(1.0 / scaled->second)));
    }
  }
  return Attributes::clean_stats(stats);
}

}  // namespace game
