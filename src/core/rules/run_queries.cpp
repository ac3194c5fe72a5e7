// What lies where on the current level, and the state of interior doors.
#include <algorithm>

#include "core/rules/run.hpp"

namespace game {

namespace {

// Items is deduced as const inside const methods, so the result is then a pointer to const. It
// points into the container itself, not at a copy, and is null when nothing passes the test.
template <typename Items, typename Test>
auto* first_of(Items& items, Test test) {
  auto found = std::find_if(items.begin(), items.end(), test);
  return found == items.end() ? nullptr : &*found;
}

bool holds(const std::vector<Point>& cells, Point cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

const Thing* Run::thing_at(Point cell) const {
  // A cell outside the maze has no index to look up, so callers may ask about neighbours without
  // testing the bounds first.
  if (!maze.in_bounds(cell)) return nullptr;
  auto found = things.find(maze.idx(cell));
  return found == things.end() ? nullptr : &found->second;
}

// as_const picks the const overload; without it this would call itself forever. Casting const away
// is sound because this Run is not const here. The other pairs below work the same way.
Thing* Run::thing_at(Point cell) { return const_cast<Thing*>(std::as_const(*this).thing_at(cell)); }

const Enemy* Run::enemy_at(Point cell) const {
  return first_of(enemies, [&](const Enemy& e) { return e.at == cell; });
}

Enemy* Run::enemy_at(Point cell) { return const_cast<Enemy*>(std::as_const(*this).enemy_at(cell)); }

bool Run::other_enemy_at(Point cell, const Enemy& self) const {
  // Compared by id, not by address, so self may also be a copy of the enemy.
  return std::any_of(enemies.begin(), enemies.end(), [&](const Enemy& e) { return e.at == cell && e.id != self.id; });
}

const Enemy* Run::enemy_by_id(int64_t id) const {
  return first_of(enemies, [&](const Enemy& e) { return e.id == id; });
}

Enemy* Run::enemy_by_id(int64_t id) { return const_cast<Enemy*>(std::as_const(*this).enemy_by_id(id)); }

const Wizard* Run::elite_with_rubble(Point cell) const {
  return first_of(elites, [&](const Wizard& w) { return holds(w.rubble, cell); });
}

Wizard* Run::elite_with_rubble(Point cell) { return const_cast<Wizard*>(std::as_const(*this).elite_with_rubble(cell)); }

const Wizard* Run::elite_of(const Enemy& enemy) const {
  return first_of(elites, [&](const Wizard& w) { return w.enemy_id == enemy.id; });
}

Wizard* Run::elite_of(const Enemy& enemy) { return const_cast<Wizard*>(std::as_const(*this).elite_of(enemy)); }

// The floor test matters: elsewhere 0 pieces held of 0 needed would count as whole.
bool Run::medallion_whole() const { return medallion_floor() && pieces_held >= pieces_needed; }

std::optional<FloorItem> Run::floor_item() const {
  const Thing* underfoot = thing_at(hero.at);
  // Only what lies under the hero counts; an empty cell and a thing that is no bag item give the
  // same empty answer.
  if (!underfoot) return std::nullopt;
  switch (underfoot->kind) {
    case Thing::POTION:
      return FloorItem{std::string(Hero::ITEM_POTION), underfoot->value, hero.at};
    case Thing::ELIXIR:
      return FloorItem{std::string(Hero::ITEM_ELIXIR), underfoot->value, hero.at};
    case Thing::KEY:
      // Off a medallion floor a key opens the stairs and is no bag item.
      if (medallion_floor()) return FloorItem{std::string(Hero::ITEM_KEY), underfoot->value, hero.at};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::string Run::door_state(int64_t interior_id) const {
  auto entry =
      std::find_if(interiors.begin(), interiors.end(), [&](const InteriorEntry& e) { return e.id == interior_id; });
  // An id that matches no interior also reads as "unvisited".
  if (entry == interiors.end() || !entry->visited) return "unvisited";
  const LevelView inside = _level_view(entry->level);
  // A visited interior whose level is not held in levels has nothing left to inspect, so it counts
  // as cleared.
  if (!inside.things) return "cleared";
  const bool elite_alive =
      std::any_of(inside.elites->begin(), inside.elites->end(), [](const Wizard& w) { return w.hp > 0; });
  // Keys and pieces alone keep a door at "visited"; a potion or coins left behind don't.
  const bool prize_left = std::any_of(inside.things->begin(), inside.things->end(), [](const auto& filed) {
    return filed.second.kind == Thing::KEY || filed.second.kind == Thing::PIECE;
  });
  return elite_alive || prize_left ? "visited" : "cleared";
}

Run::LevelView Run::_level_view(int64_t level_number) const {
  // The current level's things and elites are the run's own members, so they are read there before
  // levels is looked at. The pointers are views into the run, not copies.
  if (level_number == level) return {&things, &elites};
  const size_t at = static_cast<size_t>(level_number);
  // A negative number turns into a huge index in the cast above, so it is refused before levels is
  // read. An empty view means the level isn't held.
  if (level_number < 0 || at >= levels.size() || !levels[at]) return {};
  return {&levels[at]->things, &levels[at]->elites};
}

}  // namespace game
