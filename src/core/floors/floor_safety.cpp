// The check every floor from a file or a record passes before it may enter a run: nothing in it lies off the grid
// or points at what the floor does not have.
#include <fmt/format.h>

#include "core/floors/floor_cells.hpp"
#include "core/floors/floor_data.hpp"

namespace game {

namespace {

std::string room_refusal(const Maze& maze) {
  for (size_t id = 0; id < maze.rooms.size(); ++id) {
    if (!room_on_grid(maze, maze.rooms[id])) return fmt::format("room {} is outside the grid", id);
  }
  return {};
}

std::string marker_refusal(const Maze& maze) {
  for (const auto& [marker, cell] : {std::pair{"start", maze.start}, std::pair{"key", maze.key},
                                     std::pair{"stairs", maze.stairs}}) {
    if (!maze.in_bounds(cell)) return fmt::format("the {} cell is off the grid", marker);
  }
  return {};
}

std::string thing_refusal(const Maze& maze, const ThingMap& things) {
  for (const auto& [index, thing] : things) {
    const std::string what = fmt::format("the {} at {}", thing.kind_name(), cell_text(thing.at));
    if (!maze.in_bounds(thing.at)) return what + " is off the grid";
    if (maze.idx(thing.at) != index) return what + " is filed under another cell";
    // Doors and arrivals lead to interiors, which a floor of its own never has.
    if (thing.kind == Thing::DOOR || thing.kind == Thing::ARRIVE) return what + " leads to no interior";
  }
  return {};
}

std::string enemy_refusal(const Maze& maze, const std::vector<Enemy>& enemies) {
  for (const Enemy& enemy : enemies) {
    const std::string what = fmt::format("the {} at {}", enemy.kind_name(), cell_text(enemy.at));
    if (!maze.in_bounds(enemy.at)) return what + " is off the grid";
    if (enemy.kind == Enemy::WIZARD && !maze.in_wizard_room(enemy.at)) return what + " is outside a wizard room";
  }
  return {};
}

std::string lane_refusal(const Maze& maze, const std::vector<WallTrap>& traps) {
  for (size_t i = 0; i < traps.size(); ++i) {
    for (const Point cell : traps[i].lane) {
      if (!maze.in_bounds(cell)) return fmt::format("wall trap {} has a lane cell off the grid at {}", i, cell_text(cell));
    }
  }
  return {};
}

}  // namespace

std::string FloorData::safety_refusal() const {
  for (std::string refused : {room_refusal(maze), marker_refusal(maze), thing_refusal(maze, things),
                              enemy_refusal(maze, enemies), lane_refusal(maze, traps)}) {
    if (!refused.empty()) return refused;
  }
  return {};
}

}  // namespace game
