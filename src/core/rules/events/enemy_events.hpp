#pragma once

#include <cstdint>
#include <string_view>

#include "base/point.hpp"
#include "core/rules/game_event.hpp"

namespace game {

// What the enemies on the floor do between the hero's steps. The run marks every step and turn visible or
// not once the whole action is known.

// What kind of step an enemy made, where it is more than a patrol step.
struct EnemyStepMarks {
  bool chase = false;  // a chasing step
  bool diag = false;   // an archer's diagonal repositioning
};

// dir: the facing after the step.
inline GameEvent enemy_move_event(int64_t id, std::string_view enemy_kind, Point from, Point to, int32_t dir,
                                  EnemyStepMarks marks = {}) {
  GameEvent event{{"kind", "enemy_move"}, {"id", id}, {"enemy_kind", enemy_kind},
                  {"from", from},         {"to", to}, {"dir", dir}};
  if (marks.chase) event.set("chase", true);
  if (marks.diag) event.set("diag", true);
  return event;
}

// dir: the new facing.
inline GameEvent enemy_turn_event(int64_t id, std::string_view enemy_kind, Point at, int32_t dir) {
  return {{"kind", "enemy_turn"}, {"id", id}, {"enemy_kind", enemy_kind}, {"at", at}, {"dir", dir}};
}

inline GameEvent chase_start_event(int64_t id, std::string_view enemy_kind, Point at) {
  return {{"kind", "chase_start"}, {"id", id}, {"enemy_kind", enemy_kind}, {"at", at}};
}

inline GameEvent chase_lost_event(int64_t id, std::string_view enemy_kind, Point at) {
  return {{"kind", "chase_lost"}, {"id", id}, {"enemy_kind", enemy_kind}, {"at", at}};
}

inline GameEvent chase_give_up_event(int64_t id, std::string_view enemy_kind, Point at) {
  return {{"kind", "chase_give_up"}, {"id", id}, {"enemy_kind", enemy_kind}, {"at", at}};
}

inline GameEvent archer_alert_event(int64_t id, Point at) { return {{"kind", "archer_alert"}, {"id", id}, {"at", at}}; }

inline GameEvent archer_calm_event(int64_t id) { return {{"kind", "archer_calm"}, {"id", id}}; }

// from: the archer's cell; to: the hero's.
inline GameEvent shot_event(int64_t id, Point from, Point to, int32_t dir) {
  return {{"kind", "shot"}, {"id", id}, {"from", from}, {"to", to}, {"dir", dir}};
}

}  // namespace game
