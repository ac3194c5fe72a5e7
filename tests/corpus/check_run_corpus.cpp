// Replays the golden run corpus: check_run_corpus <corpus file> [--part=<k>/<n>]. With a part, only the runs
// whose number leaves k when divided by n, so that the native tests can share the corpus out. Each run that
// differs is reported with its first differing step; the exit status is 1 when any does.
#include <fmt/format.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "corpus_replay.hpp"
#include "corpus_text.hpp"

int main(int argc, char** argv) {
  std::optional<game::corpus::Part> part = game::corpus::Part{};
  if (argc == 3) part = game::corpus::part_of(argv[2]);
  if ((argc != 2 && argc != 3) || !part) {
    fmt::print(stderr, "usage: check_run_corpus <corpus file> [--part=<k>/<n>]\n");
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  if (!file.is_open()) {
    fmt::print(stderr, "check_run_corpus: cannot read {}\n", argv[1]);
    return 2;
  }
  std::stringstream text;
  text << file.rdbuf();
  const game::corpus::CorpusRead read = game::corpus::read_corpus(text.str());
  if (!read.error.empty()) {
    fmt::print(stderr, "check_run_corpus: {}: {}\n", argv[1], read.error);
    return 1;
  }
  int64_t runs = 0;
  int64_t letters = 0;
  int64_t differing = 0;
  for (const game::corpus::CorpusRun& run : read.runs) {
    if (run.number % part->n != part->k) continue;
    ++runs;
    letters += std::ssize(run.steps);
    if (const std::optional<std::string> difference = game::corpus::replay_difference(run)) {
      fmt::print("{}\n", *difference);
      ++differing;
    }
  }
  if (runs == 0) {
    fmt::print(stderr, "check_run_corpus: no run to replay in {}\n", argv[1]);
    return 1;
  }
  if (differing > 0) {
    fmt::print("Run corpus FAILED: {} of {} runs differ\n", differing, runs);
    return 1;
  }
  fmt::print("Run corpus: {} runs, {} letters retraced\n", runs, letters);
  return 0;
}
