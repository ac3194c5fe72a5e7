/*
 * Takes blows out of the hero's or an enemy's life and reports each as numbers and a hit event.
 * Hero damage enters through damage_hero or pierce_hero and meets in _harm_hero; enemy damage goes
 * through _strike or _heavy_strike into _struck, and _land copies it into the DuelResult. On both
 * paths the life changes first and the event is built afterwards, so its hp and hearts show the
 * state after the blow.
 */
#include <algorithm>
#include <string>

#include "core/rules/duel.hpp"
#include "core/rules/events/duel_events.hpp"
#include "core/rules/events/heart_values.hpp"
#include "core/rules/events/hit_events.hpp"

namespace game {

HeroHit Duel::damage_hero(Hero& hero, int64_t amount, bool critical, std::string_view source, int64_t source_id) {
  return _harm_hero(hero, hero.life.damage(amount, critical), amount, critical, false, source, source_id);
}

HeroHit Duel::pierce_hero(Hero& hero, int64_t amount, std::string_view source, int64_t source_id) {
  return _harm_hero(hero, hero.life.pierce(amount), amount, false, true, source, source_id);
}

// The caller has already taken the blow out of hero.life; hit says what that did, and amount,
// critical and pierce are only reported here.
HeroHit Duel::_harm_hero(Hero& hero, LifeHit hit, int64_t amount, bool critical, bool pierce, std::string_view source,
                         int64_t source_id) {
  // This must come before is_dead and the event below, so that both see the restored life.
  // hit.lost keeps the full loss.
  if (hit.dead && hero.immortal) hero.life.add_life(1);
  HeroHit harm;
  harm.damage = amount;
  harm.lost = hit.lost;
  harm.armor_lost = hit.armor_lost;
  // Dead means no heart is left once the immortal rule has run.
  harm.dead = hero.life.is_dead();
  HitOutcome outcome{amount, critical, hit.lost, hit.armor_lost, hero.hp(), harm.dead};
  harm.events.emplace_back(hero_hit_event(source, source_id, outcome, pierce, heart_array(hero.life.view())));
  return harm;
}

// What a heavy blow deals, for the report. With bonus 2 a plain last heart gives capped(3) and an
// armoured one capped(2); a negative bonus counts as 0.
int64_t Duel::heavy_amount(const Life& life, int64_t bonus) {
  if (life.hearts.empty()) return 0;
  int64_t landing = std::max<int64_t>(0, bonus);
  // An armoured last heart spends the blow's own point on its armour; only the bonus lands.
  return life.capped(life.hearts.back().armored ? landing : 1 + landing);
}

Duel::EnemyStrike Duel::_strike(Enemy& enemy, int64_t amount, bool critical) {
  // The capped amount is both dealt and reported, so the event never shows more than was asked of
  // the life.
  int64_t damage = enemy.life.capped(amount);
  LifeHit hit = enemy.life.damage(damage, critical);
  return _struck(enemy, damage, critical, hit);
}

Duel::EnemyStrike Duel::_heavy_strike(Enemy& enemy, int64_t bonus) {
  // Worked out before heavy() changes the hearts, since it depends on the last heart's armour.
  // heavy() itself takes the bare bonus.
  int64_t damage = heavy_amount(enemy.life, bonus);
  LifeHit hit = enemy.life.heavy(bonus);
  return _struck(enemy, damage, true, hit);
}

Duel::EnemyStrike Duel::_struck(const Enemy& enemy, int64_t damage, bool critical, LifeHit hit) {
  HitOutcome outcome{damage, critical, hit.lost, hit.armor_lost, enemy.life.current(), hit.dead};
  return {damage, hit, duel_hit_event(enemy.id, outcome, heart_array(enemy.pips()))};
}

// Overwrites the blow's numbers but appends its event, so events already in the result stay in
// front.
void Duel::_land(DuelResult& result, EnemyStrike strike) {
  result.damage = strike.damage;
  result.lost = strike.hit.lost;
  result.armor_lost = strike.hit.armor_lost;
  result.killed = strike.hit.dead;
  result.events.emplace_back(std::move(strike.event));
}

void Duel::_strike_back(DuelResult& result, Hero& hero, const Enemy& enemy, int64_t amount) {
  HeroHit harm = damage_hero(hero, amount, false, "enemy", enemy.id);
  // Only hero_dead is set; damage, lost and killed describe the enemy's side of a player blow and
  // stay as they were.
  result.hero_dead = harm.dead;
  result.events.insert(result.events.end(), harm.events.begin(), harm.events.end());
}

// A grade outside the outcome table is clamped to its first or last entry. An outcome that is
// neither "lose" nor "win" harms nobody and leaves the lock event alone in the list.
DuelResult Duel::blade_lock(Hero& hero, Enemy& enemy, int64_t grade, int64_t win_damage, int64_t lose_damage) {
  DuelResult result = _result("player", enemy);
  result.skill = true;
  std::string_view outcome =
      LOCK_OUTCOMES[static_cast<size_t>(std::clamp<int64_t>(grade, 0, std::ssize(LOCK_OUTCOMES) - 1))];
  result.outcome = std::string(outcome);
  // Added before any blow, so the lock event precedes the hit it leads to.
  result.events.emplace_back(lock_event(outcome, enemy.id));
  if (outcome == "lose") {
    _strike_back(result, hero, enemy, lose_damage);
  } else if (outcome == "win") {
    _land(result, _strike(enemy, win_damage, false));
  }
  return result;
}

}  // namespace game
