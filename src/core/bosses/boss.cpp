#include "core/bosses/boss.hpp"

#include <array>
#include <string_view>

#include "core/bosses/necromancer.hpp"
#include "core/bosses/warden.hpp"

namespace game {

namespace {

struct BossNames {
  std::string_view foe;
  std::string_view display;
  std::string_view short_name;
};

constexpr std::array<BossNames, 3> NAMES = {{
    {"halbrand", "Halbrand, Vanguard Captain", "Halbrand"},
    {"necromancer", "Zerie, Profaned Necromancer", Necromancer::SHORT},
    {"warden", "Marrogh, Prison Warden", Warden::SHORT},
}};

const BossNames* names_of(std::string_view foe) {
  for (const BossNames& names : NAMES) {
    if (names.foe == foe) return &names;
  }
  return nullptr;
}

}  // namespace

std::string Boss::display_name() const {
  const BossNames* names = names_of(foe());
  return names ? std::string(names->display) : std::string();
}

std::string Boss::short_name() const {
  const BossNames* names = names_of(foe());
  return names ? std::string(names->short_name) : std::string();
}

}  // namespace game
