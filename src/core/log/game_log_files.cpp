// Run files and the loaders of what a user names: replay JSON, run files, the "seed=" form and share codes.
#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/json.hpp"
#include "base/json_readers.hpp"
#include "base/plain_text.hpp"
#include "core/log/game_log.hpp"
#include "core/replay/log_words.hpp"

namespace game {

using log_words::text_at;

namespace {

// The cast matters because isspace is undefined for negative values, which the bytes of non-ASCII
// text can have where char is signed.
bool blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The words are views into the given text, so that text must outlive them and whatever fields_of
// builds from them.
std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && blank(text[at])) ++at;
    const size_t start = at;
    while (at < text.size() && !blank(text[at])) ++at;
    // Blanks at the end of the text leave nothing after them, and this test keeps an empty word
    // from being added.
    if (at > start) words.push_back(text.substr(start, at - start));
  }
  return words;
}

// The words of a "seed=" form by key; a later word overrides an earlier one.
std::vector<std::pair<std::string_view, std::string_view>> fields_of(std::string_view text) {
  std::vector<std::pair<std::string_view, std::string_view>> fields;
  for (std::string_view word : words_of(text)) {
    // Splits at the first "=" only, so "a=b=c" has the key "a" and the value "b=c". A word without
    // "=" becomes a key with an empty value.
    const size_t equals = word.find('=');
    const std::string_view key = word.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : word.substr(equals + 1);
    bool replaced = false;
    for (auto& field : fields) {
      if (field.first == key) {
        field.second = value;
        replaced = true;
      }
    }
    if (!replaced) fields.emplace_back(key, value);
  }
  return fields;
}

// Keeps "not given" apart from "given but empty": "inputs=" yields an empty text, while a form
// without that word yields none and lets the caller choose a default.
std::optional<std::string_view> field(const std::vector<std::pair<std::string_view, std::string_view>>& fields,
                                      std::string_view key) {
  for (const auto& [name, value] : fields) {
    if (name == key) return value;
  }
  return std::nullopt;
}

// A decimal whole number with an optional sign; none for any other text or one beyond the int64 range.
std::optional<int64_t> decimal(std::string_view text) {
  // One leading plus is taken off here and a second one is refused, so "+5" gives 5 and "++5"
  // gives none.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  return read_int_text(text);
}

// Decimal when it is written so, else base 36; a decimal beyond the int64 range is refused, not read again.
std::optional<int64_t> seed_field(std::string_view text) {
  // Text made only of digits and signs is read as decimal, so "10" is ten and not thirty-six,
  // while "1z" has a letter and is read in base 36 as 71.
  const bool digits = !text.empty() && text.find_first_not_of("+-0123456789") == std::string_view::npos;
  if (digits) return decimal(text);
  return Replay::from_b36(upper_case(text));
}

// This and log_result make the two result shapes of load_text, so a caller tells them apart by the
// key that is present.
Dict error(std::string_view message) { return {{"error", message}}; }

Dict log_result(GameLogRecord log) { return {{"log", std::move(log)}}; }

// A shallow copy of the file's replay that carries the file's own telemetry when it has none.
Dict bundled_replay(const Dict& file) {
  const Dict* replay = read_dict(file.get("replay"));
  Dict copy = replay ? *replay : Dict{};
  // A telemetry entry already in the replay is kept, whatever its type. An empty copy is left
  // empty, since callers take that to mean that the file has no replay.
  if (!copy.empty() && !copy.contains("telemetry") && read_dict(file.get("telemetry"))) {
    copy.set("telemetry", file.get("telemetry"));
  }
  return copy;
}

Dict load_json(std::string_view text, const std::string_view build_id) {
  const std::optional<Value> parsed = parse_json(text);
  const Dict* object = parsed ? parsed->if_dict() : nullptr;
  if (!object) return error("not JSON");
  // Tested before the plain replay reading, because a run file holds its replay one level down.
  if (GameLog::is_bundle(*object)) {
    GameLogRecord log = GameLog::from_bundle(*object, build_id);
    if (!log.empty()) return log_result(std::move(log));
    // Reached when neither the replay nor a saved log could be used; the replay's version only
    // picks the wording of the refusal.
    const Dict* replay = read_dict(object->get("replay"));
    return error(replay && Replay::is_old(*replay) ? "an older replay version with no saved log, refused"
                                                   : "not a run file");
  }
  const ReplayRecord record = Replay::parse_text(text);
  if (record.empty()) return error(Replay::is_old(*object) ? "an older replay version, refused" : "not a replay");
  return log_result(GameLog::build(record, build_id));
}

// The word may stand anywhere in the text but must begin with "seed=", so "rooms=on seed=5" counts
// and "reseed=5" does not.
bool has_seed_word(std::string_view text) {
  for (std::string_view word : words_of(text)) {
    if (word.substr(0, 5) == "seed=") return true;
  }
  return false;
}

}  // namespace

RunFile GameLog::bundle(const ReplayRecord& record, std::string_view build_id) {
  // The log is empty when the record cannot be re-run; the replay is stored all the same.
  return {{"kind", BUNDLE_KIND}, {"v", BUNDLE_VERSION}, {"replay", record}, {"log", build(record, build_id)}};
}

