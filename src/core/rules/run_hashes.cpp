// The floor hash of a level and the state hash of the whole run, each written once and either hashed as it is
// written or built as the array it is taken over.
#include "base/cache_check.hpp"
#include "base/hash.hpp"
#include "base/json_readers.hpp"
#include "base/text_form.hpp"
#include "core/floors/floor_hash.hpp"
#include "core/rules/run.hpp"

namespace game {

namespace {

// Hands a level's parts to FloorHash without copying them. It holds references only, so it must
// not outlive the containers it was given; here it is a temporary within one call.
class LevelContents final : public FloorHash::Contents {
 public:
  LevelContents(const ThingMap& things, const std::vector<Enemy>& enemies, const std::vector<WallTrap>& traps)
      : things_(things), enemies_(enemies), traps_(traps) {}
  void things(PartsOut& out) const override {
    for (const auto& [index, thing] : things_) out.signature(thing);
  }
  void enemies(PartsOut& out) const override {
    for (const Enemy& enemy : enemies_) out.signature(enemy);
  }
  void wall_traps(PartsOut& out) const override {
    for (const WallTrap& trap : traps_) out.signature(trap);
  }

 private:
  const ThingMap& things_;
  const std::vector<Enemy>& enemies_;
  const std::vector<WallTrap>& traps_;
};

void text_form_item(PartsOut& out, const Value& value) {
  write_text_form(out.begin_text(), value);
  out.end_text();
}

uint32_t fresh_floor_hash(const LevelState& level) {
  return Run::floor_hash_of(level.maze, level.things, level.enemies, level.traps);
}

// Hashes a stash on first request and keeps the result in it. This holds while its maze, things,
// enemies and traps stay unchanged; leaving a level makes a new stash with no kept hash. Changing
// a stash's fog does not make the hash stale, since the fog is not part of it.
uint32_t stashed_floor_hash(const LevelState& stashed) {
  if (!stashed.floor_hash) {
    stashed.floor_hash = fresh_floor_hash(stashed);
  } else if (CHECK_CACHES && *stashed.floor_hash != fresh_floor_hash(stashed)) {
    kept_value_differs("a stashed level's floor hash");
  }
  return *stashed.floor_hash;
}

}  // namespace

uint32_t Run::floor_hash() const { return floor_hash_of(maze, things, enemies, traps); }

// Wizards are not among the parts passed on, so two levels that differ only in their elites hash
// the same here. The state hash writes the elites separately for that reason.
uint32_t Run::floor_hash_of(const Maze& maze, const ThingMap& things, const std::vector<Enemy>& enemies,
                            const std::vector<WallTrap>& traps) {
  return FloorHash::of(maze, LevelContents(things, enemies, traps));
}

// Gives the same parts as an array, for looking at what a floor hash was taken over.
Array Run::floor_parts_of(const Maze& maze, const ThingMap& things, const std::vector<Enemy>& enemies,
                          const std::vector<WallTrap>& traps) {
  PartsArray parts;
  FloorHash::write(parts, maze, LevelContents(things, enemies, traps));
  return std::move(parts.array);
}

// Streams the state straight into the hash without building the array. With CHECK_CACHES on, the
// array is built as well, and the hash of its text form must agree.
uint32_t Run::state_hash() const {
  PartsHash hash;
  _write_state(hash);
  if (CHECK_CACHES && hash.value() != string_hash(text_form(state_parts()))) {
    kept_value_differs("the streamed state hash");
  }
  return hash.value();
}

Array Run::state_parts() const {
  PartsArray parts;
  _write_state(parts);
  return std::move(parts.array);
}

// The one place that decides what the state hash covers. The order of the writes is part of the
// result, and an optional group is written only when it applies, so a run without it hashes as if
// the group did not exist. Each open() needs its close().
void Run::_write_state(PartsOut& out) const {
  out.open();
  out.number(floor_hash());
  out.number(depth);
  out.signature(hero);
  out.number(turn);
  out.number(floor_turn);
  out.number(steps);
  out.number(explored);
  out.number(full_bonus);
  out.number(kills);
  out.flag(over);
  out.number(duel_enemy_id);
  out.numbers(fog.state);
  out.text(stats.signature());
  // Written only when one of the two is on, so their being off leaves the hash untouched.
  if (hero.immortal || hero.infinite_skill) {
    out.open();
    out.text("dbg");
    out.flag(hero.immortal);
    out.flag(hero.infinite_skill);
    out.close();
  }
  if (qte_pending()) _write_qte(out);
  for (const Wizard& elite : elites) out.signature(elite);
  if (!interiors.empty()) _write_other_levels(out);
  if (is_fight()) {
    out.open();
    out.text("fight");
    out.text(fight_foe);
    out.number(fight_phase);
    out.close();
  }
  if (is_adventure()) {
    out.open();
    out.text("adv");
    out.text(adv_boss);
    out.close();
  }
  if (boss) out.signature(*boss);
  out.close();
}

// Writes one group for a pending event and a second only for a hazard tell or a boss edge.
void Run::_write_qte(PartsOut& out) const {
  const std::string slot = qte_data.get_text("slot");
  out.open();
  out.text(pending_qte);
  out.text(slot);
  // An absent grade is written as -1, which keeps it apart from a grade of 0.
  out.number(read_int(qte_data.get("grade")).value_or(-1));
  out.close();
  const bool boss_edge = slot == "boss_edge";
  if (!hazard_tell() && !boss_edge) return;
  // Taken where it lies: the state hash copies nothing.
  const Value no_dirs{Array{}};
  const Value* dirs = qte_data.find("dirs");
  out.open();
  // Only a hazard tell has this entry, so its group has four entries and a boss edge's has three.
  if (hazard_tell()) out.number(read_int(qte_data.get("stage")).value_or(0));
  // Missing directions are written as an empty array, so the entry keeps its place in the group.
  text_form_item(out, dirs ? *dirs : no_dirs);
  out.text(qte_data.get_text("source"));
  out.point(read_point(qte_data.get("at")).value_or(Point{-1, -1}));
  out.close();
}

// Adds what the live fields do not show: where the hero is, the pieces held, which interiors were
// visited, and the stashed levels.
void Run::_write_other_levels(PartsOut& out) const {
  out.open();
  out.number(level);
  out.number(pieces_held);
  for (const InteriorEntry& interior : interiors) out.flag(interior.visited);
  for (size_t i = 0; i < levels.size(); ++i) {
    // The current level is already covered by _write_state, and its entry in levels is empty. The
    // level number written above tells which one is left out.
    if (static_cast<int64_t>(i) == level || !levels[i]) continue;
    const LevelState& stashed = *levels[i];
    out.open();
    out.number(stashed_floor_hash(stashed));
    // The fog and the elites are not part of the floor hash, so they are written beside it.
    out.numbers(stashed.fog.state);
    for (const Wizard& elite : stashed.elites) out.signature(elite);
    out.close();
  }
  out.close();
}

}  // namespace game
