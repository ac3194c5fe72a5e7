// Game logs from outside text: whatever the loader accepts (a replay, a run file with a saved log, a code or the
// "seed=" form) renders as Markdown, JSON and a trace file and compares without a fault, and a log compared with
// itself agrees.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/error_log.hpp"
#include "base/packaged_data.hpp"
#include "core/log/game_log.hpp"
#include "require.hpp"

namespace {

// Longer texts are mostly letters, whose re-run slows each input without reaching anything new in the renderings.
constexpr size_t MAX_TEXT = 2048;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > MAX_TEXT) return 0;
  const game::ErrorLogCapture quiet;
  static const game::PackagedData packaged = game::PackagedData::beside_executable();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const game::Dict result = game::GameLog::load_text(text, packaged, "fuzz");
  const game::Dict* log = result.get("log").if_dict();
  if (!log) return 0;
  game::GameLog::to_markdown(*log, game::Trace::RAW);
  game::GameLog::to_json(*log, true);
  game::GameLog::to_chrome_trace(*log);
  const game::Dict same = game::GameLog::diff(*log, *log, game::Trace::RAW);
  game::fuzz::require(same.get("same") == game::Value(true), "a log differs from itself");
  game::GameLog::diff_report(game::GameLog::diff(*log, game::Dict{}));
  return 0;
}
