#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/point.hpp"
#include "core/rules/events/event_values.hpp"
#include "core/rules/game_event.hpp"

namespace game {

// Cracks, spike traps, their tells and the wall arrow traps.

// from: the hero's cell before the step; at: the crack; to: the landing cell.
inline GameEvent fall_event(Point from, Point crack, Point to, int32_t dir) {
  return {{"kind", "fall"}, {"from", from}, {"at", crack}, {"to", to}, {"dir", dir}};
}

inline GameEvent hole_break_event(Point crack) { return {{"kind", "hole_break"}, {"at", crack}}; }

// The tell a hazard opens: the directions to read, in order. source: "trap" or "fall".
inline GameEvent tell_qte_event(std::span<const int32_t> dirs, Point hazard, std::string_view source) {
  return {{"kind", "qte"}, {"qte", "tell"},    {"dirs", array_of(dirs)},
          {"at", hazard},  {"source", source}, {"slot", "hazard"}};
}

// source: "trap", "fall" or "edge".
inline GameEvent tell_dodge_event(Point at, std::string_view source) {
  return {{"kind", "tell_dodge"}, {"at", at}, {"source", source}};
}

// One lane per wall trap; left: turns until they fire, told only in the Necromancer's crypt.
inline GameEvent lane_warn_event(std::span<const std::vector<Point>> lanes, std::optional<int64_t> left = {}) {
  GameEvent event{{"kind", "lane_warn"}, {"lanes", lanes_array(lanes)}};
  if (left) event.set("left", *left);
  return event;
}

// The lane in flight order: from is its first cell, to its last.
inline GameEvent wall_arrow_event(int64_t room, int32_t dir, std::span<const Point> lane) {
  GameEvent event{{"kind", "wall_arrow"}, {"room", room}, {"dir", dir}, {"lane", array_of(lane)}};
  event.set("from", lane.empty() ? Point{-1, -1} : lane.front());
  event.set("to", lane.empty() ? Point{-1, -1} : lane.back());
  return event;
}

// what: "trap" for a spike trap armed again, "crack" for a hole that is a crack again.
inline GameEvent rearm_event(Point at, std::string_view what) {
  return {{"kind", "rearm"}, {"at", at}, {"what", what}};
}

}  // namespace game
