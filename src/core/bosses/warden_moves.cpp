// The Warden breaking away: a leap far from the hero, and a shove that may leave the hero on a hole's rim.
#include <algorithm>

#include "core/bosses/warden.hpp"
#include "core/rules/events/late_keys.hpp"
#include "core/rules/events/warden_events.hpp"
#include "core/rules/run.hpp"

namespace game {

// Moves the boss and the hero apart. A leap measures the hall from the hero with a breadth-first
// search over knight moves, gathers the cells that are far enough away, and draws one as the
// landing. A shove pushes the hero cell by cell along one line until something stops him or a hole
// opens ahead. Both change positions directly and append one event that describes the move; a
// shove at a hole also records the edge for the turn rules.
std::array<int32_t, Warden::SIZE * Warden::SIZE> Warden::knight_dist(Point from) {
  std::array<int32_t, SIZE * SIZE> dist;
  dist.fill(UNREACHED);
  if (!on_board(from)) return dist;
  auto at = [&dist](Point cell) -> int32_t& { return dist[static_cast<size_t>(cell.y * SIZE + cell.x)]; };
  std::array<Point, SIZE * SIZE> queue{};
  size_t tail = 0;
  queue[tail++] = from;
  at(from) = 0;
  for (size_t head = 0; head < tail; ++head) {
    const Point cell = queue[head];
    for (Point offset : KNIGHT) {
      const Point next = cell + offset;
      if (!on_board(next) || at(next) != UNREACHED) continue;
      at(next) = at(cell) + 1;
      queue[tail++] = next;
    }
  }
  return dist;
}

bool Warden::leap(Run& run, Array& events, std::string_view reason) {
  Enemy* body = enemy(run);
  if (!body) return false;
  const Point hero = run.hero.at;
  const std::array<int32_t, SIZE* SIZE> knight = knight_dist(hero);
  std::vector<Point> fallback;
  std::vector<Point> far;
  for (int32_t y = 0; y < SIZE; ++y) {
    for (int32_t x = 0; x < SIZE; ++x) {
      const Point cell{x, y};
      if (cell == hero || cell == body->at || !is_free(run, cell)) continue;
      fallback.push_back(cell);
      const int32_t jumps = knight[static_cast<size_t>(y * SIZE + x)];
      // Both distances are needed: (5,6) is three steps from a hero at (4,8) but a single knight
      // move. The upper bound matters because UNREACHED, 99, would pass as far.
      if (jumps >= LEAP_MIN_KNIGHT && jumps < UNREACHED && manhattan(cell, hero) >= LEAP_MIN_MANHATTAN) {
        far.push_back(cell);
      }
    }
  }
  std::vector<Point> options = far;
  // From phase 3 he prefers to land in a pool, but the list is narrowed only if a pool qualifies,
  // so this cannot empty it.
  if (current_phase() >= 3 && std::any_of(far.begin(), far.end(), [&](Point c) { return is_pool(c); })) {
    std::erase_if(options, [&](Point c) { return !is_pool(c); });
  }
  // With no cell far enough, he takes one of the free cells at the greatest Manhattan distance.
  if (options.empty() && !fallback.empty()) {
    int64_t farthest = 0;
    for (Point cell : fallback) farthest = std::max(farthest, manhattan(cell, hero));
    for (Point cell : fallback) {
      if (manhattan(cell, hero) == farthest) options.push_back(cell);
    }
  }
  const std::optional<size_t> chosen = _choose(run, nullptr, "boss_leap", Array(options.begin(), options.end()));
  if (!chosen) return false;
  const Point from = body->at;
  body->at = options[*chosen];
  events.push_back(warden_leap_event(enemy_id, foe(), from, body->at, reason));
  return true;
}

int64_t Warden::shove(Run& run, Array& events) {
  if (!enemy(run)) return 0;
  // The push runs against the direction of the exchange, or south when none was recorded.
  const int32_t d = engage_dir == DIR_NONE ? DIR_S : Maze::dir_opposite(engage_dir);
  const Point from = run.hero.at;
  int64_t moved = 0;
  bool blocked = false;
  bool edge = false;
  // Nothing is picked up on the way.
  while (moved < SHOVE) {
    const Point next = run.maze.neighbor_cell(run.hero.at, d);
    if (!run.maze.is_open(run.hero.at, d) || run.enemy_at(next) || has_crate(run, next)) {
      blocked = true;
      break;
    }
    // The hero stops on the near side and the hole does not count as a cell moved: with a hole two
    // cells away, moved ends at 1.
    if (is_hole(run, next)) {
      edge = true;
      edge_at = next;
      edge_cause = std::string(EDGE_SHOVE);
      break;
    }
    run.hero.at = next;
    ++moved;
  }
  GameEvent event = warden_shove_event(enemy_id, foe(), from, run.hero.at, d, blocked, edge);
  if (edge) set_rim(event, edge_at);
  events.push_back(std::move(event));
  return moved;
}

}  // namespace game
