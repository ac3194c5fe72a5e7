// The rules core's benchmark bodies: the calibration kernel B, the 11 x 14 room floor's contents, cracks and floor
// hash, the golden replays' letters played with and without the state hash, and the replays re-run with the hash
// checked.
#include "rules_cases.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "allocation_count.hpp"
#include "base/rng.hpp"
#include "core/floors/cracks.hpp"
#include "core/floors/direction.hpp"
#include "core/floors/maze_generator.hpp"
#include "core/floors/populate.hpp"
#include "core/replay/replay.hpp"
#include "core/rules/run.hpp"
#include "corpus_replay.hpp"
#include "corpus_text.hpp"

namespace game::bench {
namespace {

constexpr int32_t WIDTH = 11;
constexpr int32_t HEIGHT = 14;
// The depth whose floor is 11 x 14, rooms from its own room floor.
constexpr int64_t DEPTH = 9;
constexpr int64_t KERNEL_SEED = 7;
constexpr int64_t FLOOR_SEEDS = 32;

// B: a breadth-first search over the open walls of one generated 11 x 14 floor from its start, with an array
// queue, a visited mark and the directions N, E, S, W.
class OpenWallSearch final : public RulesCase {
 public:
  OpenWallSearch() {
    Rng rng(KERNEL_SEED);
    maze_ = MazeGenerator::generate_with(rng, WIDTH, HEIGHT);
  }
  void run() override {
    constexpr std::array<int32_t, 4> STEP = {-WIDTH, 1, WIDTH, -1};
    std::array<bool, WIDTH * HEIGHT> seen{};
    std::array<int32_t, WIDTH * HEIGHT> queue{};
    size_t head = 0;
    size_t tail = 0;
    const int32_t start = maze_.idx(maze_.start);
    queue[tail++] = start;
    seen[static_cast<size_t>(start)] = true;
    while (head < tail) {
      const int32_t cell = queue[head++];
      const int32_t walls = maze_.walls[static_cast<size_t>(cell)];
      for (int32_t d : {DIR_N, DIR_E, DIR_S, DIR_W}) {
        // A generated floor's outer walls stay closed, so an open wall always has a cell behind it.
        if ((walls & (1 << d)) != 0) continue;
        const int32_t next = cell + STEP[static_cast<size_t>(d)];
        bool& mark = seen[static_cast<size_t>(next)];
        if (mark) continue;
        mark = true;
        queue[tail++] = next;
      }
    }
    reached_ = tail;
  }
  int64_t cells() const override { return WIDTH * HEIGHT; }
  int64_t runs_per_clock() const override { return 32; }

 private:
  Maze maze_;
  volatile size_t reached_ = 0;
};

// The contents of 11 x 14 room floors over a table of seeds, on top of their generator: enemies, things and traps,
// then the cracks, then the floor hash.
class RoomFloorContents final : public RulesCase {
 public:
  RoomFloorContents() {
    for (int64_t seed = 1; seed <= FLOOR_SEEDS; ++seed) {
      Rng rng(seed);
      Maze maze = MazeGenerator::generate_with(rng, WIDTH, HEIGHT, static_cast<int32_t>(DEPTH));
      floors_.push_back({std::move(maze), rng});
    }
  }
  void prepare() override {
    next_ = (next_ + 1) % floors_.size();
    rng_ = floors_[next_].rng;
  }
  void run() override {
    const Maze& maze = floors_[next_].maze;
    PopulateResult filled =
        Populate::fill(rng_, maze, DEPTH, DEPTH * Run::IDS_PER_DEPTH + 1, Populate::MAX_CRATES, maze.doors);
    Cracks::place(rng_, maze, filled.things, filled.enemies, DEPTH);
    hash_ = Run::floor_hash_of(maze, filled.things, filled.enemies, filled.traps);
  }
  int64_t cells() const override { return WIDTH * HEIGHT; }

