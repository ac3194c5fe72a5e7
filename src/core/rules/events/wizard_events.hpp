#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "base/point.hpp"
#include "core/rules/events/event_values.hpp"
#include "core/rules/game_event.hpp"

namespace game {

// The Wizard: waking, marking and blasting cells, being struck, teleporting and the rubble of his blasts.
// id is his enemy id.

inline GameEvent elite_wake_event(int64_t id, Point at) { return {{"kind", "elite_wake"}, {"id", id}, {"at", at}}; }

// cancelled: a marked blast was called off.
inline GameEvent elite_calm_event(int64_t id, bool cancelled) {
  return {{"kind", "elite_calm"}, {"id", id}, {"cancelled", cancelled}};
}

// left: turns until the blast; combo: a follow-up to the last blast.
inline GameEvent elite_warn_event(int64_t id, std::string_view pattern, std::span<const Point> cells, int64_t left,
                                  bool combo) {
  return {{"kind", "elite_warn"},     {"id", id},     {"pattern", pattern},
          {"cells", array_of(cells)}, {"left", left}, {"combo", combo}};
}

// cells: the cells struck, the marked ones without his own.
inline GameEvent elite_blast_event(int64_t id, std::string_view pattern, std::span<const Point> cells) {
  return {{"kind", "elite_blast"}, {"id", id}, {"pattern", pattern}, {"cells", array_of(cells)}};
}

inline GameEvent crate_destroyed_event(Point at) { return {{"kind", "crate_destroyed"}, {"at", at}}; }

// hp: his hit points left; by: "bump" or "throw"; pips: his non-empty heart views.
inline GameEvent elite_hit_event(int64_t id, Point at, int64_t hp, std::string_view by, bool dead, Value pips) {
  return {{"kind", "elite_hit"},    {"id", id}, {"at", at}, {"hp", hp}, {"by", by}, {"dead", dead},
          {"pips", std::move(pips)}};
}

inline GameEvent elite_teleport_event(int64_t id, Point from, Point to) {
  return {{"kind", "elite_teleport"}, {"id", id}, {"from", from}, {"to", to}};
}

inline GameEvent rubble_event(std::span<const Point> cells) { return {{"kind", "rubble"}, {"cells", array_of(cells)}}; }

// left: hits still needed to clear it.
inline GameEvent rubble_hit_event(Point at, int64_t left) {
  return {{"kind", "rubble_hit"}, {"at", at}, {"left", left}};
}

inline GameEvent rubble_break_event(Point at) { return {{"kind", "rubble_break"}, {"at", at}}; }

// key: where the floor key now lies; (-1, -1) in a Wizard room and for a summoned Wizard.
inline GameEvent elite_dead_event(int64_t id, Point at, Point key) {
  return {{"kind", "elite_dead"}, {"id", id}, {"at", at}, {"key", key}};
}

}  // namespace game
