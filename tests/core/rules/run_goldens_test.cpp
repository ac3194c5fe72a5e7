// Fixed runs and the arrays their floor and state hashes are taken over, against the catalogue in the fixtures.
// A change of a floor's layout, contents or hashed state shows as the line that moved. When a change is meant, the
// test writes the new catalogue where its failure says; replacing the fixture with it is a commit of its own.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_form.hpp"
#include "core/rules/run.hpp"

namespace game {
namespace {

struct GoldenRun {
  const char* name;
  int64_t seed;
  bool rooms;
  int64_t start;
  bool interiors;
  Dict fight;
  const char* mode;
};

// Floors that are final: rooms off, interiors off, or both on before the medallion floors; the Wizard's floors;
// medallion floors as they are built.
const GoldenRun GOLDEN_RUNS[] = {
    {"endless seed 1 depth 1", 1, false, 1, true, {}, "endless"},
    {"endless seed 2 depth 3 rooms", 2, true, 3, true, {}, "endless"},
    {"endless seed 3 depth 4 rooms: the Wizard's floor", 3, true, 4, true, {}, "endless"},
    {"endless seed 4 depth 7 rooms, interiors off", 4, true, 7, false, {}, "endless"},
    {"endless seed -9 depth 6", -9, false, 6, true, {}, "endless"},
    {"adventure seed 5 depth 2 rooms", 5, true, 2, true, {}, "adventure"},
    {"adventure seed 6 depth 3: the Wizard's floor", 6, false, 3, true, {}, "adventure"},
    {"adventure seed 7 depth 5 rooms, interiors off", 7, true, 5, false, {}, "adventure"},
    {"endless seed 4 depth 7 rooms: a medallion floor", 4, true, 7, true, {}, "endless"},
    {"endless seed 5 depth 10 rooms: a medallion floor with its exit inside", 5, true, 10, true, {}, "endless"},
    {"adventure seed 7 depth 5 rooms: a medallion floor", 7, true, 5, true, {}, "adventure"},
    {"wizard fight seed 8", 8, false, 1, true, {{"foe", "wizard"}}, ""},
};

std::vector<std::string> catalogue() {
  std::vector<std::string> lines;
  for (const GoldenRun& golden : GOLDEN_RUNS) {
    const game::Run run(golden.seed, golden.rooms, {}, "", golden.start, golden.interiors, {}, golden.fight,
                        golden.mode);
    lines.push_back(golden.name);
    const Array floor = game::Run::floor_parts_of(run.maze, run.things, run.enemies, run.traps);
    lines.push_back(fmt::format("floor {} {}", Trace::hex8(run.floor_hash()), text_form(floor)));
    lines.push_back(fmt::format("state {} {}", Trace::hex8(run.state_hash()), text_form(run.state_parts())));
    if (run.interiors.empty()) continue;
    lines.push_back(fmt::format("layout {}", Trace::hex8(run.layout_hash)));
    for (const InteriorEntry& interior : run.interiors) {
      const LevelState inside = *run.level_state(interior.level);
      const Array parts = game::Run::floor_parts_of(inside.maze, inside.things, inside.enemies, inside.traps);
      lines.push_back(fmt::format("interior {} {}", interior.id, text_form(parts)));
    }
  }
  return lines;
}

// The catalogue's lines, without its comments.
std::vector<std::string> read_catalogue(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with("#")) lines.push_back(line);
  }
  return lines;
}

TEST(RunGoldensTest, FixedRunsBuildTheirCatalogue) {
  const std::vector<std::string> expected = read_catalogue(GAME_FIXTURES "/run_goldens.txt");
  const std::vector<std::string> actual = catalogue();
  if (actual == expected) return;
  const std::string written = ::testing::TempDir() + "run_goldens.txt";
  std::ofstream out(written);
  for (const std::string& line : actual) out << line << '\n';
  size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  ADD_FAILURE() << "the catalogue moved at line " << at + 1
                << "\nexpected: " << (at < expected.size() ? expected[at] : "(end)")
                << "\n  actual: " << (at < actual.size() ? actual[at] : "(end)") << "\nthe new catalogue is in "
                << written;
}

}  // namespace
}  // namespace game
