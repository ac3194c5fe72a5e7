// Records the golden run corpus: make_run_corpus <corpus file>. It prints what the runs reached.
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/packaged_data.hpp"
#include "core/floors/tutorial.hpp"
#include "core/rules/attributes.hpp"
#include "corpus_recorder.hpp"
#include "corpus_text.hpp"
#include "lab_room.hpp"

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
// adventure are the Wizard's arena. Seeds go beyond 32 bits in some batches, up to near the largest a record holds; a
// record holds no seed below 1.
// clang-format off
constexpr Batch BATCHES[] = {
    {"endless", false, true, 1, false, 1, 16},
    {"endless", false, true, 1, true, 9223372036854770001, 12},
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
    {"endless", true, false, 1, true, 4294978297, 6},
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
    {"endless", false, true, 1, true, 9223372036854725001, 6, "halbrand", 3},
    {"endless", false, true, 1, false, 29001, 6, "wizard", 1},
    {"endless", false, true, 16, true, 30001, 6},
    {"endless", false, true, 28, true, 31001, 4},
    {"endless", false, true, 40, true, 32001, 4},
    {"endless", false, true, 1, false, 33001, 6, "warden", 1},
    {"endless", false, true, 1, true, 34001, 6, "warden", 2},
    {"endless", false, true, 1, true, 4295002297, 6, "warden", 3},
    {"adventure", false, true, 6, true, 36001, 8},
    {"endless", false, true, 12, true, 31001, 8},
    {"endless", false, true, 24, true, 32001, 4},
    {"endless", false, true, 36, true, 33001, 4},
    {"endless", false, true, 1, false, 34001, 6, "necromancer", 1},
    {"endless", false, true, 1, true, 35001, 6, "necromancer", 2},
    {"endless", false, true, 1, true, 9223372036854739001, 6, "necromancer", 3},
    {"adventure", false, true, 6, true, 37001, 8},
};
// clang-format on

// Tutorial chains played from one of their floors with the tutorial's kit.
struct TutorialBatch {
  const char* chain;
  int64_t floor;
  int64_t first_seed;
  int64_t runs;
};

constexpr TutorialBatch TUTORIAL_BATCHES[] = {
    {"walk", 1, 41001, 3},  {"duels", 1, 42001, 3}, {"traps", 1, 43001, 3},
    {"items", 1, 44001, 3}, {"duels", 2, 45001, 2}, {"items", 2, 46001, 2},
};

// Lab runs in the practice room: the foe, its forced grade (-1 for none) and the challenge of each slot.
struct LabBatch {
  int32_t foe;
  int64_t grade;
  const char* attack;
  const char* defend;
  const char* skill;
  int64_t first_seed;
  int64_t runs;
};

constexpr LabBatch LAB_BATCHES[] = {
    {Enemy::GOBLIN, -1, "swing", "parry", "overdrive", 47001, 3},
    {Enemy::SKELLY, 2, "strike", "none", "lock", 48001, 3},
    {Enemy::GOBLIN, 0, "overdrive", "parry", "random", 49001, 2},
    {Enemy::SKELLY, 1, "none", "parry", "swing", 50001, 2},
};

// One kind of recording: how its run starts from a seed, and the lab's foe where it has one.
struct Kind {
  std::string name;
  std::function<std::unique_ptr<Run>(int64_t seed)> start;
  int64_t first_seed;
  int64_t runs;
  std::optional<LabFoe> foe;
};

std::string switches(bool rooms, bool interiors) {
  return fmt::format("rooms {} interiors {}", rooms ? "on" : "off", interiors ? "on" : "off");
}

Kind run_kind(const Batch& batch) {
  const std::string fight = *batch.foe ? fmt::format(" {} fight phase {}", batch.foe, batch.phase) : "";
  const Dict stats = batch.strong ? Attributes::max_stats() : Dict{};
  const Dict foe = *batch.foe ? Dict{{"foe", batch.foe}, {"phase", batch.phase}} : Dict{};
  return {fmt::format("{} {} floor {}{}{}", batch.mode, switches(batch.rooms, batch.interiors), batch.floor,
                      batch.strong ? " strong" : "", fight),
          [batch, stats, foe](int64_t seed) {
            return std::make_unique<Run>(seed, batch.rooms, std::vector<FloorData>{}, "", batch.floor, batch.interiors,
                                         stats, foe, batch.mode);
          },
          batch.first_seed, batch.runs, std::nullopt};
}

