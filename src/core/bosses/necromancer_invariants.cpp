// The crypt's own consistency rules, which the run's check appends to its own.
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "base/text_form.hpp"
#include "core/bosses/necromancer.hpp"
#include "core/rules/run.hpp"

namespace game {

namespace {

// Stairs and keys are allowed only in a descent crypt. A kind not listed here is reported, so a
// new kind of thing must be added before it may lie in the crypt.
bool may_lie_in_the_crypt(int32_t kind, bool descent) {
  switch (kind) {
    case Thing::TRAP:
    case Thing::CRACK:
    case Thing::HOLE:
    case Thing::POTION:
    case Thing::ELIXIR:
      return true;
    case Thing::STAIRS:
    case Thing::KEY:
      return descent;
    default:
      return false;
  }
}

std::string lane_text(const WallTrap& trap) { return text_form(Array(trap.lane.begin(), trap.lane.end())); }

}  // namespace

// Returns one message per broken rule, and an empty list when they all hold. A failed check does
// not stop the later ones.
std::vector<std::string> Necromancer::invariants(const Run& run) const {
  std::vector<std::string> broken;
  // The message is built only on failure. Some messages depend on this: they read off_hall or
  // under, which can be dereferenced only when their check has failed.
  auto check = [&broken](bool holds, auto make_message) {
    if (!holds) broken.push_back(make_message());
  };
  const Maze& maze = run.maze;
  const Enemy* body = enemy(run);
  const int64_t life = body ? body->life.current() : 0;
  // Together with the next check this ties hp to the body: equal to its life while he stands, and
  // zero or less once he is gone.
  check(!body || hp == life, [&] { return fmt::format("necromancer hp {} != his body's life {}", hp, life); });
  check(body || hp <= 0, [&] { return fmt::format("necromancer hp {} with no body", hp); });
  const std::vector<const Enemy*> alive = summons(run);
  check(std::ssize(alive) <= MAX_SUMMONS,
        [&] { return fmt::format("{} summons alive (at most {})", alive.size(), MAX_SUMMONS); });
  check(!body || (clock >= 1 && clock <= CLOCK),
        [&] { return fmt::format("necromancer clock {} off 1..{}", clock, CLOCK); });
  const int64_t last_step = static_cast<int64_t>(TRAP_CYCLE.size()) - 1;
  check(trap_step >= 0 && trap_step <= last_step,
        [&] { return fmt::format("necromancer trap clock {} off 0..{}", trap_step, last_step); });

  for (const auto& entry : run.things) {
    const Thing& thing = entry.second;
    const Point at = thing.at;
    check(may_lie_in_the_crypt(thing.kind, descent),
          [&] { return fmt::format("a {} in the crypt at ({},{})", thing.kind_name(), at.x, at.y); });
    if (thing.kind == Thing::KEY) {
      // This matches _die, which removes him before it lays the key on his cell and records the
      // same cell in maze.key.
      check(!body && at == maze.key, [&] {
        return fmt::format("a key at ({},{}) with him {}, maze key ({},{})", at.x, at.y, body ? "alive" : "dead",
                           maze.key.x, maze.key.y);
      });
    }
    if (thing.kind == Thing::STAIRS) {
      check(at == maze.stairs, [&] {
        return fmt::format("stairs at ({},{}) off maze.stairs ({},{})", at.x, at.y, maze.stairs.x, maze.stairs.y);
      });
    }
  }
  // The converse of the check above: that one rejects stairs lying elsewhere, this one demands
  // that the recorded cell really holds them.
  if (descent && maze.stairs != NO_CELL) {
    const Thing* stairs = run.thing_at(maze.stairs);
    check(stairs && stairs->kind == Thing::STAIRS, [&] {
      return fmt::format("a descent crypt without its stairs at ({},{})", maze.stairs.x, maze.stairs.y);
    });
  }
  // Outside a descent the counter must stay at 0, because summon_reward counts only there.
  const int64_t most_rewards = descent ? DESCENT_REWARDS : 0;
  check(rewards_given >= 0 && rewards_given <= most_rewards,
        [&] { return fmt::format("necromancer rewards_given {} off 0..{}", rewards_given, most_rewards); });

  int64_t wizards = 0;
  for (const Enemy* summon : alive) {
    check(summon->kind != Enemy::GOBLIN, [&] { return fmt::format("a summoned goblin {}", summon->trace_name()); });
    wizards += summon->kind == Enemy::WIZARD ? 1 : 0;
    if (!body) continue;
    // The comparison works both ways: an ungraded skelly in phase 2 fails, and so does a graded
    // one in phase 1 or a graded wizard in any phase. With no body the grade is not checked.
    const bool graded = summon->kind == Enemy::SKELLY && current_phase() >= 2;
    check(summon->graded == graded, [&] {
      return fmt::format("{} graded {} in phase {}", summon->trace_name(), text_form(summon->graded), current_phase());
    });
  }
  check(wizards <= 1, [&] { return fmt::format("{} summoned wizards", wizards); });

  for (const WallTrap& trap : run.traps) {
    check(!trap.lane.empty(), [] { return std::string("an empty arrow lane"); });
    // A lane may cross only active cells that belong to no room, for which room_of gives -1. The
    // first offender is the one named in the message.
    const auto off_hall = std::find_if(trap.lane.begin(), trap.lane.end(), [&](Point cell) {
      return !maze.is_active(cell) || maze.room_of(cell) != -1;
    });
    check(off_hall == trap.lane.end(), [&] {
      return fmt::format("arrow lane {} on room or pillar cell ({},{})", lane_text(trap), off_hall->x, off_hall->y);
    });
    // Arrows start from a wall, so the first cell must be closed on the side opposite to the
    // flight. The test for an empty lane has to come first, as front() on an empty vector is
    // undefined.
    check(trap.lane.empty() || !maze.is_open(trap.lane.front(), Maze::dir_opposite(trap.dir)),
          [&] { return fmt::format("arrow lane {} launches from an open edge", lane_text(trap)); });
  }

  const Point hero = run.hero.at;
  check(maze.is_active(hero), [&] { return fmt::format("hero on a pillar at ({},{})", hero.x, hero.y); });
  // Counts the enemies per cell. The first on a cell makes the count 1 and passes, the second
  // makes it 2 and is reported by name.
  std::map<int32_t, int64_t> standing;
  for (const Enemy& enemy : run.enemies) {
    const Point at = enemy.at;
    const std::string name = enemy.trace_name();
    check(maze.is_active(at), [&] { return fmt::format("{} on a pillar at ({},{})", name, at.x, at.y); });
    const Thing* under = run.thing_at(at);
    check(!under, [&] { return fmt::format("{} on a {} at ({},{})", name, under->kind_name(), at.x, at.y); });
    check(at != hero, [&] { return fmt::format("{} on the hero at ({},{})", name, at.x, at.y); });
    check(++standing[maze.idx(at)] == 1, [&] { return fmt::format("{} shares ({},{})", name, at.x, at.y); });
  }
  return broken;
}

}  // namespace game