// Deliberately broad: either known kind or any one of the three content keys is enough. Whether
// the contents can be used is settled later by the loaders.
bool GameLog::is_bundle(const Dict& file) {
  const std::string kind = text_at(file, "kind");
  return kind == BUNDLE_KIND || kind == OLD_BUNDLE_KIND || file.contains("replay") || file.contains("log") ||
         file.contains("snapshot");
}

// Prefers to rebuild the log from the replay. A saved log is used only when the file has no replay
// or an old one, so a damaged replay of the current version is refused instead of being covered by
// the log beside it.
GameLogRecord GameLog::from_bundle(const Dict& file, std::string_view build_id) {
  const Dict replay = bundled_replay(file);
  if (!replay.empty()) {
    // Written back to text so that the embedded replay goes through the same parser and checks as
    // a replay file of its own.
    const ReplayRecord record = Replay::parse_text(write_json(replay));
    if (!record.empty()) return build(record, build_id);
  }
  const Dict* saved = read_dict(file.contains("log") ? file.get("log") : file.get("snapshot"));
  if (!saved || !saved->contains("cues") || !(replay.empty() || Replay::is_old(replay))) return {};
  GameLogRecord log = *saved;
  const Dict* header = read_dict(log.get("header"));
  Dict marked = header ? *header : Dict{};
  // Marks a log that was taken over as saved; header_of writes "replay" here for one that was
  // rebuilt. The change is made on copies, so the caller's file keeps its header.
  marked.set("source", "file");
  log.set("header", std::move(marked));
  return log;
}

Dict GameLog::load_text(std::string_view text, const PackagedData& data, std::string_view build_id) {
  // Trimmed first, since the next test looks at the very first character to tell JSON from the
  // other forms.
  text = trimmed(text);
  if (!text.empty() && text.front() == '{') return load_json(text, build_id);
  if (has_seed_word(text)) {
    const ReplayRecord record = raw_replay(text, data);
    if (record.empty()) return error("bad seed=/inputs= form");
    return log_result(build(record, build_id));
  }
  // Whatever is neither JSON nor a "seed=" form is tried as a share code; is_old_code is asked
  // only after decoding fails, to choose the message.
  const ReplayRecord record = Replay::decode(text, data);
  if (record.empty()) {
    return error(Replay::is_old_code(text, data) ? "an older share code, refused"
                                                 : "not a replay, run file or share code");
  }
  return log_result(build(record, build_id));
}

// Builds a share code from the words and decodes it, so this form is held to the same rules as a
// code. For example, "seed=5 floor=2 rooms=off inputs=ab" gives the prefix followed by "-5-0-2-ab"
// and then the stats part.
ReplayRecord GameLog::raw_replay(std::string_view text, const PackagedData& data) {
  const auto fields = fields_of(trimmed(text));
  const std::optional<int64_t> seed = seed_field(field(fields, "seed").value_or(""));
  // "floor" wins when both names are given. Without either, the run starts on floor 1.
  const std::optional<std::string_view> floor_text =
      field(fields, "floor") ? field(fields, "floor") : field(fields, "first_floor");
  const std::optional<int64_t> floor = decimal(floor_text.value_or("1"));
  // The seed must be above zero and a given floor must be a whole number. A floor below 1 is not
  // refused but raised to 1 further down.
  if (!seed || *seed <= 0 || !floor) return {};
  const std::string_view rooms = field(fields, "rooms").value_or("on");
  // Any value other than these three turns rooms off, even "yes"; leaving the word out means on.
  const bool rooms_on = rooms == "on" || rooms == "1" || rooms == "true";
  std::string code = std::string(Replay::CODE_PREFIX) + "-" + Replay::to_b36(*seed) + "-" + (rooms_on ? "1" : "0") +
                     "-" + std::to_string(std::max<int64_t>(*floor, 1)) + "-" +
                     std::string(field(fields, "inputs").value_or(""));
  if (const std::optional<std::string_view> qte = field(fields, "qte")) code += "." + std::string(*qte);
  code += Replay::STATS_MARK;
  if (const std::optional<std::string_view> stats = field(fields, "stats")) {
    code += *stats;
  } else {
    // The stats part is always written; without a "stats" word it is the code of what resolve
    // gives for empty input.
    code += Replay::stats_code(Attributes::resolve({}));
  }
  return Replay::decode(code, data);
}

// Unlike load_text, this has no branch for the "seed=" form and does not re-run anything; it only
// tells a usable record, an old one and anything else apart.
Dict GameLog::replay_from_text(std::string_view text, const PackagedData& data) {
  text = trimmed(text);
  if (text.empty()) return {};
  if (text.front() != '{') {
    const ReplayRecord record = Replay::decode(text, data);
    if (!record.empty()) return {{"replay", record}};
    if (Replay::is_old_code(text, data)) return {{"old", true}};
    return {};
  }
  const std::optional<Value> parsed = parse_json(text);
  const Dict* object = parsed ? parsed->if_dict() : nullptr;
  if (!object) return {};
  Dict candidate = *object;
  if (is_bundle(*object)) {
    // A run file that holds only a saved log gives nothing here, because there is no replay to
    // return.
    if (!read_dict(object->get("replay"))) return {};
    candidate = bundled_replay(*object);
  }
  const ReplayRecord record = Replay::parse_text(write_json(candidate));
  if (!record.empty()) return {{"replay", record}};
  // Asked only after parsing has failed, and of the candidate rather than the outer file, so that
  // the version looked at is that of the replay itself.
  if (Replay::is_old(candidate)) return {{"old", true}};
  return {};
}

}  // namespace game
