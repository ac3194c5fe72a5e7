#include "core/bosses/boss.hpp"

#include <array>
#include <string_view>

#include "core/bosses/halbrand.hpp"
#include "core/bosses/necromancer.hpp"
#include "core/bosses/warden.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/events/hero_events.hpp"
#include "core/rules/run.hpp"

namespace game {

namespace {

struct BossNames {
  std::string_view foe;
  std::string_view display;
  std::string_view short_name;
};

constexpr std::array<BossNames, 3> NAMES = {{
    {"halbrand", Halbrand::NAME, "Halbrand"},
    {"necromancer", "Zerie, Profaned Necromancer", Necromancer::SHORT},
    {"warden", "Marrogh, Prison Warden", Warden::SHORT},
}};

const BossNames* names_of(std::string_view foe) {
  for (const BossNames& names : NAMES) {
    if (names.foe == foe) return &names;
  }
  return nullptr;
}

}  // namespace

std::string Boss::display_name() const {
  const BossNames* names = names_of(foe());
  return names ? std::string(names->display) : std::string();
}

std::string Boss::short_name() const {
  const BossNames* names = names_of(foe());
  return names ? std::string(names->short_name) : std::string();
}

std::vector<int64_t> Boss::ticks() const {
  std::vector<int64_t> marks;
  for (int64_t i = 1; i < max_hp(); ++i) {
    if (phase_of(i) != phase_of(i + 1)) marks.push_back(i);
  }
  return marks;
}

const Enemy* Boss::enemy(const Run& run) const { return run.enemy_by_id(enemy_id); }

Enemy* Boss::enemy(Run& run) const { return run.enemy_by_id(enemy_id); }

void Boss::drop_loot(Run& run, Point at, Array& events) const {
  const DropRoll drop = Duel::roll_elite_drop(run.dice, run.trace, run.stats.get_bool("elixir_unlocked"));
  if (std::optional<int32_t> item = Hero::thing_of(drop.what)) {
    // With no free cell in reach the item is lost, and the drop says so.
    const Point cell = loot_cell(run, at);
    events.push_back(drop_event(cell, drop.what, drop.amount, "boss"));
    if (cell != NO_CELL) run.things[run.maze.idx(cell)] = Thing::make(*item, cell);
  } else {
    events.push_back(drop_event(at, drop.what, drop.amount, "boss"));
    Turn::_auto_pick(run, drop, at, events);
  }
  for (const DropRoll& always : {DropRoll{"armor", LOOT_ARMOR}, DropRoll{"coin", LOOT_COINS}}) {
    events.push_back(drop_event(at, always.what, always.amount, "boss"));
    Turn::_auto_pick(run, always, at, events);
  }
}

Point Boss::loot_cell(const Run& run, Point at) {
  const Maze& maze = run.maze;
  if (!maze.in_bounds(at)) return NO_CELL;
  std::vector<Point> queue{at};
  CellSet seen{maze.idx(at)};
  for (size_t head = 0; head < queue.size(); ++head) {
    const Point cell = queue[head];
    if (cell != at && cell != run.hero.at && !run.thing_at(cell) && !run.enemy_at(cell)) return cell;
    for (Point next : maze.open_neighbors(cell)) {
      if (seen.insert(maze.idx(next)).second) queue.push_back(next);
    }
  }
  return NO_CELL;
}

}  // namespace game
