// Boss exchanges: opened by a bump or the skill, played through the duel's clashes without a duel, and ended by
// the boss breaking away and taking his turn; and the boss's turn at the end of the world's answer.
#include <algorithm>

#include "core/bosses/halbrand.hpp"
#include "core/bosses/warden.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/events/boss_events.hpp"
#include "core/rules/events/late_keys.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

namespace {

// Null both without a boss and for a boss of another class, since dynamic_cast passes a null
// pointer through; callers test the result and need no check of run.boss first.
Halbrand* halbrand_of(Run& run) { return dynamic_cast<Halbrand*>(run.boss.get()); }

Warden* warden_of(Run& run) { return dynamic_cast<Warden*>(run.boss.get()); }

// Takes the array by value so that a caller can move a result's events in; the elements are then
// moved on, in their order.
void add(Array& events, Array more) {
  events.insert(events.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// The body turns back toward the hero, who came at it in direction dir.
void open_exchange(Run& run, Array& events, Enemy& body, int32_t dir, bool skill) {
  // Dereferenced unchecked: both callers have already got a body from run.boss.
  Boss& boss = *run.boss;
  boss.engage(dir);
  body.dir = Maze::dir_opposite(dir);
  GameEvent engage = boss_engage_event(body.id, body.at, dir, boss.current_phase(), boss.hp, skill);
  set_boss_keys(engage, Turn::_boss_tag(run));
  events.push_back(std::move(engage));
}

}  // namespace

// Also empty without a boss, so callers need no check of their own.
std::string Turn::_boss_tag(const Run& run) {
  if (!run.boss || run.boss->foe() == "halbrand") return "";
  return run.boss->foe();
}

// Opens the exchange, then either stores a challenge and returns, leaving the rest to the call
// that brings its grade, or plays the first clash at once.
void Turn::_boss_bump(Run& run, Array& events, int32_t dir) {
  Enemy* body = run.boss->enemy(run);
  if (!body) return;
  open_exchange(run, events, *body, dir, false);
  // In his last phase every exchange is one lock of blades.
  if (run.boss->current_phase() >= 3) {
    // His grade is drawn before the challenge goes out and is stored with it; _boss_lock later
    // uses it to price a lost lock.
    const int64_t grade = _boss_grade(run, *body);
    _pend_boss(run, events, Duel::QTE_LOCK, Halbrand::SLOT_LOCK, grade);
    return;
  }
  const std::string kind = run.qte_slots.get_text("attack");
  // With no attack challenge the clash runs within this call, the empty kind and grade -1 standing
  // for "not played".
  if (kind == "none") {
    _boss_clash1(run, events, "", -1);
  } else {
    _pend_boss(run, events, kind, Halbrand::SLOT_ATTACK);
  }
}

void Turn::_boss_skill_open(Run& run, Array& events) {
  Enemy* body = run.boss->enemy(run);
  if (!body) return;
  // Counted only once a body is found, so a missing one costs neither a turn nor a charge.
  _count_turn(run);
  // The charge goes before the challenge is played, as in a duel.
  run.hero.skill_spent += 1;
  const int32_t dir = Maze::dir_between(run.hero.at, body->at);
  run.hero.facing = dir;
  open_exchange(run, events, *body, dir, true);
  _pend_boss(run, events, _skill_kind(run), Halbrand::SLOT_SKILL);
}

int64_t Turn::_boss_grade(Run& run, const Enemy& body) {
  // No forced grade reaches a boss.
  const int64_t grade = body.roll_grade(run.dice, run.trace);
  if (run.trace) _trace_grade(run, body, grade, "profile");
  return grade;
}

// Leaves the exchange waiting: the slot records which step it belongs to, the id whose exchange it
// is. A grade below 0 means that none was drawn, and the stored challenge then has no "grade"
// entry at all.
void Turn::_pend_boss(Run& run, Array& events, std::string_view kind, std::string_view slot, int64_t grade) {
  const int64_t id = run.boss->enemy_id;
  GameEvent event = boss_qte_event(kind, slot, id);
  set_boss_keys(event, _boss_tag(run), grade);
  events.push_back(std::move(event));
  PendingQte pending{{"slot", slot}, {"id", id}};
  if (grade >= 0) pending.set("grade", grade);
  run.qte_data = std::move(pending);
  run.pending_qte = std::string(kind);
}

// The body is looked up again in each step, because a challenge may have separated this call from
// the one that opened the exchange.
void Turn::_boss_clash1(Run& run, Array& events, std::string_view kind, int64_t grade) {
  Enemy* body = run.boss->enemy(run);
  if (!body) return;
  DuelResult blow = Duel::player_attack(run.dice, run.hero, *body, kind, grade, run.trace, Boss::QTE_OFF_GUARD);
  add(events, std::move(blow.events));
  if (blow.hero_dead) {
    _die(run, events, "enemy");
    return;
  }
  // A true result means that his death is already settled, so he must not strike back.
  if (!_boss_phase_check(run, events)) _boss_defend(run, events);
}

void Turn::_boss_defend(Run& run, Array& events) {
  Enemy* body = run.boss->enemy(run);
  if (!body) return;
  // Drawn before the parry is offered, so the strength of his blow is fixed by then. With a parry
  // it travels in the pending challenge; without one it goes straight to the clash, with -1 as the
  // parry grade.
  const int64_t grade = _boss_grade(run, *body);
  if (run.qte_slots.get_text("defend") == Duel::QTE_PARRY) {
    _pend_boss(run, events, Duel::QTE_PARRY, Halbrand::SLOT_DEFEND, grade);
  } else {
    _boss_clash2(run, events, grade, -1);
  }
}

void Turn::_boss_clash2(Run& run, Array& events, int64_t attack_grade, int64_t parry_grade) {
  Enemy* body = run.boss->enemy(run);
  if (!body) return;
  DuelResult blow =
      Duel::enemy_attack(run.dice, *body, run.hero, attack_grade, parry_grade, run.trace, Boss::QTE_OFF_STRIKE);
  add(events, std::move(blow.events));
  if (blow.killed) {
    _die(run, events, "enemy");
    return;
  }
  // A counter or a riposte may have hurt him.
  if (!_boss_phase_check(run, events)) _boss_after(run, events, false);
}

namespace {

// Shared by the last phase's lock and the skill's lock. A lock is the whole exchange: it goes on
// to _boss_after without passing through _boss_defend.
void settle_lock(Run& run, Array& events, DuelResult lock) {
  add(events, std::move(lock.events));
  if (lock.hero_dead) {
    Turn::_die(run, events, "enemy");
    return;
  }
  if (!Turn::_boss_phase_check(run, events)) Turn::_boss_after(run, events, lock.outcome == "win");
}

}  // namespace

void Turn::_boss_lock(Run& run, Array& events, int64_t boss_grade, int64_t grade) {
  Enemy* body = run.boss->enemy(run);
  if (!body) return;
  // The clamp keeps the index within entries 0 to 2: a grade of -1 is charged as 0, and a grade of
  // 4 as 2.
  const int64_t lose = Halbrand::LOCK_LOSE_DAMAGE[static_cast<size_t>(std::clamp<int64_t>(boss_grade, 0, 2))];
  settle_lock(run, events, Duel::blade_lock(run.hero, *body, grade, Halbrand::LOCK_WIN_DAMAGE, lose));
}

void Turn::_boss_skill_clash(Run& run, Array& events, std::string_view kind, int64_t grade) {
  Enemy* body = run.boss->enemy(run);
  if (!body) return;
  if (kind == Duel::QTE_LOCK) {
    settle_lock(run, events, Duel::blade_lock(run.hero, *body, grade));
    return;
  }
  // The hero is not passed to this blow, so there is no hero's death to test before the boss
  // answers.
  DuelResult blow = Duel::player_skill(run.dice, *body, kind, grade, run.trace);
  add(events, std::move(blow.events));
  if (!_boss_phase_check(run, events)) _boss_defend(run, events);
}

bool Turn::_boss_phase_check(Run& run, Array& events) {
  Halbrand* halbrand = halbrand_of(run);
  Warden* warden = warden_of(run);
  // The hit of 0 adds no damage: the blow has already landed on the body, and this call only lets
  // the boss take it into account.
  const bool died = halbrand ? halbrand->take_hit(run, events, 0) : warden && warden->take_hit(run, events, 0);
  if (!died) return false;
  _boss_dead(run, events);
  return true;
}

void Turn::_boss_dead(Run& run, Array& events) {
  // Three endings: a single fight just ends; an adventure banks before it is closed; in any other
  // run the loot drops at the maze's key cell and play goes on.
  if (run.is_fight()) {
    run.end_fight(events);
  } else if (run.is_adventure()) {
    run.refresh_fog();
    _bank(run, events, "checkpoint");
    run.end_adventure(events);
  } else {
    run.boss->drop_loot(run, run.maze.key, events);
    run.refresh_fog();
  }
}

void Turn::_boss_after(Run& run, Array& events, bool lock_won) {
  if (Warden* warden = warden_of(run)) {
    _warden_after(run, events, *warden, lock_won);
    return;
  }
  Halbrand* halbrand = halbrand_of(run);
  if (!halbrand) return;
  // Whether the hero won a lock makes no difference to him.
  if (!halbrand->leap(run, events)) halbrand->shove(run, events);
  events.push_back(boss_release_event(halbrand->enemy_id));
  run.refresh_fog();
  _boss_act(run, events);
}

void Turn::_boss_act(Run& run, Array& events) {
  // Once the run is over a Warden falls through to the Halbrand test, which fails for him, so
  // neither boss acts.
  if (Warden* warden = warden_of(run); warden && !run.over) {
    _warden_turn(run, events, *warden, true);
    return;
  }
  Halbrand* halbrand = halbrand_of(run);
  if (!halbrand || run.over) return;
  const bool hero_dead = halbrand->act(run, events);
  run.refresh_fog();
  if (hero_dead) _die(run, events, "volley");
}

}  // namespace game
