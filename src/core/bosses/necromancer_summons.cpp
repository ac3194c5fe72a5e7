// The Necromancer's summons: where they rise, the raise that tops them up, the cull that makes room for a wizard,
// and the reward a slain one gives.
#include <algorithm>
#include <iterator>
#include <string>

#include "core/bosses/necromancer.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/events/hero_events.hpp"
#include "core/rules/events/necromancer_events.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

namespace {

// Larger than any real path, so a room with no reachable cell sorts last instead of being dropped.
constexpr int32_t UNREACHED = 1 << 30;

// A tie among several: a draw on the floor generator while building, else a traced pick on the run's dice. A
// single option is taken without a draw.
size_t break_tie(Run& run, Rng* rng, std::string_view label, const Array& options) {
  // options must not be empty, since neither draw below has a valid index to give then.
  if (options.size() == 1) return 0;
  if (rng) return static_cast<size_t>(rng->range(0, static_cast<int64_t>(options.size()) - 1));
  return static_cast<size_t>(run.pick(label, options));
}

struct Nearness {
  int32_t room;
  int32_t steps;
};

// The rooms without the hero's, nearest to the cell first.
std::vector<int32_t> rooms_by_nearness(Run& run, Point hero, Point from, Rng* rng) {
  const Maze& maze = run.maze;
  const std::vector<int32_t> dist = maze.distances(from);
  std::vector<Nearness> left;
  for (int32_t id = 0; id < static_cast<int32_t>(maze.rooms.size()); ++id) {
    if (id == maze.room_of(hero)) continue;
    int32_t steps = UNREACHED;
    for (Point cell : maze.room_cells(id)) {
      const int32_t d = dist[static_cast<size_t>(maze.idx(cell))];
      if (d >= 0) steps = std::min(steps, d);
    }
    left.push_back({id, steps});
  }
  // The nearest rooms are taken out one at a time. With steps 4, 2, 4 the second room comes first
  // without a draw, then one draw orders the two at 4, and the last is taken without another.
  // Changing this loop changes how many draws are used.
  std::vector<int32_t> order;
  while (!left.empty()) {
    const int32_t nearest =
        std::min_element(left.begin(), left.end(), [](const Nearness& a, const Nearness& b) { return a.steps < b.steps; })
            ->steps;
    Array tied;
    for (const Nearness& room : left) {
      if (room.steps == nearest) tied.emplace_back(room.room);
    }
    const int32_t chosen = static_cast<int32_t>(tied[break_tie(run, rng, "necro_room", tied)].as_int());
    order.push_back(chosen);
    std::erase_if(left, [chosen](const Nearness& room) { return room.room == chosen; });
  }
  return order;
}

}  // namespace

// The hero's cell is passed in rather than read from the run, so a caller can test against a cell
// of its own choosing.
bool Necromancer::is_free(const Run& run, Point cell, Point hero) {
  return run.maze.is_active(cell) && cell != hero && !run.thing_at(cell) && !run.enemy_at(cell);
}

// Places are dealt out room by room, nearest first. With three roomy rooms and four wanted, the
// first room gets the first and the fourth. The result can be shorter than wanted, and is empty if
// there is no room but the hero's.
std::vector<Point> Necromancer::_rise_cells(Run& run, size_t wanted, Point hero, Point from, Rng* rng) const {
  const std::vector<int32_t> rooms = rooms_by_nearness(run, hero, from, rng);
  std::vector<Point> chosen;
  if (rooms.empty()) return chosen;
  size_t begin = 0;
  while (chosen.size() < wanted) {
    bool found = false;
    for (size_t tried = 0; tried < rooms.size() && !found; ++tried) {
      const size_t at = (begin + tried) % rooms.size();
      Array options;
      for (Point cell : run.maze.room_cells(rooms[at])) {
        // Nothing rises right beside the hero, even through the edge of a neighbouring room.
        if (!is_free(run, cell, hero) || manhattan(cell, hero) == 1) continue;
        // The chosen cells hold no enemy yet, so is_free can't see them. A distance below 2 rules
        // out both the same cell and its direct neighbours.
        const bool crowded =
            std::any_of(chosen.begin(), chosen.end(), [cell](Point other) { return manhattan(cell, other) < 2; });
        if (!crowded) options.emplace_back(cell);
      }
      if (options.empty()) continue;
      chosen.push_back(options[break_tie(run, rng, "necro_rise", options)].as_point());
      // The next search starts at the room after this one. The value may equal rooms.size(), which
      // the modulo above wraps to 0.
      begin = at + 1;
      found = true;
    }
    // No room has a place left: fewer rise.
    if (!found) break;
  }
  return chosen;
}

// When fewer cells are found than kinds, the kinds at the end of the list are left out. Ids run on
// from first_id without gaps, and the caller must move run.next_enemy_id past them.
std::vector<Enemy> Necromancer::_rise(Run& run, const std::vector<int32_t>& kinds, Point hero, Point from, Rng* rng,
                                      int64_t first_id) const {
  const std::vector<Point> cells = _rise_cells(run, kinds.size(), hero, from, rng);
  std::vector<Enemy> risen;
  for (size_t i = 0; i < cells.size(); ++i) {
    Enemy summon = Enemy::make_summon(kinds[i], first_id + static_cast<int64_t>(i), cells[i], run.maze);
    summon.graded = summon.kind == Enemy::SKELLY && current_phase() >= 2;
    run.enemies.push_back(summon);
    // A wizard has a second record in run.elites, made with the same id, cell and life as his
    // enemy entry.
    if (summon.kind == Enemy::WIZARD) {
      run.elites.push_back(Wizard::summoned(summon.id, summon.at, summon.life.current(), SIZE));
    }
    risen.push_back(summon);
  }
  return risen;
}

