// The Wizard struck: its teleport, the rubble and crates its hits bring down, its rubble broken, and its death.
#include <algorithm>

#include "core/bosses/necromancer.hpp"
#include "core/bosses/wizard.hpp"
#include "core/rules/events/heart_values.hpp"
#include "core/rules/events/warden_events.hpp"
#include "core/rules/events/wizard_events.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

// Takes one half-heart and mirrors the life left into hp. A survivor teleports before anything
// falls, so that rubble and crates are placed around its new cell; a summoned one only teleports.
void Wizard::take_hit(Run& run, Array& events, std::string_view by) {
  Enemy* body = enemy(run);
  if (!body) return;
  const LifeHit hit = body->life.damage(1, false);
  hp = body->life.current();
  // Copied now, since the teleport moves the body and _die removes it.
  const Point at = body->at;
  events.push_back(elite_hit_event(enemy_id, at, hp, by, hit.dead, heart_array(body->pips())));
  if (hit.dead) {
    _die(run, events, at);
    return;
  }
  _teleport(run, events, *body);
  if (mode == ARENA) {
    _drop_rubble(run, events, RUBBLE_PER_HIT);
    _spawn_crate(run, events);
  } else if (mode == ROOM) {
    _drop_rubble(run, events, ROOM_RUBBLE_PER_HIT);
  }
}

void Wizard::_teleport(Run& run, Array& events, Enemy& body) {
  const Point hero = run.hero.at;
  Array options;
  std::vector<Point> spots;
  std::vector<int32_t> spot_sides;
  // A corner is offered under each of its two sides.
  for (int32_t candidate = TOP; candidate <= LEFT; ++candidate) {
    // Only cells offered under the current side are skipped; its corners can still come up under
    // the neighbouring sides.
    if (candidate == side) continue;
    for (Point cell : sides_abs(candidate)) {
      if (cell == body.at || cell == hero || _touches(cell, hero)) continue;
      if (run.thing_at(cell) || run.enemy_at(cell)) continue;
      if (mode == SUMMON && !run.maze.is_active(cell)) continue;
      options.emplace_back(cell);
      spots.push_back(cell);
      spot_sides.push_back(candidate);
    }
  }
  // With no free spot the wizard stays where it is, and no teleport event is sent.
  if (options.empty()) return;
  const size_t chosen = static_cast<size_t>(run.pick("elite_teleport", options));
  const Point from = body.at;
  // The side is the one the cell was offered under, not what side_of would say: corner (0, 0)
  // picked under LEFT gives LEFT, not TOP.
  side = spot_sides[chosen];
  body.at = spots[chosen];
  events.push_back(elite_teleport_event(enemy_id, from, body.at));
}

void Wizard::_drop_rubble(Run& run, Array& events, int32_t count) {
  const Maze& maze = run.maze;
  std::vector<Point> area_cells = mode == ARENA ? maze.active_cells() : maze.room_cells(room_id);
  if (mode == ROOM) {
    // Rubble must not fall on a doorway. The door cells also drop out of the connection test
    // below, so the rest of the room has to hold together without them.
    for (Point door : door_cells(maze, room_id)) std::erase(area_cells, door);
  }
  // Starts with the blocks already owned and grows with each drop, so each new block is tested
  // together with all earlier ones.
  std::vector<Point> taken = rubble;
  std::vector<Point> fallen;
  for (int32_t dropped = 0; dropped < count; ++dropped) {
    Array options;
    std::vector<Point> spots;
    for (Point cell : area_cells) {
      if (cell == run.hero.at || run.thing_at(cell) || run.enemy_at(cell)) continue;
      if (!_connected_without(maze, area_cells, taken, cell)) continue;
      options.emplace_back(cell);
      spots.push_back(cell);
    }
    // Fewer blocks than asked may fall, even none; the event then lists just those that did.
    if (options.empty()) break;
    const Point block = spots[static_cast<size_t>(run.pick("elite_rubble", options))];
    run.things[maze.idx(block)] = Thing::make(Thing::RUBBLE, block, RUBBLE_HITS);
    taken.push_back(block);
    fallen.push_back(block);
  }
  rubble.insert(rubble.end(), fallen.begin(), fallen.end());
  events.push_back(rubble_event(fallen));
}

void Wizard::_spawn_crate(Run& run, Array& events) {
  Array options;
  std::vector<Point> spots;
  for (Point cell : run.maze.active_cells()) {
    // Unlike rubble, a crate is placed without a connection test.
    if (cell == run.hero.at || run.thing_at(cell) || run.enemy_at(cell)) continue;
    options.emplace_back(cell);
    spots.push_back(cell);
  }
  if (options.empty()) return;
  const Point crate = spots[static_cast<size_t>(run.pick("elite_crate", options))];
  run.things[run.maze.idx(crate)] = Thing::make(Thing::CRATE, crate);
  events.push_back(crate_spawn_event(crate));
}

int64_t Wizard::hit_rubble(Run& run, const Thing& block, Array& events) {
  // The cell is copied because it is still needed after the thing has been erased.
  const Point at = block.at;
  Thing* thing = run.thing_at(at);
  if (!thing) return 0;
  // A fresh block has value 3: two hits leave 2 and then 1, and the third breaks it.
  thing->value -= 1;
  if (thing->value > 0) {
    events.push_back(rubble_hit_event(at, thing->value));
    return thing->value;
  }
  run.things.erase(run.maze.idx(at));
  std::erase(rubble, at);
  events.push_back(rubble_break_event(at));
  return 0;
}

void Wizard::_die(Run& run, Array& events, Point at) {
  // A copy, because the body is erased below and a summon's reward still needs it.
  const Enemy body = *enemy(run);
  run.kills += 1;
  std::erase_if(run.enemies, [this](const Enemy& e) { return e.id == enemy_id; });
  _set_phase(DEAD, "killed");
  cells.clear();
  if (mode == ARENA) {
    // The maze's key cell and the key thing are set together, so that both name the cell where the
    // wizard fell.
    run.maze.key = at;
    run.things[run.maze.idx(at)] = Thing::make(Thing::KEY, at);
    events.push_back(elite_dead_event(enemy_id, at, at));
    return;
  }
  events.push_back(elite_dead_event(enemy_id, at, NO_KEY));
  if (mode == SUMMON) {
    Necromancer::summon_reward(run, body, events);
    return;
  }
  Turn::_prize(run, events, at, "elite", LOOT_COINS);
  run.elite_piece_drop(*this, at, events);
}

void Wizard::crumble() {
  // Set before the phase change, as in take_hit, so that cadence() answers DEAD from here on.
  hp = 0;
  _set_phase(DEAD, "crumbled");
  cells.clear();
}

}  // namespace game
