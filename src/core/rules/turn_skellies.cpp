// The skellies' turn: patrols, and the chase of a raised skelly.
#include <bit>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/bosses/necromancer.hpp"
#include "core/rules/events/enemy_events.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

namespace {

// "move:N": a choice of the trace, naming its direction.
std::string choice(std::string_view verb, int32_t d) {
  return std::string(verb) + ":" + std::string(Turn::DIR_NAMES[static_cast<size_t>(d)]);
}

void decide(Run& run, const Enemy& skelly, std::string_view chosen, std::string_view reason, Array rejected = {}) {
  if (run.trace) run.trace->decide(skelly.trace_name(), chosen, reason, std::move(rejected));
}

// The directions a patrol may take from a cell, one bit each: it keeps to open cells with nothing on them and
// stays out of large rooms.
class PatrolExits {
 public:
  PatrolExits(const Run& run, Point cell) {
    for (int32_t d : DIRECTIONS) {
      if (!run.maze.is_open(cell, d)) continue;
      const Point beyond = run.maze.neighbor_cell(cell, d);
      if (!run.thing_at(beyond) && run.maze.large_room_of(beyond) < 0) bits_ |= Maze::dir_bit(d);
    }
  }
  bool open(int32_t d) const { return (bits_ & Maze::dir_bit(d)) != 0; }
  int32_t count() const { return std::popcount(bits_); }
  // The first open direction in N, E, S, W order other than `except`, or none.
  int32_t first(int32_t except = DIR_NONE) const {
    for (int32_t d : DIRECTIONS) {
      if (d != except && open(d)) return d;
    }
    return DIR_NONE;
  }

