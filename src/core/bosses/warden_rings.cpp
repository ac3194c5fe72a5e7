// The hall's rings counting down and falling away: what stood on a falling cell is lost, he leaps clear, and the
// hero slides inward to hang from the edge.
#include <algorithm>
#include <map>

#include "core/bosses/warden.hpp"
#include "core/rules/events/late_keys.hpp"
#include "core/rules/events/warden_events.hpp"
#include "core/rules/run.hpp"

namespace game {

// Counts the cracked cells down once per call and turns those that run out into holes, then
// reports the cracks that remain, grouped by ring. A fall clears pools and bombs from the lost
// cells before anyone is moved; the boss leaps first, then the hero slides off and the edge is
// recorded. New cracks wait in a separate list until they are committed, and start their countdown
// there.
void Warden::_tick_rings(Run& run, Array& events) {
  if (cracks.empty()) return;
  std::vector<Point> falling;
  for (auto& [cell, left] : cracks) {
    // A crack committed at 3 goes to 2, then 1, and falls on the third tick.
    if (left <= 1) {
      falling.push_back(cell);
    } else {
      left -= 1;
    }
  }
  // Falling cells were collected first because the fall erases them from cracks, which must not
  // happen inside the loop above.
  if (!falling.empty()) _fall(run, events, falling);
  std::map<int32_t, std::vector<Point>> by_ring;
  for (const auto& [cell, left] : cracks) by_ring[ring_of(cell)].push_back(cell);
  for (const auto& [ring, cells] : by_ring) {
    events.push_back(ring_crack_event(enemy_id, foe(), ring, cells, cracks.find(cells.front())->second, false));
  }
}

void Warden::_fall(Run& run, Array& events, const std::vector<Point>& cells) {
  std::vector<Point> lost_bombs;
  for (Point cell : cells) {
    cracks.erase(cell);
    _make_hole(run, cell);
    std::erase(pools, cell);
    // A bomb on a falling cell is lost without a blast, even with one turn left.
    if (const int64_t bomb = bomb_at(cell); bomb >= 0) {
      bombs.erase(bombs.begin() + bomb);
      lost_bombs.push_back(cell);
    }
  }
  GameEvent fall = ring_fall_event(enemy_id, foe(), ring_of(cells.front()), cells, lost_bombs);
  // Holds the leap's events back so that they follow the fall, which is pushed once the slide is
  // written into it.
  Array after;
  // He leaps before the hero slides, so the slide can avoid his landing cell.
  if (const Enemy* body = enemy(run); body && is_hole(run, body->at)) leap(run, after, "floor");
  if (is_hole(run, run.hero.at)) {
    const Enemy* body = enemy(run);
    const Point from = run.hero.at;
    const Point to = _slide_cell(run, from, body ? body->at : NO_CELL);
    set_hero_slide(fall, from, to);
    run.hero.at = to;
    edge_at = from;
    edge_cause = std::string(EDGE_FALL);
  }
  events.push_back(std::move(fall));
  events.insert(events.end(), std::make_move_iterator(after.begin()), std::make_move_iterator(after.end()));
}

Point Warden::_slide_cell(const Run& run, Point from, Point boss_cell) const {
  Point best = NO_CELL;
  for (Point step : SLIDE) {
    const Point cell = from + step;
    if (!on_board(cell) || cell == boss_cell || !is_free(run, cell)) continue;
    // The innermost neighbour wins, and a tie keeps the earlier step. From the corner (0,0) with
    // ring 0 gone there is no neighbour left, and the scan below finds (1,1) if it is free.
    if (best == NO_CELL || ring_of(cell) > ring_of(best)) best = cell;
  }
  if (best != NO_CELL) return best;
  int64_t nearest = -1;
  for (int32_t y = 0; y < SIZE; ++y) {
    for (int32_t x = 0; x < SIZE; ++x) {
      const Point cell{x, y};
      if (cell == boss_cell || !is_free(run, cell)) continue;
      const int64_t distance = manhattan(cell, from);
      if (nearest < 0 || distance < nearest) {
        nearest = distance;
        best = cell;
      }
    }
  }
  // With no free cell anywhere the hero stays on the hole; the next move steps off it.
  return best != NO_CELL ? best : from;
}

void Warden::_commit_cracks(const Run& run) {
  for (Point cell : new_cracks) {
    if (!is_hole(run, cell)) cracks[cell] = CRACK_TURNS;
  }
  new_cracks.clear();
}

}  // namespace game
