/*
 * Answers questions about the build from a stamp in the packaged data, parsed on first use and
 * cached. The game's name comes from the project configuration, which has a cache of its own.
 */
#include "core/replay/build_info.hpp"

#include "base/json.hpp"
#include "base/text_form.hpp"

namespace game {

namespace {

// A stamp key as text; a value of another kind is written in its text form.
std::string text_of(const Dict& stamp, std::string_view key) {
  const Value& value = stamp.get(key);
  return value.is_null() ? std::string() : text_form(value);
}

}  // namespace

BuildInfo::BuildInfo(PackagedData data) : data_(std::move(data)) {}

const Dict& BuildInfo::info() const {
  if (!stamp_) {
    std::optional<std::string> text = data_.read(FILE);
    std::optional<Value> parsed = text ? parse_json(*text) : std::nullopt;
    const Dict* object = parsed ? parsed->if_dict() : nullptr;
    // Stored even when reading or parsing fails, so a missing file is not tried again at each
    // call. The copy is needed because object points into parsed, which ends with this block.
    stamp_ = object ? *object : Dict();
  }
  return *stamp_;
}

std::string BuildInfo::id() const { return id_of(info()); }

std::string BuildInfo::id_of(const Dict& stamp) {
  std::string id = text_of(stamp, "build_id");
  return id.empty() ? std::string(DEV) : id;
}

std::string BuildInfo::version() const { return text_of(info(), "version"); }
std::string BuildInfo::sha() const { return text_of(info(), "sha"); }
bool BuildInfo::dirty() const { return info().get_bool("dirty"); }
std::string BuildInfo::built_at() const { return text_of(info(), "built_at"); }

std::string BuildInfo::game_name() const {
  if (!config_) config_ = ProjectConfig::read(data_);
  return config_->title;
}

void BuildInfo::reload() {
  // Ends the life of the Dict that info() returned by reference, so callers must fetch it again
  // after a reload.
  stamp_.reset();
  config_.reset();
}

}  // namespace game
