#include "core/bosses/wizard.hpp"

#include <fmt/format.h>
#include <iterator>

#include "base/text_form.hpp"
#include "base/value.hpp"
#include "core/bosses/necromancer.hpp"
#include "core/floors/maze.hpp"

namespace game {
namespace {

Value cell_list(const std::vector<Point>& cells) {
  Array items;
  items.reserve(cells.size());
  for (Point cell : cells) items.emplace_back(cell);
  return Value(std::move(items));
}

}  // namespace

Wizard Wizard::in_room(const Maze& maze, int32_t room_id, int64_t enemy_id, Point cell) {
  Wizard wizard;
  wizard.mode = ROOM;
  wizard.room_id = room_id;
  if (room_id >= 0 && room_id < static_cast<int64_t>(maze.rooms.size())) {
    const Rect& rect = maze.rooms[static_cast<size_t>(room_id)];
    wizard.origin = {rect.x, rect.y};
  }
  wizard.enemy_id = enemy_id;
  wizard.hp = ROOM_HP;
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
  std::string text = fmt::format("{}{}{}{}{}{}{}{}{}", hp, side, phase, wait, pattern, text_form(cell_list(cells)),
                                 last, text_form(Value(combo)), text_form(cell_list(rubble)));
  if (mode == ROOM) {
    fmt::format_to(std::back_inserter(text), "r{}{}{}", room_id, text_form(Value(origin)), text_form(Value(engaged)));
  } else if (mode == SUMMON) {
    text += "n";
  }
  return text;
}

}  // namespace game
