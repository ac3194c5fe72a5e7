// Checking an authored floor: errors make it unfit to play, warnings name what the generator never makes.
#include <fmt/format.h>

#include <algorithm>

#include "core/bosses/wizard.hpp"
#include "core/floors/floor_cells.hpp"
#include "core/floors/floor_data.hpp"
#include "core/floors/maze_generator.hpp"

namespace game {

namespace {

// Collects every finding into one FloorCheck, in stages that lean on each other: grid and markers
// first, then contents and rooms, then comparisons with generated floors. A validator serves for
// one run, because run moves the result out.
class Validator {
 public:
  explicit Validator(const FloorData& floor) : floor_(floor), maze_(floor.maze) {}

  FloorCheck run() {
    grid_and_markers();
    // A broken grid ends the check here. The passes below index walls and distances by cell and
    // start their searches from the start marker, so they need walls that agree and markers on
    // active cells.
    if (!check_.errors.empty()) return std::move(check_);
    reach_ = maze_.distances(maze_.start);
    reachability();
    things();
    enemies();
    rubble();
    crack_split();
    for (size_t id = 0; id < maze_.rooms.size(); ++id) room(static_cast<int32_t>(id));
    // Warnings about habits are left out while there are errors; only the door count in room() can
    // have warned by now. wall_traps() can still add errors after this point, so a result may hold
    // both.
    if (!check_.errors.empty()) return std::move(check_);
    wall_traps();
    two_routes();
    start_neighbours();
    large_room_habits();
    crack_habits();
    if (!has_kind(Thing::CRATE)) warn("no crate on the floor (generated floors have 1-3)");
    const std::vector<Point> active = maze_.active_cells();
    const auto unreached = std::count_if(active.begin(), active.end(), [&](Point cell) { return !reached(cell); });
    if (unreached > 0) warn(fmt::format("{} active cells can't be reached from the start", unreached));
    return std::move(check_);
  }

 private:
  void error(std::string text) { check_.errors.push_back(std::move(text)); }
  void warn(std::string text) { check_.warnings.push_back(std::move(text)); }

  // A set bit means a closed wall. The index is not checked, so the cell must be on the grid.
  bool wall_closed(Point cell, int32_t d) const {
    return (maze_.walls[static_cast<size_t>(maze_.idx(cell))] & Maze::dir_bit(d)) != 0;
  }

  bool has_kind(int32_t kind) const {
    return std::any_of(floor_.things.begin(), floor_.things.end(),
                       [kind](const auto& entry) { return entry.second.kind == kind; });
  }

  // The bounds test lets callers ask about a neighbour across the edge, as crack_habits() does;
  // such a cell simply holds nothing.
  const Thing* thing_on(Point cell) const {
    if (!maze_.in_bounds(cell)) return nullptr;
    const auto found = floor_.things.find(maze_.idx(cell));
    return found == floor_.things.end() ? nullptr : &found->second;
  }

  bool holds(Point cell, int32_t kind) const {
    const Thing* thing = thing_on(cell);
    return thing && thing->kind == kind;
  }

  // Each wall between two cells is stored twice, once in the bits of either cell, and both copies
  // must agree. Looking in all four directions from each active cell finds a mismatch whichever
  // side is open. It is reported once, from the open side, since the closed side is skipped.
  void grid_and_markers() {
    for (int32_t index = 0; index < maze_.cell_count(); ++index) {
      const Point cell = maze_.cell_at(index);
      if (!maze_.is_active(index)) {
        // Void must have all its walls closed, so a single cleared bit is an error even if the
        // neighbour is closed.
        if (maze_.walls[static_cast<size_t>(index)] != ALL_WALLS) {
          error(fmt::format("void cell {} has an open wall", cell_text(cell)));
        }
        continue;
      }
      for (const int32_t d : DIRECTIONS) {
        if (wall_closed(cell, d)) continue;
        const Point next = maze_.neighbor_cell(cell, d);
        if (!maze_.in_bounds(next) || !maze_.is_active(next)) {
          error(fmt::format("cell {} opens {} onto {}", cell_text(cell), Maze::dir_name(d),
                            maze_.in_bounds(next) ? "void" : "the edge"));
        } else if (wall_closed(next, Maze::dir_opposite(d))) {
          error(fmt::format("wall between {} and {} is open on one side only", cell_text(cell), cell_text(next)));
        }
      }
    }
    const std::array<std::pair<std::string_view, Point>, 3> markers = {
        {{"start", maze_.start}, {"key", maze_.key}, {"stairs", maze_.stairs}}};
    for (const auto& [marker, cell] : markers) {
      if (!maze_.is_active(cell)) error(fmt::format("{} is not on an active cell", marker));
    }
    if (maze_.start == maze_.key || maze_.start == maze_.stairs || maze_.key == maze_.stairs) {
      error("start, key and stairs must be three different cells");
    }
  }

