// The Necromancer struck: one half-heart a hit, a new phase now and then, a vanish far from the hero, and his
// death, which takes his summons with him.
#include <algorithm>

#include "core/bosses/necromancer.hpp"
#include "core/rules/events/boss_events.hpp"
#include "core/rules/events/hit_events.hpp"
#include "core/rules/events/necromancer_events.hpp"
#include "core/rules/run.hpp"

namespace game {

namespace {

// The free cells reachable from the hero at the greatest distance from him, among the cells that qualify.
template <typename Qualifies>
Array farthest_free(const Run& run, const std::vector<int32_t>& dist, Qualifies qualifies) {
  // Ties are kept, so distances 4, 6, 6, 5 leave the two cells at 6. The result is empty when no
  // cell passes.
  Array best;
  int32_t most = -1;
  for (Point cell : run.maze.active_cells()) {
    const int32_t d = dist[static_cast<size_t>(run.maze.idx(cell))];
    // A negative distance marks a cell the hero can't reach. The qualifying test comes before the
    // maximum is raised, so a far cell that fails it never shuts out a nearer one that passes.
    if (d < 0 || d < most || !Necromancer::is_free(run, cell, run.hero.at) || !qualifies(cell)) continue;
    if (d > most) best.clear();
    most = d;
    best.emplace_back(cell);
  }
  return best;
}

}  // namespace

// Returns true once he is dead. With no body in the run it sends no event and simply answers from
// hp.
bool Necromancer::take_hit(Run& run, Array& events, std::string_view by) {
  Enemy* body = enemy(run);
  if (!body) return hp <= 0;
  const int64_t damage = body->life.capped(1);
  const LifeHit hit = body->life.damage(1, false);
  events.push_back(necromancer_hit_event(body->id,
                                         {.damage = damage,
                                          .crit = false,
                                          .lost = hit.lost,
                                          .armor_lost = hit.armor_lost,
                                          .hp = body->life.current(),
                                          .dead = hit.dead},
                                         by));
  // hp repeats the body's life, and invariants() reports any difference while the body stands, so
  // it must be refreshed after the damage.
  hp = body->life.current();
  if (hp <= 0) {
    // _die erases the body from run.enemies, so body must not be used after this call.
    _die(run, events, *body);
    return true;
  }
  // shown_phase is the last phase announced, which keeps a phase from being announced twice. The
  // event carries the old value too, so it is built before the assignment.
  if (const int64_t phase = current_phase(); phase > shown_phase) {
    events.push_back(boss_phase_event(enemy_id, foe(), phase, shown_phase, hp));
    shown_phase = phase;
    _change_phase(run, events, phase);
  }
  // This comes after the phase change, so a wizard raised there rises near the cell where he was
  // struck, not the one he flees to. The phase change may add to or erase from run.enemies, so
  // vanish looks the body up again instead of taking the pointer.
  vanish(run, events);
  // Every hit he survives sets the clock back to its full count.
  clock = CLOCK;
  events.push_back(necro_clock_event(enemy_id, clock, false, true));
  return false;
}

// Phase 2 grades the skellies already standing, while those raised later get their grade in _rise.
// Phase 3 brings in one wizard.
void Necromancer::_change_phase(Run& run, Array& events, int64_t phase) {
  if (phase == 2) {
    for (Enemy& summon : run.enemies) {
      if (summon.summoned && summon.kind == Enemy::SKELLY) summon.graded = true;
    }
    return;
  }
  if (phase != 3) return;
  const std::vector<const Enemy*> alive = summons(run);
  if (std::any_of(alive.begin(), alive.end(), [](const Enemy* e) { return e->kind == Enemy::WIZARD; })) return;
  // _raise_kinds does not check MAX_SUMMONS itself, so a place is cleared first. The pointers in
  // alive are not used past this point, since the cull erases from run.enemies.
  if (std::ssize(alive) >= MAX_SUMMONS) _cull(run, events);
  _raise_kinds(run, events, {Enemy::WIZARD});
}

// The search loosens step by step: the two target sectors off the lanes, then any sector off the
// lanes, then any sector at all. If nothing is free he stays put and no event is sent.
void Necromancer::vanish(Run& run, Array& events) {
  Enemy* body = enemy(run);
  if (!body) return;
  const std::vector<int32_t> dist = run.maze.distances(run.hero.at);
  const CellSet lanes = lane_cells(run);
  auto off_lane = [&](Point cell) { return !lanes.contains(run.maze.idx(cell)); };
  Array options;
  if (const int32_t sector = sector_of(body->at); sector >= 0) {
    const int32_t turn = turn_dir(current_phase());
    for (int32_t away : {QUARTER, QUARTER + 1}) {
      // The double modulo keeps the sector in 0..7, because % keeps the sign in C++: a sum of -2
      // becomes -2 + 8 = 6, and a sum of 9 becomes 1.
      const int32_t target = ((sector + turn * away) % 8 + 8) % 8;
      options = farthest_free(run, dist, [&](Point cell) { return sector_of(cell) == target && off_lane(cell); });
      if (!options.empty()) break;
    }
  }
  if (options.empty()) options = farthest_free(run, dist, [&](Point cell) { return sector_of(cell) >= 0 && off_lane(cell); });
  if (options.empty()) options = farthest_free(run, dist, [](Point cell) { return sector_of(cell) >= 0; });
  if (options.empty()) return;
  size_t chosen = 0;
  // The run's dice are used only for a real tie. His own cell is never an option, as is_free
  // rejects a cell with an enemy on it.
  if (options.size() > 1) chosen = static_cast<size_t>(run.pick("necro_vanish", options));
  const Point from = body->at;
  body->at = options[chosen].as_point();
  events.push_back(necro_vanish_event(enemy_id, foe(), from, body->at));
}

void Necromancer::_die(Run& run, Array& events, Enemy& body) {
  // Copied first, because the erase below ends the life of what body refers to.
  const Point at = body.at;
  run.kills += 1;
  std::erase_if(run.enemies, [this](const Enemy& e) { return e.id == enemy_id; });
  Point key = NO_CELL;
  // An endless floor goes on down from where he fell; an adventure or a fight ends with him.
  if (descent && !run.is_adventure()) {
    key = at;
    run.maze.key = at;
    run.things[run.maze.idx(at)] = Thing::make(Thing::KEY, at);
  }
  events.push_back(boss_dead_event(enemy_id, foe(), at, key));
  // His summons crumble with him: no kill and no reward.
  std::vector<Enemy> crumbled;
  // The summons are copied before they are erased, since the loop that follows still needs their
  // ids, kinds and cells for the events.
  for (const Enemy& summon : run.enemies) {
    if (summon.summoned) crumbled.push_back(summon);
  }
  std::erase_if(run.enemies, [](const Enemy& e) { return e.summoned; });
  for (const Enemy& summon : crumbled) {
    if (Wizard* wizard = run.elite_of(summon)) wizard->crumble();
    // A duel with a crumbled summon has to end here, or the run would keep the id of an enemy it
    // no longer holds.
    if (run.duel_enemy_id == summon.id) run.duel_enemy_id = Run::NO_ENEMY;
    events.push_back(summon_crumble_event(summon.id, summon.kind_name(), summon.at));
  }
}

}  // namespace game
