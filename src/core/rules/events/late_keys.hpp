#pragma once

#include <cstdint>
#include <string_view>

#include "base/point.hpp"
#include "core/rules/game_event.hpp"

namespace game {

// Keys known only after an event was built. Each is appended after the event's other keys; where an event takes
// two, set them in the order listed here. The catalogue lists them after "|", in brackets where only a named
// case carries them (all but "visible" and the enemy kind of the Warden's edge events).

// On "enemy_move" and "enemy_turn": whether the hero could see it, decided once the whole action is known.
inline void set_visible(GameEvent& event, bool visible) { event.set("visible", visible); }

// On the boss events of a boss other than Halbrand: his enemy kind.
inline void set_enemy_kind(GameEvent& event, std::string_view enemy_kind) { event.set("enemy_kind", enemy_kind); }

// On a parry's "qte", or a boss "qte" of a defence or a lock: the attack grade of the other side.
inline void set_grade(GameEvent& event, int64_t grade) { event.set("grade", grade); }

// A boss event's late keys, always in this order: the enemy kind when one is given (empty for Halbrand), then the
// grade when one is given (-1 for none).
inline void set_boss_keys(GameEvent& event, std::string_view enemy_kind, int64_t grade = -1) {
  if (!enemy_kind.empty()) set_enemy_kind(event, enemy_kind);
  if (grade >= 0) set_grade(event, grade);
}

// On "sure": the luck stat decided the blow.
inline void set_lucky(GameEvent& event) { event.set("lucky", true); }

// On the Warden's "boss_shove" that stopped at the rim of a hole: that hole, next to the hero.
inline void set_rim(GameEvent& event, Point hole) { event.set("rim", hole); }

// On "ring_fall": the hero slid off a falling cell.
inline void set_hero_slide(GameEvent& event, Point from, Point to) {
  event.set("hero_from", from);
  event.set("hero_to", to);
}

}  // namespace game
