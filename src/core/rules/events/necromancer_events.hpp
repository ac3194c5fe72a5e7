#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/point.hpp"
#include "core/rules/events/event_values.hpp"
#include "core/rules/game_event.hpp"

namespace game {

// The Necromancer's crypt: his raise clock, his summons and his escapes. His raised summons also get a
// "spawn", his traps "lane_warn", "wall_arrow" and "rearm", and his blows the Necromancer's "hit".

// left: turns until the next raise; fired: a raise happened this turn; reset: a hit restarted the clock.
inline GameEvent necro_clock_event(int64_t id, int64_t left, bool fired, bool reset) {
  return {{"kind", "necro_clock"}, {"id", id}, {"left", left}, {"fired", fired}, {"reset", reset}};
}

// The raised enemies' ids, cells and kind names, all in rise order.
inline GameEvent necro_raise_event(int64_t id, std::string_view enemy_kind, std::span<const int64_t> ids,
                                   std::span<const Point> cells, std::span<const std::string> kinds) {
  return {{"kind", "necro_raise"},    {"id", id},
          {"enemy_kind", enemy_kind}, {"ids", array_of(ids)},
          {"cells", array_of(cells)}, {"kinds", array_of(kinds)}};
}

inline GameEvent necro_vanish_event(int64_t id, std::string_view enemy_kind, Point from, Point to) {
  return {{"kind", "necro_vanish"}, {"id", id}, {"enemy_kind", enemy_kind}, {"from", from}, {"to", to}};
}

inline GameEvent necro_jump_event(int64_t id, std::string_view enemy_kind, Point from, Point to) {
  return {{"kind", "necro_jump"}, {"id", id}, {"enemy_kind", enemy_kind}, {"from", from}, {"to", to}};
}

// at: the summon removed.
inline GameEvent necro_cull_event(int64_t id, std::string_view enemy_kind, Point at) {
  return {{"kind", "necro_cull"}, {"id", id}, {"enemy_kind", enemy_kind}, {"at", at}};
}

// One per summon that crumbles when he dies.
inline GameEvent summon_crumble_event(int64_t id, std::string_view enemy_kind, Point at) {
  return {{"kind", "summon_crumble"}, {"id", id}, {"enemy_kind", enemy_kind}, {"at", at}};
}

// A slain summon's reward, followed by the events of what it gives; what: "health", "armor", "potion" or "coin".
inline GameEvent summon_reward_event(int64_t id, std::string_view enemy_kind, Point at, std::string_view what,
                                     int64_t amount) {
  return {{"kind", "summon_reward"}, {"id", id}, {"enemy_kind", enemy_kind}, {"at", at}, {"what", what},
          {"amount", amount}};
}

}  // namespace game
