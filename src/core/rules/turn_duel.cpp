// Duel exchanges: the hero's strikes and skills, the enemy's answer, timing challenges and kills.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <string>

#include "base/error_log.hpp"
#include "core/bosses/necromancer.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/events/duel_events.hpp"
#include "core/rules/events/event_values.hpp"
#include "core/rules/events/hero_events.hpp"
#include "core/rules/events/late_keys.hpp"
#include "core/rules/events/refusal_events.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

namespace {

constexpr std::array<std::string_view, 1> TELL_KIND = {Duel::QTE_TELL};
constexpr std::array<std::string_view, 1> PARRY_KIND = {Duel::QTE_PARRY};
constexpr std::array<std::string_view, 1> LOCK_KIND = {Duel::QTE_LOCK};
constexpr std::array<std::string_view, 3> STRIKE_KINDS = {Duel::QTE_STRIKE, Duel::QTE_SWING, Duel::QTE_OVERDRIVE};

// Where a resolved challenge goes on, by its kind and slot; every pair not listed has none.
struct ResumeRow {
  // Only a view of the kind arrays above, so those need static storage for as long as the table is
  // used.
  std::span<const std::string_view> kinds;
  std::string_view slot;
  Resume point;
};
// Neither half decides alone: "skill" goes to LOCK with a lock kind but to SKILL_CLASH1 with a
// strike kind.
constexpr std::array<ResumeRow, 11> RESUME = {{
    {TELL_KIND, "hazard", Resume::TELL},
    {TELL_KIND, "boss_edge", Resume::EDGE},
    {PARRY_KIND, "defend", Resume::CLASH2},
    {PARRY_KIND, "boss_defend", Resume::BOSS_DEFEND},
    {LOCK_KIND, "skill", Resume::LOCK},
    {LOCK_KIND, "boss_lock", Resume::BOSS_LOCK},
    {LOCK_KIND, "boss_skill", Resume::BOSS_SKILL},
    {STRIKE_KINDS, "attack", Resume::ATTACK_CLASH1},
    {STRIKE_KINDS, "skill", Resume::SKILL_CLASH1},
    {STRIKE_KINDS, "boss_attack", Resume::BOSS_ATTACK},
    {STRIKE_KINDS, "boss_skill", Resume::BOSS_SKILL},
}};

// Adds a blow's events and settles a death on either side; true when both still stand.
bool settle(Run& run, Array& events, Array blow, bool hero_dead, bool enemy_dead) {
  // The blow's own events go in before those of a death or kill, so the list keeps the order in
  // which things happened.
  events.insert(events.end(), std::make_move_iterator(blow.begin()), std::make_move_iterator(blow.end()));
  // The hero's death is looked at first: with both flags set the run ends, and the enemy neither
  // counts as a kill nor drops anything.
  if (hero_dead) {
    Turn::_die(run, events, "enemy");
    return false;
  }
  if (enemy_dead) {
    Turn::_kill_and_rescan(run, events);
    return false;
  }
  return true;
}

bool is_skill_kind(std::string_view kind) {
  return std::find(Duel::SKILL_QTES.begin(), Duel::SKILL_QTES.end(), kind) != Duel::SKILL_QTES.end();
}

}  // namespace

Resume Turn::resume_point(std::string_view kind, std::string_view slot) {
  for (const ResumeRow& row : RESUME) {
    if (row.slot == slot && std::find(row.kinds.begin(), row.kinds.end(), kind) != row.kinds.end()) return row.point;
  }
  return Resume::NONE;
}

Array Turn::attack(Run& run) {
  if (std::string reason = run.refusal("attack"); !reason.empty()) return {reject("attack", reason)};
  _count_turn(run);
  if (run.trace) _trace_exchange(run, "attack");
  Array events;
  const std::string kind = run.qte_slots.get_text("attack");
  // "none" means no challenge: the blow falls in this same call, with an empty kind and -1 as the
  // grade.
  if (kind == "none") {
    _clash1(run, events, "", -1);
  } else {
    _pend(run, events, kind, "attack");
  }
  _finish_exchange(run, events);
  return events;
}

Array Turn::skill(Run& run) {
  if (std::string reason = run.refusal("skill"); !reason.empty()) return {reject("skill", reason)};
  if (!run.in_duel()) {
    // Outside a duel the skill opens the boss's exchange.
    Array events;
    // Without a boss that exchanges blows the list comes back empty, not as a rejection.
    if (run.boss && run.boss->exchange_boss()) _boss_skill_open(run, events);
    return events;
  }
  _count_turn(run);
  if (run.trace) _trace_exchange(run, "skill");
  // The charge goes before the challenge is played, so a missed skill is still spent.
  run.hero.skill_spent += 1;
  const std::string kind = _skill_kind(run);
  Array events;
  _pend(run, events, kind, "skill");
  _finish_exchange(run, events);
  return events;
}

