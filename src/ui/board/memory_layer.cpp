/*
 * Hands its draw to the board renderer once one is set.
 */
#include "ui/board/memory_layer.hpp"

#include "ui/board/board_renderer.hpp"

namespace game {

void MemoryLayer::draw(Canvas& canvas) {
  if (renderer != nullptr) renderer->draw_memory(canvas);
}

}  // namespace game
