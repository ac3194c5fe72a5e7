/*
 * Builds the floors of runs with consecutive seeds and sums what they hold, one FloorSums per
 * floor number. read_options() settles the seed and floor counts, measure_seeds() fills a Tally
 * for one range of seeds, and merge() joins the tallies of separate ranges. table() divides by the
 * seed count in the options, not by a count kept in the tally, so the merged ranges must cover
 * that many seeds, each once, for the means to hold.
 */
#include "core/tools/density.hpp"

#include <algorithm>
#include <iterator>
#include <fmt/format.h>

#include "core/floors/populate.hpp"
#include "core/rules/attributes.hpp"
#include "core/rules/run.hpp"
#include "core/rules/thing.hpp"

namespace game {

namespace {

void add_floor(const Run& run, int64_t seed, Density::FloorSums& sums) {
  sums.cells += run.maze.active_count();
  for (const auto& [index, thing] : run.things) {
    if (thing.kind == Thing::TRAP) ++sums.traps;
    if (thing.kind == Thing::COIN) ++sums.coins;
    if (thing.kind == Thing::CRATE) ++sums.crates;
  }
  sums.enemies += static_cast<int64_t>(run.enemies.size());
  for (size_t level = 1; level < run.levels.size(); ++level) {
    // Level 0 is skipped and a level may be null. These enemies are summed apart from those in
    // run.enemies.
    if (run.levels[level]) sums.interior_enemies += static_cast<int64_t>(run.levels[level]->enemies.size());
  }
  if (seed >= sums.last_seed) {
    sums.last_seed = seed;
    sums.width = run.maze.width;
    sums.height = run.maze.height;
    // The kind is a view of a string literal, so it stays valid after the run is gone.
    sums.kind = Density::floor_kind(run);
  }
}

}  // namespace

std::optional<Density::Options> Density::read_options(const ToolArgs& args) {
  Options options;
  if (const std::string* text = args.find("seeds")) {
    std::optional<int64_t> seeds = ToolArgs::whole(*text);
    if (!seeds) return std::nullopt;
    // Zero or a negative count becomes 1, which also keeps table() from dividing by zero; a thread
    // count below 1 is refused instead.
    options.seeds = std::max<int64_t>(*seeds, 1);
  }
  if (const std::string* text = args.find("mode")) options.adventure = *text == "adventure";
  if (const std::string* text = args.find("floors")) {
    std::optional<int64_t> floors = ToolArgs::whole(*text);
    if (!floors) return std::nullopt;
    options.floors = *floors;
  }
  // Clamped after the mode is read, since the upper limit depends on it, and also when no floors=
  // was given, so adventure cuts down the default of 9.
  options.floors = std::clamp<int64_t>(options.floors, 1, options.adventure ? Run::ADV_FLOORS : Run::MAX_START_FLOOR);
  if (const std::string* text = args.find("threads")) {
    std::optional<int64_t> threads = ToolArgs::whole(*text);
    if (!threads || *threads < 1) return std::nullopt;
    options.threads = *threads;
  }
  return options;
}

std::string_view Density::floor_kind(const Run& run) {
  // The first match wins, so a floor that is both a boss and an elite depth counts as "boss".
  if (run.is_boss_depth(run.depth)) return "boss";
  if (run.is_elite_depth(run.depth)) return "elite";
  if (run.medallion_floor()) return "medal";
  return "maze";
}

void Density::measure_seed(const Options& options, int64_t seed, Tally& tally) {
  const std::string mode = mode_name(options);
  const std::string boss = options.adventure ? Run::draw_adv_boss(seed) : "";
  Run run(seed, true, {}, "", 1, true, Attributes::resolve({}), {}, mode, boss);
  for (int64_t floor = 1; floor <= options.floors; ++floor) {
    if (floor > 1) {
      run.depth = floor;
      run.build_floor();
    }
    // Floor 1 is counted as the constructor left it. The tally needs at least options.floors
    // entries, floor 1 at index 0.
    add_floor(run, seed, tally.floors()[static_cast<size_t>(floor - 1)]);
  }
}

Density::Tally Density::measure_seeds(const Options& options, int64_t first_seed, int64_t last_seed) {
  Tally tally(options.floors);
  for (int64_t seed = first_seed; seed <= last_seed; ++seed) measure_seed(options, seed, tally);
  return tally;
}

void Density::Tally::merge(const Tally& other) {
  // Only ever grows, new entries starting at zero, so an empty tally can take in any other.
  floors_.resize(std::max(floors_.size(), other.floors_.size()));
  for (size_t i = 0; i < other.floors_.size(); ++i) {
    FloorSums& mine = floors_[i];
    const FloorSums& theirs = other.floors_[i];
    mine.cells += theirs.cells;
    mine.traps += theirs.traps;
    mine.enemies += theirs.enemies;
    mine.coins += theirs.coins;
    mine.crates += theirs.crates;
    mine.interior_enemies += theirs.interior_enemies;
    // Size and kind cannot be summed, so the highest seed's are kept: merging seeds 1 to 200 with
    // 201 to 400 shows seed 400's floor in either order.
    if (theirs.last_seed > mine.last_seed) {
      mine.last_seed = theirs.last_seed;
      mine.width = theirs.width;
      mine.height = theirs.height;
      mine.kind = theirs.kind;
    }
  }
}

std::string Density::header(const Options& options) {
  return fmt::format("density: {}, {} seeds, rooms on, interiors on\n{}\n", mode_name(options), options.seeds,
                     HEADER_COLUMNS);
}

std::string Density::table(const Options& options, const Tally& tally) {
  std::string text;
  const double seeds = static_cast<double>(options.seeds);
  int64_t floor = 0;
  for (const FloorSums& sums : tally.floors()) {
    ++floor;
    const std::string size = fmt::format("{}x{}", sums.width, sums.height);
    // The band comes from the floor number alone and is not divided by the seeds. The column
    // widths here must stay in step with HEADER_COLUMNS.
    fmt::format_to(std::back_inserter(text),
                   "{:5}  {:<5}  {:<6}  {:5.1f}  {:7.1f}  {:5.2f}  {:7.2f}  {:5.2f}  {:6.2f}  {:6.2f}\n", floor, size,
                   sums.kind, static_cast<double>(sums.cells) / seeds, Populate::enemy_band(floor),
                   static_cast<double>(sums.traps) / seeds, static_cast<double>(sums.enemies) / seeds,
                   static_cast<double>(sums.coins) / seeds, static_cast<double>(sums.crates) / seeds,
                   static_cast<double>(sums.interior_enemies) / seeds);
  }
  return text;
}

}  // namespace game