  // A negative distance means no route was found. It holds only after run() has filled reach_, and
  // the cell must be on the grid.
  bool reached(Point cell) const { return reach_[static_cast<size_t>(maze_.idx(cell))] >= 0; }

  void reachability() {
    if (!reached(maze_.key)) error("the key can't be reached from the start");
    if (!reached(maze_.stairs)) error("the stairs can't be reached from the start");
  }

  void things() {
    for (const auto& [index, thing] : floor_.things) {
      // The position has not been checked yet and may be far off the grid, so the product is taken
      // in 64 bits to keep large coordinates from overflowing. On a floor 5 wide, a thing at (2,
      // 1) must be filed under 1 * 5 + 2 = 7.
      const int64_t own_index = int64_t{thing.at.y} * maze_.width + thing.at.x;
      if (own_index != index) error(fmt::format("{} is filed under the wrong cell", thing.kind_name()));
      if (!maze_.is_active(thing.at)) {
        error(fmt::format("{} at {} is not on an active cell", thing.kind_name(), cell_text(thing.at)));
      }
      if (thing.at == maze_.start) error(fmt::format("{} on the start", thing.kind_name()));
    }
  }

  void enemies() {
    for (size_t i = 0; i < floor_.enemies.size(); ++i) {
      const Enemy& enemy = floor_.enemies[i];
      const std::string who = fmt::format("{} at {}", enemy.kind_name(), cell_text(enemy.at));
      if (!maze_.is_active(enemy.at)) {
        error(who + " is not on an active cell");
        // The checks below look up things and rooms by the enemy's cell, so they are skipped for
        // one that is not on an active cell.
        continue;
      }
      if (enemy.at == maze_.start) error(who + " stands on the start");
      // Only enemies earlier in the list are compared, so a pair is reported once, at the later
      // one. Three on one cell give two errors, each naming the first. A thing on the cell is
      // named instead of an enemy.
      const auto earlier_end = floor_.enemies.begin() + static_cast<std::ptrdiff_t>(i);
      const auto earlier = std::find_if(floor_.enemies.begin(), earlier_end,
                                        [&](const Enemy& other) { return other.at == enemy.at; });
      if (const Thing* thing = thing_on(enemy.at)) {
        error(fmt::format("{} shares its cell with {}", who, thing->kind_name()));
      } else if (earlier != earlier_end) {
        error(fmt::format("{} shares its cell with {}", who, earlier->kind_name()));
      }
      if (enemy.life.max_hp < 1 || enemy.life.current() <= 0) error(who + " has no life");
      if (enemy.kind == Enemy::WIZARD && !maze_.in_wizard_room(enemy.at)) error(who + " is not in a wizard room");
    }
  }

  // FloorData::install hands rubble to the wizard of the room it lies in, so rubble anywhere else,
  // or in a wizard room without its wizard, would belong to nobody.
  void rubble() {
    for (const auto& [index, thing] : floor_.things) {
      if (thing.kind != Thing::RUBBLE) continue;
      if (!maze_.in_wizard_room(thing.at)) {
        error(fmt::format("rubble at {} is not in a wizard room", cell_text(thing.at)));
        continue;
      }
      const int32_t room_id = maze_.room_of(thing.at);
      const bool has_wizard = std::any_of(floor_.enemies.begin(), floor_.enemies.end(), [&](const Enemy& enemy) {
        return enemy.kind == Enemy::WIZARD && maze_.room_of(enemy.at) == room_id;
      });
      if (!has_wizard) {
        error(fmt::format("rubble at {} is in wizard room {}, which has no wizard", cell_text(thing.at), room_id));
      }
    }
  }