// A slot that names one of Duel::SKILL_QTES is used as it stands and costs no pick. Other text
// leads to a draw among them, so a duel skill is never played without a challenge.
std::string Turn::_skill_kind(Run& run) {
  std::string kind = run.qte_slots.get_text("skill");
  if (!is_skill_kind(kind)) {
    const int64_t index = run.pick("skill_qte", array_of<std::string_view>(Duel::SKILL_QTES));
    kind = Duel::SKILL_QTES[static_cast<size_t>(index)];
  }
  return kind;
}

// Stores the challenge and adds its event. A grade of 0 or more is the enemy's blow, already
// rolled: it goes into both the event and the stored data, so _clash2 later works with the same
// number the player was shown.
void Turn::_pend(Run& run, Array& events, std::string_view kind, std::string_view slot, int64_t grade) {
  GameEvent event = duel_qte_event(kind, run.duel_enemy_id, slot);
  const int64_t id = run.duel_enemy_id;
  PendingQte pending = slot == "skill" ? pending_duel_skill(id) : pending_duel_attack(id);
  if (grade >= 0) {
    set_grade(event, grade);
    pending = pending_duel_defend(id, grade);
  }
  events.push_back(std::move(event));
  run.qte_data = std::move(pending);
  // Copied into a string of its own, because kind may view a local of the caller that is gone when
  // the grade arrives.
  run.pending_qte = std::string(kind);
}

Array Turn::resolve_qte(Run& run, int64_t grade) {
  if (std::string reason = run.refusal("qte"); !reason.empty()) return {reject("qte", reason)};
  // Every refusal here comes before the pending fields are touched, so the challenge stays open
  // and can be answered again.
  if (!Duel::qte_valid(run.pending_qte, grade)) return {reject("qte", Refusal::BAD_GRADE)};
  const std::string slot = run.qte_data.get_text("slot");
  const Resume point = resume_point(run.pending_qte, slot);
  if (point == Resume::NONE) {
    ErrorLog::report(fmt::format("Turn.resolve_qte: no resume point for {} in slot \"{}\"", run.pending_qte, slot));
    return {reject("qte", Refusal::BAD_SLOT)};
  }
  // Both fields are taken out and cleared before the dispatch, since a step below may pend the
  // next challenge. A graded strike, for example, can lead through _defend to a parry, and
  // clearing afterwards would wipe that parry.
  const std::string kind = std::move(run.pending_qte);
  const PendingQte pending = std::move(run.qte_data);
  run.pending_qte.clear();
  run.qte_data = PendingQte{};

  Array events{qte_result_event(kind, grade, slot)};
  switch (point) {
    case Resume::NONE:  // refused above
      return events;
    // A tell belongs to a move, which _resolve_tell carries on by itself; going on to
    // _finish_exchange would add an exchange's tail to it.
    case Resume::TELL:
      _resolve_tell(run, events, pending, grade);
      return events;
    // The boss fights' own challenges: they have no exchange finish.
    case Resume::EDGE:
      _resolve_edge(run, events, pending, grade);
      return events;
    case Resume::BOSS_ATTACK:
      _boss_clash1(run, events, kind, grade);
      return events;
    case Resume::BOSS_DEFEND:
      _boss_clash2(run, events, pending.get_int("grade"), grade);
      return events;
    case Resume::BOSS_LOCK:
      _boss_lock(run, events, pending.get_int("grade"), grade);
      return events;
    case Resume::BOSS_SKILL:
      _boss_skill_clash(run, events, kind, grade);
      return events;
    // Two grades meet here: the stored one is the enemy's blow, the new one is the hero's parry.
    case Resume::CLASH2:
      _clash2(run, events, pending.get_int("grade"), grade);
      break;
    case Resume::LOCK:
      _blade_lock(run, events, grade);
      break;
    case Resume::SKILL_CLASH1:
      _skill_clash(run, events, kind, grade);
      break;
    case Resume::ATTACK_CLASH1:
      _clash1(run, events, kind, grade);
      break;
  }
  _finish_exchange(run, events);
  return events;
}

void Turn::_clash1(Run& run, Array& events, std::string_view kind, int64_t grade) {
  Enemy* enemy = run.duel_enemy();
  if (!enemy) return;
  DuelResult blow = Duel::player_attack(run.dice, run.hero, *enemy, kind, grade, run.trace);
  // settle may have erased the enemy from run.enemies, so the pointer is not used after it and
  // _defend looks the enemy up anew.
  if (settle(run, events, std::move(blow.events), blow.hero_dead, blow.killed)) _defend(run, events);
}

