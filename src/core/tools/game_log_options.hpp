#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game::game_log_tool {

// Format name and the ending of the file it is written to.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 3> FORMATS = {{
    {"json", ".log.json"},
    {"md", ".md"},
    {"trace", ".trace.json"},
}};
// Endings left off an input file's name for the base name of its outputs, tested in this order.
inline constexpr std::array<std::string_view, 4> INPUT_EXTS = {".run.json", ".mission.json", ".json", ".txt"};
// The words of the "seed=" form that the command line takes as they stand.
inline constexpr std::array<std::string_view, 7> SEED_WORDS = {"seed", "rooms", "floor", "first_floor",
                                                               "qte",  "stats", "inputs"};

struct ToolOptions {
  std::string input;
  std::optional<std::string> out;
  std::string formats = "md";
  std::optional<std::string> diff;
};

// The options, or the failure's message.
struct Parsed {
  std::optional<ToolOptions> options;
  std::string failure;
};

bool asks_for_help(std::span<const std::string> arguments);
Parsed parse_arguments(std::span<const std::string> arguments);
// The format names in the order given, or the failure's message.
struct Formats {
  std::vector<std::string> names;
  std::string failure;
};
Formats format_names(std::string_view value);
// The file ending of a format name; empty for an unknown one.
std::string_view ending_of(std::string_view format);
// A file's name without the first of INPUT_EXTS it ends with.
std::string base_name(std::string_view file_name);

}  // namespace game::game_log_tool
