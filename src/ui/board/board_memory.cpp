// The memory pass: the cells the hero remembers, drawn from what he last saw on them, frozen but for the
// enemies' idle loops, on the layer beneath the board's own drawing.
#include <algorithm>
#include <cmath>

#include "ui/board/board_renderer.hpp"

namespace game {

// Draws the remembered cells from the fog's stored snapshots instead of the live things. Flat
// layers come first, each in its own sweep over the whole maze, then the standing pieces row by
// row from the top: things, then enemies, then the wall along the row's lower edge. That order
// does the work of the live pass's depth sort.
void BoardRenderer::draw_memory(Canvas& canvas) {
  if (run_ == nullptr || fog == nullptr) return;
  canvas.push_transform(Transform::translation(place.x, place.y));
  _world_xf(canvas);
  const Vec2 o = origin();
  _decor_sync();
  _walls_fade_sync();
  const auto shown = [this](Point cell) { return maze.is_active(cell) && _mem_shown(cell); };
  for (int32_t y = 0; y < maze.height; ++y) {
    for (int32_t x = 0; x < maze.width; ++x) {
      if (!shown({x, y})) continue;
      _draw_tile(canvas, {x, y}, o);
      _draw_decor_patch(canvas, {x, y}, o);
      draw_pit(canvas, {x, y}, o, fog->remembered({x, y}));
    }
  }
  for (int32_t y = 0; y < maze.height; ++y) {
    for (int32_t x = 0; x < maze.width; ++x) {
      if (!shown({x, y})) continue;
      _draw_decor_prop(canvas, {x, y}, o);
      draw_flat_thing(canvas, {x, y}, o, fog->remembered({x, y}), false);
    }
  }
  _draw_bridges(canvas, o, false);
  for (int32_t y = 0; y < maze.height; ++y) {
    for (int32_t x = 0; x < maze.width; ++x) {
      if (shown({x, y})) draw_door_badge(canvas, {x, y}, o, fog->remembered({x, y}));
    }
  }
  _memory_rows.assign(static_cast<size_t>(std::max(0, maze.height)), {});
  for (auto& [id, view] : enemies) {
    if (enemy_layer(view) != "memory" || maze.height <= 0) continue;
    const Point at = view.world_px(now);
    // Enemies are grouped by where they are drawn, not by their cell, so one in mid-glide moves to
    // the next row as it crosses the line. Clamping keeps a position outside the maze within the
    // list.
    const int32_t row = std::clamp(
        static_cast<int32_t>(std::floor(static_cast<float>(at.y) / static_cast<float>(CELL))), 0, maze.height - 1);
    _memory_rows[static_cast<size_t>(row)].push_back({at.y, id});
  }
  // Row -1 is the wall line above the first row, so it goes behind everything else.
  _draw_wall_row(canvas, -1, o, false);
  for (int32_t y = 0; y < maze.height; ++y) {
    for (int32_t x = 0; x < maze.width; ++x) {
      if (shown({x, y})) draw_upright_thing(canvas, {x, y}, o, fog->remembered({x, y}), false);
    }
    std::vector<std::pair<int32_t, int64_t>>& row = _memory_rows[static_cast<size_t>(y)];
    // The pairs sort by height and then by id, which keeps enemies at equal height in a steady
    // order.
    std::sort(row.begin(), row.end());
    for (const auto& [drawn_y, id] : row) {
      ActorView& view = enemies.at(id);
      const Point at = view.world_px(now);
      draw_actor(canvas, view, {static_cast<float>(at.x) + o.x, static_cast<float>(at.y) + o.y}, false);
    }
    _draw_wall_row(canvas, y, o, false);
  }
  canvas.pop_transform();
  canvas.pop_transform();
}

}  // namespace game
