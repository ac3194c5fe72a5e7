#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.hpp"
#include "core/floors/floor_check.hpp"
#include "core/floors/generator_knobs.hpp"
#include "core/floors/maze.hpp"
#include "core/rules/enemy.hpp"
#include "core/rules/thing_map.hpp"
#include "core/rules/wall_trap.hpp"

namespace game {

class Run;
struct FloorReading;

// One complete floor held apart from any run: a hand-made tutorial floor, a floor of a replay record or the lab's
// room. A run never plays it directly: install copies it in when the run builds that depth. Its file form is a
// JSON object; the content hash is taken over that form without the labels, so that a replay notices changed
// floors whatever they are called.
struct FloorData {
  static constexpr int64_t VERSION = 1;
  static constexpr int32_t MIN_SIDE = 3;
  static constexpr int32_t MAX_SIDE = 32;
  // The enemy kinds with a file form, by kind number; a boss's body has none.
  static constexpr std::array<std::string_view, 4> ENEMY_NAMES = {"goblin", "skelly", "archer", "wizard"};
  static constexpr std::array<std::string_view, 3> ROOM_KIND_NAMES = {"normal", "wizard", "arrow"};

  std::string id;
  std::string name;
  std::string hint;
  // Free-form provenance.
  Dict origin;
  Maze maze;
  ThingMap things;
  std::vector<Enemy> enemies;
  std::vector<WallTrap> traps;

  // ---- The file form. ----

  // The strict reader, with what it refused; it makes no draw.
  static FloorReading read(const Dict& dict);
  // The reader, then the safety check: the way every floor from a file or a record enters.
  static FloorReading read_checked(const Dict& dict);
  static std::optional<FloorData> from_dict(const Dict& dict);
  // None for an empty or blank text and for JSON that is not an object.
  static std::optional<FloorData> parse_text(std::string_view text);
  static std::string hearts_text(const Life& life);
  // None when the full life is below 1, or the text holds no heart, a letter other than F, H and a, an "a"
  // before any heart, a heart after a half heart, or more life than the full value.
  static std::optional<Life> life_from(int64_t max_hp, std::string_view hearts);
  static uint32_t fnv32(std::string_view bytes, uint32_t start = 2166136261u);

  Dict to_dict() const;
  // One tab per level, the keys in the writer's order.
  std::string to_text() const;
  std::optional<FloorData> copy() const;
  // A key thing on the maze key and then a stairs thing on the maze stairs, for the markers on the grid.
  void sync_markers();
  // The per-cell room ids from the rectangles; a later room wins where rooms overlap.
  void sync_rooms();
  uint32_t content_hash() const;

  // The first reason the floor may not enter a run, empty when it may: a room with a side below 1 or leaving the
  // grid; a marker, thing, enemy or lane cell off the grid; a thing filed under another cell's index; a door or
  // arrival thing; a wizard outside a wizard room. Narrower than validate, which also holds a floor to the habits
  // of the generator.
  std::string safety_refusal() const;

  // Puts a checked floor into the run: its maze, things, enemies numbered from first_id, wall traps and the
  // controllers of the wizards in wizard rooms. No draw is made.
  void install(Run& run, int64_t first_id) const;

  // ---- Authoring. ----

  // A generated, populated and cracked floor; the seed 0 picks a fresh one.
  static FloorData generate(int64_t seed, int32_t width, int32_t height, int64_t depth = 1, bool rooms = false,
                            const GeneratorKnobs& knobs = {});
  // Every cell void but the first three of the top row: start, key and stairs in a line.
  static FloorData blank(int32_t width, int32_t height);
  // The run's current level; enemies without a file form are left out and reported. None when that level does
  // not read back.
  static std::optional<FloorData> from_run(const Run& run);
  FloorCheck validate() const;
  CellSet pit_cells() const;
};

// What the floor reader made of a dictionary: the floor, or none and the reason.
struct FloorReading {
  std::optional<FloorData> floor;
  std::string refusal;
};

}  // namespace game
