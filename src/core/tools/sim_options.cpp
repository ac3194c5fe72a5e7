/*
 * Turns the tool's arguments into checked simulator options, and derives from them the seed of
 * each run, the hero's stats and the opening lines. Reading starts from the defaults, overwrites
 * what was given and then checks the whole set, so the other methods can rely on the ranges
 * without testing them again. Options filled in by hand skip those checks.
 */
#include "core/tools/sim_options.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

#include "core/rules/attributes.hpp"

namespace game {

namespace {

int64_t blade_nodes() { return static_cast<int64_t>(Attributes::track_nodes("blade").size()); }

// Empty items are dropped: "off,,good" gives two modes, and an empty text gives none.
std::vector<std::string> mode_list(std::string_view text) {
  std::vector<std::string> modes;
  while (true) {
    const size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    if (!item.empty()) modes.emplace_back(item);
    if (comma == std::string_view::npos) return modes;
    text.remove_prefix(comma + 1);
  }
}

// Every seed a run or its generators use stays inside int64: the Tell generator's of the last run is the largest.
// The room left is taken before the seed is compared, since room - seed would leave int64 for a very low seed.
bool seeds_fit(int64_t seed, int64_t runs) {
  // The Tell offset is the largest of the three, so the other generators fit as well. For 200 runs
  // the highest seed allowed is room - 199, which makes the last run's seed exactly room.
  const int64_t room = std::numeric_limits<int64_t>::max() - SimOptions::TELL_SEED_OFFSET;
  return runs >= 1 && seed <= room - (runs - 1);
}

// A missing key counts as success and leaves the default; only a text that is no whole number
// fails.
bool read_whole(const ToolArgs& args, std::string_view key, int64_t& into) {
  const std::string* text = args.find(key);
  if (!text) return true;
  std::optional<int64_t> number = ToolArgs::whole(*text);
  if (number) into = *number;
  return number.has_value();
}

bool read_chance(const ToolArgs& args, std::string_view key, double& into) {
  const std::string* text = args.find(key);
  if (!text) return true;
  std::optional<double> number = ToolArgs::real(*text);
  if (number) into = *number;
  // An out-of-range number has already been stored by now, which does no harm because the caller
  // discards the options on failure. NaN fails both comparisons.
  return number && *number >= 0.0 && *number <= 1.0;
}

}  // namespace

std::variant<SimOptions, std::string> SimOptions::read(const ToolArgs& args) {
  SimOptions options;
  if (const std::string* text = args.find("mode")) options.modes = mode_list(*text);
  for (const std::string& mode : options.modes) {
    if (std::find(MODES.begin(), MODES.end(), mode) == MODES.end())
      return fmt::format("sim: unknown mode {} (off, good, perfect)", mode);
  }
  if (const std::string* text = args.find("profile")) options.profile = *text;
  bool sound = read_whole(args, "runs", options.runs) && read_whole(args, "seed", options.seed) &&
               read_whole(args, "cap", options.cap) && read_whole(args, "blade", options.blade) &&
               read_whole(args, "threads", options.threads) && read_chance(args, "tell", options.tell) &&
               read_chance(args, "lock", options.lock);
  // Blade is refused with the full profile even as blade=0, and threads=0 is refused when written
  // out though it is the default. The seed test comes last.
  sound = sound && (options.profile == "new" || options.profile == "full") && options.runs >= 1 &&
          options.cap >= 1 && options.blade >= 0 && options.blade <= blade_nodes() &&
          !(options.profile == "full" && args.has("blade")) && (!args.has("threads") || options.threads >= 1) &&
          seeds_fit(options.seed, options.runs);
  if (!sound) return std::string(USAGE);
  return options;
}

// With seed 0, run 0 plays -1 and run 1 plays 1.
int64_t SimOptions::run_seed(int64_t index) const {
  const int64_t value = seed + index;
  return value == 0 ? -1 : value;
}

Dict SimOptions::stats() const {
  if (profile == "full") return Attributes::max_stats();
  NodeIds blade_track = Attributes::track_nodes("blade");
  // The range check on blade means this only ever shortens the track, keeping its first nodes; a
  // larger count would pad it with empty ids.
  blade_track.resize(static_cast<size_t>(blade));
  return Attributes::resolve(blade_track);
}

int64_t SimOptions::shown_blade() const { return profile == "full" ? blade_nodes() : blade; }

std::string SimOptions::start_lines() const {
  const Dict profile_stats = stats();
  std::string text = fmt::format(
      "sim: {} adventure runs per mode, seeds {}..{}, profile {} (hp {}/{}), blade {}, tell {:.3f}, lock {:.3f}, cap "
      "{} inputs, mortal\n",
      runs, seed, last_seed(), profile, profile_stats.get_int("start_hp"), profile_stats.get_int("max_hp"),
      shown_blade(), tell, lock, cap);
  // The note follows the chance alone, whatever modes are played.
  if (tell >= 1.0) {
    text +=
        "sim: tell=1.0: the bot reads every Tell beat (perfect Tells), so traps and falls cost nothing here; real "
        "players miss some (pass tell=<p>)\n";
  }
  return text;
}

}  // namespace game
