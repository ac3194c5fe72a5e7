// The Warden's hall as built for a start phase, his phases and hits, and his part of the run's hash.
#include "core/bosses/warden.hpp"

#include <algorithm>

#include "core/bosses/halbrand.hpp"
#include "core/rules/events/boss_events.hpp"
#include "core/rules/events/warden_events.hpp"
#include "core/rules/run.hpp"

namespace game {

// Builds in a fixed order: maze, stairs, holes, body, then pools and crates, which are given the
// hero's and the boss's start cells. The phase is clamped to 1..3 and indexes the start tables.
Warden& Warden::build(Run& run, Rng& rng, int64_t first_id, int64_t phase, bool descent_floor) {
  const int64_t p = std::clamp<int64_t>(phase, 1, 3);
  const size_t at_phase = static_cast<size_t>(p - 1);
  run.maze = _arena_maze(SIZE, PILLARS, HERO_START[at_phase]);
  run.maze.seed_value = run.seed_value;
  run.things.clear();
  run.traps.clear();

  auto boss = std::make_unique<Warden>();
  boss->descent = descent_floor;
  if (descent_floor) {
    run.maze.stairs = STAIRS;
    run.things[run.maze.idx(STAIRS)] = Thing::make(Thing::STAIRS, STAIRS);
  }
  // A later start phase finds the outer rings already gone.
  for (int32_t ring = 0; ring <= p - 2; ++ring) {
    for (Point cell : ring_cells(ring)) _make_hole(run, cell);
  }

  boss->_place_body(run, Enemy::WARDEN, first_id, BOSS_START[at_phase], PHASE_START[at_phase], p);
  // Taken before the move, which leaves boss null. The object itself stays where it is, so the
  // reference is good for as long as run.boss owns it.
  Warden& made = *boss;
  run.boss = std::move(boss);

  const Point hero_cell = HERO_START[at_phase];
  const Point boss_cell = BOSS_START[at_phase];
  for (int64_t n = 0; n < POOLS; ++n) made._add_pool(run, &rng, true, hero_cell, boss_cell, false);
  // Adds the pool that each phase already passed would have raised, as _phase_rise does in play,
  // with the last argument true for phase 3 in both places.
  for (int64_t q = 2; q <= p; ++q) made._add_pool(run, &rng, false, hero_cell, boss_cell, q == 3);
  if (p >= 2) {
    // The crates' events are dropped, since this function has no event list to hand them on.
    Array unkept;
    made._add_crates(run, &rng, unkept, hero_cell);
  }
  return made;
}

int64_t Warden::phase_of(int64_t value) const { return Halbrand::phase_for(value); }

std::string Warden::skill_refusal(const Run& run) const { return Halbrand::refusal_next_to(run, *this); }

// Returns true once he is dead. With no body it answers from hp and changes nothing.
bool Warden::take_hit(Run& run, Array& events, int64_t amount, bool crit) {
  Enemy* body = enemy(run);
  if (!body) return hp <= 0;
  _strike_body(*body, events, amount, crit);
  hp = body->life.current();
  if (hp <= 0) {
    // The id and cell are copied before _remove_body, after which body is not used again.
    const int64_t id = body->id;
    const Point at = body->at;
    // The hall stops with him; its pools and holes stay.
    bombs.clear();
    cracks.clear();
    new_cracks.clear();
    const Point key = _remove_body(run, descent && !run.is_adventure());
    events.push_back(boss_dead_event(id, foe(), at, key));
    return true;
  }
  if (const int64_t phase = current_phase(); phase > shown_phase) {
    events.push_back(boss_phase_event(body->id, foe(), phase, shown_phase, hp));
    // Every phase in between is played. A blow that takes him from phase 1 to 3 runs phase 2 and
    // then 3, so both rings crack. shown_phase is the loop's starting point and is therefore
    // updated afterwards.
    for (int64_t rise = shown_phase + 1; rise <= phase; ++rise) _phase_rise(run, events, rise);
    shown_phase = phase;
  }
  return false;
}

void Warden::_phase_rise(Run& run, Array& events, int64_t phase) {
  // Phase 2 cracks ring 0 and phase 3 ring 1, the same rings build digs out for a later start.
  const int32_t ring = static_cast<int32_t>(phase - 2);
  std::vector<Point> cracked;
  for (Point cell : ring_cells(ring)) {
    // A cell already cracking, in either list, is passed over, so it is neither listed twice nor
    // announced again.
    const bool known =
        cracks.contains(cell) || std::find(new_cracks.begin(), new_cracks.end(), cell) != new_cracks.end();
    if (!is_hole(run, cell) && !known) cracked.push_back(cell);
  }
  new_cracks.insert(new_cracks.end(), cracked.begin(), cracked.end());
  if (!cracked.empty()) events.push_back(ring_crack_event(enemy_id, foe(), ring, cracked, CRACK_TURNS, true));

  const Enemy* body = enemy(run);
  const Point boss_cell = body ? body->at : NO_CELL;
  const std::vector<Point> pool = _add_pool(run, nullptr, false, run.hero.at, boss_cell, phase == 3);
  if (!pool.empty()) events.push_back(pool_rise_event(enemy_id, foe(), pool));
  _add_crates(run, nullptr, events, run.hero.at);
}

// The order of the fields and the separators shape the text, so moving, adding or dropping one
// changes the hash for the same state. An empty list of bombs or cracks still writes its brackets,
// which keeps the fields apart.
void Warden::write_signature(TextOut& out) const {
  const auto cell_count = [&out](Point cell, int64_t count, bool first) {
    out.write(first ? "[" : ", [");
    out.point(cell);
    out.write(", ");
    out.number(count);
    out.write("]");
  };
  _write_signature_head(out, "wd");
  out.number(engage_dir);
  out.write("|");
  out.number(engage_hp);
  out.write("|");
  out.number(shown_phase);
  out.write("|");
  out.list(pools);
  out.write("|[");
  for (size_t i = 0; i < bombs.size(); ++i) cell_count(bombs[i].at, bombs[i].left, i == 0);
  out.write("]|[");
  // The cracks are walked without an index, so a flag tells which entry goes without the leading
  // comma.
  bool first = true;
  for (const auto& [cell, left] : cracks) {
    cell_count(cell, left, first);
    first = false;
  }
  out.write("]|");
  out.list(new_cracks);
  out.write("|");
  out.point(edge_at);
  out.write("|");
  out.write(edge_cause);
  out.write("|");
  out.number(lost_turns);
  out.write("|");
  out.number(volley);
  out.write("|");
  out.number(cooldown);
}

}  // namespace game
