// sim: a scripted bot plays adventure runs through the game's own rules, once per timing-challenge mode, and the
// report tells how they went.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/tools/sim_options.hpp"
#include "core/tools/sim_report.hpp"
#include "core/tools/sim_tally.hpp"
#include "tool_start.hpp"
#include "worker_pool.hpp"

using namespace game;

// Turns the arguments into options, plays the runs of one mode after another, and prints a single
// report once all modes are done. Only the runs within a mode are spread over threads, so each
// mode gets its own tally and progress count. Refused options end the program with exit code 1.
int main(int argc, char** argv) {
  const std::optional<ToolArgs> args = tools::start_tool(argc, argv, "sim", SimOptions::USAGE, SimOptions::KNOWN_KEYS);
  if (!args) return 0;
  const std::variant<SimOptions, std::string> read = SimOptions::read(*args);
  if (const std::string* refusal = std::get_if<std::string>(&read)) {
    std::printf("%s\n", refusal->c_str());
    return 1;
  }
  const SimOptions& options = *std::get_if<SimOptions>(&read);
  const auto start = std::chrono::steady_clock::now();
  // Zero or less leaves the count open. work_items lowers it further to the number of chunks: 8
  // threads for 3 runs start 3 workers.
  const int64_t threads = options.threads > 0 ? options.threads : tools::default_threads();
  std::vector<SimReport::ModeTally> modes;
  for (const std::string& mode : options.modes) {
    const tools::Progress progress("sim", "runs", options.runs, 100);
    // The range includes its last item, hence runs - 1. With chunks of 1, a worker takes a new run
    // as soon as it is free, so one long run holds up no others.
    SimTally tally = tools::work_items<SimTally>(
        0, options.runs - 1, threads, 1, progress,
        [&](int64_t first, int64_t last) { return SimPlay::play_range(options, mode, first, last); },
        [](SimTally& into, const SimTally& from) { into.merge(from); });
    modes.emplace_back(mode, tally);
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  const std::string text = options.start_lines() + SimReport::text(modes) + SimReport::time_line(seconds.count());
  // Progress goes to standard error, so redirected standard output holds just the report.
  std::fputs(text.c_str(), stdout);
  return 0;
}
