// Share codes from outside: any text decodes to a record or to nothing without a fault, and a code that decodes
// gives, encoded again and decoded, the same record. Tutorial codes read the chains packaged beside the program.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/error_log.hpp"
#include "base/packaged_data.hpp"
#include "core/replay/replay.hpp"
#include "require.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A changed chain reports its broken floor; thousands of inputs a second would bury the fuzzer's own output.
  const game::ErrorLogCapture quiet;
  static const game::PackagedData packaged = game::PackagedData::beside_executable();
  const std::string_view code(reinterpret_cast<const char*>(data), size);
  const game::ReplayRecord record = game::Replay::decode(code, packaged);
  game::Replay::is_old_code(code, packaged);
  if (record.empty()) return 0;
  const std::string again = game::Replay::encode_dict(record);
  game::fuzz::require(!again.empty(), "a decoded record has no code");
  game::fuzz::require(game::Replay::decode(again, packaged) == record, "the code encoded again decodes otherwise");
  return 0;
}
