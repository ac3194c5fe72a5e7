/*
 * Chooses one action per call from the state of the run. A pending challenge is answered first,
 * then come healing, dueling, the rules of a Wizard or boss on the floor, and last the walk to a
 * medallion target, the key or the stairs. The foe rules refill marked_ with threatened cells, and
 * the shared helper at the end turns those marks into either a strike or a fresh goals_ set for
 * the search.
 */
#include "core/tools/sim_bot.hpp"

#include "core/bosses/halbrand.hpp"
#include "core/bosses/necromancer.hpp"
#include "core/bosses/warden.hpp"
#include "core/bosses/wizard.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/run.hpp"
#include "core/tools/sim_options.hpp"

namespace game {

// Each generator has its own offset, so the number of Tell draws never shifts the lock draws, and
// equal arguments start both in the same state.
SimBot::SimBot(std::string_view mode, double tell_p, double lock_p, int64_t run_seed)
    : mode_(mode),
      tell_p_(tell_p),
      lock_p_(lock_p),
      tell_rng_(SimOptions::TELL_SEED_OFFSET + run_seed),
      lock_rng_(SimOptions::LOCK_SEED_OFFSET + run_seed) {}

int64_t SimBot::grade(std::string_view kind) {
  const int64_t best = Duel::qte_best(kind);
  if (kind == Duel::QTE_TELL) {
    if (tell_p_ >= 1.0) return best;
    // Beats are drawn until the first miss or TELL_BEATS: at tell_p_ 0.5, draws of 0.2, 0.4 and
    // 0.7 give a grade of 2 when TELL_BEATS is at least 3.
    int64_t beats = 0;
    while (beats < Duel::TELL_BEATS && tell_rng_.unit() < tell_p_) ++beats;
    return beats;
  }
  if (mode_ == "perfect") return best;
  if (kind == Duel::QTE_LOCK && lock_p_ > 0.0 && lock_rng_.unit() < lock_p_) return best;
  // Off and good both end here, as does a lock whose draw missed.
  return best - 1;
}

SimBot::Action SimBot::next(const Run& run) {
  if (run.qte_pending()) return {"qte", grade(run.pending_qte)};
  const std::string hand = run.hero.in_hand().item;
  // Tested before the duel, so at 2 hp a held potion goes ahead of a ready skill.
  if (hand == Hero::ITEM_POTION && run.hero.hp() <= 2) return {"item"};
  if (run.in_duel()) {
    if (run.hero.skill_ready()) return {"skill"};
    return {hand == Hero::ITEM_ELIXIR ? "item" : "attack"};
  }
  if (!run.elites.empty() && run.elites.front().mode == Wizard::ARENA && run.elites.front().enemy(run))
    return _wizard(run, run.elites.front());
  if (run.boss && run.boss->enemy(run)) {
    if (const auto* halbrand = dynamic_cast<const Halbrand*>(run.boss.get())) return _halbrand(run, *halbrand);
    if (const auto* necromancer = dynamic_cast<const Necromancer*>(run.boss.get()))
      return _necromancer(run, *necromancer);
    if (const auto* warden = dynamic_cast<const Warden*>(run.boss.get())) return _warden(run, *warden);
  }
  if (run.medallion_floor()) return _medallion(run);
  const Point target = run.hero.has_key ? run.maze.stairs : run.maze.key;
  return step_to(run, search_.safe_step(run, run.hero.at, target));
}

SimBot::Action SimBot::step_to(const Run& run, Point next) { return move(Maze::dir_between(run.hero.at, next)); }

SimBot::Action SimBot::bump_or(const Run& run, int32_t dir) {
  const int32_t closed = SimSearch::first_closed_side(run.maze, run.hero.at);
  return move(closed != DIR_NONE ? closed : dir);
}

const CellMarks& SimBot::nothing(const Maze& maze) {
  none_.reset(maze);
  return none_;
}

bool SimBot::_strike_or_goals(const Run& run, Point body, bool may_strike, Point except, int32_t room,
                              bool spare_marked) {
  const Maze& maze = run.maze;
  const Point hero = run.hero.at;
  goals_.reset(maze);
  // Escape outranks striking, so the caller must reset and fill marked_ first; marks left from an
  // earlier turn would send the hero running.
  if (marked_.has(hero)) {
    for (int32_t index = 0; index < maze.cell_count(); ++index) {
      const Point cell = maze.cell_at(index);
      if (maze.is_active(index) && !marked_.has(cell) && cell != except) goals_.add(cell);
    }
    return false;
  }
  if (may_strike && maze.connected(hero, body)) return true;
  for (int32_t d : DIRECTIONS) {
    const Point cell = maze.neighbor_cell(body, d);
    if (!maze.is_open(body, d) || (room != ANY_ROOM && maze.room_of(cell) != room)) continue;
    if (!(spare_marked && marked_.has(cell))) goals_.add(cell);
  }
  return false;
}

}  // namespace game
