/*
 * Sets up the wizard's controller for a room or a summon, makes its body, and turns its state into
 * text. The controller keeps the body's id rather than the body, so both must be given the same
 * id. in_room also turns an absolute cell into one relative to the room's corner, which is the
 * form side_of expects.
 */
#include "core/bosses/wizard.hpp"

#include "base/text_out.hpp"
#include "core/bosses/necromancer.hpp"
#include "core/floors/maze.hpp"

namespace game {

Wizard Wizard::in_room(const Maze& maze, int32_t room_id, int64_t enemy_id, Point cell) {
  Wizard wizard;
  wizard.mode = ROOM;
  wizard.room_id = room_id;
  // An id outside the maze's rooms leaves origin at (0, 0), so the side below is then worked out
  // from the absolute cell.
  if (room_id >= 0 && room_id < static_cast<int64_t>(maze.rooms.size())) {
    const Rect& rect = maze.rooms[static_cast<size_t>(room_id)];
    wizard.origin = {rect.x, rect.y};
  }
  wizard.enemy_id = enemy_id;
  wizard.hp = ROOM_HP;
  // With the room's corner at (10, 5), a body on (14, 7) is at (4, 2) relative to it, which gives
  // RIGHT.
  wizard.side = side_of({cell.x - wizard.origin.x, cell.y - wizard.origin.y});
  return wizard;
}

Wizard Wizard::summoned(int64_t enemy_id, Point cell, int64_t life, int32_t size) {
  Wizard wizard;
  wizard.mode = SUMMON;
  wizard.room_id = -1;
  wizard.enemy_id = enemy_id;
  wizard.hp = life;
  wizard.side = side_of(cell, size);
  return wizard;
}

Enemy Wizard::make_enemy(int64_t id, Point cell, int64_t life) {
  Enemy body = Enemy::make_plain(Enemy::WIZARD, id, cell);
  body.life = Life(life, life);
  return body;
}

int32_t Wizard::area() const { return mode == SUMMON ? Necromancer::SIZE : SIZE; }

std::vector<Point> Wizard::sides_abs(int32_t side_number) const {
  std::vector<Point> cells = side_cells(side_number, area());
  for (Point& cell : cells) cell = cell + origin;
  return cells;
}

std::string Wizard::signature() const {
  return text_of([&](TextOut& out) { write_signature(out); });
}

void Wizard::write_signature(TextOut& out) const {
  out.number(hp);
  out.number(side);
  out.write(phase);
  out.number(wait);
  out.write(pattern);
  out.list(cells);
  out.write(last);
  out.flag(combo);
  out.list(rubble);
  // The "r" or "n" tells the forms apart; an arena wizard writes neither, and engaged counts only
  // in a room.
  if (mode == ROOM) {
    out.write("r");
    out.number(room_id);
    out.point(origin);
    out.flag(engaged);
  } else if (mode == SUMMON) {
    out.write("n");
  }
}

}  // namespace game
