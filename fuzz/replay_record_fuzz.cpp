// Replay records from outside: any text reads to a record or to nothing without a fault, and a record that reads
// gives, written as JSON and read again, the same record; re-running its first letters holds no fault either.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/error_log.hpp"
#include "base/json.hpp"
#include "core/replay/replay.hpp"
#include "require.hpp"

namespace {

// Enough letters to reach a duel, few enough that each input re-runs in milliseconds.
constexpr int64_t REBUILT_LETTERS = 40;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const game::ErrorLogCapture quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const game::ReplayRecord record = game::Replay::parse_text(text);
  if (record.empty()) return 0;
  game::fuzz::require(game::Replay::parse_text(game::write_json(record)) == record,
                      "the record written as JSON reads back otherwise");
  game::fuzz::require(game::Replay::_valid(record) == record, "a valid record changes when validated again");
  game::Replay::encode_dict(record);
  game::Replay::rebuild(record, REBUILT_LETTERS);
  return 0;
}
