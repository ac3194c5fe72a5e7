// Moving: the move entry with its bump cases and the stages every move goes through.
#include <optional>

#include "core/bosses/boss.hpp"
#include "core/bosses/necromancer.hpp"
#include "core/bosses/wizard.hpp"
#include "core/rules/events/hero_events.hpp"
#include "core/rules/events/refusal_events.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

namespace {

// How a move goes on after the hero's step or bump.
enum class Answer {
  SPENT,          // the hero stays; the world answers
  STEPPED,        // the hero is on the new cell; it is handled, then the world answers
  SPENT_NO_TICK,  // as SPENT, with the Necromancer's clock held
  ENDED,          // nothing more happens in this action
};

Answer bonk(Array& events, Point from, int32_t dir, std::string_view reason) {
  events.push_back(bonk_event(from, dir, reason));
  return Answer::SPENT;
}

// A Wizard struck by the hero's bump; a fight against it may be won there.
Answer strike_wizard(Run& run, Array& events, Wizard& wizard) {
  wizard.take_hit(run, events, "bump");
  Turn::_fight_won_check(run, events);
  return Answer::SPENT;
}

// An exchange of blows takes the whole action: no move stage follows the bump.
Answer engage_boss(Run& run, Array& events, int32_t dir) {
  Turn::_boss_bump(run, events, dir);
  return Answer::ENDED;
}

// A hit he survives holds his clock for the turn; his death ends the action.
Answer strike_necromancer(Run& run, Array& events) {
  return Turn::_necro_strike(run, events, "bump") ? Answer::ENDED : Answer::SPENT_NO_TICK;
}

Answer hit_rubble(Run& run, Array& events, Wizard& owner, const Thing& block) {
  owner.hit_rubble(run, block, events);
  return Answer::SPENT;
}

// The Necromancer's lanes and clock come before the boss's turn that closes the world's answer.
void necromancer_traps(Run& run, Array& events) {
  if (Necromancer* necromancer = necromancer_of(run); necromancer && !run.over) necromancer->tick_traps(run, events);
}

void necromancer_clock(Run& run, Array& events) {
  Necromancer* necromancer = necromancer_of(run);
  if (!necromancer || run.over) return;
  necromancer->tick_clock(run, events);
  run.refresh_fog();
}

Answer bump_enemy(Run& run, Array& events, Enemy& enemy, int32_t dir) {
  if (Wizard* wizard = run.elite_of(enemy); wizard && wizard->hero_inside(run))
    return strike_wizard(run, events, *wizard);
  if (run.boss && run.boss->enemy_id == enemy.id) {
    if (run.boss->exchange_boss()) return engage_boss(run, events, dir);
    if (necromancer_of(run)) return strike_necromancer(run, events);
  }
  return bonk(events, run.hero.at, dir, "enemy");
}

// None when the thing lets the hero onto its cell.
std::optional<Answer> bump_thing(Run& run, Array& events, const Thing& thing, int32_t dir) {
  const Point from = run.hero.at;
  const Point to = thing.at;
  switch (thing.kind) {
    case Thing::CRATE:
      Turn::_break_crate(run, events, to, dir);
      return Answer::SPENT;
    case Thing::RUBBLE:
      if (Wizard* owner = run.elite_with_rubble(to)) return hit_rubble(run, events, *owner, thing);
      return bonk(events, from, dir, "wall");
    case Thing::HOLE:
      return bonk(events, from, dir, "hole");
    case Thing::CHEST:
      Turn::_open_chest(run, events, to, dir);
      return Answer::SPENT;
    case Thing::CRACK:
      // The fall leaves a tell pending; its grade carries the move on.
      Turn::_fall(run, events, to, from, dir);
      return Answer::ENDED;
    default:
      return std::nullopt;
  }
}

Answer step(Run& run, Array& events, Point to, int32_t dir) {
  const Point from = run.hero.at;
  run.hero.at = to;
  ++run.steps;
  if (run.trace) run.trace_room();
  events.push_back(move_event(from, to, dir));
  return Answer::STEPPED;
}

// The first case that matches decides what the hero does toward the next cell.
Answer meet(Run& run, Array& events, int32_t dir) {
  const Point from = run.hero.at;
  if (!run.maze.is_open(from, dir)) return bonk(events, from, dir, "wall");
  const Point to = run.maze.neighbor_cell(from, dir);
  if (Enemy* enemy = run.enemy_at(to)) return bump_enemy(run, events, *enemy, dir);
  if (const Thing* thing = run.thing_at(to)) {
    if (std::optional<Answer> answer = bump_thing(run, events, *thing, dir)) return *answer;
  }
  return step(run, events, to, dir);
}

}  // namespace

Array Turn::move(Run& run, int64_t dir) {
  if (std::string reason = run.refusal("move"); !reason.empty()) return {reject("move", reason)};
  if (dir < DIR_N || dir > DIR_W) return {reject("move", Refusal::BAD_DIR)};
  const int32_t d = static_cast<int32_t>(dir);
  _count_turn(run);
  _clear_moved(run);
  run.hero.facing = d;
  Array events;
  const Answer answer = meet(run, events, d);
  if (answer != Answer::ENDED) {
    _move_from(run, events, MOVE_ENEMIES, answer == Answer::STEPPED, answer != Answer::SPENT_NO_TICK);
  }
  return events;
}

GameEvent Turn::reject(std::string_view action, std::string_view reason) { return rejected_event(action, reason); }

void Turn::_move_from(Run& run, Array& events, int64_t stage, bool moved, bool tick) {
  if (stage <= MOVE_ENEMIES) _enemies_act(run, events);
  if (run.over) return;
  if (stage <= MOVE_SAME_TILE && moved) {
    const std::string status = _same_tile(run, events);
    if (status == "clear") run.refresh_fog();
    // A tell waits for its grade; a clear, a new floor or a change of level ends the turn.
    if (!status.empty()) return;
  }
  _move_tail(run, events, tick);
}

void Turn::_move_tail(Run& run, Array& events, bool tick) {
  // A finished run answers nothing more.
  if (run.over) return;
  _lab_rearm(run, events);
  run.refresh_fog();
  if (_archers_act(run, events)) return;
  const bool duel_began = _scan(run, events);
  // A duel that has just begun holds the wall traps' fire.
  _wall_traps_act(run, events, duel_began);
  if (run.over) return;
  necromancer_traps(run, events);
  if (tick) necromancer_clock(run, events);
  _elite_act(run, events);
  _boss_act(run, events);
}

void Turn::_elite_act(Run& run, Array& events) {
  for (Wizard& wizard : run.elites) {
    if (run.over) return;
    const bool killed = wizard.act(run, events);
    run.refresh_fog();
    if (killed) {
      _die(run, events, "elite");
      return;
    }
  }
}

void Turn::_fight_won_check(Run& run, Array& events) {
  if (!run.is_fight() || run.fight_foe != "wizard" || run.over || run.elites.empty()) return;
  if (run.elites.front().hp <= 0) run.end_fight(events);
}

void Turn::_clear_moved(Run& run) {
  for (Enemy& enemy : run.enemies) enemy.moved_this_turn = false;
}

void Turn::_count_turn(Run& run) {
  ++run.turn;
  ++run.floor_turn;
}

}  // namespace game