 private:
  struct Generated {
    Maze maze;
    Rng rng;
  };
  std::vector<Generated> floors_;
  size_t next_ = 0;
  Rng rng_;
  volatile uint32_t hash_ = 0;
};

// A golden replay as the corpus stores it: its record, read back, and the hashes after every letter.
struct StoredReplay {
  ReplayRecord record;
  std::vector<corpus::CorpusStep> steps;
};

std::vector<StoredReplay> corpus_replays() {
  std::ifstream file(GAME_RUN_CORPUS, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  corpus::CorpusRead read = corpus::read_corpus(text.str());
  if (!read.error.empty() || read.replays.empty()) {
    std::fprintf(stderr, "rules bench: cannot read the run corpus %s: %s\n", GAME_RUN_CORPUS, read.error.c_str());
    std::abort();
  }
  std::vector<StoredReplay> replays;
  for (corpus::CorpusReplay& replay : read.replays) {
    ReplayRecord record = Replay::parse_text(replay.record);
    const size_t letters = record.get("inputs").as_text().size();
    if (letters == 0 || letters != replay.steps.size()) {
      fmt::print(stderr, "rules bench: replay {} of the run corpus has no letters or no hash for each\n",
                 replay.number);
      std::abort();
    }
    replays.push_back({std::move(record), std::move(replay.steps)});
  }
  return replays;
}

// Steps through the golden replays one letter at a time, each replay's fresh run made off the clock.
class CorpusSteps {
 public:
  explicit CorpusSteps(std::vector<StoredReplay> replays) : replays_(std::move(replays)) {}

  // Makes the next replay's fresh run once this one's letters are spent. Every replay has letters, and a record
  // that makes no run stops the bench rather than being tried again and again.
  void next_letter() {
    if (played_ && step_ < letters_.size()) return;
    if (played_) replay_ = (replay_ + 1) % replays_.size();
    letters_ = record().get("inputs").as_text();
    played_ = Replay::fresh_run(record());
    step_ = 0;
    if (!played_) {
      fmt::print(stderr, "rules bench: a golden replay makes no run\n");
      std::abort();
    }
  }
  Run& run() { return *played_; }
  const ReplayRecord& record() const { return replays_[replay_].record; }
  const StoredReplay& replay() const { return replays_[replay_]; }
  int64_t step() const { return static_cast<int64_t>(step_); }
  std::string_view letter() const { return std::string_view(letters_).substr(step_, 1); }
  void done() { ++step_; }

 private:
  std::vector<StoredReplay> replays_;
  size_t replay_ = 0;
  size_t step_ = 0;
  std::string letters_;
  std::unique_ptr<Run> played_;
};

// The letters of the golden replays, one replay after another, with their lab respawns off the clock. What a unit
// times is chosen by the mode.
class CorpusLetters final : public RulesCase {
 public:
  enum class Mode { LETTER, LETTER_AND_HASH, HASH };

  CorpusLetters(Mode mode, bool with_edits) : mode_(mode), steps_(chosen(with_edits)) {}
  void prepare() override {
    steps_.next_letter();
    Replay::lab_due(steps_.run(), steps_.record(), steps_.step());
    if (mode_ != Mode::HASH) return;
    Replay::apply(steps_.run(), steps_.letter());
    steps_.done();
  }
  void run() override {
    if (mode_ != Mode::HASH) Replay::apply(steps_.run(), steps_.letter());
    if (mode_ != Mode::LETTER) hash_ = steps_.run().state_hash();
    if (mode_ != Mode::HASH) steps_.done();
  }
  int64_t letters() const override { return 1; }
  // The hash alone changes nothing, so a state is hashed again within one clock reading.
  int64_t runs_per_clock() const override { return mode_ == Mode::HASH ? 8 : 1; }

 private:
  static std::vector<StoredReplay> chosen(bool with_edits) {
    std::vector<StoredReplay> replays = corpus_replays();
    if (!with_edits) {
      std::erase_if(replays, [](const StoredReplay& replay) { return !Replay::edits_of(replay.record).empty(); });
    }
    return replays;
  }

  Mode mode_;
  CorpusSteps steps_;
  volatile uint32_t hash_ = 0;
};

// The golden replays re-run as a replay is: a unit is one letter's lab respawns and the letter, with its state hash
// checked against the corpus. Each replay's text is read back when the corpus is, and its fresh run made off the
// clock.
class ReplayLetters final : public RulesCase {
 public:
  ReplayLetters() : steps_(corpus_replays()) {}
  void prepare() override { steps_.next_letter(); }
  void run() override {
    Replay::lab_due(steps_.run(), steps_.record(), steps_.step());
    Replay::apply(steps_.run(), steps_.letter());
    const corpus::CorpusStep& stored = steps_.replay().steps[static_cast<size_t>(steps_.step())];
    if (steps_.run().state_hash() != stored.state) {
      fmt::print(stderr, "rules bench: a golden replay differs at letter {}\n", steps_.step());
      std::abort();
    }
    steps_.done();
  }
  int64_t letters() const override { return 1; }

 private:
  CorpusSteps steps_;
};

template <typename T, auto... args>
std::unique_ptr<RulesCase> make() {
  return std::make_unique<T>(args...);
}

using Mode = CorpusLetters::Mode;

const CaseEntry CASES[] = {
    {"B_open_wall_search", make<OpenWallSearch>},
    {"room_floor_contents_cracks_hash", make<RoomFloorContents>},
    {"corpus_letter_and_state_hash", make<CorpusLetters, Mode::LETTER_AND_HASH, true>},
    {"corpus_letter_and_state_hash_without_edits", make<CorpusLetters, Mode::LETTER_AND_HASH, false>},
    {"corpus_letter", make<CorpusLetters, Mode::LETTER, true>},
    {"corpus_letter_without_edits", make<CorpusLetters, Mode::LETTER, false>},
    {"corpus_state_hash", make<CorpusLetters, Mode::HASH, true>},
    {"replay_letter_with_hash_check", make<ReplayLetters>},
};

}  // namespace

std::span<const CaseEntry> rules_cases() { return CASES; }

void Samples::measure(RulesCase& work) {
  work.prepare();
  const int64_t runs = work.runs_per_clock();
  const int64_t allocated_before = allocations();
  const auto begin = std::chrono::steady_clock::now();
  for (int64_t i = 0; i < runs; ++i) work.run();
  const auto end = std::chrono::steady_clock::now();
  allocated_ += allocations() - allocated_before;
  runs_ += runs;
  nanos_.push_back(std::chrono::duration<double, std::nano>(end - begin).count() / static_cast<double>(runs));
}

double Samples::total_ns() const {
  double total = 0;
  for (double ns : nanos_) total += ns;
  return total;
}

double Samples::allocations_per_unit() const {
  return runs_ == 0 ? 0.0 : static_cast<double>(allocated_) / static_cast<double>(runs_);
}

double Samples::ns_per_letter(int64_t letters_per_unit) const {
  const double letters = static_cast<double>(letters_per_unit * units());
  return letters > 0 ? total_ns() / letters : 0.0;
}

double Samples::letters_per_second(int64_t letters_per_unit) const {
  const double ns = ns_per_letter(letters_per_unit);
  return ns > 0 ? 1e9 / ns : 0.0;
}

double Samples::quantile(double q) const {
  if (nanos_.empty()) return 0.0;
  const size_t at = std::min(nanos_.size() - 1, static_cast<size_t>(q * static_cast<double>(nanos_.size())));
  std::nth_element(nanos_.begin(), nanos_.begin() + static_cast<std::ptrdiff_t>(at), nanos_.end());
  return nanos_[at];
}

}  // namespace game::bench
