#pragma once

// The start of a headless tool's main: its key=value arguments, help, and the keys it ignores.

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/tools/tool_args.hpp"

namespace game::tools {

// The arguments, each key the tool does not know named on standard error; none once help was asked for and the
// usage text printed on standard output, after which the tool exits with 0.
inline std::optional<ToolArgs> start_tool(int argc, char** argv, std::string_view tool, std::string_view usage,
                                          std::span<const std::string_view> known) {
  const ToolArgs args = ToolArgs::parse(std::vector<std::string>(argv + 1, argv + argc));
  if (args.asks_help()) {
    std::printf("%.*s\n", static_cast<int>(usage.size()), usage.data());
    return std::nullopt;
  }
  for (const std::string& key : args.unknown_keys({known.begin(), known.end()}))
    std::fprintf(stderr, "%.*s: ignoring %s\n", static_cast<int>(tool.size()), tool.data(), key.c_str());
  return args;
}

}  // namespace game::tools