 private:
  uint32_t bits_ = 0;
};

// Steps from the hero per cell index, -1 where the chase does not reach: no further than CHASE_RANGE, never
// through the chaser, and around things and other enemies.
const std::vector<int32_t>& _chase_distances(const Run& run, const Enemy& skelly, TurnScratch& scratch) {
  const Maze& maze = run.maze;
  scratch.start(maze.cell_count());
  std::vector<int32_t>& distances = scratch.distances;
  std::vector<Point>& queue = scratch.queue;
  queue.push_back(run.hero.at);
  distances[maze.idx(run.hero.at)] = 0;
  for (size_t head = 0; head < queue.size(); ++head) {
    const Point cell = queue[head];
    const int32_t distance = distances[maze.idx(cell)];
    if (cell == skelly.at || distance >= Necromancer::CHASE_RANGE) continue;
    for (int32_t d : DIRECTIONS) {
      if (!maze.is_open(cell, d)) continue;
      const Point next = maze.neighbor_cell(cell, d);
      int32_t& seen = distances[maze.idx(next)];
      if (seen >= 0 || run.thing_at(next) || run.other_enemy_at(next, skelly)) continue;
      seen = distance + 1;
      queue.push_back(next);
    }
  }
  return distances;
}

// True when the skelly made a chasing step; otherwise it patrols this turn.
bool _skelly_chase(Run& run, Array& events, Enemy& skelly) {
  const std::vector<int32_t>& distances = _chase_distances(run, skelly, run.turn_scratch);
  const int32_t distance = distances[run.maze.idx(skelly.at)];
  if (distance < 0) {
    if (skelly.chase_turns > 0) {
      skelly.chase_turns = 0;
      skelly.chase_armed = false;
      events.emplace_back(chase_lost_event(skelly.id, skelly.kind_name(), skelly.at));
      decide(run, skelly, "chase_lost", "out_of_range");
    } else {
      skelly.chase_armed = true;
    }
    return false;
  }
  if (skelly.chase_turns >= Necromancer::CHASE_TURNS) {
    skelly.chase_turns = 0;
    skelly.chase_armed = false;
    events.emplace_back(chase_give_up_event(skelly.id, skelly.kind_name(), skelly.at));
    decide(run, skelly, "chase_give_up", "chase_turns");
    return false;
  }
  if (skelly.chase_turns == 0) {
    if (!skelly.chase_armed) return false;
    events.emplace_back(chase_start_event(skelly.id, skelly.kind_name(), skelly.at));
  }
  int32_t step = DIR_NONE;
  for (int32_t d : DIRECTIONS) {
    if (run.maze.is_open(skelly.at, d) &&
        distances[run.maze.idx(run.maze.neighbor_cell(skelly.at, d))] == distance - 1) {
      step = d;
      break;
    }
  }
  if (step == DIR_NONE) return false;
  ++skelly.chase_turns;
  decide(run, skelly, choice("chase", step), "hero_near");
  const Point from = skelly.at;
  skelly.at = run.maze.neighbor_cell(from, step);
  skelly.dir = step;
  skelly.moved_this_turn = true;
  events.emplace_back(enemy_move_event(skelly.id, skelly.kind_name(), from, skelly.at, step, {.chase = true}));
  return true;
}

void turn_to(Array& events, Enemy& skelly, int32_t heading) {
  skelly.dir = heading;
  events.emplace_back(enemy_turn_event(skelly.id, skelly.kind_name(), skelly.at, heading));
}

void _skelly_step(Run& run, Array& events, Enemy& skelly) {
  const Point cell = skelly.at;
  const int32_t heading = skelly.dir;
  const PatrolExits exits(run, cell);
  if (exits.count() == 0) {
    decide(run, skelly, "hold", "boxed_in");
    return;
  }
  int32_t wanted = heading;
  std::string_view reason = "heading";
  if (run.maze.room_of(cell) >= 0 && !exits.open(heading)) {
    for (int32_t side : {(heading + 1) % 4, (heading + 3) % 4}) {
      if (exits.open(side)) {
        wanted = side;
        reason = "room_turn";
        break;
      }
    }
  }
  if (!exits.open(wanted)) {
    const int32_t back = Maze::dir_opposite(heading);
    const int32_t bend = exits.count() == 2 ? exits.first(back) : DIR_NONE;
    if (bend == DIR_NONE) {
      const int32_t turned = exits.open(back) ? back : exits.first();
      decide(run, skelly, choice("turn", turned), exits.count() <= 1 ? "dead_end" : "junction_wall");
      turn_to(events, skelly, turned);
      return;
    }
    wanted = bend;
    reason = "bend";
  }
  const Point ahead = run.maze.neighbor_cell(cell, wanted);
  const bool hero_ahead = ahead == run.hero.at;
  if (hero_ahead || run.enemy_at(ahead)) {
    const int32_t back = Maze::dir_opposite(wanted);
    decide(run, skelly, choice("turn", back), hero_ahead ? "hero_ahead" : "enemy_ahead", {choice("move", wanted)});
    turn_to(events, skelly, back);
    return;
  }
  // Only a trace lists the moves the patrol passed over.
  if (run.trace) {
    Array rejected;
    for (int32_t d : DIRECTIONS) {
      if (d != wanted && exits.open(d)) rejected.emplace_back(choice("move", d));
    }
    decide(run, skelly, choice("move", wanted), reason, std::move(rejected));
  }
  skelly.at = ahead;
  skelly.dir = wanted;
  skelly.moved_this_turn = true;
  events.emplace_back(enemy_move_event(skelly.id, skelly.kind_name(), cell, ahead, wanted));
  // At a corridor junction the patrol turns back the way it came, so corridor patrols run to and fro.
  if (PatrolExits(run, ahead).count() >= 3 && run.maze.room_of(ahead) < 0) skelly.dir = Maze::dir_opposite(wanted);
}

}  // namespace

void Turn::_enemies_act(Run& run, Array& events) {
  for (Enemy& skelly : run.enemies) {
    if (skelly.kind != Enemy::SKELLY) continue;
    if (run.maze.connected(skelly.at, run.hero.at)) {
      decide(run, skelly, "hold", "engaged");
      continue;
    }
    if (skelly.summoned && _skelly_chase(run, events, skelly)) continue;
    _skelly_step(run, events, skelly);
  }
}

}  // namespace game