// The pointers lead into run.enemies and hold only until that list is added to or erased from.
std::vector<const Enemy*> Necromancer::summons(const Run& run) const {
  std::vector<const Enemy*> alive;
  for (const Enemy& enemy : run.enemies) {
    if (enemy.summoned) alive.push_back(&enemy);
  }
  return alive;
}

void Necromancer::_raise_kinds(Run& run, Array& events, const std::vector<int32_t>& kinds) {
  const Enemy* body = enemy(run);
  if (!body || kinds.empty()) return;
  // risen holds copies, so the events below don't depend on run.enemies, which has just grown. For
  // the same reason body is not used after this call.
  const std::vector<Enemy> risen = _rise(run, kinds, run.hero.at, body->at, nullptr, run.next_enemy_id);
  // Advanced by the number that rose, not the number asked for, so the ids stay consecutive.
  run.next_enemy_id += static_cast<int64_t>(risen.size());
  if (risen.empty()) return;
  std::vector<int64_t> ids;
  std::vector<Point> cells;
  std::vector<std::string> names;
  for (const Enemy& summon : risen) {
    ids.push_back(summon.id);
    cells.push_back(summon.at);
    names.emplace_back(summon.kind_name());
  }
  events.push_back(necro_raise_event(enemy_id, foe(), ids, cells, names));
  for (const Enemy& summon : risen) events.push_back(spawn_event(summon.id, summon.kind_name(), summon.at, "necro"));
}

// Compares the living summons with the roster of the current phase and raises what is missing,
// within MAX_SUMMONS.
void Necromancer::raise(Run& run, Array& events) {
  const std::vector<const Enemy*> alive = summons(run);
  const int64_t room = MAX_SUMMONS - static_cast<int64_t>(alive.size());
  if (room <= 0) return;
  // Each roster place is held by a living summon of its kind not yet counted, or wanted.
  std::vector<bool> counted(alive.size(), false);
  std::vector<int32_t> wanted;
  for (int32_t kind : ROSTER[static_cast<size_t>(std::clamp<int64_t>(current_phase(), 1, 3) - 1)]) {
    bool held = false;
    // Marking a summon as counted keeps it from holding two places. If the roster names a kind
    // twice and one such summon lives, the first place is held and the second goes to wanted.
    for (size_t i = 0; i < alive.size() && !held; ++i) {
      if (counted[i] || alive[i]->kind != kind) continue;
      counted[i] = true;
      held = true;
    }
    if (!held) wanted.push_back(kind);
  }
  // Living summons that fit no roster place still use up room, so more may be wanted than can
  // rise. The front of the roster wins.
  if (std::ssize(wanted) > room) wanted.resize(static_cast<size_t>(room));
  _raise_kinds(run, events, wanted);
}

// Takes back one skelly, the farthest from the hero, with ties settled by the run's dice.
void Necromancer::_cull(Run& run, Array& events) {
  const std::vector<int32_t> dist = run.maze.distances(run.hero.at);
  std::vector<int64_t> farthest;
  // Starts below -1 so that a skelly at distance -1 still counts as a candidate. Any that the hero
  // can reach outranks it.
  int32_t most = -2;
  for (const Enemy& enemy : run.enemies) {
    if (!enemy.summoned || enemy.kind != Enemy::SKELLY) continue;
    const int32_t d = dist[static_cast<size_t>(run.maze.idx(enemy.at))];
    if (d < most) continue;
    if (d > most) farthest.clear();
    most = d;
    farthest.push_back(enemy.id);
  }
  if (farthest.empty()) return;
  Array options;
  // options runs parallel to farthest, so the index picked among the cells also finds the id.
  for (int64_t id : farthest) options.emplace_back(run.enemy_by_id(id)->at);
  size_t chosen = 0;
  if (farthest.size() > 1) chosen = static_cast<size_t>(run.pick("necro_cull", options));
  const int64_t id = farthest[chosen];
  // A copy, because the event is built after the erase.
  const Enemy culled = *run.enemy_by_id(id);
  // No kill and no reward: he takes it back.
  std::erase_if(run.enemies, [id](const Enemy& e) { return e.id == id; });
  if (run.duel_enemy_id == id) run.duel_enemy_id = Run::NO_ENEMY;
  events.push_back(necro_cull_event(culled.id, culled.kind_name(), culled.at));
}

void Necromancer::summon_reward(Run& run, const Enemy& summon, Array& events) {
  // The cap applies only while a descent Necromancer is the boss. Once it is reached the function
  // returns before the roll, so no dice are used.
  if (Necromancer* necromancer = necromancer_of(run); necromancer && necromancer->descent) {
    if (necromancer->rewards_given >= DESCENT_REWARDS) {
      if (run.trace) run.trace->decide(summon.trace_name(), "none", "descent_cap");
      return;
    }
    necromancer->rewards_given += 1;
  }
  // One roll is split into bands by running sums, and what is left over pays coins. If the heart
  // band were 20 wide and the shield band 10, a roll of 19 would give health, 20 to 29 armor. The
  // bands must not add up to more than 100, or the last would be cut short.
  const int64_t roll = run.roll("summon_reward", 0, 99);
  DropRoll reward{"coin", REWARD_GOLD};
  if (roll < REWARD_HEART) {
    reward = {"health", Duel::HEART};
  } else if (roll < REWARD_HEART + REWARD_SHIELD) {
    reward = {"armor", 1};
  } else if (roll < REWARD_HEART + REWARD_SHIELD + REWARD_POTION) {
    reward = {"potion", 1};
  }
  events.push_back(summon_reward_event(summon.id, summon.kind_name(), summon.at, reward.what, reward.amount));
  Turn::_auto_pick(run, reward, summon.at, events);
}

}  // namespace game
