// The scan that opens a duel with a neighbour.
#include <vector>

#include "core/rules/events/duel_events.hpp"
#include "core/rules/events/heart_values.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

namespace {

// The Wizard and the bosses never duel; an archer duels only once its repositions are spent.
bool can_duel(const Enemy& enemy) {
  switch (enemy.kind) {
    case Enemy::WIZARD:
    case Enemy::HALBRAND:
    case Enemy::NECROMANCER:
    case Enemy::WARDEN:
      return false;
    case Enemy::ARCHER:
      return enemy.repositions <= 0;
    default:
      return true;
  }
}

}  // namespace

bool Turn::_scan(Run& run, Array& events) {
  std::vector<const Enemy*> candidates;
  Enemy* chosen = nullptr;
  run.maze.each_open_neighbor(run.hero.at, [&](Point cell) {
    Enemy* enemy = run.enemy_at(cell);
    if (!enemy || !can_duel(*enemy)) return;
    candidates.push_back(enemy);
    // One that stepped up this turn wins over one that was standing there; among equals the first does.
    if (!chosen || (enemy->moved_this_turn && !chosen->moved_this_turn)) chosen = enemy;
  });
  if (!chosen) return false;
  run.duel_enemy_id = chosen->id;
  const int32_t dir = Maze::dir_between(run.hero.at, chosen->at);
  events.push_back(duel_start_event(chosen->id, chosen->kind_name(), chosen->at, dir, heart_array(chosen->pips())));
  if (run.trace) _trace_duel(run, *chosen, candidates);
  return true;
}

}  // namespace game
