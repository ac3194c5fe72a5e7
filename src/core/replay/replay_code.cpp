/*
 * Builds the share code of a record. encode_dict joins the letters, the slot suffix, the stats
 * digits and the edits into one inputs field, and regular_code or tutorial_code puts the prefix,
 * seed and other fields around it. Stats that do not fit one base 36 digit each give an empty
 * text, while an unknown slot value or boss becomes '?', which decoding refuses. The layout has to
 * stay in step with Replay::decode.
 */
#include <algorithm>

#include "base/json_readers.hpp"
#include "base/number_forms.hpp"
#include "core/replay/replay.hpp"

namespace game {

namespace {

double stat_unit(std::string_view key) {
  for (const auto& [name, unit] : Replay::STAT_CODE_SCALE) {
    if (name == key) return unit;
  }
  return 1.0;
}

double stat_number(const Value& value) {
  if (value.is_bool()) return value.as_bool() ? 1.0 : 0.0;
  return read_real(value).value_or(0.0);
}

char slot_code(std::string_view value) {
  for (const auto& [name, code] : Replay::SLOT_CODES) {
    if (name == value) return code;
  }
  return '?';
}

// Dereferences seed_of untested, so the caller must already know that the record has a seed, as
// encode_dict does.
std::string regular_code(const ReplayRecord& record, const std::string& inputs) {
  return std::string(Replay::CODE_PREFIX) + "-" + Replay::to_b36(*Replay::seed_of(record)) + "-" +
         std::to_string(Replay::rooms_field(record)) + "-" + Replay::floor_field(record) + "-" + inputs;
}

std::string tutorial_code(const ReplayRecord& record, const std::string& inputs) {
  const std::optional<int64_t> hash = read_int(record.get("hash"));
  if (!hash || *hash < 0 || *hash > 0xFFFFFFFFLL) return "";
  // The tutorial id goes last because decoding leaves any further "-" in the last field.
  return std::string(Replay::TUTORIAL_PREFIX) + "-" + Replay::to_b36(*Replay::seed_of(record)) + "-" +
         Replay::to_b36(*hash) + "-" + std::to_string(read_int(record.get("first_floor")).value_or(1)) + "-" +
         inputs + "-" + record.get("tutorial").as_text();
}

}  // namespace

std::string Replay::encode_dict(const ReplayRecord& record) {
  if (record.contains("fight") || record.contains("lab") || !seed_of(record)) return "";
  const std::string stats = stats_code(stats_of(record));
  if (stats.empty()) return "";
  const std::vector<EditEntry> edits = edits_of(record);
  // edits_code appends stats digits without looking at them, so an edit off the grid has to be
  // caught here.
  for (const EditEntry& edit : edits) {
    if (stats_code(edit.stats).empty()) return "";
  }
  const std::string inputs =
      record.get("inputs").as_text() + slots_suffix(record.get("qte")) + STATS_MARK + stats + edits_code(edits);
  return is_tutorial(record) ? tutorial_code(record, inputs) : regular_code(record, inputs);
}

std::string Replay::stats_code(const Value& stats) {
  std::string code;
  // The digits carry no names: stats_from_code gives digit i to STAT_KEYS[i], so the order of this
  // loop is part of the format.
  for (const auto& [key, value] : Attributes::clean_stats(stats)) {
    const double unit = stat_unit(key);
    const double number = stat_number(value);
    const std::optional<int64_t> digit = nearest_int(number / unit);
    if (!digit || *digit < 0 || *digit >= static_cast<int64_t>(B36.size())) return "";
    // A tell_time of 1.2 is 12 units of 0.1 and becomes 'C'; a parry_zone of 0.33 rounds to 7
    // units, which is 0.35 again, so it is refused rather than altered.
    if (!approx_equal(static_cast<double>(*digit) * unit, number)) return "";
    code += B36[static_cast<size_t>(*digit)];
  }
  return code;
}

std::string Replay::slots_suffix(const Value& slots) {
  if (!Run::qte_slots_custom(slots)) return "";
  const QteSlots clean = Run::clean_qte_slots(slots);
  std::string suffix(1, SLOTS_MARK);
  for (std::string_view slot : SLOT_ORDER) suffix += slot_code(clean.get_text(slot));
  return suffix;
}

std::string Replay::edits_code(const std::vector<EditEntry>& edits) {
  std::string code;
  for (const EditEntry& edit : edits) {
    code += EDIT_MARK;
    // One digit holds both flags: 1 for immortal, 2 for infinite_skill, '3' for both. The edit's
    // position is not written, since the nth edit belongs to the nth edit letter.
    code += static_cast<char>('0' + (edit.immortal ? 1 : 0) + (edit.infinite_skill ? 2 : 0));
    code += stats_code(edit.stats);
  }
  return code;
}

int64_t Replay::rooms_field(const ReplayRecord& record) {
  if (!read_bool(record.get("rooms")).value_or(false)) return 0;
  return read_bool(record.get("interiors")).value_or(true) ? 1 : 2;
}

std::string Replay::floor_field(const ReplayRecord& record) {
  std::string field = std::to_string(read_int(record.get("first_floor")).value_or(1));
  if (!is_adventure(record)) return field;
  const std::string boss = record.get("adv_boss").as_text();
  const auto code = std::find_if(ADV_CODES.begin(), ADV_CODES.end(), [&](const auto& entry) { return entry.first == boss; });
  // Floor 3 with the boss "warden" gives "3W".
  return field + (code == ADV_CODES.end() ? '?' : code->second);
}

std::string Replay::to_b36(int64_t value) {
  if (value <= 0) return "0";
  std::string digits;
  // The lowest digit comes first and each later one goes in front: 1000 gives 'S' (28), then 'R'
  // (27), so "RS".
  for (; value > 0; value /= 36) digits.insert(digits.begin(), B36[static_cast<size_t>(value % 36)]);
  return digits;
}

int64_t Replay::from_b36(std::string_view text) {
  constexpr int64_t LIMIT = std::numeric_limits<int64_t>::max();
  int64_t value = 0;
  for (char c : text) {
    const size_t digit = B36.find(c);
    if (digit == std::string_view::npos) return -1;
    // Tested before the multiplication, because signed overflow would be undefined.
    if (value > (LIMIT - static_cast<int64_t>(digit)) / 36) return -1;
    value = value * 36 + static_cast<int64_t>(digit);
  }
  return value;
}

}  // namespace game
