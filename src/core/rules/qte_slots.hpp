#pragma once

#include <array>
#include <span>
#include <string_view>

#include "base/value.hpp"

namespace game {

// Which timing challenge each exchange opens: exactly the keys "attack", "defend" and "skill", each holding one of
// its allowed values.
using QteSlots = Dict;

// Each slot's allowed values, its default first.
inline constexpr std::array<std::string_view, 4> QTE_ATTACK_VALUES = {"swing", "none", "strike", "overdrive"};
inline constexpr std::array<std::string_view, 2> QTE_DEFEND_VALUES = {"parry", "none"};
inline constexpr std::array<std::string_view, 5> QTE_SKILL_VALUES = {"overdrive", "random", "strike", "swing", "lock"};
struct QteSlotValues {
  std::string_view slot;
  std::span<const std::string_view> values;
};
inline constexpr std::array<QteSlotValues, 3> QTE_SLOT_VALUES = {{
    {"attack", QTE_ATTACK_VALUES},
    {"defend", QTE_DEFEND_VALUES},
    {"skill", QTE_SKILL_VALUES},
}};

}  // namespace game