  // Compares two searches from the start: reach_, which crosses pits, and one that may not enter
  // them. Cells found only by the first, pits themselves left out, are cut off. In a corridor of
  // cells 0 to 4 with the start at 0 and a crack at 2, the second search finds 0 and 1, so 3 and 4
  // count and beyond is 2.
  void crack_split() {
    const CellSet pits = floor_.pit_cells();
    // A start that is itself a pit is passed over here; things() already reports whatever lies on
    // the start.
    if (pits.empty() || pits.contains(maze_.idx(maze_.start))) return;
    int64_t beyond = 0;
    const CellSet without = maze_.reach_except(maze_.start, pits);
    for (int32_t index = 0; index < maze_.cell_count(); ++index) {
      if (reach_[static_cast<size_t>(index)] >= 0 && !pits.contains(index) && !without.contains(index)) ++beyond;
    }
    if (beyond > 0) {
      error(fmt::format("the cracks split the floor: {} cell(s) are reachable only across a crack or hole", beyond));
    }
  }

  void room(int32_t id) {
    const Rect& r = maze_.rooms[static_cast<size_t>(id)];
    // This must come first, because everything below walks the rectangle's cells and looks them up
    // in the maze.
    if (!room_on_grid(maze_, r)) {
      error(fmt::format("room {} is outside the floor", id));
      return;
    }
    const std::vector<Point> cells = maze_.room_cells(id);
    const auto inside = [&](Point cell) { return maze_.room_of(cell) == id; };
    const auto void_cell = std::find_if(cells.begin(), cells.end(), [&](Point cell) { return !maze_.is_active(cell); });
    if (void_cell != cells.end()) error(fmt::format("room {} covers void at {}", id, cell_text(*void_cell)));
    const auto taken = std::find_if(cells.begin(), cells.end(), [&](Point cell) {
      // Only a cell that belongs to another room is an overlap; a negative id means the cell is in
      // no room.
      return maze_.room_of(cell) >= 0 && maze_.room_of(cell) != id;
    });
    if (taken != cells.end()) error(fmt::format("room {} overlaps room {}", id, maze_.room_of(*taken)));
    int32_t doors = 0;
    for (const Point cell : cells) {
      // East and south are enough to meet each inner wall once, from its west or north cell. The
      // other side need not be read, since grid_and_markers() has found both sides to agree.
      for (const int32_t d : {DIR_E, DIR_S}) {
        const Point next = maze_.neighbor_cell(cell, d);
        if (inside(next) && wall_closed(cell, d)) {
          error(fmt::format("room {} has a closed wall inside it at {}", id, cell_text(cell)));
        }
      }
      for (const int32_t d : DIRECTIONS) {
        // Counts open edges, not cells: a corner cell open to the outside on two sides adds two
        // doors.
        if (maze_.is_open(cell, d) && !inside(maze_.neighbor_cell(cell, d))) ++doors;
      }
    }
    if (maze_.kind_of_room(id) == Maze::ROOM_WIZARD && (r.w != Wizard::SIZE || r.h != Wizard::SIZE)) {
      error(fmt::format("wizard room {} is not {} x {}", id, Wizard::SIZE, Wizard::SIZE));
    }
    const int32_t most = MazeGenerator::ROOM_DOORS + 1;
    if (doors > most) warn(fmt::format("room {} has {} doors (generated rooms have at most {})", id, doors, most));
  }

  void wall_traps() {
    for (const WallTrap& trap : floor_.traps) {
      if (!maze_.is_large_room(trap.room)) {
        error(fmt::format("a wall trap names room {}, which is not a large room", trap.room));
        continue;
      }
      // Has to precede the use of front() and dir_opposite() below, which need a lane with a first
      // cell and a direction from 0 to 3.
      if (trap.lane.empty() || trap.dir < 0 || trap.dir > 3) {
        error(fmt::format("the wall trap in room {} has no lane", trap.room));
        continue;
      }
      const auto out = std::find_if(trap.lane.begin(), trap.lane.end(),
                                    [&](Point cell) { return maze_.room_of(cell) != trap.room; });
      if (out != trap.lane.end()) {
        error(fmt::format("the wall trap lane in room {} leaves the room at {}", trap.room, cell_text(*out)));
      }
      const Point launch = trap.lane.front();
      // The wall behind the first lane cell must be closed: a trap with direction DIR_E needs the
      // west wall there. A lane that leaves its room has been reported but not skipped, so this
      // cell may be off the grid, and wall_closed() does not check that.
      if (maze_.in_bounds(launch) && !wall_closed(launch, Maze::dir_opposite(trap.dir))) {
        error(fmt::format("the wall trap in room {} launches from an open edge", trap.room));
      }
    }
  }

