#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/value.hpp"
#include "core/rules/run.hpp"
#include "core/tools/sim_bot.hpp"

namespace game {

struct SimOptions;

// What one mode's runs came to, as integer counts: tallies of parts of the runs merge in any order to the same
// report, and none grows with the number of runs.
struct SimTally {
  static constexpr int64_t FLOORS = Run::ADV_FLOORS;

  // Per floor: the runs that entered it, half-hearts lost by cause, Tells shown and read in full, enemies dueled.
  struct Floor {
    int64_t entered = 0;
    int64_t duel = 0;
    int64_t tell = 0;
    int64_t other = 0;
    int64_t tells = 0;
    int64_t passed = 0;
    int64_t dueled = 0;
  };

  int64_t runs = 0;
  int64_t won = 0;
  int64_t died = 0;
  int64_t timeouts = 0;
  int64_t damage = 0;
  int64_t exchanges = 0;
  int64_t floors_played = 0;
  // Runs by final floor, and deaths by floor; index 0 is floor 1.
  std::array<int64_t, FLOORS> final_floors{};
  std::array<int64_t, FLOORS> deaths{};
  std::array<Floor, FLOORS> floors{};

  void merge(const SimTally& other);
  double mean_floor() const;
  // The middle final floor, the mean of the two middle ones for an even count.
  double median_floor() const;

  // The index of a floor, clamped to the six.
  static size_t slot(int64_t floor);
};

// One run of the simulator: the bot plays an adventure run through the action door and its events are counted.
class SimPlay {
 public:
  // Plays run `index` of the options in that mode and adds it to the tally; answers the letters the run recorded.
  static InputLetters play(const SimOptions& options, std::string_view mode, int64_t index, SimTally& tally);
  // Plays runs first..last (from 0) into a tally of their own.
  static SimTally play_range(const SimOptions& options, std::string_view mode, int64_t first, int64_t last);

  // Performs the bot's action; one the run refuses is replaced by a move in a direction drawn 0..3 on the fallback
  // generator, whose events are answered instead.
  static Array perform(Run& run, const SimBot::Action& action, Rng& fallback);
  // Counts one action's events; floor is the run's floor after them. duels_seen holds the floor and enemy id of
  // every duel the run has seen.
  static void count(const Array& events, int64_t floor, std::vector<std::pair<int64_t, int64_t>>& duels_seen,
                    SimTally& tally);
};

}  // namespace game
