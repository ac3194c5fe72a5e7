/*
 * Plays out one blow: the hero's strike, the hero's skill or an enemy's strike. Each asks outcome
 * for a row first; ROLLED leads to a clash of dice unless luck steps in, and another row settles
 * the blow without a draw. The band then decides who is harmed and which events follow. Draws keep
 * a fixed order, luck before the four dice, so moving one changes what the same generator state
 * yields.
 */
#include "core/rules/duel.hpp"
#include "core/rules/events/duel_events.hpp"

namespace game {

DuelResult Duel::_result(std::string_view by, const Enemy& enemy) {
  DuelResult result;
  result.by = by;
  result.id = enemy.id;
  return result;
}

DuelResult Duel::player_attack(Rng& rng, Hero& hero, Enemy& enemy, std::string_view kind, int64_t grade, Trace* trace,
                               int64_t guard) {
  DuelResult result = _result("player", enemy);
  OutcomeRow row = outcome("attack", kind, grade);
  // ROLLED alone does not mean that nothing was played: swing grade 1 gives it too. Only a strike
  // without a challenge gets luck, modifiers and the cap on heavies.
  bool unplayed = row.name == OUT_ROLL && no_qte(kind, grade);
  // The test of unplayed comes first so that a played challenge never spends a luck draw.
  bool luck = unplayed && lucky(rng, hero.luck_heavy, trace, "clash1.luck");
  if (luck) row = {OUT_HEAVY, HEAVY_DAMAGE};

  GameEvent head;
  if (row.name == OUT_ROLL) {
    // A played challenge that falls back to dice rolls them bare: no modifiers and no cap.
    int64_t a_mod = unplayed ? hero.roll_attack : 0;
    int64_t d_mod = unplayed ? guard : 0;
    ClashRoll roll = clash(rng, a_mod, d_mod, trace, "clash1");
    // Without a challenge, dice give at most a hit, so a heavy comes only from luck. The margin
    // stays as thrown: 6 is still reported, with the band hit.
    if (unplayed && _fold(roll, BAND_HEAVY, BAND_HIT)) _annotate_folded(trace, roll, BAND_HEAVY, BAND_HIT);
    result.band = roll.band;
    result.margin = roll.margin;
    head = clash_event("player", enemy.id, roll);
  } else {
    result.band = row.name == OUT_MISS ? BAND_MISS : row.name;
    result.sure = true;
    // This figure is for the event only; the strike lands further down. It must be worked out
    // before that, while the enemy's life is still untouched.
    int64_t damage = enemy.life.capped(row.amount);
    if (result.band == BAND_HEAVY) damage = heavy_amount(enemy.life, hero.heavy_bonus);
    // An enemy that is not melee never answers a miss, so the row's amount of 1 is reported as 0.
    if (result.band == BAND_MISS && !enemy.is_melee()) damage = 0;
    head = luck ? sure_event("player", enemy.id, "", -1, result.band, damage, true)
                : sure_event("player", enemy.id, kind, grade, result.band, damage);
  }

  result.crit = result.band == BAND_HEAVY;
  result.events.emplace_back(std::move(head));
  if (result.crit) result.events.emplace_back(crit_event("player", enemy.id));
  result.events.emplace_back(attack_event("player", enemy.id, result.crit, false));

  bool missed = result.band == BAND_MISS;
  if (result.band == BAND_HEAVY) {
    _land(result, _heavy_strike(enemy, hero.heavy_bonus));
  } else if (result.band == BAND_HIT) {
    // The strike takes HIT_DAMAGE, not the row's amount, so the hit rows of ATTACK_OUTCOMES must
    // stay equal to it or the event and the blow would disagree.
    _land(result, _strike(enemy, HIT_DAMAGE, false));
  } else if ((result.band == BAND_COUNTER || missed) && enemy.is_melee()) {
    result.countered = true;
    result.miss = missed;
    result.events.emplace_back(counter_event("enemy", enemy.id));
    _strike_back(result, hero, enemy, COUNTER_DAMAGE);
  } else {
    // Archers, wizards and the Necromancer have no blade to answer with.
    result.dodged = true;
    result.miss = missed;
    result.events.emplace_back(dodge_event("enemy", enemy.id));
  }
  return result;
}

DuelResult Duel::player_skill(Rng& rng, Enemy& enemy, std::string_view kind, int64_t grade, Trace* trace) {
  DuelResult result = _result("player", enemy);
  result.skill = true;
  // A lock has no rows in SKILL_OUTCOMES and would be rolled as dice here, so callers must settle
  // it with blade_lock.
  OutcomeRow row = outcome("skill", kind, grade);

  GameEvent head;
  int64_t damage = 0;
  if (row.name == OUT_ROLL) {
    ClashRoll roll = clash(rng, 0, 0, trace, "skill");
    // The skill is never answered: a counter comes to a dodge.
    _fold(roll, BAND_COUNTER, BAND_DODGE);
    // A dodge that was thrown as such is annotated again too, because the band now stands for both
    // chances.
    if (roll.band == BAND_DODGE) _annotate_folded(trace, roll, BAND_COUNTER, BAND_DODGE);
    result.band = roll.band;
    result.margin = roll.margin;
    if (roll.band == BAND_HEAVY) damage = enemy.life.capped(HEAVY_DAMAGE);
    if (roll.band == BAND_HIT) damage = enemy.life.capped(HIT_DAMAGE);
    head = clash_event("player", enemy.id, roll);
  } else {
    result.band = row.name;
    result.sure = true;
    damage = enemy.life.capped(row.amount);
    head = sure_event("player", enemy.id, kind, grade, result.band, damage);
  }

  result.crit = result.band == BAND_HEAVY;
  result.events.emplace_back(std::move(head));
  if (result.crit) result.events.emplace_back(crit_event("player", enemy.id));
  // The skill event is sent on a dodge or whiff as well, then with the damage left at 0 or capped
  // from 0.
  result.events.emplace_back(skill_event(enemy.id, damage));
  result.events.emplace_back(attack_event("player", enemy.id, result.crit, true));

  if (result.band == BAND_HEAVY || result.band == BAND_HIT) {
    // A heavy skill uses the plain strike, so the hero's heavy_bonus adds nothing; its weight is
    // the row's amount, 3, or HEAVY_DAMAGE from dice, under the enemy's hit cap.
    _land(result, _strike(enemy, damage, result.crit));
  } else {
    result.dodged = true;
    result.events.emplace_back(dodge_event("enemy", enemy.id));
  }
  return result;
}

DuelResult Duel::enemy_attack(Rng& rng, Enemy& enemy, Hero& hero, int64_t grade, int64_t parry, Trace* trace,
                              int64_t strike) {
  DuelResult result = _result("enemy", enemy);
  result.grade = grade;
  OutcomeRow row = outcome("defend", QTE_PARRY, parry);
  // A parry of -1 finds no row and gives ROLLED, as does a late parry of grade 1; the sign tells
  // the two apart.
  bool unplayed = row.name == OUT_ROLL && parry < 0;

  GameEvent head;
  int64_t damage = 0;
  bool heavy = false;
  if (unplayed && lucky(rng, hero.luck_counter, trace, "clash2.luck")) {
    result.band = BAND_COUNTER;
    result.sure = true;
    damage = enemy.life.capped(COUNTER_DAMAGE);
    head = sure_event("enemy", enemy.id, "", -1, result.band, damage, true);
  } else if (row.name == OUT_ROLL) {
    // A played parry that falls back to dice leaves the enemy's grade in and the hero's bonuses out.
    int64_t a_mod = unplayed ? grade + strike : grade;
    int64_t d_mod = unplayed ? hero.roll_defend : 0;
    ClashRoll roll = clash(rng, a_mod, d_mod, trace, "clash2");
    // With no parry played, a counter comes only from luck. After a late parry the dice keep
    // theirs, and the hero strikes back.
    if (unplayed && _fold(roll, BAND_COUNTER, BAND_DODGE)) _annotate_folded(trace, roll, BAND_COUNTER, BAND_DODGE);
    result.band = roll.band;
    result.margin = roll.margin;
    heavy = roll.band == BAND_HEAVY;
    // A dodge or counter gets HIT_DAMAGE here too, but neither branch below uses it for them.
    damage = heavy ? HEAVY_DAMAGE : HIT_DAMAGE;
    head = clash_event("enemy", enemy.id, roll);
  } else {
    result.band = row.name;
    result.sure = true;
    // A flinch before a hard strike takes it whole.
    heavy = result.band == BAND_TAKE && grade >= FLINCH_HEAVY_GRADE;
    // A flinch against grade 2 costs 2 points, against grade 1 the row's 1.
    damage = heavy ? HEAVY_DAMAGE : row.amount;
    head = sure_event("enemy", enemy.id, QTE_PARRY, parry, result.band, damage);
  }

  result.crit = heavy;
  // The windup goes ahead of the settling event, though it can be built only now that heavy is
  // known.
  result.events.emplace_back(windup_event(enemy.id, heavy, grade));
  result.events.emplace_back(std::move(head));
  if (heavy) result.events.emplace_back(crit_event("enemy", enemy.id));
  result.events.emplace_back(attack_event("enemy", enemy.id, heavy, false));

  if (result.band == BAND_HEAVY || result.band == BAND_HIT || result.band == BAND_TAKE) {
    HeroHit harm = damage_hero(hero, damage, heavy, "enemy", enemy.id);
    result.damage = harm.damage;
    result.lost = harm.lost;
    result.armor_lost = harm.armor_lost;
    result.killed = harm.dead;
    result.events.insert(result.events.end(), harm.events.begin(), harm.events.end());
  } else if (result.band == BAND_COUNTER || result.band == BAND_RIPOSTE) {
    // A riposte deals its row's amount, a counter the fixed COUNTER_DAMAGE, since damage may hold
    // the enemy's own figure after a clash.
    EnemyStrike answer = _strike(enemy, result.band == BAND_COUNTER ? COUNTER_DAMAGE : damage, false);
    result.countered = true;
    result.enemy_dead = answer.hit.dead;
    result.events.emplace_back(counter_event("player", enemy.id));
    result.events.emplace_back(std::move(answer.event));
  } else {
    // A block ends here as well as a dodge: both leave the hero unharmed and the enemy unanswered.
    result.dodged = true;
    result.events.emplace_back(dodge_event("player", 0, enemy.id));
  }
  return result;
}

}  // namespace game
