#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/value.hpp"
#include "core/tools/tool_args.hpp"

namespace game {

// The balance simulator's options, read and checked.
struct SimOptions {
  static constexpr int64_t DEF_RUNS = 200;
  static constexpr int64_t DEF_SEED = 1;
  static constexpr int64_t DEF_CAP = 4000;
  static constexpr std::array<std::string_view, 3> MODES = {"off", "good", "perfect"};
  static constexpr std::array<std::string_view, 9> KNOWN_KEYS = {"runs", "seed", "cap",  "profile", "blade",
                                                                 "mode", "tell", "lock", "threads"};
  static constexpr std::string_view USAGE =
      "sim: usage: runs=N seed=S profile=new|full blade=0..10 (new only) mode=off,good[,perfect] tell=0..1 lock=0..1 "
      "cap=N";
  // The fixed offsets from a run's seed of the bot's own generators.
  static constexpr int64_t TELL_SEED_OFFSET = 132190208;
  static constexpr int64_t LOCK_SEED_OFFSET = 17580032;
  static constexpr int64_t FALLBACK_SEED_OFFSET = 85590016;

  int64_t runs = DEF_RUNS;
  int64_t seed = DEF_SEED;
  int64_t cap = DEF_CAP;
  std::string profile = "new";
  int64_t blade = 0;
  std::vector<std::string> modes = {"off", "good"};
  double tell = 1.0;
  double lock = 0.0;
  // Worker threads the tool's main asks for; 0 lets it choose.
  int64_t threads = 0;

  // The options, or the line that refuses them: the bad-mode line, else the usage line.
  static std::variant<SimOptions, std::string> read(const ToolArgs& args);

  // The seed of run i, from 0; a seed of 0 would ask the run for a random one, so it is played as -1.
  int64_t run_seed(int64_t index) const;
  int64_t last_seed() const { return seed + runs - 1; }
  // The stats of the profile.
  Dict stats() const;
  // The blade count the start line shows: every blade node for the full profile.
  int64_t shown_blade() const;
  // The start lines, each ending with a newline.
  std::string start_lines() const;
};

}  // namespace game
