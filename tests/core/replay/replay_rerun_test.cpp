// Re-running replays: runs of every mode played by a careless player, saved as records, written as JSON and read
// back (and, where a code exists, sent through the share code), give the live run's state hash after every letter.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "core/floors/tutorial.hpp"
#include "core/replay/replay.hpp"
#include "random_player.hpp"

namespace game {
namespace {

constexpr int64_t SEEDS = 4;
// Counts calls of the player, not letters, since an action may add no letter. It also ends a run
// that would not finish by itself.
constexpr int64_t MAX_ACTIONS = 250;

// Loaded at the first call and kept until the program ends, so the returned reference stays valid
// for all tests.
const PackagedData& shipped() {
  static const PackagedData data = PackagedData::beside_executable();
  return data;
}

// The id has to name a tutorial that load_tutorial() finds, as its result is dereferenced at once.
std::vector<FloorData> chain_floors(std::string_view id) {
  return Tutorial::load_tutorial(shipped(), id)->load_floors(shipped());
}

struct Start {
  const char* name;
  std::function<std::unique_ptr<Run>(int64_t seed)> make;
  // Whether the record has a share code.
  bool coded = true;
};

// PartialRebuildsSetNoMark takes the first entry by its index, so a new start belongs further
// down.
const Start STARTS[] = {
    {"endless", [](int64_t seed) { return std::make_unique<Run>(seed, false); }},
    {"endless with rooms, interiors off",
     [](int64_t seed) { return std::make_unique<Run>(seed, true, std::vector<FloorData>{}, "", 5, false,
                                                     Attributes::max_stats()); }},
    {"adventure", [](int64_t seed) {
       return std::make_unique<Run>(seed, true, std::vector<FloorData>{}, "", 1, true, Dict{}, Dict{}, "adventure");
     }},
    {"tutorial", [](int64_t seed) {
       return std::make_unique<Run>(seed, false, chain_floors("duels"), "duels", 1, true, Attributes::tutorial_kit());
     }},
    {"wizard fight",
     [](int64_t seed) {
       return std::make_unique<Run>(seed, false, std::vector<FloorData>{}, "", 1, true, Attributes::max_stats(),
                                    Dict{{"foe", "wizard"}, {"phase", 1}});
     },
     false},
    {"halbrand fight",
     [](int64_t seed) {
       return std::make_unique<Run>(seed, false, std::vector<FloorData>{}, "", 1, true, Attributes::max_stats(),
                                    Dict{{"foe", "halbrand"}, {"phase", 2}});
     },
     false},
    {"warden fight",
     [](int64_t seed) {
       // Seeds 1 to 4 give phases 2, 3, 1 and 2, which covers all three.
       return std::make_unique<Run>(seed, false, std::vector<FloorData>{}, "", 1, true, Attributes::max_stats(),
                                    Dict{{"foe", "warden"}, {"phase", 1 + seed % 3}});
     },
     false},
    {"lab",
     [](int64_t seed) {
       auto run = std::make_unique<Run>(seed, false, chain_floors("walk"), "walk", 1, true);
       run->lab = true;
       // Seeds 1 to 4 give grades 0, 1, -1 and 0, so a negative grade is played too.
       run->lab_enemy_grade = seed % 3 - 1;
       return run;
     },
     false},
};

// Sets an enemy down on the first free cell from a point the player's letters choose.
void respawn_somewhere(Run& run) {
  const int64_t cells = run.maze.cell_count();
  for (int64_t i = 0; i < cells; ++i) {
    // The start depends on nothing but the number of letters, which keeps a game repeatable, and
    // the remainder wraps the walk so that each cell is tried at most once. With 9 cells in rows
    // of 3 and 4 letters, 28 % 9 gives cell 1, the point (1, 0), and the walk goes on to cell 2.
    const int64_t at = (static_cast<int64_t>(run.inputs.size()) * 7 + i) % cells;
    const Point cell{static_cast<int32_t>(at % run.size().x), static_cast<int32_t>(at / run.size().x)};
    const size_t before = run.lab_respawns.size();
    run.lab_respawn(static_cast<int32_t>(at % 3), cell);
    // Growth of the respawn list is the sign that the cell was accepted; otherwise the next cell
    // is tried, and a full maze leaves the run unchanged.
    if (run.lab_respawns.size() > before) return;
  }
}

struct Played {
  ReplayRecord record;
  std::vector<uint32_t> hashes;
};

Played play(const Start& start, int64_t seed) {
  std::unique_ptr<Run> run = start.make(seed);
  testkit::RandomPlayer player(seed * 104729);
  Played played;
  for (int64_t n = 0; n < MAX_ACTIONS && !run->over; ++n) {
    // The respawn comes before the player's action, at actions 4, 13, 22 and so on. rerun_fault()
    // keeps the same order by calling lab_due() before each letter.
    if (run->lab && n % 9 == 4) respawn_somewhere(*run);
    const size_t letters = run->inputs.size();
    player.play(*run);
    // A hash is kept when the action added a letter, so hash i belongs to letter i.
    if (run->inputs.size() > letters) played.hashes.push_back(run->state_hash());
  }
  played.record = Replay::to_dict(*run, 1714564989);
  return played;
}

// Empty when the record re-runs to the live hashes; else the first step that differs.
std::string rerun_fault(const ReplayRecord& record, const std::vector<uint32_t>& hashes) {
  std::unique_ptr<Run> run = Replay::fresh_run(record);
  if (!run) return "no run";
  const std::string letters = record.get("inputs").as_text();
  if (letters.size() != hashes.size()) return "the letters and the hashes differ in number";
  for (size_t i = 0; i < letters.size(); ++i) {
    Replay::lab_due(*run, record, static_cast<int64_t>(i));
    Replay::apply(*run, letters.substr(i, 1));
    if (run->state_hash() != hashes[i]) return "step " + std::to_string(i) + " of " + letters;
  }
  // A respawn can follow the last letter, when the player's remaining actions added none. It is
  // due at the step equal to the number of letters, which the loop does not reach.
  Replay::lab_due(*run, record, static_cast<int64_t>(letters.size()));
  return run->inputs == letters ? "" : "the inputs differ";
}

TEST(ReplayRerun, RecordsAndCodesOfEveryModeReplayTheLiveRun) {
  for (const Start& start : STARTS) {
    int64_t letters = 0;
    for (int64_t seed = 1; seed <= SEEDS; ++seed) {
      SCOPED_TRACE(std::string(start.name) + ", seed " + std::to_string(seed));
      const Played played = play(start, seed);
      const ReplayRecord read = Replay::parse_text(write_json(played.record));
      ASSERT_EQ(read, played.record);
      EXPECT_EQ(rerun_fault(read, played.hashes), "");
      const Rebuilt rebuilt = Replay::rebuild(read);
      EXPECT_EQ(rebuilt.diverged, std::optional(false));
      // The saving time is the one play() used, so the two records can be equal in every field.
      EXPECT_EQ(Replay::to_dict(*rebuilt.run, 1714564989), played.record);
      ReplayRecord altered = read;
      // Flipping the lowest bit is certain to give a different hash, so the rebuild has to report
      // a divergence.
      altered.set("state_hash", read.get_int("state_hash") ^ 1);
      EXPECT_EQ(Replay::rebuild(altered).diverged, std::optional(true));

      const std::string code = Replay::encode_dict(read);
      EXPECT_EQ(code.empty(), !start.coded);
      if (start.coded) {
        const ReplayRecord decoded = Replay::decode(code, shipped());
        EXPECT_EQ(rerun_fault(decoded, played.hashes), "") << code;
        // Encoding the decoded record again must give the same code, which shows that the code
        // loses nothing it can express itself.
        EXPECT_EQ(Replay::encode_dict(decoded), code);
      }
      letters += static_cast<int64_t>(played.hashes.size());
    }
    // Guards against an empty success: if the player's actions were all refused, there would be no
    // hashes to compare and the checks above would pass.
    EXPECT_GT(letters, 40) << start.name;
  }
}

TEST(ReplayRerun, PartialRebuildsSetNoMark) {
  const Played played = play(STARTS[0], 2);
  const Rebuilt fresh = Replay::rebuild(played.record, 0);
  EXPECT_EQ(fresh.run->inputs, "");
  EXPECT_EQ(fresh.diverged, std::nullopt);
  // A limit beyond the last letter counts as a full rebuild, so the hash is compared. Without a
  // saved hash, as below, there is nothing to compare and the mark stays unset.
  EXPECT_EQ(Replay::rebuild(played.record, 1000000).diverged, std::optional(false));
  ReplayRecord unsaved = played.record;
  unsaved.erase("state_hash");
  EXPECT_EQ(Replay::rebuild(unsaved).diverged, std::nullopt);
}

TEST(ReplayRerun, ApplyRefusesWhatNoLetterMeans) {
  game::Run run(3);
  const uint32_t before = run.state_hash();
  for (const char* letter : {"Q", "", "NN", "9"}) {
    EXPECT_EQ(Replay::apply(run, letter), (Array{Turn::reject(letter, "unknown")})) << letter;
  }
  // "D" is a known letter that stands for an edit. This run has none planned, so it gets a reason
  // of its own, and like the unknown letters it changes neither the state nor the inputs.
  const Array no_edit = Replay::apply(run, "D");
  ASSERT_EQ(no_edit.size(), 1u);
  EXPECT_EQ(no_edit[0].if_dict()->get("reason"), Value("no_edit"));
  EXPECT_EQ(run.state_hash(), before);
  EXPECT_EQ(run.inputs, "");
}

TEST(ReplayRerun, AFreshRunTakesTheRecordsFlagsAndLab) {
  ReplayRecord record = Replay::to_dict(game::Run(5), 0);
  record.set("immortal", true);
  record.set("first_floor", 1e300);
  EXPECT_TRUE(Replay::fresh_run(record)->hero.immortal);
  // The huge floor number is brought down to the highest allowed start instead of being refused.
  EXPECT_EQ(Replay::fresh_run(record)->first_floor, Run::MAX_START_FLOOR);

  game::Run lab(5, false, chain_floors("walk"), "walk");
  lab.lab = true;
  lab.lab_enemy_grade = 2;
  ReplayRecord lab_record = Replay::to_dict(lab, 0);
  Dict lab_dict = *lab_record.get("lab").if_dict();
  // An enemy needs a cell the hero does not stand on: (0, 0), or (1, 0) when the hero is there.
  const Point free = lab.hero.at == Point{0, 0} ? Point{1, 0} : Point{0, 0};
  // The two respawns of step 0 are malformed, one with three coordinates and one with a text
  // coordinate; the one of step 1 is sound. lab_due() gets the unvalidated record below, so it has
  // to skip the bad ones by itself.
  lab_dict.set("respawns", Array{Dict{{"step", 0}, {"kind", 0}, {"at", Array{0, 0, 0}}},
                                 Dict{{"step", 0}, {"kind", 0}, {"at", Array{"a", 1}}},
                                 Dict{{"step", 1}, {"kind", 0}, {"at", Array{free.x, free.y}}}});
  lab_record.set("lab", lab_dict);
  std::unique_ptr<game::Run> rerun = Replay::fresh_run(Replay::_valid(lab_record));
  ASSERT_TRUE(rerun);
  EXPECT_TRUE(rerun->lab);
  EXPECT_EQ(rerun->lab_enemy_grade, 2);
  EXPECT_TRUE(Replay::lab_due(*rerun, lab_record, 0).empty());
  EXPECT_FALSE(Replay::lab_due(*rerun, lab_record, 1).empty());
}

}  // namespace
}  // namespace game
