// Records the golden run corpus: make_run_corpus <corpus file>. It prints what the runs reached.
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/rules/attributes.hpp"
#include "corpus_recorder.hpp"
#include "corpus_text.hpp"

namespace game::corpus {
namespace {

constexpr int64_t LETTERS = 300;
// A trip to the stairs about every eightieth action leaves a floor in a hundred letters or so, and the better of
// two grades keeps the hero alive long enough to take three floors.
constexpr testkit::PlayHabits HABITS{.stairs_one_in = 80, .trip_steps = 40, .careful = true};

// Runs of one kind, from consecutive seeds; a seed whose run records no letter is passed over.
struct Batch {
  const char* mode;
  bool rooms;
  bool interiors;
  int64_t floor;
  // The bought-out hero, who lives long enough on deep floors.
  bool strong;
  int64_t first_seed;
  int64_t runs;
  // A fight's foe and phase; none for a run.
  const char* foe = "";
  int64_t phase = 1;
};

// Halbrand's floors of endless depths 8 and 20, the Necromancer's of depths 12, 24 and 36 and the Warden's of
// depths 16, 28 and 40, their fights in each phase and the last floor of adventures against each are played to
// their end, and so are the fights against the Wizard. Interiors matter only with rooms: from floor 5 the floors
// with rooms are medallion floors, whose interiors hold Wizards; floor 4 of an endless run and floor 3 of an
// adventure are the Wizard's arena. Seeds are negative or beyond 32 bits in some batches.
// clang-format off
constexpr Batch BATCHES[] = {
    {"endless", false, true, 1, false, 1, 16},
    {"endless", false, true, 1, true, -1000, 12},
    {"endless", false, true, 5, false, 2001, 8},
    {"endless", false, true, 5, true, 3001, 12},
    {"endless", false, true, 9, true, 4001, 10},
    {"endless", false, true, 13, true, 9000000001, 8},
    {"endless", false, true, 21, true, 6001, 8},
    {"endless", false, true, 101, true, 7001, 4},
    {"endless", false, true, 4, true, 26001, 8},
    {"endless", true, true, 1, false, 8001, 14},
    {"endless", true, true, 1, true, 9001, 10},
    {"endless", true, false, 1, false, 10001, 8},
    {"endless", true, false, 1, true, -11001, 6},
    {"endless", true, false, 5, true, 12001, 12},
    {"endless", true, false, 9, true, 13001, 10},
    {"endless", true, true, 5, true, 27001, 8},
    {"adventure", false, true, 1, false, 14001, 12},
    {"adventure", false, true, 1, true, 15001, 8},
    {"adventure", false, true, 4, true, 16001, 12},
    {"adventure", false, true, 3, true, 28001, 8},
    {"adventure", true, true, 1, false, 17001, 12},
    {"adventure", true, true, 1, true, 18001, 10},
    {"adventure", true, false, 1, false, 19001, 6},
    {"adventure", true, false, 4, true, 20001, 12},
    {"endless", false, true, 8, true, 21001, 8},
    {"endless", false, true, 20, true, 22001, 6},
    {"endless", false, true, 1, false, 23001, 6, "halbrand", 1},
    {"endless", false, true, 1, true, 24001, 6, "halbrand", 2},
    {"endless", false, true, 1, true, -25001, 6, "halbrand", 3},
    {"endless", false, true, 1, false, 29001, 6, "wizard", 1},
    {"endless", false, true, 16, true, 30001, 6},
    {"endless", false, true, 28, true, 31001, 4},
    {"endless", false, true, 40, true, 32001, 4},
    {"endless", false, true, 1, false, 33001, 6, "warden", 1},
    {"endless", false, true, 1, true, 34001, 6, "warden", 2},
    {"endless", false, true, 1, true, -35001, 6, "warden", 3},
    {"adventure", false, true, 6, true, 36001, 8},
    {"endless", false, true, 12, true, 31001, 8},
    {"endless", false, true, 24, true, 32001, 4},
    {"endless", false, true, 36, true, 33001, 4},
    {"endless", false, true, 1, false, 34001, 6, "necromancer", 1},
    {"endless", false, true, 1, true, 35001, 6, "necromancer", 2},
    {"endless", false, true, 1, true, -36001, 6, "necromancer", 3},
    {"adventure", false, true, 6, true, 37001, 8},
};
// clang-format on

std::string ending_note(const Recording& recording) {
  const int64_t letters = std::ssize(recording.run.steps);
  const std::string reach = recording.depth == recording.run.floor ? fmt::format("stays on depth {}", recording.depth)
                                                                   : fmt::format("reaches depth {}", recording.depth);
  if (recording.ending == "death") return fmt::format("# {}; the hero dies at letter {}", reach, letters);
  return fmt::format("# {} in {} letters", reach, letters);
}

struct Tally {
  int64_t runs = 0;
  int64_t letters = 0;
  int64_t deepest = 0;
  std::map<std::string, int64_t> endings;
};

std::string corpus_text(std::map<std::string, Tally>& tallies) {
  std::string text =
      "# Golden runs. Each replays from its header (start settings, start stats, debug edits), and after every\n"
      "# letter the run's state hash and the hash of the letter's events (their text form) must be the ones\n"
      "# stored beside it. A random player that heads for the stairs now and then chose the letters; a run ends\n"
      "# after 300 letters, at the hero's death, or at a won fight or adventure.\n"
      "# Written by make_run_corpus; the format is described in tests/corpus/corpus_text.hpp. Regenerate with\n"
      "#   cmake --build build/dev --target regenerate_run_corpus\n"
      "# only for a change of the rules that is meant, and say so in its commit.\n";
  int64_t number = 0;
  for (const Batch& batch : BATCHES) {
    const std::string fight = *batch.foe ? fmt::format(" {} fight phase {}", batch.foe, batch.phase) : "";
    Tally& tally = tallies[fmt::format("{} rooms {} interiors {} floor {}{}{}", batch.mode, batch.rooms ? "on" : "off",
                                       batch.interiors ? "on" : "off", batch.floor, batch.strong ? " strong" : "",
                                       fight)];
    for (int64_t seed = batch.first_seed; tally.runs < batch.runs; ++seed) {
      CorpusRun start;
      start.number = number + 1;
      start.mode = batch.mode;
      start.seed = seed;
      start.rooms = batch.rooms;
      start.interiors = batch.interiors;
      start.floor = batch.floor;
      if (batch.strong) start.stats = Attributes::max_stats();
      if (*batch.foe) start.fight = Dict{{"foe", batch.foe}, {"phase", batch.phase}};
      const Recording recording = record_run(start, LETTERS, HABITS);
      if (recording.run.steps.empty()) continue;
      ++number;
      ++tally.runs;
      tally.letters += std::ssize(recording.run.steps);
      tally.deepest = std::max(tally.deepest, recording.depth);
      ++tally.endings[recording.ending];
      text += "\n" + ending_note(recording) + "\n" + corpus_run_text(recording.run);
    }
  }
  return text;
}

}  // namespace
}  // namespace game::corpus

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: make_run_corpus <corpus file>\n");
    return 2;
  }
  std::map<std::string, game::corpus::Tally> tallies;
  const std::string text = game::corpus::corpus_text(tallies);
  std::ofstream file(argv[1], std::ios::binary);
  file << text;
  file.close();
  if (!file) {
    fmt::print(stderr, "make_run_corpus: cannot write {}\n", argv[1]);
    return 1;
  }
  for (const auto& [kind, tally] : tallies) {
    std::string endings;
    for (const auto& [ending, count] : tally.endings) endings += fmt::format(" {} {}", ending, count);
    fmt::print("{:<40} {:>3} runs {:>6} letters, deepest {:>2};{}\n", kind, tally.runs, tally.letters, tally.deepest,
               endings);
  }
  fmt::print("wrote {} ({} bytes)\n", argv[1], text.size());
  return 0;
}
