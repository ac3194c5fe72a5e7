/*
 * Reads tutorials and their floors from packaged JSON, and writes a tutorial back to a dictionary.
 * An id passes valid_id before it becomes a path, the file there must hold a JSON object, and that
 * object is then turned into a Tutorial or FloorData. A tutorial holds only floor ids, so its
 * floors are read separately through load_floors. Failures come back as empty results, and
 * load_floors also reports the reason.
 */
#include "core/floors/tutorial.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "base/error_log.hpp"
#include "base/json.hpp"
#include "base/json_readers.hpp"

namespace game {

namespace {

// The allowed characters include no slash or dot, so an id cannot name a file outside the folder.
std::optional<std::string> path_in(std::string_view folder, std::string_view id) {
  if (!Tutorial::valid_id(id)) return std::nullopt;
  return fmt::format("{}/{}.json", folder, id);
}

// The file's JSON object; none for a missing or unreadable file and for any other text.
std::optional<Dict> object_in(const PackagedData& data, const std::optional<std::string>& path) {
  const std::optional<std::string> text = path ? data.read(*path) : std::nullopt;
  const std::optional<Value> parsed = text ? parse_json(*text) : std::nullopt;
  const Dict* dict = parsed ? read_dict(*parsed) : nullptr;
  if (!dict) return std::nullopt;
  // Copies the dictionary out, since the pointer leads into the parsed value, which ends with this
  // call.
  return *dict;
}

std::string text_of(const Value& value) { return read_text(value).value_or(""); }

}  // namespace

bool Tutorial::valid_id(std::string_view text) {
  const auto allowed = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'; };
  return !text.empty() && text.size() <= MAX_ID_LENGTH && std::all_of(text.begin(), text.end(), allowed);
}

std::optional<std::string> Tutorial::floor_path(std::string_view floor_id) { return path_in(FLOORS_DIR, floor_id); }

std::optional<std::string> Tutorial::tutorial_path(std::string_view id) { return path_in(TUTORIALS_DIR, id); }

std::optional<Tutorial> Tutorial::from_dict(const Dict& dict) {
  // A version that is missing or not an integer is compared as 0.
  if (read_int(dict.get("version")).value_or(0) != VERSION) return std::nullopt;
  Tutorial tutorial;
  tutorial.id = text_of(dict.get("id"));
  tutorial.name = text_of(dict.get("name"));
  tutorial.blurb = text_of(dict.get("blurb"));
  if (const Array* floors = read_array(dict.get("floors"))) {
    // An entry that is not text becomes an empty id and keeps its place, so load_floors refuses
    // the tutorial and does not quietly skip a floor.
    for (const Value& floor_id : *floors) tutorial.floor_ids.push_back(text_of(floor_id));
  }
  if (const Dict* prompts = read_dict(dict.get("prompts"))) {
    for (const auto& [key, text] : *prompts) tutorial.prompts.set(key, text_of(text));
  }
  return tutorial;
}

Dict Tutorial::to_dict() const {
  Array floors(floor_ids.begin(), floor_ids.end());
  Dict dict{{"version", VERSION}, {"id", id}, {"name", name}, {"blurb", blurb}, {"floors", std::move(floors)}};
  // Empty prompts are left out; from_dict reads a missing entry as no prompts, so nothing is lost.
  if (!prompts.empty()) dict.set("prompts", prompts);
  return dict;
}

std::optional<Tutorial> Tutorial::load_tutorial(const PackagedData& data, std::string_view id) {
  const std::optional<Dict> dict = object_in(data, tutorial_path(id));
  std::optional<Tutorial> tutorial = dict ? from_dict(*dict) : std::nullopt;
  // A file that gives no id takes the one it was loaded by.
  if (tutorial && tutorial->id.empty()) tutorial->id = std::string(id);
  return tutorial;
}

FloorReading Tutorial::_read_floor(const PackagedData& data, std::string_view floor_id) {
  if (!valid_id(floor_id)) return {std::nullopt, "its id is not valid"};
  const std::optional<Dict> dict = object_in(data, floor_path(floor_id));
  if (!dict) return {std::nullopt, "no floor file holds a JSON object under that id"};
  FloorReading reading = FloorData::read_checked(*dict);
  if (reading.floor && reading.floor->id.empty()) reading.floor->id = std::string(floor_id);
  return reading;
}

std::optional<FloorData> Tutorial::load_floor(const PackagedData& data, std::string_view floor_id) {
  return _read_floor(data, floor_id).floor;
}

// All or nothing: the first floor that cannot be read is reported and empties the result, so a
// caller never gets a tutorial with a gap in it.
std::vector<FloorData> Tutorial::load_floors(const PackagedData& data) const {
  std::vector<FloorData> floors;
  for (const std::string& floor_id : floor_ids) {
    FloorReading reading = _read_floor(data, floor_id);
    if (!reading.floor) {
      ErrorLog::report(
          fmt::format("tutorial {}: floor {} is missing or broken: {}", id, floor_id, reading.refusal));
      return {};
    }
    floors.push_back(std::move(*reading.floor));
  }
  return floors;
}

// Lists the ids in the index's order first, then the remaining files sorted by name. Without a
// readable index, all of them come sorted.
std::vector<std::string> Tutorial::list_ids(const PackagedData& data) {
  std::vector<std::string> ids;
  const std::optional<Dict> index = object_in(data, std::string(INDEX));
  const Array* order = index ? read_array(index->get("order")) : nullptr;
  for (const Value& listed : order ? *order : Array{}) {
    const std::string id = text_of(listed);
    const std::optional<std::string> path = tutorial_path(id);
    // An id listed in the index counts only if its file can be read.
    if (path && data.read(*path)) ids.push_back(id);
  }
  std::vector<std::string> rest;
  for (std::string& name : data.json_names(TUTORIALS_DIR)) {
    const bool kept = std::find(ids.begin(), ids.end(), name) != ids.end();
    // Leaves out the index itself, ids already listed, and names that tutorial_path would refuse.
    if (name != "index" && !kept && valid_id(name)) rest.push_back(std::move(name));
  }
  std::sort(rest.begin(), rest.end());
  ids.insert(ids.end(), rest.begin(), rest.end());
  return ids;
}

uint32_t Tutorial::chain_hash(const std::vector<FloorData>& floors) {
  uint32_t hash = FNV1A32_OFFSET;
  // Each floor's hash goes in as decimal text on top of the running value, so the order of the
  // floors matters. An empty list gives FNV1A32_OFFSET.
  for (const FloorData& floor : floors) hash = FloorData::fnv32(std::to_string(floor.content_hash()), hash);
  return hash;
}

}  // namespace game
