#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The boss of the shrinking hall.
class Warden {
 public:
  // The name the narration calls him by.
  static constexpr std::string_view SHORT = "Marrogh";
  // Sight steps that cover the whole hall.
  static constexpr int32_t SIGHT_ALL = 81;
  // The tell slot of the broken edge.
  static constexpr std::string_view SLOT_EDGE = "boss_edge";
  // Turns from a crack to the fall of its cell.
  static constexpr int64_t CRACK_TURNS = 3;
};

}  // namespace game
