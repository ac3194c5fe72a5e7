// The bot's rules on a medallion floor: fetch the loose pieces and the pieces of the interiors' Wizards, then leave
// by the stairs wherever the exit lies.
#include "core/bosses/wizard.hpp"
#include "core/rules/run.hpp"
#include "core/rules/thing.hpp"
#include "core/tools/sim_bot.hpp"

namespace game {

namespace {

const InteriorEntry* interior_of_level(const Run& run, int64_t level) {
  for (const InteriorEntry& entry : run.interiors) {
    if (entry.level == level) return &entry;
  }
  return nullptr;
}

// The last piece lying on the level, in the things' order.
const Thing* last_piece(const Run& run) {
  const Thing* piece = nullptr;
  for (const auto& [index, thing] : run.things) {
    if (thing.kind == Thing::PIECE) piece = &thing;
  }
  return piece;
}

// The door of the first interior whose Wizard still carries its piece.
const InteriorEntry* interior_with_live_piece(const Run& run) {
  for (const InteriorEntry& entry : run.interiors) {
    if (!entry.elite_piece || entry.level >= static_cast<int64_t>(run.levels.size())) continue;
    const std::optional<LevelState>& stash = run.levels[static_cast<size_t>(entry.level)];
    if (stash && !stash->elites.empty() && stash->elites.front().hp > 0) return &entry;
  }
  return nullptr;
}

}  // namespace

Point SimBot::_medallion_target(const Run& run, const Wizard*& wizard) const {
  const bool whole = run.medallion_whole();
  if (run.level > 0) {
    const InteriorEntry* entry = interior_of_level(run, run.level);
    if (!entry) return run.maze.key;
    const Wizard* elite = run.elites.empty() ? nullptr : &run.elites.front();
    if (!whole && entry->elite_piece && elite && elite->enemy(run)) {
      if (run.maze.room_of(run.hero.at) == elite->room_id) {
        wizard = elite;
        return run.hero.at;
      }
      const std::vector<Point> doors = Wizard::door_cells(run.maze, elite->room_id);
      return doors.empty() ? entry->arrive_at : doors.front();
    }
    return whole && run.exit_level == run.level ? run.maze.stairs : entry->arrive_at;
  }
  if (!whole) {
    if (const Thing* piece = last_piece(run)) return piece->at;
    if (const InteriorEntry* entry = interior_with_live_piece(run)) return entry->door_at;
    return run.maze.key;
  }
  if (run.exit_level == 0) return run.maze.stairs;
  const InteriorEntry* exit = interior_of_level(run, run.exit_level);
  return exit ? exit->door_at : run.maze.stairs;
}

SimBot::Action SimBot::_medallion(const Run& run) {
  const Wizard* wizard = nullptr;
  const Point target = _medallion_target(run, wizard);
  if (wizard) return _wizard(run, *wizard);
  const Point hero = run.hero.at;
  if (hero != target) return step_to(run, search_.safe_step(run, hero, target));
  for (int32_t d : DIRECTIONS) {
    const Point cell = run.maze.neighbor_cell(hero, d);
    const Thing* thing = run.thing_at(cell);
    if (run.maze.is_open(hero, d) && !run.enemy_at(cell) && !(thing && thing->blocks())) return move(d);
  }
  return move(DIR_NONE);
}

}  // namespace game
