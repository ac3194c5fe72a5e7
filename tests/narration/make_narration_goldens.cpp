// Writes the golden narration of the played run: make_narration_goldens <fixtures folder>.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "narrated_run.hpp"

namespace {

bool write_lines(const std::string& path, const std::vector<std::string>& lines) {
  // Binary mode keeps each line end a single '\n' on every platform, which the golden test relies
  // on when it reads in binary and splits at '\n'.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) out << line << '\n';
  // Closing flushes what is still buffered, so the check below also sees a write that fails only
  // at the end, as on a full disk.
  out.close();
  if (out) return true;
  std::fprintf(stderr, "make_narration_goldens: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_narration_goldens <fixtures folder>\n");
    return 2;
  }
  const game::narration::NarratedRun told = game::narration::narrated_run();
  // Checked before any file is opened, because opening truncates: an incomplete run leaves the old
  // goldens as they were.
  if (!told.complete) {
    std::fprintf(stderr, "make_narration_goldens: the run never reached the stairs to floor 4\n");
    return 1;
  }
  // The file names contain a subfolder, which must already exist, since an ofstream creates no
  // folders.
  const std::string root = std::string(argv[1]) + "/";
  if (!write_lines(root + game::narration::CUES_FILE, told.cues)) return 1;
  if (!write_lines(root + game::narration::LINES_FILE, told.lines)) return 1;
  std::printf("wrote %zu cues and %zu lines\n", told.cues.size(), told.lines.size());
  return 0;
}
