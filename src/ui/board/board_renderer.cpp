/*
 * Binds the board to a run, keeps a separate picture of it and moves that picture along the
 * board's own clock. Events change the picture through steps queued with _at(), which process()
 * runs once the clock reaches them. Because the picture may lag behind the run, _reconcile() later
 * settles the differences that no running animation explains. The run is held by pointer and read,
 * not changed, so it must outlive the binding.
 */
#include "ui/board/board_renderer.hpp"

#include <algorithm>
#include <utility>

#include "base/plain_text.hpp"
#include "core/bosses/warden.hpp"
#include "core/rules/run.hpp"
#include "ui/board/snd.hpp"
#include "ui/play/hud_port.hpp"

namespace game {

namespace {

// A fog of the maze's size in which every active cell is seen.
Fog revealed_fog(const Maze& maze) {
  Fog fog(maze.width, maze.height);
  for (const Point cell : maze.active_cells()) fog.state[static_cast<size_t>(fog.idx(cell))] = Fog::VISIBLE;
  return fog;
}

}  // namespace

BoardRenderer::BoardRenderer() : Node("BoardRenderer"), looks(static_cast<int64_t>(fresh_seed())) {}

// The clock is not reset, so every pending time is put back to PAST or NEVER instead. Setting
// busy_until to now makes is_busy() false at once.
void BoardRenderer::bind(const Run& run, bool intro) {
  run_ = &run;
  timeline_.clear();
  _effects.clear();
  _floaters.clear();
  toasts.clear();
  _ghosts.clear();
  _shots.clear();
  _warn_cells.clear();
  _warn_lane_fast.clear();
  _warn_lane_dirs.clear();
  _warn_lane_wall.clear();
  _fade_in.clear();
  _blast_hold.clear();
  _appear_t.clear();
  _hole_t.clear();
  _rearm_t.clear();
  _wd_fall_t.clear();
  _fall_hide = {PAST, PAST};
  _alert_t0 = PAST;
  _close_t0 = PAST;
  _open_t0 = PAST;
  _fade_t0 = PAST;
  bang_t0 = PAST;
  bang_until = PAST;
  _death_t0 = NEVER;
  read_until = PAST;
  busy_until = now;
  _bind_floor(intro);
}

void BoardRenderer::_bind_floor(bool intro) {
  const Run& run = *run_;
  maze = run.maze;
  // A new serial for each binding tells the new maze from the last one, even if both have the same
  // shape.
  ++maze_serial_;
  // The maze above is a copy, but things, and fog in the normal case, point into the run and show
  // its changes at once.
  things = &run.things;
  depth = run.depth;
  bound_level_ = run.level;
  key_held = run.hero.has_key;
  pieces_shown = run.pieces_held;
  // The revealed fog is owned here and must be stored before fog points at it.
  if (reveal_all) {
    reveal_fog_ = revealed_fog(maze);
    fog = &*reveal_fog_;
  } else {
    reveal_fog_.reset();
    fog = &run.fog;
  }
  _trap_t.clear();
  _ghosts.clear();
  _appear_t.clear();
  _hole_t.clear();
  _rearm_t.clear();
  _clear_wall_fades();
  if (intro && !run.over) _intro_banner();
  hero = ActorView(0, "fighter", run.hero.at, now);
  hero.dead = run.over;
  enemies.clear();
  for (const Enemy& enemy : run.enemies) _new_enemy_view(enemy);
  duel_id = _focus_id();
  _wd_fall_t.clear();
  _wd_t0 = now;
  _wd_sync();
  _snap_focus();
  _cam_room = NO_ROOM_RECORD;
  _cam_boss = NO_BOSS_CELL;
  _update_camera();
  _decor_sync();
}

void BoardRenderer::_intro_banner() {
  std::string banner;
  // The elite check comes first, so an elite depth that also has a boss shows "elite". Other
  // floors get neither banner nor sound.
  if (run_->is_elite_depth(run_->depth)) {
    banner = "elite";
  } else if (run_->boss) {
    banner = lower_case(run_->boss->short_name());
  }
  if (banner.empty()) return;
  show_banner(std::move(banner));
  Snd::play(*this, "elite_intro");
}

void BoardRenderer::_new_enemy_view(const Enemy& enemy) {
  ActorView view(enemy.id, std::string(enemy.kind_name()), enemy.at, now);
  view.flip = enemy.dir == DIR_E;
  view.pips = enemy.pips();
  view.chase = enemy.chase_turns > 0;
  enemies.insert_or_assign(enemy.id, std::move(view));
}

// Gives -1, meaning no duel, while the Warden's edge tell is pending, whatever enemy the run has
// in focus.
int64_t BoardRenderer::_focus_id() const {
  if (run_->pending_qte == "tell" && run_->qte_data.get_text("slot") == Warden::SLOT_EDGE) return -1;
  return run_->focus_enemy_id();
}

bool BoardRenderer::_floor_is_bound() const { return run_->depth == depth && run_->level == bound_level_; }

void BoardRenderer::_reconcile() {
  // The run may already be on the next floor while the old one is still shown. Going on would put
  // the new floor's enemies on the old maze.
  if (run_ == nullptr || !_floor_is_bound()) return;
  for (const Enemy& enemy : run_->enemies) {
    auto it = enemies.find(enemy.id);
    if (it == enemies.end()) {
      // A view in mid-glide is left alone, as snapping it would cut the movement short.
      _new_enemy_view(enemy);
    } else if (it->second.cell != enemy.at && !it->second.gliding(now)) {
      it->second.snap_to(enemy.at);
    }
  }
  // A view goes when its enemy has left the run and its remove_t has passed, so a departing enemy
  // can finish its animation.
  std::erase_if(enemies, [this](const auto& entry) {
    return run_->enemy_by_id(entry.first) == nullptr && entry.second.remove_t <= now;
  });
  if (!hero.gliding(now)) hero.snap_to(run_->hero.at);
  duel_id = _focus_id();
  _wd_fall_t.clear();
  _wd_sync();
}

// A negative delay counts as zero, so no step is queued before now.
void BoardRenderer::_at(double t_rel, std::function<void()> f) { timeline_.at(now + std::max(0.0, t_rel), std::move(f)); }

// The hold only grows: at now 10, a t of 0.5 asks for 10.9, but an earlier hold until 12 stays.
void BoardRenderer::_hold_read(double t) { read_until = std::max(read_until, now + t + WORD_READ); }

void BoardRenderer::_toast(std::string text, double t_rel) {
  _hold_read(t_rel);
  toasts.push(std::move(text), now + t_rel);
}

void BoardRenderer::show_banner(std::string text) {
  _banner = std::move(text);
  _mode_t0 = _banner.empty() ? PAST : now;
}

std::string BoardRenderer::floor_music(const Run* run) {
  if (run != nullptr && (run->is_elite_depth(run->depth) || run->boss)) return "elite";
  return "floor";
}

void BoardRenderer::set_memory_mode(std::string_view mode) {
  memory_mode_ = std::find(MEMORY_MODES.begin(), MEMORY_MODES.end(), mode) != MEMORY_MODES.end() ? mode : "on";
}

void BoardRenderer::set_qte_box(std::string_view box) {
  const std::string_view stored = box == "hero" ? "hero" : "above";
  if (stored == qte_box_) return;
  // The centre is taken before qte_box_ changes, so the glide starts from the framing of the old
  // box.
  if (zoom > 1.0 && run_ != nullptr) {
    _focus_from = _focus_centre();
    _focus_t0 = now;
  }
  qte_box_ = stored;
}

// Due steps run before the focus and camera updates, so their changes count in the same frame.
// Pausing stops the clock and with it everything timed on it.
void BoardRenderer::process(double dt) {
  if (paused) return;
  now += dt;
  timeline_.run_due(now);
  _update_focus();
  _update_camera();
  if (hud != nullptr) _write_hud_targets();
  _prune();
}

// Entries that have not started yet stay, since their end lies ahead too: a shot with t0 5.0 and
// dur 0.35 goes at 5.35.
void BoardRenderer::_prune() {
  std::erase_if(_effects, [this](const Effect& effect) { return now >= effect.t0 + Art::duration(Art::entry(effect.e)); });
  std::erase_if(_floaters, [this](const Floater& floater) { return now >= floater.t0 + floater.dur; });
  toasts.prune(now);
  std::erase_if(_ghosts, [this](const Ghost& ghost) { return now >= ghost.until; });
  std::erase_if(_shots, [this](const Shot& shot) { return now >= shot.t0 + shot.dur; });
}

}  // namespace game
