// Halbrand's turn: his archers' volleys along the arena's lanes, then his kiting.
#include <fmt/format.h>

#include <algorithm>

#include "core/bosses/halbrand.hpp"
#include "core/bosses/wizard.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/events/halbrand_events.hpp"
#include "core/rules/run.hpp"

namespace game {

namespace {

// Where the arrows of each way enter a line.
Point lane_start(int32_t dir, int32_t line) {
  switch (dir) {
    case DIR_E: return {0, line};
    case DIR_W: return {Halbrand::SIZE - 1, line};
    case DIR_S: return {line, 0};
    default: return {line, Halbrand::SIZE - 1};
  }
}

}  // namespace

std::vector<Point> Halbrand::lane_cells(const Maze& maze, int32_t dir, int32_t line) {
  if (line < 0 || line >= SIZE || dir < DIR_N || dir > DIR_W) return {};
  const Point start = lane_start(dir, line);
  if (!maze.is_active(start)) return {};
  std::vector<Point> cells{start};
  for (Point cell : maze.line(start, dir)) cells.push_back(cell);
  return cells;
}

std::vector<BossLane> Halbrand::all_lanes(const Maze& maze) {
  std::vector<BossLane> all;
  for (int32_t dir : {DIR_E, DIR_W, DIR_S, DIR_N}) {
    for (int32_t line = 0; line < SIZE; ++line) all.push_back({dir, lane_cells(maze, dir, line)});
  }
  return all;
}

Array Halbrand::_lane_events() const {
  Array forms;
  for (const BossLane& lane : lanes) forms.push_back(lane.event_form());
  return forms;
}

bool Halbrand::act(Run& run, Array& events) {
  if (run.over || !enemy(run)) return false;
  // One step of the cadence per act: a volley that flies is not followed by a call in the same act.
  if (cadence == CADENCE_WARN) {
    wait -= 1;
    if (wait > 0) {
      events.push_back(volley_warn_event(enemy_id, _lane_events(), wait, false));
    } else if (_fire(run, events)) {
      return true;
    }
  } else {
    wait -= 1;
    if (wait <= 0) _call_volley(run, events);
  }
  _kite(run, events);
  return false;
}

void Halbrand::_call_volley(Run& run, Array& events) {
  const int64_t want = LANES[static_cast<size_t>(std::clamp<int64_t>(current_phase(), 1, 3) - 1)];
  const std::vector<BossLane> all = all_lanes(run.maze);
  std::vector<BossLane> picked;
  std::vector<Point> marked;
  for (int64_t n = 0; n < want; ++n) {
    std::vector<const BossLane*> options;
    Array values;
    for (const BossLane& lane : all) {
      if (std::any_of(picked.begin(), picked.end(), [&](const BossLane& p) { return p.same_cells(lane); })) continue;
      // The first lane runs through the hero; every lane must leave him a way out.
      if (n == 0 && !lane.holds(run.hero.at)) continue;
      std::vector<Point> with = marked;
      for (Point cell : lane.cells) {
        if (std::find(with.begin(), with.end(), cell) == with.end()) with.push_back(cell);
      }
      if (!Wizard::escapable(run, with)) continue;
      options.push_back(&lane);
      values.push_back(lane.to_value());
    }
    if (options.empty()) break;
    const BossLane& lane = *options[static_cast<size_t>(run.pick("boss_lane", values))];
    for (Point cell : lane.cells) {
      if (std::find(marked.begin(), marked.end(), cell) == marked.end()) marked.push_back(cell);
    }
    picked.push_back(lane);
  }
  const std::string actor = enemy(run)->trace_name();
  if (picked.empty()) {
    // No lane through the hero leaves him a way out: he tries again on his next act.
    wait = 1;
    if (run.trace) run.trace->decide(actor, "rest", "no_fair_volley");
    return;
  }
  cadence = std::string(CADENCE_WARN);
  wait = WARN_TURNS;
  lanes = std::move(picked);
  if (run.trace) run.trace->decide(actor, fmt::format("volley:{}", lanes.size()), "rest_over");
  events.push_back(volley_warn_event(enemy_id, _lane_events(), wait, true));
}

bool Halbrand::_fire(Run& run, Array& events) {
  const bool hit = std::any_of(lanes.begin(), lanes.end(), [&](const BossLane& l) { return l.holds(run.hero.at); });
  events.push_back(volley_event(enemy_id, _lane_events(), hit));
  lanes.clear();
  cadence = std::string(CADENCE_REST);
  wait = REST_TURNS;
  if (!hit) return false;
  HeroHit harm = Duel::damage_hero(run.hero, VOLLEY_DAMAGE, false, "volley", enemy_id);
  events.insert(events.end(), std::make_move_iterator(harm.events.begin()), std::make_move_iterator(harm.events.end()));
  return harm.dead;
}

}  // namespace game
