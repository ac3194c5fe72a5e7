#pragma once

#include <string>
#include <vector>

namespace game::narration {

// One played endless run with rooms, told entry by entry with one name memory: each cue as
// "<level> <kind> <text>" and each entry's line as "<level> <text>".
struct NarratedRun {
  std::vector<std::string> cues;
  std::vector<std::string> lines;
  // Whether the run reached the stairs to the last floor it stops before; false means the golden run is broken.
  bool complete = false;
};

// A random player's run over floors 1 to 3 from a fixed seed, traced up to the letter that takes the stairs to
// floor 4 and stopped just before it.
NarratedRun narrated_run();

// The golden files, in the fixtures folder.
inline constexpr const char* CUES_FILE = "narration/run_cues.txt";
inline constexpr const char* LINES_FILE = "narration/run_lines.txt";

}  // namespace game::narration
