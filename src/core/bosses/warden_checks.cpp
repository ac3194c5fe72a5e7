// The Warden's part of the run's consistency check: one text per broken rule of his hall, in this order.
#include <fmt/format.h>

#include <algorithm>

#include "core/bosses/warden.hpp"
#include "core/rules/run.hpp"

namespace game {

namespace {

// Tests the state of the run against the rules of the boss's hall and returns one readable text
// per failed rule; an empty list means that none failed. It only reads the run and his own fields.
// A failed test does not end the pass, so one bad state can yield several texts. Whether he still
// has a body is settled first, and later tests use that to decide what may stand or lie in the
// hall.
bool may_lie_in_the_hall(int32_t kind, bool descent) {
  if (kind == Thing::HOLE || kind == Thing::CRATE || kind == Thing::POTION || kind == Thing::ELIXIR) return true;
  return descent && (kind == Thing::STAIRS || kind == Thing::KEY);
}

}  // namespace

std::vector<std::string> Warden::invariants(const Run& run) const {
  std::vector<std::string> broken;
  // The message is formatted before the call, whether or not the rule holds, so arguments that
  // read through a pointer need their own null guard, as with body and underfoot below.
  auto check = [&broken](bool holds, std::string message) {
    if (!holds) broken.push_back(std::move(message));
  };
  const Enemy* body = enemy(run);
  const Point hero = run.hero.at;

  check(!body || body->life.current() == hp,
        fmt::format("warden hp {} != his body's life {}", hp, body ? body->life.current() : 0));
  // Hit points left require a body; a missing body is accepted once hp is 0 or less.
  check(hp <= 0 || body, fmt::format("warden hp {} with no body", hp));
  check(!run.in_duel(), fmt::format("a duel on (enemy {}) in the warden fight", run.duel_enemy_id));
  // With no body left, each enemy still listed counts as a stranger.
  const int64_t others =
      std::count_if(run.enemies.begin(), run.enemies.end(), [&](const Enemy& e) { return !body || e.id != body->id; });
  check(others == 0, fmt::format("{} enemies in the warden fight", run.enemies.size()));
  for (const auto& [index, thing] : run.things) {
    const Point at = thing.at;
    if (thing.kind == Thing::STAIRS) {
      check(at == STAIRS, fmt::format("stairs off ({},{}) at ({},{})", STAIRS.x, STAIRS.y, at.x, at.y));
    }
    if (thing.kind == Thing::KEY) {
      // A key may lie here once he is gone, and then on the maze's own key cell.
      check(!body && at == run.maze.key,
            fmt::format("a key at ({},{}) with him {}", at.x, at.y, body ? "alive" : "dead"));
    }
    check(may_lie_in_the_hall(thing.kind, descent),
          fmt::format("a {} in the warden's hall at ({},{})", thing.kind_name(), at.x, at.y));
    if (thing.kind == Thing::HOLE) {
      // Rings 0 and 1 may fall away; the inner five by five, rings 2 to 4, has to stay whole.
      check(ring_of(at) <= 1, fmt::format("a hole on ring {} at ({},{})", ring_of(at), at.x, at.y));
    }
  }
  if (body) {
    // Pools live in their own list and are not things, so standing in one passes.
    const Thing* underfoot = run.thing_at(body->at);
    check(!underfoot,
          fmt::format("warden on a {} at ({},{})", underfoot ? underfoot->kind_name() : "", body->at.x, body->at.y));
  }
  check(!has_crate(run, hero), fmt::format("hero on a crate at ({},{})", hero.x, hero.y));
  for (Point pool : pools) {
    check(!has_crate(run, pool), fmt::format("a crate on a pool at ({},{})", pool.x, pool.y));
  }
  if (descent) {
    const Thing* stairs = run.thing_at(STAIRS);
    check(stairs && stairs->kind == Thing::STAIRS,
          fmt::format("a real floor's hall without its stairs at ({},{})", STAIRS.x, STAIRS.y));
  }
  // Cracked cells still count as ground, so standing on one that is about to fall is legal.
  check(ground(run, hero), fmt::format("hero off the floor at ({},{})", hero.x, hero.y));
  if (body) {
    check(ground(run, body->at), fmt::format("warden off the floor at ({},{})", body->at.x, body->at.y));
    check(body->at != hero, fmt::format("warden on the hero at ({},{})", hero.x, hero.y));
  }
  for (size_t i = 0; i < bombs.size(); ++i) {
    const Point at = bombs[i].at;
    // Looks at earlier bombs alone, so a pair on one cell gives one text, not two.
    const bool doubled = std::any_of(bombs.begin(), bombs.begin() + static_cast<std::ptrdiff_t>(i),
                                     [&](const WardenBomb& earlier) { return earlier.at == at; });
    check(!doubled, fmt::format("two bombs at ({},{})", at.x, at.y));
  }
  for (const WardenBomb& bomb : bombs) {
    check(bomb.left >= 1 && bomb.left <= FUSE,
          fmt::format("a bomb at ({},{}) with {} left", bomb.at.x, bomb.at.y, bomb.left));
  }
  for (const WardenBomb& bomb : bombs) {
    check(ground(run, bomb.at), fmt::format("a bomb off the floor at ({},{})", bomb.at.x, bomb.at.y));
  }
  // The second lob sets volley back to 0 as it sets cooldown to 2, so the two are not above zero
  // together.
  const bool in_step =
      volley >= 0 && volley < VOLLEY && cooldown >= 0 && cooldown <= BOMB_COOLDOWN && (cooldown == 0 || volley == 0);
  check(in_step, fmt::format("warden volley {} / cooldown {} out of step (follow-up 2c)", volley, cooldown));
  for (const auto& [cell, left] : cracks) {
    check(left >= 1 && left <= CRACK_TURNS && !is_hole(run, cell),
          fmt::format("a crack at ({},{}) with {} left", cell.x, cell.y, left));
  }
  for (size_t i = 0; i < pools.size(); ++i) {
    const Point at = pools[i];
    const bool doubled = std::find(pools.begin(), pools.begin() + static_cast<std::ptrdiff_t>(i), at) !=
                         pools.begin() + static_cast<std::ptrdiff_t>(i);
    check(!doubled && ground(run, at), fmt::format("a pool at ({},{}) doubled or off the floor", at.x, at.y));
  }
  // A finished run is exempt here and in the next test: it may end with turns still owed or an
  // edge unanswered.
  check(run.over || lost_turns == 0, fmt::format("warden lost_turns {} between inputs", lost_turns));
  check(run.over || edge_at == NO_CELL, fmt::format("an edge at ({},{}) left unasked", edge_at.x, edge_at.y));
  const bool edge_slot = run.qte_pending() && run.qte_data.get_text("slot") == SLOT_EDGE;
  check(!edge_slot || run.pending_qte == "tell", fmt::format("a {} pending on the edge slot", run.pending_qte));
  check(run.fog.sight_steps >= SIGHT_ALL, fmt::format("warden hall sight {}, not the whole hall", run.fog.sight_steps));
  return broken;
}

}  // namespace game
