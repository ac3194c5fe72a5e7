#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tools/tool_args.hpp"

namespace game {

class Run;

// The floor density tool's work: the floors of runs with seeds 1 to N built one after another without play,
// what each floor number holds summed over the seeds, and the table of means.
class Density {
 public:
  static constexpr int64_t DEF_SEEDS = 400;
  static constexpr int64_t DEF_FLOORS = 9;
  static constexpr std::array<std::string_view, 4> KNOWN_KEYS = {"seeds", "mode", "floors", "threads"};
  static constexpr std::string_view USAGE =
      "density: usage: seeds=N (runs with seeds 1..N, 400) mode=endless|adventure (endless) floors=N (9, at most 6 "
      "in adventure)";
  static constexpr std::string_view HEADER_COLUMNS =
      "floor  size   kind     cells  band/28  traps  enemies  coins  crates  int.en";

  struct Options {
    int64_t seeds = DEF_SEEDS;
    bool adventure = false;
    int64_t floors = DEF_FLOORS;
    // Worker threads the tool's main asks for; 0 lets it choose.
    int64_t threads = 0;
  };

  // The counts of one floor number, summed over the seeds measured so far.
  struct FloorSums {
    int64_t cells = 0;
    int64_t traps = 0;
    int64_t enemies = 0;
    int64_t coins = 0;
    int64_t crates = 0;
    int64_t interior_enemies = 0;
    // Kind and size of the floor of the highest seed measured.
    int64_t last_seed = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::string_view kind;
  };

  // The sums of a range of seeds; sums of ranges merge in any order to the same table.
  class Tally {
   public:
    explicit Tally(int64_t floors = 0) : floors_(static_cast<size_t>(floors)) {}
    void merge(const Tally& other);
    const std::vector<FloorSums>& floors() const { return floors_; }
    std::vector<FloorSums>& floors() { return floors_; }

   private:
    std::vector<FloorSums> floors_;
  };

  // None for a value that is no number; numbers saturate and are brought into range.
  static std::optional<Options> read_options(const ToolArgs& args);
  static std::string mode_name(const Options& options) { return options.adventure ? "adventure" : "endless"; }

  // Builds the floors of one seed's run and adds them to the tally.
  static void measure_seed(const Options& options, int64_t seed, Tally& tally);
  static Tally measure_seeds(const Options& options, int64_t first_seed, int64_t last_seed);

  // The two header lines, then one line per floor; each line ends with a newline.
  static std::string header(const Options& options);
  static std::string table(const Options& options, const Tally& tally);

  // "boss", "elite", "medal" or "maze" for the run's current floor.
  static std::string_view floor_kind(const Run& run);
};

}  // namespace game
