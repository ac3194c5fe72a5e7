// The archers' turn: noticing the hero, clear lines, repositioning and shots.
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "core/rules/duel.hpp"
#include "core/rules/events/enemy_events.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

namespace {

bool _archer_can_stand(const Run& run, const Enemy& archer, Point cell) {
  return cell != run.hero.at && !run.thing_at(cell) && !run.other_enemy_at(cell, archer);
}

// A cell of the floor in that room (-1: outside every room) where the archer can stand. Off the grid a cell is
// outside every room too, so the floor test comes first.
bool can_stand_in(const Run& run, const Enemy& archer, Point cell, int32_t room_id) {
  return run.maze.is_active(cell) && run.maze.room_of(cell) == room_id && _archer_can_stand(run, archer, cell);
}

bool has_line(const Run& run, const Enemy& archer, Point cell) {
  return Turn::_clear_line(run, cell, run.hero.at, archer) >= 0;
}

// King steps from each cell with a line to the hero, within the room, per cell index; -1 where none reached.
const std::vector<int32_t>& king_distances(const Run& run, const Enemy& archer, int32_t room_id,
                                           TurnScratch& scratch) {
  const Maze& maze = run.maze;
  scratch.start(maze.cell_count());
  std::vector<int32_t>& distances = scratch.distances;
  std::vector<Point>& queue = scratch.queue;
  maze.each_room_cell(room_id, [&](Point cell) {
    if (!can_stand_in(run, archer, cell, room_id) || !has_line(run, archer, cell)) return;
    distances[maze.idx(cell)] = 0;
    queue.push_back(cell);
  });
  for (size_t head = 0; head < queue.size(); ++head) {
    const Point cell = queue[head];
    for (Point step : Turn::KING) {
      const Point next = cell + step;
      if (next != archer.at && !can_stand_in(run, archer, next, room_id)) continue;
      int32_t& seen = distances[maze.idx(next)];
      if (seen >= 0) continue;
      seen = distances[maze.idx(cell)] + 1;
      queue.push_back(next);
    }
  }
  return distances;
}

// The cell the archer steps to in search of a line: a king neighbour in its room, or its own cell to stay.
Point _archer_reposition(const Run& run, const Enemy& archer, TurnScratch& scratch) {
  const Maze& maze = run.maze;
  const int32_t room_id = maze.room_of(archer.at);
  const Point hero = run.hero.at;
  const std::vector<int32_t>& distances = king_distances(run, archer, room_id, scratch);
  const int32_t own = distances[maze.idx(archer.at)];
  if (own >= 0) {
    // Nearest to a line first, then out of the hero's reach; a full tie keeps the first in KING order.
    std::optional<Point> nearest;
    std::tuple<int32_t, bool> nearest_key;
    for (Point step : Turn::KING) {
      const Point next = archer.at + step;
      if (!can_stand_in(run, archer, next, room_id) || distances[maze.idx(next)] < 0) continue;
      const std::tuple<int32_t, bool> key{distances[maze.idx(next)], maze.connected(next, hero)};
      if (!nearest || key < nearest_key) {
        nearest = next;
        nearest_key = key;
      }
    }
    if (nearest && std::get<0>(nearest_key) < own) return *nearest;
  }
  // A line first, then out of the hero's reach, then farther from the hero; the first best wins.
  auto score = [&](Point cell) {
    return std::tuple<bool, bool, int64_t>{has_line(run, archer, cell), !maze.connected(cell, hero),
                                           manhattan(cell, hero)};
  };
  Point best = archer.at;
  auto best_score = score(best);
  for (Point step : Turn::KING) {
    const Point next = archer.at + step;
    if (!can_stand_in(run, archer, next, room_id)) continue;
    auto next_score = score(next);
    if (next_score > best_score) {
      best_score = next_score;
      best = next;
    }
  }
  return best;
}

// Toward the other cell: the horizontal part decides a diagonal.
int32_t facing_toward(Point from, Point to) {
  if (to.x > from.x) return DIR_E;
  if (to.x < from.x) return DIR_W;
  return to.y > from.y ? DIR_S : DIR_N;
}

void reposition_to(Array& events, Enemy& archer, Point to) {
  const Point from = archer.at;
  const int32_t facing = facing_toward(from, to);
  const bool diagonal = from.x != to.x && from.y != to.y;
  archer.at = to;
  archer.dir = facing;
  archer.moved_this_turn = true;
  --archer.repositions;
  events.emplace_back(enemy_move_event(archer.id, archer.kind_name(), from, to, facing, {.diag = diagonal}));
}

}  // namespace

bool Turn::_archers_act(Run& run, Array& events) {
  for (Enemy& archer : run.enemies) {
    if (archer.kind != Enemy::ARCHER) continue;
    if (!run.fog.is_visible(archer.at)) {
      if (archer.alert) {
        archer.alert = false;
        archer.repositions = Enemy::MAX_REPOSITIONS;
        events.emplace_back(archer_calm_event(archer.id));
      }
      continue;
    }
    if (!archer.alert) {
      // Noticing the hero takes the archer's whole turn.
      archer.alert = true;
      events.emplace_back(archer_alert_event(archer.id, archer.at));
      continue;
    }
    const int32_t line = _clear_line(run, archer.at, run.hero.at, archer);
    if (line < 0) {
      if (archer.repositions <= 0) continue;
      const Point to = _archer_reposition(run, archer, run.turn_scratch);
      if (to != archer.at) reposition_to(events, archer, to);
      continue;
    }
    archer.dir = line;
    events.emplace_back(shot_event(archer.id, archer.at, run.hero.at, line));
    HeroHit hit = Duel::damage_hero(run.hero, ARROW_DAMAGE, false, "arrow", archer.id);
    for (Value& event : hit.events) events.push_back(std::move(event));
    if (hit.dead) {
      _die(run, events, "arrow");
      return true;
    }
  }
  return false;
}

int32_t Turn::_clear_line(const Run& run, Point from, Point to, const Enemy& shooter) {
  if (from.x != to.x && from.y != to.y) return -1;
  // A neighbour is too close to shoot.
  if (manhattan(from, to) < 2) return -1;
  const int32_t d = facing_toward(from, to);
  // Walked cell by cell, not through the maze's line list: archers test lines many times a turn.
  for (Point cell = from; run.maze.is_open(cell, d);) {
    cell = run.maze.neighbor_cell(cell, d);
    if (cell == to) return d;
    const Thing* thing = run.thing_at(cell);
    if (run.other_enemy_at(cell, shooter) || (thing && thing->stops_shots())) return -1;
  }
  return -1;
}

}  // namespace game
