/*
 * Times enemy view and key changes on the board's clock, either by storing a moment or by queuing
 * a step.
 */
#include "ui/board/rule_steps.hpp"

#include "ui/board/board_renderer.hpp"

namespace game {

void set_chase_at(BoardRenderer& board, int64_t id, bool on, double t) {
  board._at(t, [&board, id, on] {
    // Looked up when the step runs, since the view may be gone by then.
    if (const auto view = board.enemies.find(id); view != board.enemies.end()) view->second.chase = on;
  });
}

void remove_view_at(BoardRenderer& board, int64_t id, double t) {
  // Looked up at the call, so a view added later keeps its own remove_t.
  if (const auto view = board.enemies.find(id); view != board.enemies.end()) view->second.remove_t = board.now + t;
}

void show_key_at(BoardRenderer& board, Point key, double t) {
  board._appear_t[board.maze.idx(key)] = board.now + t;
  board._float_text(key, board._key_medallion() ? "medallion!" : "key!", t);
}

}  // namespace game
