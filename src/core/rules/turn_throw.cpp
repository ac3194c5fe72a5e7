// Throwing a rock.
#include "core/bosses/necromancer.hpp"
#include "core/rules/events/heart_values.hpp"
#include "core/rules/events/hit_events.hpp"
#include "core/rules/events/item_events.hpp"
#include "core/rules/events/refusal_events.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

namespace {

struct Flight {
  Point to;
  std::string_view stop = "wall";
  Enemy* target = nullptr;
};

// Straight on through open walls until the dark, an enemy or something that stops shots.
Flight fly(Run& run, Point from, int32_t dir) {
  Flight flight{from};
  for (Point cell : run.maze.line(from, dir)) {
    if (!run.fog.is_visible(cell)) {
      flight.stop = "fog";
      break;
    }
    flight.to = cell;
    if (Enemy* enemy = run.enemy_at(cell)) {
      flight.stop = "enemy";
      flight.target = enemy;
      break;
    }
    if (const Thing* thing = run.thing_at(cell); thing && thing->stops_shots()) {
      flight.stop = "crate";
      break;
    }
  }
  return flight;
}

bool is_boss_body(const Run& run, const Enemy& enemy) { return run.boss && run.boss->enemy_id == enemy.id; }

bool is_halbrand(const Run& run, const Enemy& enemy) {
  return is_boss_body(run, enemy) && run.boss->foe() == "halbrand";
}

bool is_warden(const Run& run, const Enemy& enemy) { return is_boss_body(run, enemy) && run.boss->foe() == "warden"; }

// True when the rock killed the target.
bool strike(Array& events, Enemy& target) {
  const int64_t damage = target.life.capped(Turn::THROW_DAMAGE);
  const LifeHit hit = target.life.damage(Turn::THROW_DAMAGE, false);
  const HitOutcome outcome{.damage = damage,
                           .crit = false,
                           .lost = hit.lost,
                           .armor_lost = hit.armor_lost,
                           .hp = target.life.current(),
                           .dead = hit.dead};
  events.push_back(throw_hit_event(target.id, outcome, heart_array(target.pips())));
  return hit.dead;
}

}  // namespace

Array Turn::throw_rock(Run& run, int64_t dir) {
  if (std::string reason = run.refusal("throw"); !reason.empty()) return {reject("throw", reason)};
  const int64_t d = dir < 0 ? run.hero.facing : dir;
  if (d > DIR_W) return {reject("throw", Refusal::BAD_DIR)};
  const int32_t way = static_cast<int32_t>(d);
  _count_turn(run);
  _clear_moved(run);
  run.hero.facing = way;

  const Point from = run.hero.at;
  const Flight flight = fly(run, from, way);
  Array events{throw_event(from, flight.to, way, flight.target ? flight.target->id : -1, flight.stop)};
  bool tick = true;
  if (flight.target) {
    if (Wizard* wizard = run.elite_of(*flight.target)) {
      wizard->take_hit(run, events, "throw");
      _fight_won_check(run, events);
    } else if (is_halbrand(run, *flight.target)) {
      // His death, if this is it, is his own and no ordinary kill.
      strike(events, *flight.target);
      _boss_phase_check(run, events);
    } else if (is_warden(run, *flight.target)) {
      // A rock bounces off his armour.
      events.push_back(warden_throw_hit_event(flight.target->id, flight.target->life.current()));
    } else if (is_boss_body(run, *flight.target) && necromancer_of(run)) {
      // A hit he survives holds his clock for the turn; his death ends the action.
      if (_necro_strike(run, events, "throw")) return events;
      tick = false;
    } else if (!is_boss_body(run, *flight.target) && strike(events, *flight.target)) {
      _kill(run, events, flight.target->id, false);
    }
  }
  // The hero did not move: the skellies and the world answer, and no cell is handled.
  _move_from(run, events, MOVE_ENEMIES, false, tick);
  return events;
}

}  // namespace game
