// game_log: the game log of one replay, run file, share code or "seed=" form, printed or written as Markdown,
// JSON or a trace-viewer file, or compared with a second one. Exit 0 on success, 1 on failure.
#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/packaged_data.hpp"
#include "base/whole_file.hpp"
#include "core/log/game_log.hpp"
#include "core/replay/build_info.hpp"
#include "core/replay/log_words.hpp"
#include "core/tools/game_log_options.hpp"

namespace {

using game::Dict;
using game::GameLog;
using game::GameLogRecord;
namespace tool = game::game_log_tool;
namespace fs = std::filesystem;

constexpr std::string_view USAGE =
    "usage: game_log [INPUT | seed=N inputs=LETTERS ...] [--out FOLDER] [--formats LIST] [--diff INPUT]\n"
    "\n"
    "INPUT is a file path or the text itself: a replay JSON, a .run.json run file, a share code, or the\n"
    "seed= form (seed=, rooms=, floor=, first_floor=, qte=, stats=, inputs=) given as separate arguments.\n"
    "\n"
    "  --in INPUT        the input, in place of the positional argument\n"
    "  --out FOLDER      write the renderings into FOLDER (made with its parents) instead of printing them\n"
    "  --formats LIST    renderings, separated by commas: json (.log.json), md (.md), trace (.trace.json);\n"
    "                    md when not given\n"
    "  --diff INPUT      compare the input with a second one and print the differences\n"
    "  --help            print this text\n"
    "\n"
    "Options take their value after \"=\" or as the next argument.\n";

// Adds one line break after the text. True means only that the stream took the bytes: they may
// still sit in its buffer, which is why main flushes at the end.
bool said(std::FILE* stream, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fputc('\n', stream) != EOF;
}

// Makes up for the break that said adds. Only one is removed, so a text that ends in a blank line
// keeps it.
std::string_view without_one_break(std::string_view text) {
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  return text;
}

void warn(std::string_view text) { said(stderr, fmt::format("game_log: {}", text)); }

int fail(std::string_view message) {
  warn(message);
  return 1;
}

// Call it straight after the failed write, before another library call can change errno.
int stdout_failed() { return fail(fmt::format("cannot write standard output ({})", std::strerror(errno))); }

// The text of the input: the whole file when one exists at the path, else the argument itself.
std::optional<std::string> input_text(const std::string& input, std::string& failure) {
  // With an error code the check does not throw: a share code or JSON text that is no valid path
  // simply counts as not being a file and is used as the input itself.
  std::error_code error;
  if (!fs::is_regular_file(input, error)) return input;
  std::ifstream file(input, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  // Looks at the file's stream, not at text: inserting an empty file sets the fail bit on text
  // alone, so an empty file passes as empty text and is left for load to judge.
  if (!file || file.bad()) {
    failure = fmt::format("cannot read {} ({})", input, std::strerror(errno));
    return std::nullopt;
  }
  return text.str();
}

// Each way to return none fills failure first, so callers can print it as it is. An error reported
// by the loader goes before the check for a missing or empty log, as it says more.
std::optional<GameLogRecord> load(const std::string& input, const game::PackagedData& data,
                                  const std::string& build_id, std::string& failure) {
  const std::optional<std::string> text = input_text(input, failure);
  if (!text) return std::nullopt;
  const Dict result = GameLog::load_text(*text, data, build_id);
  if (const std::string* error = result.get("error").if_text()) {
    failure = input + ": " + *error;
    return std::nullopt;
  }
  const Dict* log = result.get("log").if_dict();
  if (!log || log->empty()) {
    failure = "not a replay: " + input;
    return std::nullopt;
  }
  return *log;
}

// Both warnings go to standard error and leave the exit code alone: the log is still rendered or
// compared, and printed JSON stays free of them.
void warn_about(const std::string& input, const GameLogRecord& log) {
  using game::log_words::dict_at;
  using game::log_words::int_at;
  using game::log_words::text_at;
  if (text_at(dict_at(log, "header"), "source") == "file") {
    warn(fmt::format("{}: an older replay version; showing the log saved in the file", input));
  }
  if (const Dict* divergence = log.get("divergence").if_dict()) {
    const std::string path = text_at(*divergence, "span_path");
    warn(fmt::format("{}: DIVERGED ({}) at step {}{}: expected {}, got {}", input, text_at(*divergence, "why"),
                     int_at(*divergence, "first_step", -1), path.empty() ? "" : " in " + path,
                     text_at(*divergence, "expected"), text_at(*divergence, "actual")));
  }
}

// Any name other than json and md comes out as a trace, so the names have to be checked before
// they get here.
std::string rendered(const GameLogRecord& log, std::string_view format) {
  if (format == "json") return GameLog::to_json(log, true);
  if (format == "md") return GameLog::to_markdown(log, game::Trace::ROLLS);
  return GameLog::to_chrome_trace(log);
}

// Opens, writes and closes the file, each step checked: a full disk fails the write or the close.
std::optional<std::string> written(const std::string& path, std::string_view text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return std::strerror(errno);
  // The flush pushes buffered bytes out now, so that a failure to write them is caught here along
  // with its errno.
  const bool wrote = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
  // Saved because fclose may overwrite errno. The file is closed even after a failed write, so the
  // handle is not leaked.
  const int write_error = errno;
  const bool closed = std::fclose(file) == 0;
  if (!wrote) return std::strerror(write_error);
  if (!closed) return std::strerror(errno);
  return std::nullopt;
}

// An input file lends its name to the outputs. Input given as text has no name, so the seed
// serves: seed 42 gives "run-42", and write_outputs adds the ending of each format.
std::string output_base(const std::string& input, const GameLogRecord& log) {
  std::error_code error;
  if (fs::is_regular_file(input, error)) return tool::base_name(fs::path(input).filename().string());
  return fmt::format("run-{}", game::log_words::int_at(game::log_words::dict_at(log, "header"), "seed"));
}

// Stops at the first failure; files written for earlier formats stay in place. Without an output
// folder the renderings follow one another on standard output, in the order of formats.
int write_outputs(const tool::ToolOptions& options, const std::vector<std::string>& formats,
                  const GameLogRecord& log) {
  const std::string base = output_base(options.input, log);
  for (const std::string& format : formats) {
    const std::string text = rendered(log, format);
    if (!options.out) {
      if (!said(stdout, without_one_break(text))) return stdout_failed();
      continue;
    }
    std::string error;
    std::error_code exists_error;
    // A failure to make the folders is forgiven when the folder is there anyway.
    if (!game::WholeFile::make_folders(*options.out, error) && !fs::is_directory(*options.out, exists_error)) {
      return fail("cannot create " + *options.out);
    }
    const std::string path = (fs::path(*options.out) / (base + std::string(tool::ending_of(format)))).string();
    if (const std::optional<std::string> failure = written(path, text)) {
      return fail(fmt::format("cannot write {} ({})", path, *failure));
    }
    if (!said(stdout, "game_log: wrote " + path)) return stdout_failed();
  }
  return 0;
}

// Help is looked for before parsing, so it is printed even when the other arguments are wrong, and
// before any data is opened.
int run(const std::vector<std::string>& arguments) {
  if (tool::asks_for_help(arguments)) {
    return said(stdout, without_one_break(USAGE)) ? 0 : stdout_failed();
  }
  const tool::Parsed parsed = tool::parse_arguments(arguments);
  if (!parsed.options) return fail(parsed.failure);
  const tool::ToolOptions& options = *parsed.options;
  const game::PackagedData data = game::PackagedData::beside_executable();
  const std::string build_id = game::BuildInfo(data).id();
  std::string failure;
  const std::optional<GameLogRecord> log = load(options.input, data, build_id, failure);
  if (!log) return fail(failure);
  warn_about(options.input, *log);
  // A comparison returns here, so it uses neither the output folder nor the formats. It gives 0
  // whether or not the logs differ; 1 means that an input could not be loaded or the report not
  // written.
  if (options.diff) {
    const std::optional<GameLogRecord> other = load(*options.diff, data, build_id, failure);
    if (!other) return fail(failure);
    warn_about(*options.diff, *other);
    const std::string report = GameLog::diff_report(GameLog::diff(*log, *other, game::Trace::ROLLS));
    return said(stdout, without_one_break(report)) ? 0 : stdout_failed();
  }
  // The names are checked as a whole before the first rendering, so a bad list writes nothing.
  const tool::Formats formats = tool::format_names(options.formats);
  if (!formats.failure.empty()) return fail(formats.failure);
  return write_outputs(options, formats.names, *log);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const int code = run(arguments);
  // What stays buffered is written at exit: a failure there must still fail the tool.
  if (std::fflush(stdout) != 0) return stdout_failed();
  return code;
}
