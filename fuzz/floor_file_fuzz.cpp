// The floor file reader over any text. A text it reads writes back to a text that reads to the same floor with the
// same content hash; validate never fails on what it read, checked or not; and a floor that passes the safety check
// is installed by a tutorial run, which then takes a few steps on it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/error_log.hpp"
#include "base/json.hpp"
#include "core/floors/floor_data.hpp"
#include "core/rules/run.hpp"
#include "require.hpp"

namespace {

using game::FloorData;
using game::fuzz::require;

void check_round_trip(const FloorData& floor) {
  const std::optional<FloorData> again = FloorData::parse_text(floor.to_text());
  require(again.has_value(), "a floor read does not read back from its own text");
  require(again->to_dict() == floor.to_dict(), "a floor reads back different from its own text");
  require(again->content_hash() == floor.content_hash(), "a floor's content hash moved over its own text");
}

void check_play(const FloorData& floor) {
  game::Run run(1, false, std::vector<FloorData>{floor}, "fuzz");
  require(run.maze.size() == floor.maze.size(), "the run did not install the floor");
  for (int64_t dir = 0; dir < 4 && !run.over; ++dir) run.move(dir);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const game::ErrorLogCapture quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<game::Value> parsed = game::parse_json(text);
  const game::Dict* dict = parsed ? parsed->if_dict() : nullptr;
  if (!dict) return 0;
  const game::FloorReading lax = FloorData::read(*dict);
  if (!lax.floor) return 0;
  check_round_trip(*lax.floor);
  lax.floor->validate();
  const game::FloorReading checked = FloorData::read_checked(*dict);
  require(checked.floor.has_value() == lax.floor->safety_refusal().empty(),
          "the checked reader disagrees with the safety check");
  if (checked.floor) check_play(*checked.floor);
  return 0;
}
