#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/point.hpp"
#include "base/rect.hpp"
#include "base/rng.hpp"
#include "core/bosses/wizard.hpp"
#include "core/floors/generator_knobs.hpp"
#include "core/floors/generator_workspace.hpp"
#include "core/floors/maze.hpp"
#include "core/floors/room_plan.hpp"

namespace game {

// Makes every generated floor grid: from a seeded generator, a size, a room-floor number, knobs and an
// interiors switch, a Maze with its active cells, rooms, carved walls, start, stairs, key and door cells.
//
// A floor is a pure function of the generator's state and the arguments, and replays rebuild floors and
// compare hashes, so every draw below is part of the floor's definition: its step, its order, its bounds.
// A pick from a list of one entry still draws unless a step says otherwise; an empty list never draws.
// Sizes are (width, height) points. Cells are points at the interface and indices inside.
class MazeGenerator {
 public:
  // The cell mask.
  static constexpr double ACTIVE_FRACTION = 0.7;
  static constexpr int32_t ARM_WEIGHT = 4;   // a frontier cell touching the mask at one side only
  static constexpr int32_t REPAIR_CAP = 12;  // neck-repair passes
  static constexpr int32_t DOOR_TRIES = 8;   // attempts at a floor with interiors
  // Least steps from the start to a door cell, walking; also the least Manhattan distance from the start to
  // every door spot of a door room's rectangle.
  static constexpr int32_t DOOR_MIN_STEPS = 4;
  // The eight cells around a cell, clockwise from north; entry 2d is the neighbour in direction d.
  static constexpr std::array<Point, 8> RING = {{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

  // Rooms.
  static constexpr double ROOM_SHARE = 0.3;  // of the active target
  static constexpr int32_t ROOM_MIN_BUDGET = 12;
  static constexpr std::array<Point, 1> ROOM_SMALL = {{{3, 3}}};  // room floors 1 to 3
  static constexpr std::array<Point, 6> ROOM_LARGE = {{{3, 3}, {3, 4}, {4, 3}, {4, 4}, {4, 5}, {5, 4}}};
  static constexpr int32_t SPECIAL_FROM = 5;
  static constexpr int32_t SPECIAL_ROLL = 10;
  static constexpr int32_t WIZARD_ROLL_MAX = 4;
  static constexpr int32_t ARROW_ROLL_MAX = 8;
  static constexpr Point WIZARD_SIZE = {Wizard::SIZE, Wizard::SIZE};
  static constexpr Point ARROW_SIZE = {3, 3};
  static constexpr std::array<Point, 1> DOOR_SMALL = {{{3, 3}}};
  static constexpr std::array<Point, 2> DOOR_LARGE = {{{3, 3}, {5, 5}}};

  // Walls.
  static constexpr int32_t ROOM_DOORS = 3;     // doorways a room keeps at most, where the floor allows
  static constexpr int32_t EXIT_DOOR_GAP = 3;  // least mask distance between the stairs and a door room
  static constexpr int32_t BYPASS_CAP = 1000;  // bypasses opened while looking for the stairs

  // A floor from the generator's stream. room_floor 0 or less means no rooms. Without interiors, or without
  // rooms, one attempt; otherwise up to DOOR_TRIES attempts on the continuing stream, the first whose door
  // cells pass doors_ok (and that has the knob's number of rooms) being kept, else the last. seed_value
  // stays 0: the caller sets it.
  static Maze generate_with(Rng& rng, int32_t width, int32_t height, int32_t room_floor = 0,
                            const GeneratorKnobs& knobs = {}, bool interiors = false);
  // A nonzero seed unchanged; 0 becomes a fresh one in 1 .. 2^31 - 1.
  static int64_t resolve_seed(int64_t seed_value);
  // A floor without rooms from a seed of its own, which it keeps in seed_value (for authoring).
  static Maze generate(int64_t seed_value, int32_t width, int32_t height);

  // The active cells wanted: the share of the grid, halves away from zero, held within 1 .. the grid.
  static int32_t active_target(int32_t width, int32_t height, double fraction = ACTIVE_FRACTION);
  // Whether an attempt placed its planned door cells, each DOOR_MIN_STEPS or more steps from the start and
  // reached without entering a wizard room.
  static bool doors_ok(const Maze& maze, int32_t planned);

  // Room planning. Without a generator nothing is drawn and neither a special room nor door rooms are planned.
  static RoomPlan room_plan(int32_t room_floor, Rng* rng = nullptr, bool interiors = false,
                            const GeneratorKnobs& over = {});
  static int32_t room_budget(int32_t target, const RoomPlan& plan);
  // The fixed count when above 0, else one or two by a draw.
  static int32_t interior_count(Rng& rng, int32_t fixed = 0);
  // Room floors from SPECIAL_FROM on, except the elite floors, may hold a special room.
  static bool has_special(int32_t room_floor);
  static int32_t special_for(int64_t roll);
  static Point special_size(int32_t kind);
  // The centre, then the middles of the north, east, south and west sides: entry d + 1 is on side d.
  static std::array<Point, 5> door_spots(Rect rect);

  // Closing sets the wall on both sides whatever the cells' active state; opening goes through open_wall,
  // which opens nothing into an inactive cell or across the edge.
  static void _set_wall(Maze& maze, Point cell, int32_t d, bool closed);

  // ---- Internal steps of the pipeline, public for their tests. ----
  // They work on the maze an attempt builds: its active mask holds one byte per cell.

  // One attempt: its maze, the number of door rooms its plan asked for and the door rooms it placed.
  struct Attempt {
    Maze maze;
    int32_t planned = 0;
    std::vector<int32_t> door_rooms;
  };
  static Attempt _generate_once(Rng& rng, int32_t width, int32_t height, int32_t room_floor,
                                const GeneratorKnobs& knobs, bool interiors, GeneratorWorkspace& ws);

  // The mask phase: growth, repair and trimming. Growth returns its first cell, the start.
  static Point _grow_mask(Rng& rng, Maze& maze, int32_t target, GeneratorWorkspace& ws);
  static void _repair_necks(Rng& rng, Maze& maze, GeneratorWorkspace& ws);
  // Activates the cheapest arc of the ring around neck cell a that joins f's side to t's; the cells activated.
  static int32_t _widen(Rng& rng, Maze& maze, Point a, Point f, Point t, GeneratorWorkspace& ws);
  // The cells of up to two routes from f to t over the mask graph that share no cell but their ends.
  static void _route_cells(const Maze& maze, Point f, Point t, GeneratorWorkspace& ws, std::vector<uint8_t>& out);
  // Removes n active cells that are neither the start, protected, articulation cells nor room cells, leaves
  // first and far from the protected cells first. False when it runs out of candidates.
  static bool _trim(Rng& rng, Maze& maze, int32_t n, const std::vector<uint8_t>& protect, GeneratorWorkspace& ws);

  // Graph tools. Distance arrays hold one entry per cell, -1 where the search never arrives.
  static void _mask_distances(const Maze& maze, Point from, int32_t blocked, GeneratorWorkspace& ws,
                              std::vector<int32_t>& out);
  static void _distances_from_set(const Maze& maze, const std::vector<uint8_t>& set, GeneratorWorkspace& ws,
                                  std::vector<int32_t>& out);
  static void _wall_distances(const Maze& maze, Point from, int32_t blocked, GeneratorWorkspace& ws,
                              std::vector<int32_t>& out);
  // Through open walls from the start, never entering a wizard-room cell.
  static void _wizard_free_reach(const Maze& maze, GeneratorWorkspace& ws, std::vector<int32_t>& out);
  // Over the mask graph from the start, never entering a wizard-room cell.
  static void _wizard_free_mask(const Maze& maze, GeneratorWorkspace& ws, std::vector<int32_t>& out);
  static void _dfs_tree(const Maze& maze, Point root, Graph graph, GeneratorWorkspace& ws, DfsTree& tree);
  static void _articulation(const DfsTree& tree, std::vector<uint8_t>& out);
  // The cells that separate the root from target, in ascending index order.
  static void _separators(const DfsTree& tree, int32_t target, std::vector<int32_t>& out);
  // One of the cells of greatest distance, by a draw even when it stands alone.
  static Point _farthest(Rng& rng, const Maze& maze, const std::vector<int32_t>& distances);

  // Rooms. _place_rooms returns the door rooms placed, in placement order.
  static std::vector<int32_t> _place_rooms(Rng& rng, Maze& maze, int32_t room_floor, int32_t target, bool interiors,
                                           const GeneratorKnobs& knobs, int32_t& planned, GeneratorWorkspace& ws);
  static int32_t _place_door_room(Rng& rng, Maze& maze, Point size, std::span<const int32_t> door_rooms,
                                  GeneratorWorkspace& ws);
  static std::optional<Rect> _door_rect(Rng& rng, const Maze& maze, Point size, std::span<const Rect> others,
                                        GeneratorWorkspace& ws);
  static std::optional<Rect> _room_rect(Rng& rng, const Maze& maze, Point size, GeneratorWorkspace& ws);
  static bool _touches_free(const Maze& maze, Rect rect, const std::vector<int32_t>& free_steps);
  // Makes the rectangle a room of the kind, trimming as many cells elsewhere as it activates; on a failed
  // trim the mask and the room table are left as they were.
  static bool _apply_room(Rng& rng, Maze& maze, Rect rect, int32_t kind, GeneratorWorkspace& ws);

  // Carving.
  static void _carve(Rng& rng, Maze& maze, GeneratorWorkspace& ws);
  static void _open_room_interiors(Maze& maze);
  static void _carve_rooms(Rng& rng, Maze& maze, GeneratorWorkspace& ws);
  static void _carve_enter(Rng& rng, const Maze& maze, int32_t cell, GeneratorWorkspace& ws);
  static void _count_door(const Maze& maze, int32_t a, int32_t b, std::vector<int32_t>& counts);
  // Each closed wall between two active cells once, named from its south or east cell; with the filter,
  // only walls whose cells share a room id.
  static void _closed_walls(const Maze& maze, bool room_border_filter, std::vector<CellWall>& out);

  // Doorway caps.
  static void _open_rooms(Rng& rng, Maze& maze, GeneratorWorkspace& ws);
  static void _cap_doors(Rng& rng, Maze& maze, bool keep_routes, GeneratorWorkspace& ws);
  static void _room_doors(const Maze& maze, int32_t room_id, std::vector<CellWall>& out);
  static int32_t _reach_count(const Maze& maze, GeneratorWorkspace& ws);

  // Loops, stairs and the skirt.
  static void _braid(Rng& rng, Maze& maze, int32_t loops, GeneratorWorkspace& ws);
  static void _guarantee_two_routes(Rng& rng, Maze& maze, std::span<const int32_t> door_rooms, GeneratorWorkspace& ws);
  static void _two_route_cells(const Maze& maze, GeneratorWorkspace& ws, std::vector<uint8_t>& out);
  static void _away_from_doors(const Maze& maze, std::span<const int32_t> door_rooms, GeneratorWorkspace& ws,
                               std::vector<uint8_t>& allowed);
  static void _allowed_distances(const Maze& maze, const std::vector<uint8_t>& allowed, GeneratorWorkspace& ws,
                                 std::vector<int32_t>& out);
  // The lowest-index cell that separates the start from the cell in the wall graph, or -1.
  static int32_t _cut_vertex(const Maze& maze, Point cell, GeneratorWorkspace& ws);
  static bool _bypass(Rng& rng, Maze& maze, int32_t cut, GeneratorWorkspace& ws);
  static void _skirt_wizard_rooms(Rng& rng, Maze& maze, GeneratorWorkspace& ws);

  // Key and door cells.
  static void _place_key(Rng& rng, Maze& maze, GeneratorWorkspace& ws);
  static void _place_doors(Rng& rng, Maze& maze, std::span<const int32_t> door_rooms, GeneratorWorkspace& ws);

  // for i from the last position down to 1, a raw draw mod (i + 1) picks the entry to swap with.
  template <typename T>
  static void _shuffle(Rng& rng, std::vector<T>& items) {
    for (int64_t i = static_cast<int64_t>(items.size()) - 1; i >= 1; --i) {
      const int64_t j = rng.raw() % static_cast<uint64_t>(i + 1);
      std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
    }
  }
};

}  // namespace game