  // Takes one path to the stairs and blocks its cells one at a time. If the stairs become
  // unreachable, all routes pass through that cell. Testing this one path is enough, because a
  // cell shared by all routes must lie on it too. Each test is a search of its own, and they stop
  // once one cell proves decisive.
  void two_routes() {
    const int32_t stairs = maze_.idx(maze_.stairs);
    bool single = maze_.start == maze_.stairs;
    for (const Point cell : maze_.path(maze_.start, maze_.stairs)) {
      if (single || cell == maze_.stairs) continue;
      single = maze_.distances_except(maze_.start, maze_.idx(cell))[static_cast<size_t>(stairs)] < 0;
    }
    if (single) warn("only one route from the start to the stairs (generated floors have two)");
  }

  void start_neighbours() {
    // Only cells across an open wall count, so a trap or enemy behind a closed wall beside the
    // start gives no warning.
    const std::vector<Point> next = maze_.open_neighbors(maze_.start);
    for (const Point cell : next) {
      if (holds(cell, Thing::TRAP)) warn(fmt::format("a trap next to the start at {}", cell_text(cell)));
    }
    for (const Enemy& enemy : floor_.enemies) {
      if (std::find(next.begin(), next.end(), enemy.at) != next.end()) {
        warn(fmt::format("{} right next to the start", enemy.kind_name()));
      }
    }
  }

  void large_room_habits() {
    for (const Enemy& enemy : floor_.enemies) {
      const int32_t room_id = maze_.large_room_of(enemy.at);
      if (enemy.kind == Enemy::SKELLY && room_id >= 0) {
        warn(fmt::format("a skelly in large room {} (generated large rooms never have one)", room_id));
      }
    }
    // Goes by room rather than by enemy, so three goblins in one room give a single warning with
    // the count 3.
    for (int32_t id = 0; id < static_cast<int32_t>(maze_.rooms.size()); ++id) {
      if (!maze_.is_large_room(id)) continue;
      const auto goblins = std::count_if(floor_.enemies.begin(), floor_.enemies.end(), [&](const Enemy& enemy) {
        return enemy.kind == Enemy::GOBLIN && maze_.room_of(enemy.at) == id;
      });
      if (goblins > 1) warn(fmt::format("{} goblins in large room {} (generated: at most 1)", goblins, id));
    }
    // Walking the rooms, not the traps, also finds rooms with none: an ordinary large room with 0
    // traps is warned about, while a wizard room must have 0.
    for (int32_t id = 0; id < static_cast<int32_t>(maze_.rooms.size()); ++id) {
      if (!maze_.is_large_room(id)) continue;
      const auto traps = std::count_if(floor_.traps.begin(), floor_.traps.end(),
                                       [id](const WallTrap& trap) { return trap.room == id; });
      const int32_t expected = maze_.kind_of_room(id) == Maze::ROOM_WIZARD ? 0 : 1;
      if (traps != expected) {
        warn(fmt::format("large room {} has {} wall traps (generated: exactly {})", id, traps, expected));
      }
    }
  }

  void crack_habits() {
    for (const Point cell : maze_.open_neighbors(maze_.start)) {
      if (holds(cell, Thing::CRACK)) warn(fmt::format("a crack next to the start at {}", cell_text(cell)));
    }
    std::vector<Point> cracks;
    for (const auto& [index, thing] : floor_.things) {
      if (thing.kind == Thing::CRACK) cracks.push_back(thing.at);
    }
    for (const Point cell : cracks) {
      const int32_t room_id = maze_.room_of(cell);
      if (room_id >= 0) {
        warn(fmt::format("a crack in room {} at {} (generated cracks are in corridors)", room_id, cell_text(cell)));
      }
    }
    for (const Point cell : cracks) {
      // Looking only east and south names each adjacent pair once; three cracks in a row give two
      // warnings. Walls are not considered, so cracks on both sides of a closed wall count as side
      // by side.
      for (const int32_t d : {DIR_E, DIR_S}) {
        const Point next = maze_.neighbor_cell(cell, d);
        if (holds(next, Thing::CRACK)) {
          warn(fmt::format("cracks side by side at {} and {}", cell_text(cell), cell_text(next)));
        }
      }
    }
  }

  // Both references point into the caller's floor, which must outlive the validator; validate()
  // builds and uses it within one expression.
  const FloorData& floor_;
  const Maze& maze_;
  FloorCheck check_;
  // Steps from the start per cell index, negative where unreached. Empty until the grid has
  // passed.
  std::vector<int32_t> reach_;
};

}  // namespace

FloorCheck FloorData::validate() const { return Validator(*this).run(); }

}  // namespace game
