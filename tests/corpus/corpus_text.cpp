#include "corpus_text.hpp"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "base/hash.hpp"
#include "base/json.hpp"
#include "core/rules/attributes.hpp"

namespace game::corpus {

namespace {

const char* on_off(bool on) { return on ? "on" : "off"; }

// The stats an edit's line is written against: the run's start stats as the rules clean them.
StatSet edit_base(const CorpusRun& run) { return Attributes::clean_stats(run.stats); }

std::string edit_line(const EditEntry& edit, const StatSet& base) {
  Dict changed;
  for (const auto& [key, value] : edit.stats) {
    if (base.get(key) != value) changed.set(key, value);
  }
  return fmt::format("edit {}{}{} {}\n", edit.at, edit.immortal ? " immortal" : "",
                     edit.infinite_skill ? " infinite_skill" : "", write_json(changed));
}

std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> found;
  while (!line.empty()) {
    const size_t space = line.find(' ');
    found.push_back(line.substr(0, space));
    if (space == std::string_view::npos) break;
    line.remove_prefix(space + 1);
  }
  return found;
}

std::optional<uint32_t> hash_of(std::string_view text) {
  uint32_t value = 0;
  if (text.size() != 8) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc{} || end != text.data() + text.size() || hex8(value) != text) return std::nullopt;
  return value;
}

std::optional<bool> switch_of(std::string_view text) {
  if (text == "on") return true;
  if (text == "off") return false;
  return std::nullopt;
}

// "run <number> <mode> seed <seed> rooms on|off interiors on|off floor <floor>".
std::optional<CorpusRun> header(std::string_view line) {
  const std::vector<std::string_view> w = words(line);
  if (w.size() != 11 || w[3] != "seed" || w[5] != "rooms" || w[7] != "interiors" || w[9] != "floor") {
    return std::nullopt;
  }
  const std::optional<int64_t> number = whole_number(w[1]);
  const std::optional<int64_t> seed = whole_number(w[4]);
  const std::optional<bool> rooms = switch_of(w[6]);
  const std::optional<bool> interiors = switch_of(w[8]);
  const std::optional<int64_t> floor = whole_number(w[10]);
  if (!number || !seed || !rooms || !interiors || !floor || (w[2] != "endless" && w[2] != "adventure")) {
    return std::nullopt;
  }
  CorpusRun run;
  run.number = *number;
  run.mode = std::string(w[2]);
  run.seed = *seed;
  run.rooms = *rooms;
  run.interiors = *interiors;
  run.floor = *floor;
  return run;
}

std::optional<Dict> json_dict(std::string_view text) {
  std::optional<Value> value = parse_json(text);
  if (!value || !value->if_dict()) return std::nullopt;
  return *value->if_dict();
}

// "edit <at> [immortal] [infinite_skill] <changed stats>", the stats set over the run's start stats.
std::optional<EditEntry> edit_of(std::string_view line, const CorpusRun& run) {
  const size_t open = line.find(" {");
  if (open == std::string_view::npos) return std::nullopt;
  const std::vector<std::string_view> w = words(line.substr(0, open));
  if (w.size() < 2 || w.size() > 4) return std::nullopt;
  const std::optional<int64_t> at = whole_number(w[1]);
  const std::optional<Dict> changed = json_dict(line.substr(open + 1));
  if (!at || !changed) return std::nullopt;
  EditEntry edit;
  edit.at = *at;
  for (size_t i = 2; i < w.size(); ++i) {
    if (w[i] == "immortal" && !edit.immortal && !edit.infinite_skill) {
      edit.immortal = true;
    } else if (w[i] == "infinite_skill" && !edit.infinite_skill) {
      edit.infinite_skill = true;
    } else {
      return std::nullopt;
    }
  }
  edit.stats = edit_base(run);
  for (const auto& [key, value] : *changed) {
    if (!edit.stats.contains(key)) return std::nullopt;
    edit.stats.set(key, value);
  }
  return edit;
}

// "<letter> <state hash> <events hash>".
std::optional<CorpusStep> step_of(std::string_view line) {
  const std::vector<std::string_view> w = words(line);
  if (w.size() != 3 || w[0].size() != 1 || Run::letter_action(w[0]).first.empty()) return std::nullopt;
  const std::optional<uint32_t> state = hash_of(w[1]);
  const std::optional<uint32_t> events = hash_of(w[2]);
  if (!state || !events) return std::nullopt;
  return CorpusStep{w[0].front(), *state, *events};
}

// Why the line cannot stand where it does in the run being read; empty once it is taken in.
std::string take_line(std::string_view line, std::vector<CorpusRun>& runs) {
  if (line.starts_with("run ")) {
    std::optional<CorpusRun> run = header(line);
    if (!run) return "unreadable run header";
    runs.push_back(std::move(*run));
    return "";
  }
  if (runs.empty()) return "a line before the first run";
  CorpusRun& run = runs.back();
  if (line.starts_with("stats ")) {
    if (!run.stats.empty() || !run.edits.empty() || !run.steps.empty()) return "stats after the run's header";
    std::optional<Dict> stats = json_dict(line.substr(6));
    if (!stats || stats->empty()) return "unreadable stats";
    run.stats = std::move(*stats);
    return "";
  }
  if (line.starts_with("fight ")) {
    if (!run.fight.empty() || !run.edits.empty() || !run.steps.empty()) return "a fight after the run's header";
    std::optional<Dict> fight = json_dict(line.substr(6));
    if (!fight || fight->empty()) return "unreadable fight";
    run.fight = std::move(*fight);
    return "";
  }
  if (line.starts_with("edit ")) {
    if (!run.steps.empty()) return "an edit after the run's steps";
    std::optional<EditEntry> edit = edit_of(line, run);
    if (!edit) return "unreadable edit";
    run.edits.push_back(std::move(*edit));
    return "";
  }
  std::optional<CorpusStep> step = step_of(line);
  if (!step) return "unreadable step";
  run.steps.push_back(*step);
  return "";
}

}  // namespace

std::string corpus_run_text(const CorpusRun& run) {
  std::string text = fmt::format("run {} {} seed {} rooms {} interiors {} floor {}\n", run.number, run.mode, run.seed,
                                 on_off(run.rooms), on_off(run.interiors), run.floor);
  if (!run.stats.empty()) text += fmt::format("stats {}\n", write_json(run.stats));
  if (!run.fight.empty()) text += fmt::format("fight {}\n", write_json(run.fight));
  const StatSet base = edit_base(run);
  for (const EditEntry& edit : run.edits) text += edit_line(edit, base);
  for (const CorpusStep& step : run.steps) {
    text += fmt::format("{} {} {}\n", step.letter, hex8(step.state), hex8(step.events));
  }
  return text;
}

std::optional<int64_t> whole_number(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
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
  if (!k || !n || *n < 1 || *k < 0 || *k >= *n) return std::nullopt;
  return Part{*k, *n};
}

CorpusRead read_corpus(std::string_view text) {
  CorpusRead read;
  int64_t number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (line.empty() || line.starts_with("#")) continue;
    const std::string reason = take_line(line, read.runs);
    if (!reason.empty()) {
      read.error = fmt::format("line {}: {}: {}", number, reason, line);
      return read;
    }
  }
  return read;
}

}  // namespace game::corpus
