// density: what the generated floors hold, per floor number, over the runs of seeds 1 to N.
#include <cstdio>
#include <optional>
#include <string>

#include "core/tools/density.hpp"
#include "tool_start.hpp"
#include "worker_pool.hpp"

using namespace game;

// Results go to standard output and the usage text after bad options to standard error, so a
// redirected table stays clean.
int main(int argc, char** argv) {
  const std::optional<ToolArgs> args = tools::start_tool(argc, argv, "density", Density::USAGE, Density::KNOWN_KEYS);
  // No arguments come back only when help was printed, which is a success.
  if (!args) return 0;
  const std::optional<Density::Options> options = Density::read_options(*args);
  if (!options) {
    std::fprintf(stderr, "%s\n", Density::USAGE.data());
    return 1;
  }
  const int64_t threads = options->threads > 0 ? options->threads : tools::default_threads();
  const tools::Progress progress("density", "seeds", options->seeds, 1000);
  // Workers measure ranges of seeds into separate tallies, which merge folds into one. The lambda
  // holds options by reference, so they must live until this call returns.
  const Density::Tally tally = tools::work_items<Density::Tally>(
      1, options->seeds, threads, 16, progress,
      [&](int64_t first, int64_t last) { return Density::measure_seeds(*options, first, last); },
      [](Density::Tally& into, const Density::Tally& from) { into.merge(from); });
  const std::string text = Density::header(*options) + Density::table(*options, tally);
  std::fputs(text.c_str(), stdout);
  return 0;
}
