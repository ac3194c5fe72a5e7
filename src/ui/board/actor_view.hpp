#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/point.hpp"
#include "core/rules/life.hpp"
#include "platform/vec2.hpp"

namespace game {

// The drawn state of one actor on the board: the hero (id 0) or one enemy. The board view schedules glides,
// out-and-back motions, poses, appearance, hiding and flashes on it as times of the board's clock; drawing
// asks where the actor is at a moment. It holds no rule of the game, only what it was told.
class ActorView {
 public:
  static constexpr double CELL = 32.0;
  static constexpr size_t MAX_MOTIONS = 8;
  // Long past and never: a fresh view is visible, still and unflashed.
  static constexpr double PAST = -10.0;
  static constexpr double NEVER = 1e9;

  struct Motion {
    Vec2 vec;  // px at the height of the motion
    double t0 = 0.0;
    double dur = 0.0;
  };

  ActorView() = default;
  // Neighbouring actors are out of step: the idle loop starts (id modulo 4) * 0.13 s earlier.
  ActorView(int64_t id, std::string kind, Point cell, double now);

  void glide_to(Point target, double t0, double dur);
  void snap_to(Point target);
  bool gliding(double now) const;
  // Appends a motion; past MAX_MOTIONS the oldest goes.
  void motion(Vec2 vec, double t0, double dur);
  // Forgets the motions that have ended; of those started, only the latest counts.
  Vec2 motion_offset(double now);
  // The top-left corner in board px, to the nearest whole pixel.
  Point world_px(double now);
  void play_once(std::string pose, double t0, double dur);
  std::string_view once_at(double now) const;
  void hide_between(double t0, double t1);
  bool visible_at(double now) const;
  bool flashing(double now) const { return now < flash_until; }

  int64_t id = 0;
  std::string kind = "fighter";
  Point cell;
  Point from_cell;
  double glide_t0 = PAST;
  double glide_dur = 0.16;
  bool flip = false;
  double anim_t0 = 0.0;
  double appear_t = PAST;
  double remove_t = NEVER;
  double hide_t0 = PAST;
  double hide_t1 = PAST;
  bool dead = false;
  double flash_until = PAST;
  std::vector<HeartView> pips;
  std::string once;
  double once_t0 = PAST;
  double once_until = PAST;
  bool chase = false;
  std::vector<Motion> motions;
};

}  // namespace game
