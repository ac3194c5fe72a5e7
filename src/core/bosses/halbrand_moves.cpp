// Halbrand on the move: kiting away from a hero close by, leaping off after an exchange, or shoving the hero.
#include <algorithm>

#include "core/bosses/halbrand.hpp"
#include "core/rules/events/halbrand_events.hpp"
#include "core/rules/run.hpp"

namespace game {

void Halbrand::_kite(Run& run, Array& events) {
  if (std::clamp<int64_t>(current_phase(), 1, 3) < 2) return;
  Enemy& body = *enemy(run);
  const Maze& maze = run.maze;
  const std::vector<int32_t> dist = maze.distances(run.hero.at);
  const int32_t here = dist[static_cast<size_t>(maze.idx(body.at))];
  const bool near = here >= 0 && here <= KITE_STEPS;
  // Never on two acts in a row: the act after a kite he nocks instead.
  if (kited) {
    kited = false;
    if (near) events.push_back(boss_nock_event(enemy_id));
    return;
  }
  if (!near) return;

  std::vector<Point> best;
  int64_t most_exits = -1;
  for (Point cell : maze.open_neighbors(body.at)) {
    if (cell == run.hero.at || run.enemy_at(cell) || run.thing_at(cell)) continue;
    if (dist[static_cast<size_t>(maze.idx(cell))] <= here) continue;
    const std::vector<Point> exits = maze.open_neighbors(cell);
    const int64_t free_exits = std::count_if(exits.begin(), exits.end(), [&](Point exit) {
      return exit != run.hero.at && (exit == body.at || !run.enemy_at(exit));
    });
    if (free_exits > most_exits) best.clear();
    if (free_exits >= most_exits) {
      most_exits = free_exits;
      best.push_back(cell);
    }
  }
  if (best.empty()) {
    events.push_back(boss_cornered_event(enemy_id, body.at));
    return;
  }
  // A single best cell is taken without a draw.
  size_t chosen = 0;
  if (best.size() > 1) chosen = static_cast<size_t>(run.pick("boss_kite", Array(best.begin(), best.end())));
  const Point from = body.at;
  body.dir = Maze::dir_between(from, best[chosen]);
  body.at = best[chosen];
  kited = true;
  events.push_back(boss_kite_event(enemy_id, from, body.at));
}

bool Halbrand::leap(Run& run, Array& events) {
  Enemy* body = enemy(run);
  if (!body) return false;
  std::vector<Point> landings;
  for (Point offset : KNIGHT) {
    const Point cell{body->at.x + offset.x, body->at.y + offset.y};
    if (!run.maze.is_active(cell) || cell == run.hero.at || run.enemy_at(cell) || run.thing_at(cell)) continue;
    if (manhattan(cell, run.hero.at) < LEAP_MIN_MANHATTAN) continue;
    landings.push_back(cell);
  }
  if (landings.empty()) return false;
  // Drawn even over a single landing.
  const Point to = landings[static_cast<size_t>(run.pick("boss_leap", Array(landings.begin(), landings.end())))];
  const Point from = body->at;
  body->at = to;
  events.push_back(halbrand_leap_event(enemy_id, from, to));
  return true;
}

int64_t Halbrand::shove(Run& run, Array& events) {
  if (!enemy(run)) return 0;
  const int32_t d = engage_dir == DIR_NONE ? DIR_S : Maze::dir_opposite(engage_dir);
  const Point from = run.hero.at;
  int64_t moved = 0;
  // Things do not stop the push, and nothing is picked up on the way.
  while (moved < SHOVE && run.maze.is_open(run.hero.at, d)) {
    const Point next = run.maze.neighbor_cell(run.hero.at, d);
    if (run.enemy_at(next)) break;
    run.hero.at = next;
    ++moved;
  }
  events.push_back(halbrand_shove_event(enemy_id, from, run.hero.at, d, moved < SHOVE));
  return moved;
}

}  // namespace game
