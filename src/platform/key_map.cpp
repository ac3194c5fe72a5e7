/*
 * Looks up actions and physical keys in one constant table, scanned from front to back. An action
 * may have several keys and a key several actions, so each lookup tests whole entries.
 */
#include "platform/key_map.hpp"

#include <algorithm>
#include <array>

namespace game {

namespace {

// clang-format off
constexpr std::array<KeyMap::Binding, 24> BINDINGS = {{
    {"move_up", Key::Up}, {"move_up", Key::W},
    {"move_right", Key::Right}, {"move_right", Key::D},
    {"move_down", Key::Down}, {"move_down", Key::S},
    {"move_left", Key::Left}, {"move_left", Key::A},
    {"skill", Key::Space},
    {"item", Key::E},
    {"cycle_item", Key::Q},
    {"toggle_memory", Key::M},
    {"throw", Key::T},
    {"export_replay", Key::P},
    {"copy_replay", Key::C},
    {"load_replay", Key::L},
    {"restart", Key::R},
    {"ui_accept", Key::Enter}, {"ui_accept", Key::Space},
    {"ui_cancel", Key::Escape},
    {"ui_up", Key::Up},
    {"ui_down", Key::Down},
    {"ui_left", Key::Left},
    {"ui_right", Key::Right},
}};
// clang-format on

}  // namespace

std::span<const KeyMap::Binding> KeyMap::bindings() { return BINDINGS; }

// None stands for every key the game does not tell apart, so it must never match. Space matches
// both "skill" and "ui_accept".
bool KeyMap::binds(std::string_view action, Key physical) {
  return physical != Key::None && std::any_of(BINDINGS.begin(), BINDINGS.end(), [&](const Binding& binding) {
           return binding.action == action && binding.key == physical;
         });
}

// Up gives "move_up", then "ui_up"; None or an unbound key gives an empty list.
std::vector<std::string_view> KeyMap::actions_of(Key physical) {
  std::vector<std::string_view> actions;
  for (const Binding& binding : BINDINGS) {
    if (binding.key == physical && physical != Key::None) actions.push_back(binding.action);
  }
  return actions;
}

}  // namespace game
