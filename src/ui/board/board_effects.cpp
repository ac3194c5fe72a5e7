// The short-lived decorations the choreography makes on demand: effects, ghosts and floaters.
#include <string>
#include <utility>

#include "ui/board/board_renderer.hpp"
#include "ui/board/board_steps.hpp"

namespace game {

namespace {

// Queues short-lived pictures and words for the draw passes to pick up. Callers give a delay t,
// and each helper stores now + t as an absolute start on the board's clock, so entries can be
// queued well before they show. Effects and ghosts keep the cell they were made for, while a
// floater may name an actor and follow it.
constexpr Vec2 WORD_OFF = {16.0f, -18.0f};
constexpr double WORD_DUR = 0.6;
constexpr float WORD_RISE = 6.0f;
constexpr Vec2 ALERT_OFF = {16.0f, -40.0f};
constexpr double ALERT_DUR = 0.4;
constexpr float ALERT_RISE = 4.0f;
constexpr double POP_DUR = 0.35;
constexpr float POP_RISE = 10.0f;
constexpr double POP_SPARKLE = 0.3;

// A floater centred over a cell at an offset, riding on the actor's view when one is given.
Floater over_cell(Point cell, Vec2 off, double t0, double dur, float rise, int64_t actor) {
  Floater floater;
  floater.pos = cell_px(cell) + off;
  floater.t0 = t0;
  floater.dur = dur;
  floater.rise = rise;
  floater.center = true;
  floater.actor = actor;
  // The offset is kept as well as the finished position: floater_pos adds it to the actor's
  // current place, and pos is used when there is no actor to follow.
  floater.off = off;
  return floater;
}

}  // namespace

// The art's own offset is added here once, so drawing needs only the board's origin. The cell is
// stored too, because the draw pass uses it to tell lit effects from unlit ones.
void BoardRenderer::_fx_at(std::string_view key, Point cell, double t, bool flip_h, bool flip_v) {
  const Point offset = Art::offset(Art::entry(key));
  const Vec2 corner = cell_px(cell);
  _effects.push_back({std::string(key), cell,
                      {corner.x + static_cast<float>(offset.x), corner.y + static_cast<float>(offset.y)}, now + t,
                      flip_h, flip_v});
}

// Two pictures serve four directions: south is north flipped vertically, and east is west flipped
// horizontally. Any other direction makes no dust.
void BoardRenderer::_dust(Point cell, int32_t dir) {
  if (dir == DIR_N) _fx_at("effects.dust_up", cell, 0.0);
  if (dir == DIR_S) _fx_at("effects.dust_up", cell, 0.0, false, true);
  if (dir == DIR_W) _fx_at("effects.dust_side", cell, 0.0);
  if (dir == DIR_E) _fx_at("effects.dust_side", cell, 0.0, true);
}

void BoardRenderer::_ghost(std::string_view key, Point cell, double t) {
  _ghosts.push_back({std::string(key), cell, now + t, false});
}

void BoardRenderer::_ghost_tile(std::string_view key, Point cell, double t) {
  // The final flag makes the draw pass treat the key as a cell tile instead of an item.
  _ghosts.push_back({std::string(key), cell, now + t, true});
}

void BoardRenderer::_ghost_crate(Point cell, double t) { _ghost("objects.crate", cell, t); }

void BoardRenderer::_drop_pop(const GameEvent& event, double t) {
  const std::string what = event.get_text("what");
  const Point at = event.get_point("at");
  Floater pop;
  // Anything other than health or armor pops up as a coin.
  pop.e = what == "health" ? "items.heart_full" : what == "armor" ? "items.armor" : "items.coin";
  pop.pos = cell_px(at);
  pop.t0 = now + t;
  pop.dur = POP_DUR;
  pop.rise = POP_RISE;
  _floaters.push_back(std::move(pop));
  // The sparkle starts 0.3 after the pop and the pop lasts 0.35, so the two overlap for the last
  // 0.05.
  _fx_at("effects.item_pickup", at, t + POP_SPARKLE);
}

void BoardRenderer::_float_text(Point cell, std::string text, double t, std::string font, int64_t actor) {
  Floater word = over_cell(cell, WORD_OFF, now + t, WORD_DUR, WORD_RISE, actor);
  word.s = std::move(text);
  word.font = std::move(font);
  _floaters.push_back(std::move(word));
}

void BoardRenderer::_alert_icon(Point cell, double t, int64_t actor) {
  Floater icon = over_cell(cell, ALERT_OFF, now + t, ALERT_DUR, ALERT_RISE, actor);
  icon.e = "effects.alert_icon";
  _floaters.push_back(std::move(icon));
}

void BoardRenderer::_screen_word(std::string text, double t) {
  Floater word;
  word.s = std::move(text);
  word.font = "font_black";
  word.pos = {static_cast<float>(EXPLORED_POS.x), static_cast<float>(EXPLORED_POS.y)};
  word.t0 = now + t;
  word.dur = EXPLORED_DUR;
  word.rise = WORD_RISE;
  word.center = true;
  // Marks the position as view pixels, so the overlay pass draws the word without the board's
  // origin or zoom.
  word.screen = true;
  _floaters.push_back(std::move(word));
}

Vec2 BoardRenderer::floater_pos(const Floater& floater) {
  ActorView* view = floater.actor >= 0 ? _view_of(floater.actor) : nullptr;
  // A negative actor, or one whose view is gone, leaves the floater at the spot where it was made.
  if (view == nullptr) return floater.pos;
  const Point at = view->world_px(now);
  return Vec2{static_cast<float>(at.x), static_cast<float>(at.y)} + floater.off;
}

}  // namespace game
