#pragma once

#include <cstdint>

#include "platform/host.hpp"
#include "platform/node.hpp"

namespace game {

// Ends the host's frame loop once the tree has run a number of frames, paused or not.
class FrameLimit : public Node {
 public:
  FrameLimit(Host& host, int32_t frames);

 protected:
  void process(double dt) override;

 private:
  Host& host_;
  int32_t left_;
};

}  // namespace game
