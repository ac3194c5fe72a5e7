// Re-runs the golden replays: check_run_corpus <corpus file> [--part=<k>/<n>] [--mutations]. With a part, only the
// replays whose number leaves k when divided by n, so that the native tests can share the corpus out. Each replay
// that differs is reported with the first thing it no longer gives; with --mutations, each replay's mutations that
// its re-run does not catch are reported too. The exit status is 1 when anything is reported.
#include <fmt/format.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "corpus_mutations.hpp"
#include "corpus_rerun.hpp"
#include "corpus_text.hpp"

namespace {

struct Options {
  std::string file;
  game::corpus::Part part;
  bool mutations = false;
};

std::optional<Options> options_of(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  Options options{argv[1], {}, false};
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--mutations") {
      options.mutations = true;
    } else if (const std::optional<game::corpus::Part> part = game::corpus::part_of(arg)) {
      options.part = *part;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = options_of(argc, argv);
  if (!options) {
    fmt::print(stderr, "usage: check_run_corpus <corpus file> [--part=<k>/<n>] [--mutations]\n");
    return 2;
  }
  std::ifstream file(options->file, std::ios::binary);
  if (!file.is_open()) {
    fmt::print(stderr, "check_run_corpus: cannot read {}\n", options->file);
    return 2;
  }
  std::stringstream text;
  text << file.rdbuf();
  const game::corpus::CorpusRead read = game::corpus::read_corpus(text.str());
  if (!read.error.empty()) {
    fmt::print(stderr, "check_run_corpus: {}: {}\n", options->file, read.error);
    return 1;
  }
  int64_t replays = 0;
  int64_t letters = 0;
  int64_t differing = 0;
  int64_t missed = 0;
  for (const game::corpus::CorpusReplay& replay : read.replays) {
    if (replay.number % options->part.n != options->part.k) continue;
    ++replays;
    letters += std::ssize(replay.steps);
    if (const std::optional<std::string> difference = game::corpus::rerun_difference(replay)) {
      fmt::print("{}\n", *difference);
      ++differing;
    }
    if (!options->mutations) continue;
    for (const std::string& miss : game::corpus::missed_mutations(replay)) {
      fmt::print("{}\n", miss);
      ++missed;
    }
  }
  if (replays == 0) {
    fmt::print(stderr, "check_run_corpus: no replay to re-run in {}\n", options->file);
    return 1;
  }
  if (differing > 0 || missed > 0) {
    fmt::print("Run corpus FAILED: {} of {} replays differ, {} mutations missed\n", differing, replays, missed);
    return 1;
  }
  fmt::print("Run corpus: {} replays, {} letters retraced{}\n", replays, letters,
             options->mutations ? ", every mutation caught" : "");
  return 0;
}
