#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace game::testkit {

inline std::vector<std::string> read_lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Checks a test's lines against tests/fixtures/<name>, the first differing one named by its number. On a difference
// the lines are written to the test's temporary folder: when the change is meant, they replace the fixture.
inline void expect_fixture_lines(const std::vector<std::string>& lines, const std::string& name) {
  const std::vector<std::string> expected = read_lines(GAME_FIXTURES "/" + name);
  if (lines != expected) {
    const std::string written = ::testing::TempDir() + name;
    std::ofstream out(written);
    for (const std::string& line : lines) out << line << "\n";
    ADD_FAILURE() << "the lines differ from tests/fixtures/" << name << "; they are written to " << written;
  }
  for (size_t i = 0; i < std::min(lines.size(), expected.size()); ++i) {
    ASSERT_EQ(lines[i], expected[i]) << "action " << i;
  }
  EXPECT_EQ(lines.size(), expected.size());
}

}  // namespace game::testkit
