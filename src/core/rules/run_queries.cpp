// What lies where on the current level, and the state of interior doors.
#include <algorithm>

#include "core/rules/run.hpp"

namespace game {

namespace {

template <typename Items, typename Test>
auto* first_of(Items& items, Test test) {
  auto found = std::find_if(items.begin(), items.end(), test);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

const Thing* Run::thing_at(Point cell) const {
  if (!maze.in_bounds(cell)) return nullptr;
  auto found = things.find(maze.idx(cell));
  return found == things.end() ? nullptr : &found->second;
}

Thing* Run::thing_at(Point cell) { return const_cast<Thing*>(std::as_const(*this).thing_at(cell)); }

const Enemy* Run::enemy_at(Point cell) const {
  return first_of(enemies, [&](const Enemy& e) { return e.at == cell; });
}

Enemy* Run::enemy_at(Point cell) { return const_cast<Enemy*>(std::as_const(*this).enemy_at(cell)); }

const Enemy* Run::enemy_by_id(int64_t id) const {
  return first_of(enemies, [&](const Enemy& e) { return e.id == id; });
}

Enemy* Run::enemy_by_id(int64_t id) { return const_cast<Enemy*>(std::as_const(*this).enemy_by_id(id)); }

std::optional<FloorItem> Run::floor_item() const {
  const Thing* underfoot = thing_at(hero.at);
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

}  // namespace game
