#pragma once

#include <cstdint>
#include <optional>

namespace game {

// Optional settings of one generated floor; an absent knob leaves the generator's own rule in place.
struct GeneratorKnobs {
  // Room slots instead of the room plan's count; with interiors an attempt must also place this many rooms.
  std::optional<int32_t> rooms = std::nullopt;
  // Door rooms when above 0, instead of a drawn one or two.
  std::optional<int32_t> interiors = std::nullopt;
  // Share of active cells instead of the default.
  std::optional<double> active = std::nullopt;
  // Loop walls opened by braiding instead of the computed count.
  std::optional<int32_t> loops = std::nullopt;
};

}  // namespace game
