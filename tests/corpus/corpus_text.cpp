/*
 * Writes golden replays as lines of text and reads them back. read_corpus cuts the text into lines
 * and passes them to take_line, which opens a new replay at a header and adds a step line to the
 * replay opened last, so the order of the lines decides which replay a hash belongs to. Reading
 * stops at the first bad line and keeps what came before it. The number reader is shared by the
 * headers and the part argument.
 */
#include "corpus_text.hpp"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "base/hash.hpp"

namespace game::corpus {

namespace {

constexpr std::string_view HEADER = "replay ";

std::optional<uint32_t> hash_of(std::string_view text) {
  uint32_t value = 0;
  if (text.size() != 8) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // from_chars reads capital digits too, so the value is written back and compared, which lets in
  // just the form hex8 writes: 0000000a is read and 0000000A is refused.
  if (error != std::errc{} || end != text.data() + text.size() || hex8(value) != text) return std::nullopt;
  return value;
}

// "replay <number> <record>"; the record is read by the re-run, which names the replay when it refuses it.
std::optional<CorpusReplay> header(std::string_view line) {
  // take_line has already matched the prefix, so the line is at least this long.
  line.remove_prefix(HEADER.size());
  const size_t space = line.find(' ');
  // A header needs something after the second space: "replay 1" and "replay 1 " are both refused.
  if (space == std::string_view::npos || space + 1 == line.size()) return std::nullopt;
  const std::optional<int64_t> number = whole_number(line.substr(0, space));
  if (!number) return std::nullopt;
  return CorpusReplay{*number, std::string(line.substr(space + 1)), {}};
}

// "<state hash> <events hash>".
std::optional<CorpusStep> step_of(std::string_view line) {
  const size_t space = line.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const std::optional<uint32_t> state = hash_of(line.substr(0, space));
  // All that follows the first space is taken as the second hash, so a third field makes it too
  // long and the line is refused.
  const std::optional<uint32_t> events = hash_of(line.substr(space + 1));
  if (!state || !events) return std::nullopt;
  return CorpusStep{*state, *events};
}

// Why the line cannot stand where it does; empty once it is taken in.
std::string take_line(std::string_view line, std::vector<CorpusReplay>& replays) {
  if (line.starts_with(HEADER)) {
    std::optional<CorpusReplay> replay = header(line);
    if (!replay) return "unreadable replay header";
    replays.push_back(std::move(*replay));
    return "";
  }
  if (replays.empty()) return "a line before the first replay";
  std::optional<CorpusStep> step = step_of(line);
  if (!step) return "unreadable step";
  replays.back().steps.push_back(*step);
  return "";
}

}  // namespace

std::string corpus_replay_text(const CorpusReplay& replay) {
  std::string text = fmt::format("{}{} {}\n", HEADER, replay.number, replay.record);
  for (const CorpusStep& step : replay.steps) text += fmt::format("{} {}\n", hex8(step.state), hex8(step.events));
  return text;
}

std::optional<int64_t> whole_number(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up, so "12x" gives none. Empty text is an error of from_chars
  // itself, and a leading minus is accepted.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Part> part_of(std::string_view arg) {
  constexpr std::string_view FLAG = "--part=";
  if (!arg.starts_with(FLAG)) return std::nullopt;
  arg.remove_prefix(FLAG.size());
  const size_t slash = arg.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::optional<int64_t> k = whole_number(arg.substr(0, slash));
  const std::optional<int64_t> n = whole_number(arg.substr(slash + 1));
  // k runs from 0 to n - 1: 0/1 and 2/3 are taken, 3/3 and 0/0 are not.
  if (!k || !n || *n < 1 || *k < 0 || *k >= *n) return std::nullopt;
  return Part{*k, *n};
}

CorpusRead read_corpus(std::string_view text) {
  CorpusRead read;
  int64_t number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without a newline uses up the rest of the text, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Counted before blank lines and comments are skipped, so an error gives the line's true place
    // in the text.
    ++number;
    if (line.empty() || line.starts_with("#")) continue;
    const std::string reason = take_line(line, read.replays);
    if (!reason.empty()) {
      read.error = fmt::format("line {}: {}: {}", number, reason, line);
      return read;
    }
  }
  return read;
}

}  // namespace game::corpus
