// The layout hashes of many floors against their fixture: layout_hashes <fixture> [--part=<k>/<n>] checks them,
// with a part only the seeds that leave k when divided by n; layout_hashes --write <fixture> rewrites it. A floor
// whose layout moved is named with both hashes; the exit status is 1 when any did.
#include <fmt/format.h>

#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/hash.hpp"
#include "core/rules/run.hpp"
#include "corpus_text.hpp"

namespace game::corpus {
namespace {

constexpr int64_t LAST_SEED = 2000;
// Endless depths to 13 without the boss depths; the adventure's floors before its boss.
constexpr std::array<int64_t, 11> ENDLESS_DEPTHS = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 13};
constexpr std::array<int64_t, 5> ADVENTURE_DEPTHS = {1, 2, 3, 4, 5};

struct Family {
  const char* mode;
  bool rooms;
  std::span<const int64_t> depths;
};

const Family FAMILIES[] = {
    {"endless", false, ENDLESS_DEPTHS},
    {"endless", true, ENDLESS_DEPTHS},
    {"adventure", false, ADVENTURE_DEPTHS},
    {"adventure", true, ADVENTURE_DEPTHS},
};

std::string key_of(const Family& family, int64_t seed) {
  return fmt::format("{} rooms {} seed {}:", family.mode, family.rooms ? "on" : "off", seed);
}

// "endless rooms on seed 7: <hash of each depth>", interiors on.
std::string hashes_line(const Family& family, int64_t seed) {
  std::string line = key_of(family, seed);
  for (const int64_t depth : family.depths) {
    const Run run(seed, family.rooms, {}, "", depth, true, {}, {}, family.mode);
    line += " " + hex8(run.layout_hash);
  }
  return line;
}

std::vector<std::string> lines_of(const Part& part) {
  std::vector<std::string> lines;
  for (const Family& family : FAMILIES) {
    for (int64_t seed = 1; seed <= LAST_SEED; ++seed) {
      if (seed % part.n == part.k) lines.push_back(hashes_line(family, seed));
    }
  }
  return lines;
}

constexpr const char* HEADER =
    "# Layout hashes of generated floors, interiors on: endless seeds 1 to 2000 at depths 1-7, 9-11 and 13, then the\n"
    "# adventure's floors 1 to 5, each with rooms off and on. A line is a family and seed, then a hash per depth.\n"
    "# Written by layout_hashes --write; regenerate with\n"
    "#   cmake --build build/dev --target regenerate_layout_hashes\n"
    "# only for a change of the floors that is meant, and say so in its commit.\n";

int write(const char* path) {
  std::ofstream file(path, std::ios::binary);
  file << HEADER;
  for (const std::string& line : lines_of(Part{})) file << line << '\n';
  file.close();
  if (!file) {
    fmt::print(stderr, "layout_hashes: cannot write {}\n", path);
    return 1;
  }
  return 0;
}

int check(const char* path, const Part& part) {
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) {
    fmt::print(stderr, "layout_hashes: cannot read {}\n", path);
    return 2;
  }
  std::map<std::string, std::string> stored;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line.starts_with("#")) continue;
    stored[line.substr(0, line.find(':') + 1)] = line;
  }
  const std::vector<std::string> lines = lines_of(part);
  int64_t moved = 0;
  for (const std::string& line : lines) {
    const std::string key = line.substr(0, line.find(':') + 1);
    const auto found = stored.find(key);
    if (found != stored.end() && found->second == line) continue;
    ++moved;
    fmt::print("{}\n  stored: {}\n  now:    {}\n", key, found == stored.end() ? "(none)" : found->second, line);
  }
  if (moved > 0) {
    fmt::print("Layout hashes FAILED: {} lines moved\n", moved);
    return 1;
  }
  fmt::print("Layout hashes: {} lines as stored\n", lines.size());
  return 0;
}

}  // namespace
}  // namespace game::corpus

int main(int argc, char** argv) {
  using namespace game::corpus;
  if (argc == 3 && std::string_view(argv[1]) == "--write") return write(argv[2]);
  std::optional<Part> part = Part{};
  if (argc == 3) part = part_of(argv[2]);
  if ((argc != 2 && argc != 3) || !part) {
    fmt::print(stderr, "usage: layout_hashes <fixture> [--part=<k>/<n>] | layout_hashes --write <fixture>\n");
    return 2;
  }
  return check(argv[1], *part);
}
