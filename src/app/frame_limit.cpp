/*
 * Counts down once per process call and asks the host to quit at zero.
 */
#include "app/frame_limit.hpp"

namespace game {

FrameLimit::FrameLimit(Host& host, int32_t frames) : Node("FrameLimit"), host_(host), left_(frames) {
  set_pause_mode(PauseMode::Always);
}

void FrameLimit::process(double /*dt*/) {
  if (--left_ == 0) host_.quit();
}

}  // namespace game
