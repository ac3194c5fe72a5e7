// The Wizards of the current level and the state of interior doors.
#include <algorithm>

#include "core/rules/run.hpp"

namespace game {

namespace {

// Tests by a linear scan for an equal Point, so an empty list holds nothing.
bool holds(const std::vector<Point>& cells, Point cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Returns a pointer into the container itself, or null when nothing passes the test. It inherits
// the container's constness and is good only until the container moves or erases its elements.
template <typename Elites, typename Test>
auto* first_elite(Elites& elites, Test test) {
  auto found = std::find_if(elites.begin(), elites.end(), test);
  return found == elites.end() ? nullptr : &*found;
}

}  // namespace

const Wizard* Run::elite_with_rubble(Point cell) const {
  return first_elite(elites, [&](const Wizard& w) { return holds(w.rubble, cell); });
}

// The const overload does the search. Casting const away is allowed because this overload runs
// only on a non-const Run.
Wizard* Run::elite_with_rubble(Point cell) { return const_cast<Wizard*>(std::as_const(*this).elite_with_rubble(cell)); }

const Wizard* Run::elite_of(const Enemy& enemy) const {
  return first_elite(elites, [&](const Wizard& w) { return w.enemy_id == enemy.id; });
}

Wizard* Run::elite_of(const Enemy& enemy) { return const_cast<Wizard*>(std::as_const(*this).elite_of(enemy)); }

// An interior reads "visited" while a Wizard in it has hp left or a key or piece still lies there,
// and "cleared" after that. An unknown id reads as "unvisited".
std::string Run::door_state(int64_t interior_id) const {
  auto entry =
      std::find_if(interiors.begin(), interiors.end(), [&](const InteriorEntry& e) { return e.id == interior_id; });
  if (entry == interiors.end() || !entry->visited) return "unvisited";
  const LevelView inside = _level_view(entry->level);
  // A view has both pointers set or neither, so testing one of them covers the elites below too.
  if (!inside.things) return "cleared";
  const bool elite_alive =
      std::any_of(inside.elites->begin(), inside.elites->end(), [](const Wizard& w) { return w.hp > 0; });
  const bool prize_left = std::any_of(inside.things->begin(), inside.things->end(), [](const auto& filed) {
    return filed.second.kind == Thing::KEY || filed.second.kind == Thing::PIECE;
  });
  return elite_alive || prize_left ? "visited" : "cleared";
}

// The current level must be matched first: its contents are in the run's own fields, and its entry
// in levels is empty until the hero leaves it.
Run::LevelView Run::_level_view(int64_t level_number) const {
  if (level_number == level) return {&things, &elites};
  const size_t at = static_cast<size_t>(level_number);
  if (level_number < 0 || at >= levels.size() || !levels[at]) return {};
  return {&levels[at]->things, &levels[at]->elites};
}

}  // namespace game
