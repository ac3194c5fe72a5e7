/*
 * Behaviour the bosses share: their names, signature head, arena, body and loot. The body lives in
 * the run's enemy list and the boss keeps only its id and a copy of its hit points, so each use
 * looks the body up again. _place_body() sets up that link, _strike_body() hurts the body without
 * touching the copy, and _remove_body() takes the body off the list. Changes are told through
 * events appended in the order they happen.
 */
#include "core/bosses/boss.hpp"

#include <array>
#include <string_view>

#include "core/bosses/halbrand.hpp"
#include "core/bosses/necromancer.hpp"
#include "core/bosses/warden.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/events/hero_events.hpp"
#include "core/rules/events/hit_events.hpp"
#include "core/rules/run.hpp"

namespace game {

namespace {

struct BossNames {
  std::string_view foe;
  std::string_view display;
  std::string_view short_name;
};

// The first column must match what foe() returns; a key not listed here gives empty names.
constexpr std::array<BossNames, 3> NAMES = {{
    {"halbrand", Halbrand::NAME, "Halbrand"},
    {"necromancer", Necromancer::NAME, Necromancer::SHORT},
    {"warden", Warden::NAME, Warden::SHORT},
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

std::string Boss::signature() const {
  // Built from the same pieces that are hashed, so the text and the hash can't drift apart.
  return text_of([&](TextOut& out) { write_signature(out); });
}

void Boss::_write_signature_head(TextOut& out, std::string_view mark) const {
  out.write(mark);
  out.number(hp);
  out.write("|");
  out.number(enemy_id);
  out.write("|");
}

std::vector<int64_t> Boss::ticks() const {
  std::vector<int64_t> marks;
  // Stops one short of full life because each value is compared with the next. With phases
  // changing at 4 and 7, the marks are 3 and 6.
  for (int64_t i = 1; i < max_hp(); ++i) {
    if (phase_of(i) != phase_of(i + 1)) marks.push_back(i);
  }
  return marks;
}

const Enemy* Boss::enemy(const Run& run) const { return run.enemy_by_id(enemy_id); }

Enemy* Boss::enemy(Run& run) const { return run.enemy_by_id(enemy_id); }

void Boss::drop_loot(Run& run, Point at, Array& events) const {
  const DropRoll drop = Duel::roll_elite_drop(run.dice, run.trace, run.stats.get_bool("elixir_unlocked"));
  // A drop that exists as a thing is laid on the floor near the body; another kind goes to the
  // hero at once.
  if (std::optional<int32_t> item = Hero::thing_of(drop.what)) {
    // With no free cell in reach the item is lost, and the drop says so.
    const Point cell = loot_cell(run, at);
    events.push_back(drop_event(cell, drop.what, drop.amount, "boss"));
    // NO_CELL lies outside the grid and must not be turned into an index.
    if (cell != NO_CELL) run.things[run.maze.idx(cell)] = Thing::make(*item, cell);
  } else {
    // The drop is logged ahead of the pick-up, so the events read in the order of cause and
    // effect.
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
  // Walks by index because push_back may move the queue; the cell is copied out for the same
  // reason. Occupied cells are refused as an answer but still searched through, so loot can land
  // beyond them.
  for (size_t head = 0; head < queue.size(); ++head) {
    const Point cell = queue[head];
    if (cell != at && cell != run.hero.at && !run.thing_at(cell) && !run.enemy_at(cell)) return cell;
    for (Point next : maze.open_neighbors(cell)) {
      // Marked when queued, not when visited, so a cell reachable by two ways enters the queue
      // once.
      if (seen.insert(maze.idx(next)).second) queue.push_back(next);
    }
  }
  return NO_CELL;
}

Maze Boss::_arena_maze(int32_t size, std::span<const Point> pillars, Point start) {
  Maze maze(size, size);
  maze.active.assign(static_cast<size_t>(maze.cell_count()), 1);
  // Pillars must be inactive before the walls are opened below, since that is what keeps their
  // sides shut.
  for (Point pillar : pillars) maze.active[static_cast<size_t>(maze.idx(pillar))] = 0;
  // Sides to a pillar stay shut: open_wall leaves them.
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    // East and south are enough: a side between two cells is the east or south side of one of
    // them.
    maze.open_wall(maze.cell_at(i), DIR_E);
    maze.open_wall(maze.cell_at(i), DIR_S);
  }
  maze.rooms = {Rect{0, 0, size, size}};
  maze.room.assign(static_cast<size_t>(maze.cell_count()), 0);
  for (Point pillar : pillars) maze.room[static_cast<size_t>(maze.idx(pillar))] = -1;
  maze.start = start;
  maze.stairs = NO_CELL;
  maze.key = NO_CELL;
  return maze;
}

void Boss::_place_body(Run& run, int32_t kind, int64_t id, Point at, int64_t start_hp, int64_t phase) {
  Enemy body = Enemy::make_plain(kind, id, at);
  body.life = Life(HP, start_hp);
  body.life.max_hit = HIT_CAP;
  body.dir = DIR_S;
  enemy_id = body.id;
  hp = body.life.current();
  shown_phase = phase;
  // Replaces the whole list, so enemies placed earlier are gone.
  run.enemies = {body};
}

// The boss's own hp isn't updated here; the caller must copy it from the body afterwards. An
// amount of zero or less leaves no event.
void Boss::_strike_body(Enemy& body, Array& events, int64_t amount, bool crit) {
  if (amount <= 0) return;
  const int64_t damage = body.life.capped(amount);
  const LifeHit hit = body.life.damage(amount, crit);
  events.push_back(boss_hit_event(body.id, {.damage = damage,
                                            .crit = crit,
                                            .lost = hit.lost,
                                            .armor_lost = hit.armor_lost,
                                            .hp = body.life.current(),
                                            .dead = hit.dead}));
}

Point Boss::_remove_body(Run& run, bool key_falls) const {
  const Enemy* body = enemy(run);
  if (!body) return NO_CELL;
  // Id and cell are copied first, because erasing from the list ends the body pointer. A second
  // call finds no body and counts no second kill.
  const int64_t id = body->id;
  const Point at = body->at;
  run.kills += 1;
  std::erase_if(run.enemies, [id](const Enemy& e) { return e.id == id; });
  if (!key_falls) return NO_CELL;
  run.maze.key = at;
  // The key takes the place of a thing already lying on that cell.
  run.things[run.maze.idx(at)] = Thing::make(Thing::KEY, at);
  return at;
}

}  // namespace game
