/*
 * Builds a DesktopOptions from the command line through a table that pairs each option's spelling
 * with a setter. parse checks the bounds and gives each argument to take, which finds its row and
 * calls the setter with the text after the "=". Setters write straight into the options being
 * built. The first one to answer false makes parse return nothing, so half-filled options never
 * reach the caller. A repeated option overwrites its earlier value.
 */
#include "app/desktop_options.hpp"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <utility>

#include "base/error_log.hpp"
#include "base/json_readers.hpp"

namespace game {

namespace {

// Sets the option from its value (empty for a switch); false when the value cannot be used, reported.
using Setter = bool (*)(DesktopOptions& options, std::string_view value);

struct Option {
  std::string_view name;  // with its "=" when it takes a value
  Setter set;
};

// The answer is false throughout, so a setter can report and fail in one return statement.
bool refuse(std::string_view option, std::string_view wanted, std::string_view value) {
  ErrorLog::report(fmt::format("{} takes {}, not '{}'", option, wanted, value));
  return false;
}

bool set_seed(DesktopOptions& options, std::string_view value) {
  const std::optional<int64_t> seed = read_int_text(value);
  if (!seed) return refuse("--seed=", "a whole number", value);
  options.start.seed = *seed;
  return true;
}

// Shared by the three run link options. The field is written only once link_text has accepted the
// value, and no report is added here when it has not.
bool set_link_text(std::string& field, std::string_view option, std::string_view value) {
  std::optional<std::string> text = StartOptions::link_text(option, value);
  if (!text) return false;
  field = std::move(*text);
  return true;
}

bool set_mode(DesktopOptions& options, std::string_view value) {
  return set_link_text(options.start.mode, "--mode=", value);
}

bool set_floor(DesktopOptions& options, std::string_view value) {
  return set_link_text(options.start.floor, "--floor=", value);
}

bool set_boss(DesktopOptions& options, std::string_view value) {
  return set_link_text(options.start.boss, "--boss=", value);
}

// The packaged data's reader and the settings find these among the arguments themselves.
bool read_elsewhere(DesktopOptions& /*options*/, std::string_view /*value*/) { return true; }

bool set_offscreen(DesktopOptions& options, std::string_view /*value*/) {
  options.offscreen = true;
  return true;
}

bool set_frames(DesktopOptions& options, std::string_view value) {
  const std::optional<int64_t> frames = read_int_text(value);
  // The range is checked in 64 bits, before the narrowing cast. 0 is refused too: in the field it
  // means no limit, which is had by leaving the option out.
  if (!frames || *frames < 1 || *frames > INT32_MAX) return refuse("--frames=", "a number of frames from 1 up", value);
  options.frames = static_cast<int32_t>(*frames);
  return true;
}

bool set_capture(DesktopOptions& options, std::string_view value) {
  // An empty name has to be refused because run reads an empty capture as none asked for.
  if (value.empty()) return refuse("--capture=", "the name of a PNG file to write", value);
  options.capture = value;
  return true;
}

bool set_help(DesktopOptions& options, std::string_view /*value*/) {
  options.help = true;
  return true;
}

// The declared size must equal the number of rows: a missing row would leave a blank name with a
// null setter, which an empty argument would match and call.
constexpr std::array<Option, 10> OPTIONS = {{
    {"--seed=", set_seed},
    {"--mode=", set_mode},
    {"--floor=", set_floor},
    {"--boss=", set_boss},
    {"--data=", read_elsewhere},
    {"--server=", read_elsewhere},
    {"--offscreen", set_offscreen},
    {"--frames=", set_frames},
    {"--capture=", set_capture},
    {"--help", set_help},
}};

bool take(DesktopOptions& options, std::string_view argument) {
  for (const Option& option : OPTIONS) {
    // The "=" at the end of a name decides the matching: a prefix with it, the whole argument
    // without it. So "--seed" and "--help=x" are both unknown options.
    const bool takes_value = option.name.ends_with('=');
    if (takes_value ? argument.starts_with(option.name) : argument == option.name) {
      // For "--frames=3" the name is 9 characters long and the setter gets "3". For a switch the
      // cut is at the argument's end, which gives an empty value.
      return option.set(options, argument.substr(takes_value ? option.name.size() : argument.size()));
    }
  }
  ErrorLog::report(fmt::format("unknown option '{}'; --help lists the options", argument));
  return false;
}

}  // namespace

std::optional<DesktopOptions> DesktopOptions::parse(std::span<const std::string_view> arguments) {
  // Exactly 64 arguments still pass; the count is checked before any of them is read.
  if (arguments.size() > MAX_ARGUMENTS) {
    ErrorLog::report(fmt::format("too many arguments: at most {}", MAX_ARGUMENTS));
    return std::nullopt;
  }
  DesktopOptions options;
  for (std::string_view argument : arguments) {
    if (argument.size() > MAX_ARGUMENT_BYTES) {
      ErrorLog::report(fmt::format("an argument is longer than {} characters", MAX_ARGUMENT_BYTES));
      return std::nullopt;
    }
    if (!take(options, argument)) return std::nullopt;
  }
  return options;
}

}  // namespace game
