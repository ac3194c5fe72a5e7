// The hall's turn, in its fixed order: rings, bombs, poison, his own act, then the turn's new cracks; and his act,
// a lob at the hero or a step about the hall.
#include <algorithm>

#include "core/bosses/warden.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/events/warden_events.hpp"
#include "core/rules/run.hpp"

namespace game {

namespace {

// Runs one turn of the hall and chooses what the boss does in it. Cracks, bombs and poison are
// settled before he acts, so a bomb lobbed now is first counted down on the next turn, and a death
// skips the remaining harm and his act. His act works from the cells around him, his distance to
// the hero, the phase and the pools, and ends in a lob, a step or standing still. Breadth-first
// searches guide him to his zone and make sure that the hero can outrun each new bomb.
constexpr int32_t CELLS = Warden::SIZE * Warden::SIZE;

size_t index_of(Point cell) { return static_cast<size_t>(cell.y * Warden::SIZE + cell.x); }

bool holds(std::span<const Point> cells, Point cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

void add(Array& events, Array more) {
  events.insert(events.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace

std::string Warden::end_turn(Run& run, Array& events, bool boss_acts) {
  if (run.over || !enemy(run)) return "";
  // Rings go first, so bombs on falling cells are gone before they can fire.
  _tick_rings(run, events);
  std::string cause;
  if (_tick_bombs(run, events)) cause = "bomb";
  if (cause.empty() && _poison(run, events)) cause = "poison";
  if (cause.empty() && boss_acts) act(run, events);
  // Whatever killed the hero, this turn's cracks start counting.
  _commit_cracks(run);
  return cause;
}

bool Warden::_tick_bombs(Run& run, Array& events) {
  // The bombs are split into firing and staying ones, and the list is replaced before any harm is
  // dealt.
  if (bombs.empty()) return false;
  std::vector<Point> firing;
  std::vector<WardenBomb> staying;
  for (WardenBomb bomb : bombs) {
    bomb.left -= 1;
    if (bomb.left <= 0) {
      firing.push_back(bomb.at);
    } else {
      staying.push_back(bomb);
    }
  }
  bombs = std::move(staying);
  if (!firing.empty()) {
    std::vector<Point> blast;
    for (Point bomb : firing) {
      for (Point cell : blast_cells(run, bomb)) {
        // Overlapping blasts are merged into one set of cells, so two bombs firing together hurt
        // the hero once.
        if (!holds(blast, cell)) blast.push_back(cell);
      }
    }
    const bool hit = holds(blast, run.hero.at);
    events.push_back(bomb_blast_event(enemy_id, foe(), firing, blast, hit));
    if (hit) {
      HeroHit harm = Duel::damage_hero(run.hero, BOMB_DAMAGE, false, "bomb", enemy_id);
      add(events, std::move(harm.events));
      if (harm.dead) return true;
    }
  }
  // Bombs still waiting announce themselves after the blasts; a hero killed above gets no
  // warnings.
  for (const WardenBomb& bomb : bombs) {
    events.push_back(bomb_warn_event(enemy_id, foe(), bomb.at, blast_cells(run, bomb.at), bomb.left));
  }
  return false;
}

bool Warden::_poison(Run& run, Array& events) const {
  if (!is_pool(run.hero.at)) return false;
  events.push_back(poison_event(enemy_id, foe(), run.hero.at));
  HeroHit harm = Duel::pierce_hero(run.hero, POISON_DAMAGE, "poison", enemy_id);
  add(events, std::move(harm.events));
  return harm.dead;
}

void Warden::act(Run& run, Array& events) {
  const Enemy* body = enemy(run);
  if (run.over || !body) return;
  // Read before any lob: the act that sets cooldown to 2 does not also count it down, which leaves
  // two full acts of rest.
  const bool resting = cooldown > 0;
  const Point at = body->at;
  const Point hero = run.hero.at;
  const int64_t d = manhattan(at, hero);
  const bool wander = current_phase() >= 3 && in_zone(run, at);
  // Every queen step that leaves him somewhere to stand.
  std::vector<Point> around;
  for (Point offset : QUEEN) {
    const Point cell = at + offset;
    // Bombs are not things, so a free cell may still hold one and needs its own test.
    if (cell != hero && is_free(run, cell) && bomb_at(cell) < 0) around.push_back(cell);
  }

  // With no options he stays where he is and no event is added.
  auto take = [&](const std::vector<Point>& options) {
    if (const std::optional<size_t> chosen =
            _choose(run, nullptr, "warden_step", Array(options.begin(), options.end())))
      _step(run, events, options[*chosen]);
  };
  auto done = [&] {
    if (resting) cooldown -= 1;
  };

  // When no step leads back to the zone, he falls through to an ordinary step, still without a
  // lob.
  if (current_phase() >= 3 && !wander) {
    // Out of his zone he heads back to it, and lobs nothing on the way.
    const std::vector<Point> steps = _zone_steps(run, at, around);
    if (!steps.empty()) {
      take(steps);
      return done();
    }
  } else if (!resting && d <= BOMB_RANGE && (!wander || is_pool(at)) && _lob(run, events, at)) {
    return done();
  }

  std::vector<Point> moves;
  for (Point cell : around) {
    // Distance 2 allows a diagonal neighbour of the hero but not an orthogonal one.
    const bool apart = manhattan(cell, hero) >= 2;
    // Inside his zone he may stand right beside the hero if the cell is a pool; outside it he
    // keeps apart.
    if (wander ? in_zone(run, cell) && (is_pool(cell) || apart) : apart) moves.push_back(cell);
  }
  if (!wander && d > BOMB_RANGE && !moves.empty()) {
    // Far off, he closes in.
    int64_t nearest = manhattan(moves.front(), hero);
    for (Point cell : moves) nearest = std::min(nearest, manhattan(cell, hero));
    std::erase_if(moves, [&](Point cell) { return manhattan(cell, hero) != nearest; });
  }
  take(moves);
  done();
}

std::vector<Point> Warden::_zone_steps(const Run& run, Point at, const std::vector<Point>& moves) const {
  if (in_zone(run, at)) return {};
  const Point hero = run.hero.at;
  std::array<int32_t, CELLS> dist;
  dist.fill(-1);
  std::array<Point, CELLS> queue{};
  size_t tail = 0;
  // The search starts from all the free zone cells at once, so each distance is the number of
  // queen steps to the nearest of them.
  for (int32_t i = 0; i < CELLS; ++i) {
    const Point cell{i % SIZE, i / SIZE};
    if (cell == hero || !is_free(run, cell) || !in_zone(run, cell)) continue;
    dist[index_of(cell)] = 0;
    queue[tail++] = cell;
  }
  for (size_t head = 0; head < tail; ++head) {
    const Point cell = queue[head];
    for (Point offset : QUEEN) {
      const Point next = cell + offset;
      if (!on_board(next) || next == hero || dist[index_of(next)] >= 0) continue;
      // His own cell is let through even if it is cracked, or the search could not reach him
      // there.
      if (next != at && !is_free(run, next)) continue;
      dist[index_of(next)] = dist[index_of(cell)] + 1;
      queue[tail++] = next;
    }
  }
  const int32_t h = dist[index_of(at)];
  // Here -1 means that no zone cell can be reached.
  if (h <= 0) return {};
  std::vector<Point> steps;
  for (Point cell : moves) {
    // From distance 3 he takes neighbours at distance 2. The search ignores bombs but moves leaves
    // their cells out, so the result can be empty.
    if (dist[index_of(cell)] == h - 1 && (is_pool(cell) || manhattan(cell, hero) >= 2)) steps.push_back(cell);
  }
  return steps;
}

bool Warden::_lob(Run& run, Array& events, Point at) {
  const Point hero = run.hero.at;
  std::vector<Point> lit;
  for (const WardenBomb& bomb : bombs) {
    for (Point cell : area(bomb.at)) lit.push_back(cell);
  }
  std::vector<Point> best;
  int64_t top = -1;
  std::vector<Point> danger;
  // A bomb lands on the hero's cell or next to it, so the hero always starts inside its square.
  for (Point cell : area(hero)) {
    if (cell == at || !is_free(run, cell) || bomb_at(cell) >= 0) continue;
    // Starts again from the bombs already lying, so one candidate's square does not count against
    // the next.
    danger = lit;
    for (Point near : area(cell)) danger.push_back(near);
    if (!_way_out(run, at, danger)) continue;
    // Blast cells on a shortest way between them cut the hero off from him.
    const std::vector<Point> blast = blast_cells(run, cell);
    // With the hero at (3,5) and him at (3,3) on open floor, a bomb at (3,4) covers three cells of
    // the way and one at (3,6) covers one, so the first is preferred.
    const int64_t score = std::count_if(blast.begin(), blast.end(), [&](Point c) {
      return manhattan(hero, c) + manhattan(c, at) == manhattan(hero, at);
    });
    if (score > top) best.clear();
    if (score >= top) {
      top = score;
      best.push_back(cell);
    }
  }
  const std::optional<size_t> chosen = _choose(run, nullptr, "warden_bomb_cell", Array(best.begin(), best.end()));
  if (!chosen) return false;
  const Point bomb = best[*chosen];
  bombs.push_back({bomb, FUSE});
  volley += 1;
  // The first lob leaves volley at 1; the second resets it and starts the rest.
  if (volley >= VOLLEY) {
    volley = 0;
    cooldown = BOMB_COOLDOWN;
  }
  events.push_back(bomb_lob_event(enemy_id, foe(), at, bomb, blast_cells(run, bomb), FUSE));
  return true;
}

bool Warden::_way_out(const Run& run, Point at, std::span<const Point> danger) const {
  std::array<int32_t, CELLS> steps;
  steps.fill(-1);
  std::array<Point, CELLS> queue{};
  size_t tail = 0;
  queue[tail++] = run.hero.at;
  steps[index_of(run.hero.at)] = 0;
  for (size_t head = 0; head < tail; ++head) {
    const Point cell = queue[head];
    // Cracked ground may be crossed, but the refuge itself has to last.
    if (lasting(run, cell) && !holds(danger, cell)) return true;
    // Cells two steps away are still tested but not expanded, matching the two turns of the fuse.
    if (steps[index_of(cell)] >= FUSE) continue;
    for (Point step : SLIDE) {
      const Point next = cell + step;
      if (!ground(run, next) || next == at || has_crate(run, next) || steps[index_of(next)] >= 0) continue;
      steps[index_of(next)] = steps[index_of(cell)] + 1;
      queue[tail++] = next;
    }
  }
  return false;
}

void Warden::_step(Run& run, Array& events, Point to) {
  Enemy& body = *enemy(run);
  const Point from = body.at;
  // A diagonal step faces east or west: from (4,3) to (5,2) he turns east. The caller must have
  // checked that he has a body.
  if (to.x != from.x) {
    body.dir = to.x > from.x ? DIR_E : DIR_W;
  } else {
    body.dir = to.y > from.y ? DIR_S : DIR_N;
  }
  body.at = to;
  events.push_back(boss_step_event(enemy_id, foe(), from, to));
}

}  // namespace game
