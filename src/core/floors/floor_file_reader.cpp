// Reading the floor file: strict about the grid, the kind names and the hearts, lenient about points.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/json.hpp"
#include "base/json_readers.hpp"
#include "core/floors/floor_data.hpp"

namespace game {

namespace {

// The result for a point that cannot be read. It lies off every grid, so sync_markers makes no
// thing for a key or stairs there, and the refusal is left to safety_refusal.
constexpr Point NO_CELL = {-1, -1};

// A number with its fraction dropped, toward zero; beyond the int32 range it saturates, so that the bounds of
// the caller refuse it.
std::optional<int32_t> whole_number(const Value& value) {
  // Only reals are truncated here: 2.9 becomes 2 and -2.9 becomes -2.
  if (const std::optional<double> real = value.is_real() ? read_real(value) : std::nullopt) {
    return read_int32(Value(std::trunc(*real)));
  }
  return read_int32(value);
}

// Exactly `count` numbers; none for anything else.
template <size_t N>
std::optional<std::array<int32_t, N>> numbers_of(const Value& value) {
  const Array* items = read_array(value);
  if (!items || items->size() != N) return std::nullopt;
  std::array<int32_t, N> numbers{};
  for (size_t i = 0; i < N; ++i) {
    const std::optional<int32_t> number = whole_number((*items)[i]);
    // One entry that is no number fails the whole list, so callers never see a partly filled
    // array.
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  return numbers;
}

// Accepts a point value or a list of two numbers, so [4.7, 2] gives (4,2). Anything else gives
// NO_CELL instead of a refusal.
Point point_of(const Value& value) {
  if (value.is_point()) return value.as_point();
  const std::optional<std::array<int32_t, 2>> xy = numbers_of<2>(value);
  return xy ? Point{(*xy)[0], (*xy)[1]} : NO_CELL;
}

std::string text_of(const Value& value) { return read_text(value).value_or(""); }

// A value that is no array reads as an empty list, which makes the lists read through it optional
// in the file. The empty array is static because a reference to it is returned.
const Array& array_of(const Value& value) {
  static const Array none;
  const Array* items = read_array(value);
  return items ? *items : none;
}

// The position doubles as the kind or direction number, so the order of each name table is part of
// the file's meaning. The match is exact, including case; -1 means no match.
template <size_t N>
int32_t position_in(const std::array<std::string_view, N>& names, const Value& value) {
  const std::string* text = value.if_text();
  if (!text) return -1;
  const auto found = std::find(names.begin(), names.end(), *text);
  return found == names.end() ? -1 : static_cast<int32_t>(found - names.begin());
}

// In the order of DIR_N to DIR_W, so a letter's position is its direction number.
constexpr std::array<std::string_view, 4> DIR_LETTERS = {"N", "E", "S", "W"};

// The index a cell is filed under; a cell far off the grid saturates rather than overflows.
int32_t index_of(const Maze& maze, Point cell) { return held_coordinate(int64_t{cell.y} * maze.width + cell.x); }

// The digit is the sum of the closed walls' bits: 'b' is 11, or 8 + 2 + 1, which closes west, east
// and north and leaves south open.
std::optional<uint8_t> wall_mask_of(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<uint8_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<uint8_t>(c - 'A' + 10);
  return std::nullopt;
}

// Reads the steps of one floor dictionary into `floor`, giving the first refusal, or empty.
class FloorReader {
 public:
  // Keeps references to both arguments, so they must outlive the reader.
  FloorReader(const Dict& dict, FloorData& floor) : dict_(dict), floor_(floor) {}

  // The order matters: size builds the maze that the grid fills, the things need its width for
  // their index, and the room ids need the rectangles. The first refusal ends the reading and
  // leaves the floor partly filled.
  std::string read() {
    if (read_int(dict_.get("version")).value_or(0) != FloorData::VERSION) return "its version is not 1";
    if (std::string refused = size(); !refused.empty()) return refused;
    floor_.id = text_of(dict_.get("id"));
    floor_.name = text_of(dict_.get("name"));
    floor_.hint = text_of(dict_.get("hint"));
    if (const Dict* origin = read_dict(dict_.get("origin"))) floor_.origin = *origin;
    for (auto step : {&FloorReader::grid, &FloorReader::rooms, &FloorReader::room_kinds}) {
      if (std::string refused = (this->*step)(); !refused.empty()) return refused;
    }
    floor_.maze.start = point_of(dict_.get("start"));
    floor_.maze.key = point_of(dict_.get("key"));
    floor_.maze.stairs = point_of(dict_.get("stairs"));
    floor_.sync_rooms();
    if (std::string refused = things(); !refused.empty()) return refused;
    // Comes after the things, so a key or stairs replaces whatever the file lists on the same
    // cell.
    floor_.sync_markers();
    if (std::string refused = enemies(); !refused.empty()) return refused;
    traps();
    return {};
  }

 private:
  std::string size() {
    const std::optional<std::array<int32_t, 2>> size = numbers_of<2>(dict_.get("size"));
    const auto fits = [](int32_t side) { return side >= FloorData::MIN_SIDE && side <= FloorData::MAX_SIDE; };
    // The bounds, 3 to 32, are checked before the maze is built, so an oversized number never sets
    // the size of an allocation.
    if (!size || !fits((*size)[0]) || !fits((*size)[1])) {
      return fmt::format("its size is not two numbers from {} to {}", FloorData::MIN_SIDE, FloorData::MAX_SIDE);
    }
    floor_.maze = Maze((*size)[0], (*size)[1]);
    floor_.maze.active.assign(static_cast<size_t>(floor_.maze.cell_count()), 1);
    return {};
  }

  std::string grid() {
    Maze& maze = floor_.maze;
    const Array* rows = read_array(dict_.get("grid"));
    if (!rows || rows->size() != static_cast<size_t>(maze.height)) {
      return fmt::format("its grid does not have {} rows", maze.height);
    }
    for (int32_t y = 0; y < maze.height; ++y) {
      const std::string row = text_of((*rows)[static_cast<size_t>(y)]);
      // The length is checked before the row is indexed by column.
      if (row.size() != static_cast<size_t>(maze.width)) {
        return fmt::format("grid row {} does not have {} cells", y, maze.width);
      }
      for (int32_t x = 0; x < maze.width; ++x) {
        const char c = row[static_cast<size_t>(x)];
        const size_t index = static_cast<size_t>(maze.idx({x, y}));
        // A void cell and an 'f' both get mask 15; what tells them apart is the active entry, 0
        // for '.' and 1 for 'f'.
        const std::optional<uint8_t> mask = c == '.' ? std::optional<uint8_t>(ALL_WALLS) : wall_mask_of(c);
        if (!mask) return fmt::format("grid row {} holds a character that is no cell", y);
        maze.walls[index] = *mask;
        maze.active[index] = c == '.' ? 0 : 1;
      }
    }
    return {};
  }

  std::string rooms() {
    const Array& rooms = array_of(dict_.get("rooms"));
    for (size_t i = 0; i < rooms.size(); ++i) {
      const std::optional<std::array<int32_t, 4>> rect = numbers_of<4>(rooms[i]);
      if (!rect) return fmt::format("room {} is not four numbers", i);
      // The position in the list becomes the room's id, the number that traps and room kinds refer
      // to.
      floor_.maze.rooms.push_back(Rect{(*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]});
    }
    return {};
  }

  // The kind at position i belongs to room i. Without the list room_kind stays empty, which
  // matches to_dict leaving the list out when every room is normal.
  std::string room_kinds() {
    const Array& kinds = array_of(dict_.get("room_kinds"));
    for (size_t i = 0; i < kinds.size(); ++i) {
      const int32_t kind = position_in(FloorData::ROOM_KIND_NAMES, kinds[i]);
      if (kind < 0) return fmt::format("room kind {} is not a room kind's name", i);
      floor_.maze.room_kind.push_back(kind);
    }
    return {};
  }

  std::string things() {
    const Array& things = array_of(dict_.get("things"));
    for (size_t i = 0; i < things.size(); ++i) {
      const Dict* entry = read_dict(things[i]);
      // An entry that is no dictionary gets kind -1 and is refused below, before the null entry
      // could be used. Key and stairs are refused as well, because sync_markers makes them from
      // the maze's markers.
      const int32_t kind = entry ? position_in(Thing::NAMES, entry->get("kind")) : -1;
      if (kind < 0 || kind == Thing::KEY || kind == Thing::STAIRS) {
        return fmt::format("thing {} is not a kind of thing a file may hold", i);
      }
      const Point at = point_of(entry->get("at"));
      const Value& value = entry->get("value");
      // A missing or unreadable value counts as 1.
      const int64_t amount = value.is_null() ? 1 : whole_number(value).value_or(1);
      // Where two things share an index, the later one in the file wins.
      floor_.things.insert_or_assign(index_of(floor_.maze, at), Thing::make(kind, at, amount));
    }
    return {};
  }

  std::string enemies() {
    const Array& enemies = array_of(dict_.get("enemies"));
    for (size_t i = 0; i < enemies.size(); ++i) {
      const Dict* entry = read_dict(enemies[i]);
      const int32_t kind = entry ? position_in(FloorData::ENEMY_NAMES, entry->get("kind")) : -1;
      if (kind < 0) return fmt::format("enemy {} is not a kind of enemy a file may hold", i);
      // Ids count from 1 in file order; install gives the enemies new ones from its first_id.
      Enemy enemy = Enemy::make_plain(kind, static_cast<int64_t>(i) + 1, point_of(entry->get("at")));
      // Without "dir" the enemy keeps the direction it was made with; an unknown letter gives -1,
      // which is raised to 0, north.
      if (entry->contains("dir")) enemy.dir = std::max(0, position_in(DIR_LETTERS, entry->get("dir")));
      const Value& max_hp = entry->get("max_hp");
      // A missing "max_hp" keeps the full life of the plain enemy, while an unreadable one becomes
      // 0, which life_from refuses. Missing hearts are refused too, as an empty text.
      const int64_t full = max_hp.is_null() ? enemy.life.max_hp : whole_number(max_hp).value_or(0);
      std::optional<Life> life = FloorData::life_from(full, text_of(entry->get("hearts")));
      if (!life) return fmt::format("enemy {} has no sound life", i);
      enemy.life = std::move(*life);
      floor_.enemies.push_back(std::move(enemy));
    }
    return {};
  }

  // Unlike the other steps this one cannot refuse: a missing or unreadable room and an unknown
  // direction both become -1, and unreadable lane cells become NO_CELL.
  void traps() {
    for (const Value& item : array_of(dict_.get("traps"))) {
      const Dict* entry = read_dict(item);
      // An entry that is no dictionary is read as an empty one, giving a trap with no lane and
      // room -1.
      if (!entry) entry = &EMPTY;
      std::vector<Point> lane;
      for (const Value& cell : array_of(entry->get("lane"))) lane.push_back(point_of(cell));
      const Value& room = entry->get("room");
      const int32_t room_id = room.is_null() ? -1 : whole_number(room).value_or(-1);
      floor_.traps.push_back(WallTrap::make(room_id, position_in(DIR_LETTERS, entry->get("dir")), std::move(lane)));
    }
  }

  static inline const Dict EMPTY;
  const Dict& dict_;
  FloorData& floor_;
};

}  // namespace

FloorReading FloorData::read(const Dict& dict) {
  FloorData floor;
  std::string refused = FloorReader(dict, floor).read();
  // The partly filled floor is dropped here, so a caller gets either a whole floor or a reason.
  if (!refused.empty()) return {std::nullopt, std::move(refused)};
  return {std::move(floor), {}};
}

FloorReading FloorData::read_checked(const Dict& dict) {
  FloorReading reading = read(dict);
  if (!reading.floor) return reading;
  std::string refused = reading.floor->safety_refusal();
  if (refused.empty()) return reading;
  return {std::nullopt, std::move(refused)};
}

std::optional<FloorData> FloorData::from_dict(const Dict& dict) { return read(dict).floor; }

std::optional<FloorData> FloorData::parse_text(std::string_view text) {
  // An empty text passes this test as well. The cast is needed because isspace is undefined for a
  // negative char.
  if (std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); })) {
    return std::nullopt;
  }
  const std::optional<Value> parsed = parse_json(text);
  const Dict* dict = parsed ? read_dict(*parsed) : nullptr;
  if (!dict) return std::nullopt;
  return from_dict(*dict);
}

// Builds the hearts from left to right, an 'a' armoring the heart before it: "FaH" is a full
// armored heart and then a half one, while "HF" stops at the F.
std::optional<Life> FloorData::life_from(int64_t max_hp, std::string_view hearts) {
  if (max_hp < 1) return std::nullopt;
  Life life(max_hp, 0);
  for (const char letter : hearts) {
    // Only the last heart can be half.
    const bool after_half = !life.hearts.empty() && !life.hearts.back().full;
    if ((letter == 'F' || letter == 'H') && after_half) return std::nullopt;
    if (letter == 'F' || letter == 'H') {
      life.hearts.push_back(Heart{letter == 'F', false});
    } else if (letter == 'a' && !life.hearts.empty()) {
      life.hearts.back().armored = true;
    } else {
      return std::nullopt;
    }
  }
  if (life.hearts.empty() || life.current() > max_hp) return std::nullopt;
  return life;
}

}  // namespace game
