/*
 * Tells how each level of a floor looked when the floor began. A request compares a key taken from
 * the run with the stored one and rebuilds all records when they differ, either from the run
 * itself or from a fresh one made with the same seed and settings. The pointer handed out leads
 * into the stored list, so a later rebuild makes it invalid.
 */
#include "ui/board/floor_start.hpp"

#include "core/rules/run.hpp"

namespace game {

namespace {

LevelStart record_of(const Maze& maze, const ThingMap& things, const std::vector<Enemy>& enemies) {
  LevelStart record{maze.walls, maze.active, {}, {}};
  for (const auto& [index, thing] : things) record.things.insert(index);
  for (const Enemy& enemy : enemies) record.enemy_starts.push_back(enemy.at);
  return record;
}

// Level 0 from the live fields of a run standing on it, the others from its stashed levels.
std::vector<LevelStart> records_of(const Run& run) {
  std::vector<LevelStart> records{record_of(run.maze, run.things, run.enemies)};
  for (size_t i = 1; i < run.levels.size(); ++i) {
    // A level without a stash gets an empty record, which keeps the indexes equal to the level
    // numbers.
    const std::optional<LevelState>& stashed = run.levels[i];
    records.push_back(stashed ? record_of(stashed->maze, stashed->things, stashed->enemies) : LevelStart{});
  }
  return records;
}

}  // namespace

const LevelStart* FloorStart::level(const Run& run, int64_t level, const Maze& shown) {
  if (level < 0) return nullptr;
  const Array key{run.seed_value,  run.rooms_on, run.tutorial_id, static_cast<int64_t>(run.tutorial.size()),
                  run.depth,       static_cast<int64_t>(run.layout_hash)};
  if (!built_ || key != key_) {
    key_ = key;
    built_ = true;
    rebuild(run);
  }
  if (static_cast<size_t>(level) >= levels_.size()) return nullptr;
  const LevelStart& record = levels_[static_cast<size_t>(level)];
  if (record.walls != shown.walls || record.active != shown.active) return nullptr;
  return &record;
}

void FloorStart::rebuild(const Run& run) {
  // At turn 0 on level 0 the run itself is taken as the initial state, sparing a second build.
  if (run.floor_turn == 0 && run.level == 0) {
    levels_ = records_of(run);
    return;
  }
  const Run fresh(run.seed_value, run.rooms_on, run.tutorial, run.tutorial_id, run.depth, run.interiors_on, run.stats,
                  {}, run.mode, run.adv_boss);
  levels_ = records_of(fresh);
}

}  // namespace game
