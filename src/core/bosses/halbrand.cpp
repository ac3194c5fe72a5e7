// Halbrand's arena, his phases, his hits and his part of the run's checks and hash.
#include "core/bosses/halbrand.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/rules/events/boss_events.hpp"
#include "core/rules/events/hit_events.hpp"
#include "core/rules/run.hpp"

namespace game {

namespace {

bool may_lie_on_a_boss_floor(int32_t kind) {
  return kind == Thing::STAIRS || kind == Thing::KEY || kind == Thing::POTION || kind == Thing::ELIXIR;
}

}  // namespace

Value BossLane::to_value() const { return Dict{{"dir", dir}, {"cells", Array(cells.begin(), cells.end())}}; }

// The plain form with the lane's two ends added after it. An empty lane has no ends to read, so
// both become NO_CELL.
Value BossLane::event_form() const {
  Dict form{{"dir", dir}, {"cells", Array(cells.begin(), cells.end())}};
  form.set("from", cells.empty() ? Boss::NO_CELL : cells.front());
  form.set("to", cells.empty() ? Boss::NO_CELL : cells.back());
  return form;
}

bool BossLane::holds(Point cell) const { return std::find(cells.begin(), cells.end(), cell) != cells.end(); }

// Order and direction don't count. Equal sizes plus one-way inclusion prove the sets equal only
// while no lane repeats a cell.
bool BossLane::same_cells(const BossLane& other) const {
  return cells.size() == other.cells.size() &&
         std::all_of(cells.begin(), cells.end(), [&](Point cell) { return other.holds(cell); });
}

Halbrand& Halbrand::build(Run& run, Rng&, int64_t first_id, int64_t phase, bool descent_floor) {
  // Keeps the index into PHASE_HP in range: a phase of 0 builds as 1, and 5 as 3.
  const int64_t p = std::clamp<int64_t>(phase, 1, 3);
  // The maze comes first, since the things below are keyed by its cell indexes. It is a fresh one,
  // so the stairs and seed have to be set after it.
  run.maze = _arena_maze(SIZE, PILLARS, START);
  if (descent_floor) run.maze.stairs = STAIRS;
  run.maze.seed_value = run.seed_value;
  run.things.clear();
  if (descent_floor) run.things[run.maze.idx(STAIRS)] = Thing::make(Thing::STAIRS, STAIRS);
  run.traps.clear();

  auto boss = std::make_unique<Halbrand>();
  boss->descent = descent_floor;
  boss->_place_body(run, Enemy::HALBRAND, first_id, SPAWN, PHASE_HP[static_cast<size_t>(p - 1)], p);
  // Taken before the pointer is moved away; the boss object itself stays where it is, so the
  // reference holds as long as the run keeps this boss.
  Halbrand& made = *boss;
  run.boss = std::move(boss);
  return made;
}

int64_t Halbrand::phase_of(int64_t value) const { return phase_for(value); }

// Of 8 hit points, 8 and 7 are phase 1, 6 to 4 are phase 2, and the rest are phase 3.
int64_t Halbrand::phase_for(int64_t value) {
  if (value >= 7) return 1;
  if (value >= 4) return 2;
  return 3;
}

std::string Halbrand::skill_refusal(const Run& run) const { return refusal_next_to(run, *this); }

// Takes any boss, not just Halbrand. A missing body is tested first because its cell is read next;
// then a wall or distance between the two refuses the skill, and phase 3 locks it even side by
// side. An empty text lets it go ahead.
std::string Halbrand::refusal_next_to(const Run& run, const Boss& boss) {
  const Enemy* body = boss.enemy(run);
  if (!body || !run.maze.connected(run.hero.at, body->at)) return std::string(Refusal::NO_DUEL);
  if (boss.current_phase() >= 3) return std::string(Refusal::BOSS_LOCK);
  return "";
}

// Answers whether the boss is dead. With the body already gone that rests on hp alone, and no
// event is added.
bool Halbrand::take_hit(Run& run, Array& events, int64_t amount, bool crit) {
  Enemy* body = enemy(run);
  if (!body) return hp <= 0;
  _strike_body(*body, events, amount, crit);
  // Brings the copy back in line with the body; the phase and death tests below and invariants()
  // depend on it.
  hp = body->life.current();
  if (hp <= 0) {
    // Read now because _remove_body() erases the enemy that body points to.
    const int64_t id = body->id;
    const Point at = body->at;
    // An endless floor goes on down: the key falls where he did. An adventure ends with him.
    const Point key = _remove_body(run, descent && !run.is_adventure());
    if (descent) {
      lanes.clear();
      cadence = std::string(CADENCE_REST);
    }
    events.push_back(boss_dead_event(id, std::nullopt, at, key));
    return true;
  }
  // A hit from 7 to 6 moves phase 1 to 2 and is announced once. shown_phase only rises here, so a
  // later hit within phase 2 adds no phase event.
  if (const int64_t phase = current_phase(); phase > shown_phase) {
    events.push_back(boss_phase_event(body->id, std::nullopt, phase, shown_phase, hp));
    shown_phase = phase;
  }
  return false;
}

// These bytes feed the state hash, so a change of order, separator or spacing changes the hash of
// an unchanged fight.
void Halbrand::write_signature(TextOut& out) const {
  _write_signature_head(out, "hb");
  out.number(engage_dir);
  out.write("|");
  out.write(cadence);
  out.write("|");
  out.number(wait);
  out.write("|[");
  for (size_t i = 0; i < lanes.size(); ++i) {
    // A lane of direction 2 over (1, 2) and (1, 3) comes out as [2, "[(1, 2), (1, 3)]"].
    out.write(i > 0 ? ", [" : "[");
    out.number(lanes[i].dir);
    // A lane's cells are one quoted text of the list.
    out.write(", \"");
    // Points hold no quote or backslash, so the list can stand between plain quotes without
    // escaping.
    out.list(lanes[i].cells);
    out.write("\"]");
  }
  out.write("]|");
  out.flag(kited);
  out.write("|");
  out.number(shown_phase);
}

std::vector<std::string> Halbrand::invariants(const Run& run) const {
  std::vector<std::string> broken;
  // Messages are built even when the rule holds, so their arguments must cope with a missing body
  // or thing.
  auto check = [&broken](bool holds, std::string message) {
    if (!holds) broken.push_back(std::move(message));
  };
  const Enemy* body = enemy(run);
  check(!body || body->life.current() == hp,
        fmt::format("boss hp {} != his enemy's life {}", hp, body ? body->life.current() : 0));
  // The body may be missing only once hp has reached zero.
  check(hp <= 0 || body, fmt::format("boss hp {} with no body", hp));
  check(!run.in_duel(), fmt::format("a duel on (enemy {}) in the boss fight", run.duel_enemy_id));
  // Off a descent floor nothing may lie in the arena; on one, only the four kinds allowed above.
  check(descent || run.things.empty(), fmt::format("{} things in the boss arena", run.things.size()));
  if (descent) {
    for (const auto& [index, thing] : run.things) {
      check(may_lie_on_a_boss_floor(thing.kind), fmt::format("a {} in the boss arena", thing.kind_name()));
    }
  }
  const Thing* underfoot = body ? run.thing_at(body->at) : nullptr;
  check(!underfoot, fmt::format("the boss on a {}", underfoot ? underfoot->kind_name() : ""));
  check(run.maze.is_active(run.hero.at), fmt::format("hero on a pillar at ({},{})", run.hero.at.x, run.hero.at.y));
  return broken;
}

}  // namespace game
