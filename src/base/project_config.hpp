#pragma once

#include <string>
#include <string_view>

#include "base/packaged_data.hpp"

namespace game {

// The project configuration, "project.json" in the packaged data. Missing or unusable fields are empty.
struct ProjectConfig {
  static constexpr std::string_view FILE = "project.json";

  std::string title;
  std::string version;
  std::string telemetry_server;

  static ProjectConfig parse(std::string_view text);
  static ProjectConfig read(const PackagedData& data);
};

}  // namespace game
