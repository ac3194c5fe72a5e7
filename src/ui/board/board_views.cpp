// The board's views of the actors, the duel it shows, and how it shows the key, the medallion and the doors.
#include <algorithm>
#include <utility>

#include "core/bosses/boss.hpp"
#include "core/rules/run.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/board/snd.hpp"
#include "ui/play/hud_port.hpp"

namespace game {

// Keeps the board's picture of the actors and turns run state into what is shown. Views are looked
// up by actor id, made on first need, and then changed by the duel code, which also sets facing,
// heart pips, camera focus and the HUD's duel mode. Sounds and HUD calls can be queued for a later
// moment. The queries on the medallion, trapdoor and doors work with a null run by falling back to
// a plain answer.
void BoardRenderer::_sound_at(double t_rel, std::string_view role) {
  _at(t_rel, [this, role = std::string(role)] { Snd::play(*this, role); });
}

// The hud is tested when the queued call runs, not when it is queued, so the call is dropped if
// the hud is null by then.
void BoardRenderer::_hud_at(double t_rel, std::function<void(HudPort&)> call) {
  _at(t_rel, [this, call = std::move(call)] {
    if (hud != nullptr) call(*hud);
  });
}

// The kind and cell matter only when the view is first made; an existing view is returned
// unchanged, even if they differ.
ActorView& BoardRenderer::_enemy_view(int64_t id, std::string_view kind, Point cell) {
  if (auto found = enemies.find(id); found != enemies.end()) return found->second;
  ActorView view(id, std::string(kind), cell, now);
  view.pips = _pips_for(id, Value());
  return enemies.emplace(id, std::move(view)).first->second;
}

ActorView* BoardRenderer::_view_of(int64_t id) {
  if (id == hero.id) return &hero;
  const auto found = enemies.find(id);
  return found == enemies.end() ? nullptr : &found->second;
}

// An id without a view gives the hero's own cell, so callers have a cell to focus on.
Point BoardRenderer::_enemy_cell(int64_t id) const {
  const auto found = enemies.find(id);
  return found == enemies.end() ? hero.cell : found->second.cell;
}

// Only east and west change the flip; north and south leave the actor facing as before.
void BoardRenderer::_face(ActorView& view, int32_t dir) {
  if (dir == DIR_E) view.flip = true;
  if (dir == DIR_W) view.flip = false;
}

std::string BoardRenderer::_boss_kind() const {
  if (run_ == nullptr || !run_->boss) return "halbrand";
  return run_->boss->foe();
}

bool BoardRenderer::_necro_fight() const { return run_ != nullptr && run_->boss && run_->boss->foe() == "necromancer"; }

// A value that is no array gives an empty list, and items that are not points are dropped, so the
// result can be shorter than the input.
std::vector<Point> BoardRenderer::_cells_of(const Value& value) {
  std::vector<Point> cells;
  if (const Array* list = value.if_array()) {
    for (const Value& item : *list)
      if (item.is_point()) cells.push_back(item.as_point());
  }
  return cells;
}

// An array that is given wins, even an empty one. Fill is held to 0 to 2, so a fill of 5 becomes
// 2. Without an array the pips come from the run's enemy, or are empty if the run does not know
// the id.
std::vector<HeartView> BoardRenderer::_pips_for(int64_t id, const Value& pips) const {
  if (const Array* list = pips.if_array()) {
    std::vector<HeartView> views;
    for (const Value& item : *list) {
      const Dict* heart = item.if_dict();
      if (heart == nullptr) continue;
      views.push_back({static_cast<int32_t>(std::clamp<int64_t>(heart->get_int("fill"), 0, 2)),
                       heart->get_bool("armored")});
    }
    return views;
  }
  const Enemy* enemy = run_ != nullptr ? run_->enemy_by_id(id) : nullptr;
  return enemy != nullptr ? enemy->pips() : std::vector<HeartView>{};
}

void BoardRenderer::_start_duel(int64_t id, std::optional<Point> hero_cell, std::optional<Point> enemy_cell,
                                const Value& pips) {
  duel_id = id;
  const Point h = hero_cell.value_or(hero.cell);
  const Point e = enemy_cell.value_or(_enemy_cell(id));
  _focus_duel(id, h, e);
  _alert_t0 = now;
  if (hud != nullptr) hud->set_duel(true);
  Snd::play(*this, "combat_start");
  const auto found = enemies.find(id);
  // The focus, alert time, HUD mode and sound above need no view; only facing and pips do.
  if (found == enemies.end()) return;
  ActorView& enemy = found->second;
  // With the hero at (3,2) and the enemy at (4,2), the hero is flipped to face east and the enemy
  // is left facing west.
  if (e == Point{h.x + 1, h.y}) {
    hero.flip = true;
    enemy.flip = false;
  } else if (e == Point{h.x - 1, h.y}) {
    hero.flip = false;
    enemy.flip = true;
  } else {
    // When they are not side by side in a row, the hero keeps its facing and the enemy takes the
    // opposite one.
    enemy.flip = !hero.flip;
  }
  enemy.pips = _pips_for(id, pips);
}

void BoardRenderer::_end_duel(bool zoom_out) {
  duel_id = -1;
  if (hud != nullptr) hud->set_duel(false);
  if (zoom_out) _focus_to(1.0, 0.0);
}

bool BoardRenderer::_tell_dims(std::string_view slot) { return slot == "hazard" || slot == "boss_edge"; }

void BoardRenderer::_set_key_held(bool held) {
  key_held = held;
  if (hud != nullptr) hud->sync_all();
}

void BoardRenderer::_set_pieces(int64_t held) {
  pieces_shown = held;
  if (hud != nullptr) hud->set_pieces(held);
}

bool BoardRenderer::_medallion_floor() const { return run_ != nullptr && run_->medallion_floor(); }

bool BoardRenderer::_medallion_look() const { return run_ != nullptr && run_->medallion_look(); }

bool BoardRenderer::_key_medallion() const { return _medallion_look() && !_medallion_floor(); }

bool BoardRenderer::_medallion_shown_whole() const {
  // Compares the pieces the board has shown, not the run's own count. A floor that needs none is
  // not whole, though 0 >= 0 would hold.
  return run_ != nullptr && run_->pieces_needed > 0 && pieces_shown >= run_->pieces_needed;
}

bool BoardRenderer::_trapdoor_open() const { return _key_medallion() ? key_held : _medallion_shown_whole(); }

std::string_view BoardRenderer::_piece_path() const {
  return run_ != nullptr && run_->pieces_needed >= 2 ? "tiles32.medallion_half_a" : "tiles32.medallion_whole";
}

std::string BoardRenderer::door_state_at(Point cell) const {
  if (run_ == nullptr) return "unvisited";
  for (const InteriorEntry& interior : run_->interiors) {
    if (interior.door_at == cell) return run_->door_state(interior.id);
  }
  return "unvisited";
}

}  // namespace game