void Turn::_skill_clash(Run& run, Array& events, std::string_view kind, int64_t grade) {
  Enemy* enemy = run.duel_enemy();
  if (!enemy) return;
  DuelResult blow = Duel::player_skill(run.dice, *enemy, kind, grade, run.trace);
  // A skill blow brings no death of the hero to settle, hence the fixed false.
  if (settle(run, events, std::move(blow.events), false, blow.killed)) _defend(run, events);
}

// A lock settles the exchange by itself: the enemy never strikes after one.
void Turn::_blade_lock(Run& run, Array& events, int64_t grade) {
  Enemy* enemy = run.duel_enemy();
  if (!enemy) return;
  DuelResult lock = Duel::blade_lock(run.hero, *enemy, grade);
  settle(run, events, std::move(lock.events), lock.hero_dead, lock.killed);
}

// The enemy's half of the exchange: an enemy that is not melee ends it without a roll; otherwise
// the grade is fixed first, then either waits on a parry or lands at once.
void Turn::_defend(Run& run, Array& events) {
  Enemy* enemy = run.duel_enemy();
  if (!enemy) return;
  if (!enemy->is_melee()) {
    if (run.trace) run.trace->decide(enemy->trace_name(), "no_strike", "not_melee");
    return;
  }
  // Drawn even when the grade is forced, so a forced run keeps the dice of a drawn one.
  int64_t grade = enemy->roll_grade(run.dice, run.trace);
  // A negative value means nothing is forced; 0 is a real forced grade and replaces the roll.
  if (const int64_t forced = run.forced_enemy_grade(); forced >= 0) grade = forced;
  if (run.trace) _trace_grade(run, *enemy, grade, run.forced_grade_reason());
  if (run.qte_slots.get_text("defend") == Duel::QTE_PARRY) {
    _pend(run, events, Duel::QTE_PARRY, "defend", grade);
  } else {
    // -1 tells _clash2 that no parry was played.
    _clash2(run, events, grade, -1);
  }
}

void Turn::_clash2(Run& run, Array& events, int64_t attack_grade, int64_t parry_grade) {
  Enemy* enemy = run.duel_enemy();
  if (!enemy) return;
  // An enemy blow's "killed" is the hero's death; a counter or riposte may kill the enemy instead.
  DuelResult blow = Duel::enemy_attack(run.dice, *enemy, run.hero, attack_grade, parry_grade, run.trace);
  settle(run, events, std::move(blow.events), blow.killed, blow.enemy_dead);
}

void Turn::_finish_exchange(Run& run, Array& events) {
  // With a parry pending, attack leaves here without the tail; resolve_qte comes back through this
  // check once the parry is graded, so the tail runs once for the exchange.
  if (!run.qte_pending()) _tail(run, events);
}

// Only the wall traps answer an exchange, with grace, and in the crypt the lanes' warning is shown again: the world
// moves on the hero's moves alone.
void Turn::_tail(Run& run, Array& events) {
  if (run.trace) _trace_exchange_end(run, "done");
  run.refresh_fog();
  _wall_traps_act(run, events, true);
  if (const Necromancer* necromancer = necromancer_of(run)) necromancer->reshow_traps(run, events);
}

// The order matters: _kill frees duel_enemy_id, and only then may _scan open a duel with another
// enemy.
void Turn::_kill_and_rescan(Run& run, Array& events) {
  _kill(run, events, run.duel_enemy_id, true);
  _clear_moved(run);
  _scan(run, events);
}

void Turn::_kill(Run& run, Array& events, int64_t enemy_id, bool in_duel) {
  auto found = std::find_if(run.enemies.begin(), run.enemies.end(), [&](const Enemy& e) { return e.id == enemy_id; });
  if (found == run.enemies.end()) return;
  // A copy, because the erase below destroys the entry while its id, cell and kind are still
  // needed for the events and the drop.
  const Enemy enemy = *found;
  run.kills += 1;
  run.enemies.erase(found);
  if (in_duel) run.duel_enemy_id = Run::NO_ENEMY;
  events.push_back(kill_event(enemy.id, enemy.kind_name(), enemy.at));
  // A summoned enemy makes no drop roll; its reward comes from the Necromancer's own rule.
  if (enemy.summoned) {
    Necromancer::summon_reward(run, enemy, events);
  } else {
    const DropRoll drop = Duel::roll_enemy_drop(run.dice, run.trace);
    events.push_back(drop_event(enemy.at, drop.what, drop.amount, "enemy"));
    _auto_pick(run, drop, enemy.at, events);
  }
  // The duel's end is reported after the kill and its reward, using the copied id, as
  // run.duel_enemy_id is already reset.
  if (in_duel) {
    events.push_back(duel_end_event(enemy.id, "kill"));
    if (run.trace) _trace_duel_end(run, enemy.id, "kill");
  }
}

}  // namespace game
