#pragma once

#include <cstdint>

#include "base/point.hpp"
#include "core/floors/direction.hpp"
#include "platform/vec2.hpp"

namespace game {

// Small steps of the board's choreography between cells and directions.

// A jump is a glide so short that no frame shows it under way.
constexpr double JUMP = 0.001;

constexpr int32_t sign_of(int32_t v) { return (v > 0) - (v < 0); }

// The unit step from one cell toward another: the signs of their difference.
constexpr Point sign_step(Point from, Point to) { return {sign_of(to.x - from.x), sign_of(to.y - from.y)}; }

// How far one cell lies from another, per axis.
constexpr Point cells_between(Point from, Point to) {
  return {held_coordinate(int64_t{to.x} - from.x), held_coordinate(int64_t{to.y} - from.y)};
}

// The step of a direction; (0, 0) for none.
constexpr Point dir_step(int32_t dir) { return is_direction(dir) ? DELTA[static_cast<size_t>(dir)] : Point{}; }

// k px along a step.
constexpr Vec2 px_along(Point step, float k) {
  return {static_cast<float>(step.x) * k, static_cast<float>(step.y) * k};
}

// A cell's top-left corner in world px.
constexpr Vec2 cell_px(Point cell, int32_t size = 32) {
  return {static_cast<float>(cell.x * size), static_cast<float>(cell.y * size)};
}

// East or west by a step's column change; no direction when the column stays.
constexpr int32_t facing_of(Point step) {
  if (step.x > 0) return DIR_E;
  if (step.x < 0) return DIR_W;
  return DIR_NONE;
}

}  // namespace game
