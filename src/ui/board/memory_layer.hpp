#pragma once

#include "platform/node.hpp"

namespace game {

class BoardRenderer;

// The layer beneath the board view where the remembered cells are drawn, so that everything the board draws
// over its cells (fades, the dim, the overlays) covers them too.
class MemoryLayer : public Node {
 public:
  MemoryLayer() : Node("MemoryLayer") {}

  BoardRenderer* renderer = nullptr;

  void draw(Canvas& canvas) override;
};

}  // namespace game
