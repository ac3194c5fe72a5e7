#include "narrated_run.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace game::narration {
namespace {

std::vector<std::string> golden(const char* file) {
  std::ifstream in(std::string(GAME_FIXTURES) + "/" + file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The browser build prints the same narration in the determinism check, so both builds tell it alike.
TEST(NarratedRun, TellsTheGoldenRunCueByCueAndLineByLine) {
  const NarratedRun told = narrated_run();
  ASSERT_TRUE(told.complete);
  EXPECT_EQ(told.cues, golden(CUES_FILE)) << "regenerate with: cmake --build build/dev --target regenerate_narration";
  EXPECT_EQ(told.lines, golden(LINES_FILE)) << "regenerate with: cmake --build build/dev --target regenerate_narration";
}

}  // namespace
}  // namespace game::narration
