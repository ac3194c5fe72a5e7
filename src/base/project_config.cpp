/*
 * Loads a few texts from a JSON object, so that a missing file, broken JSON or a wrong top-level
 * kind all give a configuration with empty fields.
 */
#include "base/project_config.hpp"

#include "base/json.hpp"
#include "base/json_readers.hpp"

namespace game {

ProjectConfig ProjectConfig::parse(std::string_view text) {
  ProjectConfig config;
  std::optional<Value> parsed = parse_json(text);
  const Dict* fields = parsed ? read_dict(*parsed) : nullptr;
  if (!fields) return config;
  // Each field falls back by itself: a number as version leaves the title intact.
  config.title = read_text(fields->get("title")).value_or("");
  config.version = read_text(fields->get("version")).value_or("");
  config.telemetry_server = read_text(fields->get("telemetry_server")).value_or("");
  return config;
}

ProjectConfig ProjectConfig::read(const PackagedData& data) {
  std::optional<std::string> text = data.read(FILE);
  return text ? parse(*text) : ProjectConfig{};
}

}  // namespace game
