// The board's floor objects: pits, the flat things under everything that stands, the upright things, items
// with their shadows, rubble rocks and the badges on interior doors.
#include <algorithm>
#include <string>

#include "core/bosses/wizard.hpp"
#include "core/rules/run.hpp"
#include "ui/board/board_hash.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {

namespace {

// The rocks of a rubble pile in cell px; a pile of n shows the first n.
constexpr std::array<Rect, 3> RUBBLE_ROCKS = {{{10, 15, 13, 10}, {15, 5, 12, 12}, {5, 9, 11, 10}}};
// Height in cell px of the light strip along a rock's top edge.
constexpr int32_t ROCK_TOP = 3;

// A door badge's pixels by state, one letter of the grid colours per pixel.
struct DoorBadge {
  // Compared as text with what door_state_at returns, so the two spellings must agree.
  std::string_view state;
  std::array<std::string_view, 6> rows;
};
// A dot leaves the door's art showing through; other letters are looked up by grid_color. The
// unvisited badge must stay first, because badge_of falls back to the first entry.
constexpr std::array<DoorBadge, 3> DOOR_BADGES = {{
    {"unvisited", {".IIII.", "IBBBBI", "IBBBBI", "IBBBBI", "IBBBBI", ".IIII."}},
    {"visited", {".SSSS.", "SIIIIS", "SIIIIS", "SIIIIS", "SIIIIS", ".SSSS."}},
    {"cleared", {".IIII.", "IMMMBI", "IMMMBI", "IBMBMI", "IMBMMI", ".IIII."}},
}};

// The reference points into the constant table, so it stays valid however long it is kept. An
// unknown state gets the unvisited badge.
const DoorBadge& badge_of(std::string_view state) {
  for (const DoorBadge& badge : DOOR_BADGES) {
    if (badge.state == state) return badge;
  }
  return DOOR_BADGES[0];
}

// A letter missing from the grid colours is painted in UI_INK instead of being skipped.
Color grid_color(char letter) {
  for (const BoardRenderer::GridColor& grid : BoardRenderer::GRID_COLORS) {
    if (grid.letter == letter) return grid.color;
  }
  return Art::UI_INK;
}

void fill(Canvas& target, Vec2 corner, Rect rect, Color color) {
  target.fill_rect({corner.x + static_cast<float>(rect.x), corner.y + static_cast<float>(rect.y),
                    static_cast<float>(rect.w), static_cast<float>(rect.h)},
                   color);
}

// The count is held between 1 and 3: a value of 0 still shows one rock, and 5 shows three. Rocks
// are finished one at a time, so where two overlap the later one covers the earlier, outline
// included.
void draw_rubble(Canvas& target, Vec2 corner, int64_t rocks) {
  for (int64_t i = 0; i < std::clamp<int64_t>(rocks, 1, RUBBLE_ROCKS.size()); ++i) {
    const Rect rock = RUBBLE_ROCKS[static_cast<size_t>(i)];
    // The outline is the rock grown by 1 px on each side: the first rock, 13 by 10 at (10, 15),
    // gets a 15 by 12 box at (9, 14). It has to be painted before the body.
    fill(target, corner, {rock.x - 1, rock.y - 1, rock.w + 2, rock.h + 2}, Art::UI_INK);
    fill(target, corner, rock, BoardRenderer::RUBBLE_BODY);
    fill(target, corner, {rock.x, rock.y, rock.w, ROCK_TOP}, Art::UI_EDGE_HI);
  }
}

}  // namespace

// The frame comes from a hash of the cell, the maze seed and the depth, not from a random draw, so
// a hole keeps its look from one redraw to the next and no frame has to be stored.
int32_t BoardRenderer::hole_frame(Point cell) const {
  // At least 1, because the count is the modulus of the hash.
  const int64_t frames = std::max(1, Art::frames(Art::entry("objects.pit.hole")));
  return static_cast<int32_t>(array_hash_mod({cell.x, cell.y, maze.seed_value, depth}, frames));
}

// Draws the cell as it is now; the public draw_pit takes the state from its caller instead, so it
// can also draw a state that is no longer current. The flat and upright things are split in the
// same way.
void BoardRenderer::_draw_pit(Canvas& target, Point cell, Vec2 origin) {
  draw_pit(target, cell, origin, _live_snapshot(cell));
}

void BoardRenderer::draw_pit(Canvas& target, Point cell, Vec2 origin, const ThingSnapshot& snapshot) const {
  const std::string kind = snapshot.get_text("kind");
  if (kind == "crack") Art::draw(target, Art::entry("objects.pit.crack"), 0, cell_corner(cell, origin));
  if (kind == "hole") Art::draw(target, Art::entry("objects.pit.hole"), hole_frame(cell), cell_corner(cell, origin));
}

// With the medallion look the trapdoor alone decides and key_held is ignored; otherwise the held
// key decides between open and locked.
std::string_view BoardRenderer::exit_art() const {
  if (_medallion_look()) return _trapdoor_open() ? "stairs.open" : "stairs.sealed";
  return key_held ? "stairs.open" : "stairs.locked";
}

// The shadow goes first so that the item covers it. An item that is not live rests on frame 0.
void BoardRenderer::draw_item(Canvas& target, const ArtEntry& entry, Vec2 corner, bool live) const {
  Art::draw_cell(target, Art::entry("items.shadow"), 0, corner);
  Art::draw_cell(target, entry, live ? Art::anim_frame(entry, now) : 0, corner);
}

void BoardRenderer::_draw_flat_thing(Canvas& target, Point cell, Vec2 origin) {
  draw_flat_thing(target, cell, origin, _live_snapshot(cell), true);
}

