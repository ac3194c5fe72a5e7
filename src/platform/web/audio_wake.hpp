#pragma once

#include "platform/node.hpp"
#include "platform/waking_audio.hpp"

namespace game {

// Wakes the page's audio on its first key, touch or click (browsers refuse to start sound before one),
// then leaves the tree. It runs while the tree is paused.
class AudioWake final : public Node {
 public:
  explicit AudioWake(WakingAudio& audio);

 protected:
  void process(double dt) override;

 private:
  WakingAudio& audio_;
};

}  // namespace game
