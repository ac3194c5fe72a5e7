// Rows of the floors: searches and sight over a grid carved by a seeded generator.
#include <fmt/format.h>

#include <span>
#include <string>
#include <vector>

#include "base/hash.hpp"
#include "base/rng.hpp"
#include "base/text_form.hpp"
#include "core/floors/floor_hash.hpp"
#include "core/floors/fog.hpp"
#include "core/floors/maze.hpp"
#include "core/floors/maze_generator.hpp"
#include "rows.hpp"

namespace game::determinism {

namespace {

// Prints hashes of generated floors, then runs distances, paths, dead ends, sight and fog over
// small mazes carved here from a seed. The carved mazes do not come from MazeGenerator, so a
// change in the generator moves the first group of rows and leaves the search rows alone. Point
// lists go through cells to become values that text_form can print.
Value cells(std::span<const Point> points) {
  Array items;
  for (Point p : points) items.push_back(p);
  return items;
}

// Every cell opens east, south or both by a draw, and a room sits in the middle: enough loops and dead ends for the
// searches to have choices to make.
Maze carved_maze(int64_t seed) {
  Maze maze(9, 7);
  Rng rng(seed);
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    // 0 opens east, 1 south and 2 both: a 2 takes the south branch on the next line, then opens
    // east as well.
    int64_t d = rng.range(0, 2);
    maze.open_wall(maze.cell_at(i), d == 0 ? DIR_E : DIR_S);
    if (d == 2) maze.open_wall(maze.cell_at(i), DIR_E);
  }
  maze.rooms.push_back(Rect{3, 2, 3, 2});
  // Maps a cell index to its room number, with -1 for no room. The rectangle must already be in
  // rooms when room_cells(0) is asked for its cells.
  maze.room.assign(static_cast<size_t>(maze.cell_count()), -1);
  for (Point p : maze.room_cells(0)) maze.room[static_cast<size_t>(maze.idx(p))] = 0;
  return maze;
}

void generated_floors() {
  struct Size {
    int32_t width, height;
  };
  for (int64_t seed : {1, 2, 3, 42, 1234}) {
    for (Size size : {Size{7, 10}, Size{9, 12}, Size{11, 14}}) {
      for (int32_t room_floor : {0, 9}) {
        for (bool interiors : {false, true}) {
          // Seeded afresh for each combination, so a row stands alone: 5 seeds, 3 sizes, 2 room
          // floors and 2 interior settings give 60 rows.
          Rng rng(seed);
          Maze maze = MazeGenerator::generate_with(rng, size.width, size.height, room_floor, {}, interiors);
          line(fmt::format("generated {} {}x{} rooms {} interiors {} floor {}", seed, size.width, size.height,
                           room_floor, interiors, hex8(FloorHash::of(maze))));
        }
      }
    }
  }
  Rng rng(42);
  // Prints the parts as text instead of a hash, so a difference can be located and not just
  // noticed.
  line(fmt::format("generated parts {}", text_form(FloorHash::parts(MazeGenerator::generate_with(rng, 11, 14, 9)))));
}

}  // namespace

void floor_rows() {
  generated_floors();
  for (int64_t seed : {1, 7, 42}) {
    Maze maze = carved_maze(seed);
    Array distances;
    for (int32_t d : maze.distances({0, 0})) distances.push_back(d);
    line(fmt::format("maze {} distances {}", seed, text_form(distances)));
    line(fmt::format("maze {} path {}", seed, text_form(cells(maze.path({0, 0}, {8, 6})))));
    line(fmt::format("maze {} dead_ends {}", seed, text_form(cells(maze.dead_ends()))));
    line(fmt::format("maze {} sight {}", seed, text_form(cells(Fog::sight(maze, {2, 3}, 3)))));
    Fog fog(maze.width, maze.height);
    // Set before the walk so that the short trail limit applies from the first step.
    fog.trail_len = 4;
    std::string seen;
    // The fog keeps its state between steps, so the cells must be visited in path order; the trail
    // and known count below are those after the last step.
    for (Point step : maze.path({0, 0}, {8, 6})) seen += text_form(cells(fog.refresh(maze, step)));
    line(fmt::format("maze {} refresh {} trail {} known {}", seed, seen, text_form(cells(fog.trail)),
                     fog.known_count()));
  }
}

}  // namespace game::determinism
