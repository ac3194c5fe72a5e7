#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/packaged_data.hpp"
#include "base/project_config.hpp"
#include "base/value.hpp"

namespace game {

// The build stamp the build writes into the packaged data, and the game's name from the project
// configuration. Both are read once, on the first call that needs them, and kept until reload().
// A missing or broken stamp is no error: the program then calls itself "dev".
class BuildInfo {
 public:
  static constexpr std::string_view FILE = "build_info.json";
  static constexpr std::string_view DEV = "dev";

  explicit BuildInfo(PackagedData data);

  // The stamp as read; empty when there is no file, its text is not JSON or not a JSON object.
  const Dict& info() const;

  std::string id() const;
  // The build id of a stamp: its "build_id" as text, or "dev" when that is absent or empty.
  static std::string id_of(const Dict& stamp);

  std::string version() const;
  std::string sha() const;
  bool dirty() const;
  std::string built_at() const;

  // The title of the project configuration, empty when unset.
  std::string game_name() const;

  void reload();

 private:
  PackagedData data_;
  mutable std::optional<Dict> stamp_;
  mutable std::optional<ProjectConfig> config_;
};

}  // namespace game
