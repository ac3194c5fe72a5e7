/*
 * Keeps the transform stack that drawing goes through and sorts out mirrored destinations.
 */
#include "platform/canvas.hpp"

#include <cmath>

namespace game {

// Each entry holds the whole product so far, so popping one restores the outer transform without
// recomputing.
void Canvas::push_transform(const Transform& transform) { transforms_.push_back(this->transform() * transform); }

void Canvas::pop_transform() {
  if (!transforms_.empty()) transforms_.pop_back();
}

// (10, 5, -4, 8) becomes (10, 5, 4, 8) with mirror_x set.
CoveredRect CoveredRect::of(RectF destination) {
  return {{destination.x, destination.y, std::fabs(destination.w), std::fabs(destination.h)},
          destination.w < 0.0f,
          destination.h < 0.0f};
}

}  // namespace game
