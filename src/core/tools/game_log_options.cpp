/*
 * Turns the log tool's arguments into ToolOptions or a message saying why they were refused, and
 * helps with the values afterwards. parse_arguments() stores option values unchecked, so a wrong
 * format comes to light only in format_names(), which looks each name up through ending_of().
 * base_name() strips a known input ending from a file name.
 */
#include "core/tools/game_log_options.hpp"

#include <algorithm>

#include "base/plain_text.hpp"

namespace game::game_log_tool {

namespace {

constexpr std::array<std::string_view, 4> OPTION_NAMES = {"in", "out", "formats", "diff"};

bool is_seed_word(std::string_view argument) {
  const size_t equals = argument.find('=');
  if (equals == std::string_view::npos) return false;
  // Only the text before the first '=' is compared, so a path with an '=' in it still counts as an
  // input unless that part is a seed word.
  return std::find(SEED_WORDS.begin(), SEED_WORDS.end(), argument.substr(0, equals)) != SEED_WORDS.end();
}

Parsed failed(std::string message) { return {std::nullopt, std::move(message)}; }

}  // namespace

bool asks_for_help(std::span<const std::string> arguments) {
  return std::find(arguments.begin(), arguments.end(), "--help") != arguments.end();
}

Parsed parse_arguments(std::span<const std::string> arguments) {
  ToolOptions options;
  bool has_input = false;
  std::vector<std::string> words;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.starts_with("--")) {
      const size_t equals = argument.find('=');
      // For "--out=x" the '=' is at index 5, so 5 - 2 = 3 characters are taken: "out".
      const std::string name = argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
      if (std::find(OPTION_NAMES.begin(), OPTION_NAMES.end(), name) == OPTION_NAMES.end()) {
        return failed("unknown option --" + name);
      }
      std::string value;
      if (equals != std::string::npos) {
        value = argument.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        // Advancing i consumes the value, so the loop does not read it again as an argument of its
        // own.
        value = arguments[++i];
      } else {
        return failed("--" + name + " needs a value");
      }
      if (name == "in") {
        options.input = value;
        has_input = true;
      } else if (name == "out") {
        options.out = value;
      } else if (name == "formats") {
        options.formats = value;
      } else {
        options.diff = value;
      }
    } else if (is_seed_word(argument)) {
      words.push_back(argument);
    } else if (!has_input) {
      options.input = argument;
      has_input = true;
    } else {
      return failed("more than one input: " + argument);
    }
  }
  if (!words.empty()) {
    // Checked after the loop so that the order of seed words and input makes no difference. The
    // words are then joined with single spaces into one input.
    if (has_input) return failed("give either an input or seed=/inputs=, not both");
    for (const std::string& word : words) options.input += (options.input.empty() ? "" : " ") + word;
    has_input = true;
  }
  if (!has_input) return failed("no input (a replay JSON, a .run.json run file, a share code or seed=N inputs=...)");
  return {std::move(options), ""};
}

Formats format_names(std::string_view value) {
  Formats formats;
  size_t start = 0;
  // With <= an empty value gets one pass and then fails as "no formats". The last piece sets start
  // to size + 1, which ends the loop.
  while (start <= value.size()) {
    size_t comma = value.find(',', start);
    if (comma == std::string_view::npos) comma = value.size();
    const std::string piece(value.substr(start, comma - start));
    start = comma + 1;
    if (piece.empty()) continue;
    const std::string name = lower_case(trimmed(piece));
    if (ending_of(name).empty()) {
      // Names accepted before the unknown one stay in the result, so failure has to be looked at
      // before names.
      formats.failure = "unknown format: " + name + " (json, md, trace)";
      return formats;
    }
    formats.names.push_back(name);
  }
  if (formats.names.empty()) formats.failure = "no formats";
  return formats;
}

std::string_view ending_of(std::string_view format) {
  for (const auto& [name, ending] : FORMATS) {
    if (name == format) return ending;
  }
  return {};
}

std::string base_name(std::string_view file_name) {
  // The first matching ending wins, so one that is the tail of another, as ".json" is of
  // ".run.json", has to come after it in INPUT_EXTS.
  for (std::string_view ending : INPUT_EXTS) {
    if (file_name.size() >= ending.size() && file_name.substr(file_name.size() - ending.size()) == ending) {
      return std::string(file_name.substr(0, file_name.size() - ending.size()));
    }
  }
  return std::string(file_name);
}

}  // namespace game::game_log_tool
