#pragma once

#include <string_view>

namespace game {

// The first boss, captain of the vanguard.
class Halbrand {
 public:
  // The challenge slot of the hero's skill against a boss.
  static constexpr std::string_view SLOT_SKILL = "boss_skill";
};

}  // namespace game
