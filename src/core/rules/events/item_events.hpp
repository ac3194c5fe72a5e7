#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/point.hpp"
#include "core/rules/events/event_values.hpp"
#include "core/rules/game_event.hpp"

namespace game {

// Items, swaps, throws and debug edits. hand and spare are copies of the hero's first two bag slots, made by
// the bag.

// heal: points restored (0 for an elixir); uses: left in hand, never below 0.
inline GameEvent item_event(std::string_view item, int64_t heal, int64_t hp, int64_t uses, Value hand, Value spare,
                            bool skill_ready) {
  return {{"kind", "item"},
          {"item", item},
          {"heal", heal},
          {"hp", hp},
          {"uses", uses},
          {"hand", std::move(hand)},
          {"spare", std::move(spare)},
          {"skill_ready", skill_ready}};
}

inline GameEvent cycle_event(Value hand, Value spare) {
  return {{"kind", "cycle"}, {"hand", std::move(hand)}, {"spare", std::move(spare)}};
}

// took is the item taken from the floor, dropped the one left there (the empty text for an empty slot).
inline GameEvent swap_event(Point at, int64_t slot, std::string_view took, int64_t took_uses, std::string_view dropped,
                            int64_t dropped_uses, Value hand, Value spare) {
  return {{"kind", "swap"},
          {"at", at},
          {"slot", slot},
          {"took", took},
          {"took_uses", took_uses},
          {"dropped", dropped},
          {"dropped_uses", dropped_uses},
          {"hand", std::move(hand)},
          {"spare", std::move(spare)}};
}

// to: the last cell the rock reached; hit_id -1 for none; stop: "enemy", "crate", "wall" or "fog".
inline GameEvent throw_event(Point from, Point to, int32_t dir, int64_t hit_id, std::string_view stop) {
  return {{"kind", "throw"}, {"from", from}, {"to", to}, {"dir", dir}, {"hit_id", hit_id}, {"stop", stop}};
}

// changes: one text per changed value; stats: the new stat set.
inline GameEvent debug_edit_event(std::span<const std::string> changes, Value stats, bool immortal,
                                  bool infinite_skill) {
  return {{"kind", "debug_edit"},
          {"changes", array_of(changes)},
          {"stats", std::move(stats)},
          {"immortal", immortal},
          {"infinite_skill", infinite_skill}};
}

}  // namespace game
