// The floor hash of a level and the state hash of the whole run.
#include "base/hash.hpp"
#include "base/json_readers.hpp"
#include "base/text_form.hpp"
#include "core/floors/floor_hash.hpp"
#include "core/rules/run.hpp"

namespace game {

namespace {

Array states_of(const Fog& fog) { return Array(fog.state.begin(), fog.state.end()); }

}  // namespace

uint32_t Run::floor_hash() const { return floor_hash_of(maze, things, enemies, traps); }

uint32_t Run::floor_hash_of(const Maze& maze, const ThingMap& things, const std::vector<Enemy>& enemies,
                            const std::vector<WallTrap>& traps) {
  return string_hash(text_form(floor_parts_of(maze, things, enemies, traps)));
}

Array Run::floor_parts_of(const Maze& maze, const ThingMap& things, const std::vector<Enemy>& enemies,
                          const std::vector<WallTrap>& traps) {
  FloorHash::Signatures signatures;
  for (const auto& [index, thing] : things) signatures.things.push_back(thing.signature());
  for (const Enemy& enemy : enemies) signatures.enemies.push_back(enemy.signature());
  for (const WallTrap& trap : traps) signatures.wall_traps.push_back(trap.signature());
  return FloorHash::parts(maze, signatures);
}

uint32_t Run::state_hash() const { return string_hash(text_form(state_parts())); }

Array Run::state_parts() const {
  Array parts{floor_hash(),
              depth,
              hero.signature(),
              turn,
              floor_turn,
              steps,
              explored,
              full_bonus,
              kills,
              over,
              duel_enemy_id,
              states_of(fog),
              Attributes::signature(stats)};
  if (hero.immortal || hero.infinite_skill) parts.push_back(Array{"dbg", hero.immortal, hero.infinite_skill});
  if (qte_pending()) {
    const std::string slot = qte_data.get_text("slot");
    parts.push_back(Array{pending_qte, slot, read_int(qte_data.get("grade")).value_or(-1)});
    const Value& dirs = qte_data.contains("dirs") ? qte_data.get("dirs") : Value(Array{});
    const std::string source = qte_data.get_text("source");
    const Point at = read_point(qte_data.get("at")).value_or(Point{-1, -1});
    if (hazard_tell()) {
      parts.push_back(Array{read_int(qte_data.get("stage")).value_or(0), text_form(dirs), source, at});
    } else if (slot == "boss_edge") {
      parts.push_back(Array{text_form(dirs), source, at});
    }
  }
  for (const Wizard& elite : elites) parts.push_back(elite.signature());
  if (!interiors.empty()) parts.push_back(_other_levels_part());
  if (is_fight()) parts.push_back(Array{"fight", fight_foe, fight_phase});
  if (is_adventure()) parts.push_back(Array{"adv", adv_boss});
  if (boss) parts.push_back(boss->signature());
  return parts;
}

Array Run::_other_levels_part() const {
  Array part{level, pieces_held};
  for (const InteriorEntry& interior : interiors) part.emplace_back(interior.visited);
  for (size_t i = 0; i < levels.size(); ++i) {
    if (static_cast<int64_t>(i) == level || !levels[i]) continue;
    const LevelState& stashed = *levels[i];
    Array level_part{floor_hash_of(stashed.maze, stashed.things, stashed.enemies, stashed.traps),
                     states_of(stashed.fog)};
    for (const Wizard& elite : stashed.elites) level_part.push_back(elite.signature());
    part.push_back(std::move(level_part));
  }
  return part;
}

}  // namespace game