void BoardRenderer::draw_flat_thing(Canvas& target, Point cell, Vec2 origin, const ThingSnapshot& snapshot,
                                    bool live) const {
  const std::string kind = snapshot.get_text("kind");
  const Vec2 corner = cell_corner(cell, origin);
  if (kind == "door") {
    Art::draw_cell(target, Art::entry("stairs.entrance"), 0, corner);
  } else if (kind == "arrive") {
    Art::draw_cell(target, Art::entry("stairs.up"), 0, corner);
  } else if (kind == "stairs") {
    Art::draw_cell(target, Art::entry(exit_art()), 0, corner);
  } else if (kind == "trap") {
    // A live trap with an entry in _trap_t follows its timer and ignores the snapshot's sprung
    // flag. If it fires at 5.0 and the trigger art lasts 0.4, it looks armed before 5.0, plays the
    // trigger until 5.4 and looks sprung from then on. A trap that is not live skips the lookup.
    const auto fires_at = live ? _trap_t.find(maze.idx(cell)) : _trap_t.end();
    if (fires_at != _trap_t.end()) {
      const double fires = fires_at->second;
      const ArtEntry& trigger = Art::entry("objects.spike_trap.trigger");
      if (now < fires) {
        Art::draw(target, Art::entry("objects.spike_trap.armed"), 0, corner);
      } else if (now < fires + Art::duration(trigger)) {
        // Time is counted from the firing, so the animation starts at its beginning whatever the
        // clock reads.
        Art::draw(target, trigger, Art::anim_frame(trigger, now - fires), corner);
      } else {
        Art::draw(target, Art::entry("objects.spike_trap.sprung"), 0, corner);
      }
    } else {
      const bool sprung = snapshot.get_bool("sprung");
      Art::draw(target, Art::entry(sprung ? "objects.spike_trap.sprung" : "objects.spike_trap.armed"), 0, corner);
    }
  } else if (kind == "crate" || kind == "rubble") {
    // Just the shadow belongs to the flat layer; draw_upright_thing adds the crate or the rocks,
    // so the flat pass has to run before it.
    Art::draw_cell(target, Art::entry("objects.crate.shadow"), 0, corner);
  }
}

void BoardRenderer::_draw_upright_thing(Canvas& target, Point cell, Vec2 origin) {
  draw_upright_thing(target, cell, origin, _live_snapshot(cell), true);
}

void BoardRenderer::draw_upright_thing(Canvas& target, Point cell, Vec2 origin, const ThingSnapshot& snapshot,
                                       bool live) const {
  const std::string kind = snapshot.get_text("kind");
  const Vec2 corner = cell_corner(cell, origin);
  if (kind == "chest") {
    Art::draw_cell(target, Art::entry("chest.closed"), 0, corner);
  } else if (kind == "piece") {
    Art::draw_cell(target, Art::entry(_piece_path()), 0, corner);
  } else if (kind == "crate") {
    Art::draw_cell(target, Art::entry("objects.crate"), 0, corner);
  } else if (kind == "coin" || kind == "potion" || kind == "elixir") {
    // The kind is part of the art path, as in "items.coin", so a new kind added to this test needs
    // an entry under the same name.
    draw_item(target, Art::entry("items." + kind), corner, live);
  } else if (kind == "key") {
    if (_key_medallion()) {
      // The medallion is drawn without the item shadow and without animation, unlike the ordinary
      // key.
      Art::draw_cell(target, Art::entry("tiles32.medallion_whole"), 0, corner);
    } else {
      draw_item(target, Art::entry("key.pickup"), corner, live);
    }
  } else if (kind == "rubble") {
    // A snapshot without a value falls back to RUBBLE_HITS; draw_rubble then limits the number to
    // the rocks it has.
    draw_rubble(target, corner, snapshot.get_int("value", Wizard::RUBBLE_HITS));
  }
}

void BoardRenderer::_draw_ghost_item(Canvas& target, const Ghost& ghost, Vec2 origin) {
  // Drawn as live, so a ghost item keeps its shadow and its animation.
  draw_item(target, Art::entry(ghost.e), cell_corner(ghost.cell, origin), true);
}

void BoardRenderer::_draw_door_badges(Canvas& target, Vec2 origin) {
  const Rect view = _cells_in_view();
  for (int32_t y = view.y; y < view.y + view.h; ++y) {
    for (int32_t x = view.x; x < view.x + view.w; ++x) {
      const Point cell{x, y};
      // The maze is asked first, so the fog is queried just for active cells. Cells without a door
      // are turned away inside draw_door_badge.
      if (maze.is_active(cell) && fog->is_visible(cell)) draw_door_badge(target, cell, origin, _live_snapshot(cell));
    }
  }
}

void BoardRenderer::draw_door_badge(Canvas& target, Point cell, Vec2 origin, const ThingSnapshot& snapshot) const {
  if (snapshot.get_text("kind") != "door") return;
  // The snapshot settles whether there is a door at all; the badge follows door_state_at at the
  // time of drawing, even when the snapshot is older.
  const DoorBadge& badge = badge_of(door_state_at(cell));
  const Vec2 corner = cell_corner(cell, origin);
  for (size_t row = 0; row < badge.rows.size(); ++row) {
    for (size_t column = 0; column < badge.rows[row].size(); ++column) {
      const char letter = badge.rows[row][column];
      if (letter == '.') continue;
      // One letter is one cell px: row 2, column 3 lands 3 px right of and 2 px below
      // DOOR_BADGE_AT.
      const Rect pixel{DOOR_BADGE_AT.x + static_cast<int32_t>(column), DOOR_BADGE_AT.y + static_cast<int32_t>(row), 1,
                       1};
      fill(target, corner, pixel, grid_color(letter));
    }
  }
}

}  // namespace game