Kind tutorial_kind(const TutorialBatch& batch, const PackagedData& data) {
  const std::optional<Tutorial> tutorial = Tutorial::load_tutorial(data, batch.chain);
  std::vector<FloorData> floors = tutorial ? tutorial->load_floors(data) : std::vector<FloorData>{};
  if (floors.empty()) {
    fmt::print(stderr, "make_run_corpus: the tutorial {} has no floors\n", batch.chain);
    std::exit(1);
  }
  return {fmt::format("tutorial {} floor {}", batch.chain, batch.floor),
          [batch, floors](int64_t seed) {
            return std::make_unique<Run>(seed, false, floors, batch.chain, batch.floor, true,
                                         Attributes::tutorial_kit());
          },
          batch.first_seed, batch.runs, std::nullopt};
}

// As the lab starts its runs: one room, the hero immortal with unlimited skill, the slots chosen.
Kind lab_kind(const LabBatch& batch) {
  const Dict slots{{"attack", batch.attack}, {"defend", batch.defend}, {"skill", batch.skill}};
  return {fmt::format("lab foe {} grade {} slots {} {} {}", batch.foe, batch.grade, batch.attack, batch.defend,
                      batch.skill),
          [batch, slots](int64_t seed) {
            auto run = std::make_unique<Run>(seed, false, std::vector<FloorData>{lab_room(batch.foe)}, "lab", 1, true,
                                             Attributes::max_stats());
            run->lab = true;
            run->lab_enemy_grade = batch.grade;
            run->hero.immortal = true;
            run->hero.infinite_skill = true;
            run->qte_slots = Run::clean_qte_slots(Value(slots));
            return run;
          },
          batch.first_seed, batch.runs, LabFoe{batch.foe, LAB_FOE_CELL}};
}

std::vector<Kind> kinds(const PackagedData& data) {
  std::vector<Kind> all;
  for (const Batch& batch : BATCHES) all.push_back(run_kind(batch));
  for (const TutorialBatch& batch : TUTORIAL_BATCHES) all.push_back(tutorial_kind(batch, data));
  for (const LabBatch& batch : LAB_BATCHES) all.push_back(lab_kind(batch));
  return all;
}

std::string ending_note(const Recording& recording) {
  const int64_t letters = std::ssize(recording.replay.steps);
  const std::string reach = recording.depth == recording.first_floor ? fmt::format("stays on depth {}", recording.depth)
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

std::string corpus_text(std::map<std::string, Tally>& tallies, const PackagedData& data) {
  std::string text =
      "# Golden replays. Each is a replay record, read back and re-run letter by letter from a fresh run of its\n"
      "# settings; after every letter the run's state hash and the hash of the letter's events (their text form)\n"
      "# must be the ones stored beside it, and at the end the re-run's record must be the stored one. A random\n"
      "# player that heads for the stairs now and then chose the letters; a run ends after 300 letters, at the\n"
      "# hero's death, or at a won fight, adventure or tutorial.\n"
      "# Written by make_run_corpus; the format is described in tests/corpus/corpus_text.hpp. Regenerate with\n"
      "#   cmake --build build/dev --target regenerate_run_corpus\n"
      "# only for a change of the rules that is meant, and say so in its commit.\n";
  int64_t number = 0;
  for (const Kind& kind : kinds(data)) {
    Tally& tally = tallies[kind.name];
    for (int64_t seed = kind.first_seed; tally.runs < kind.runs; ++seed) {
      const std::unique_ptr<Run> run = kind.start(seed);
      const Recording recording = record_run(*run, number + 1, seed, LETTERS, HABITS, kind.foe);
      if (recording.replay.steps.empty()) continue;
      ++number;
      ++tally.runs;
      tally.letters += std::ssize(recording.replay.steps);
      tally.deepest = std::max(tally.deepest, recording.depth);
      ++tally.endings[recording.ending];
      text += "\n" + ending_note(recording) + "\n" + corpus_replay_text(recording.replay);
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
  const std::string text = game::corpus::corpus_text(tallies, game::PackagedData::beside_executable());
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
