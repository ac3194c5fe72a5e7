#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/point.hpp"
#include "base/rect.hpp"
#include "base/rng.hpp"
#include "base/value.hpp"
#include "core/floors/fog.hpp"
#include "core/floors/maze.hpp"
#include "core/rules/enemy.hpp"
#include "core/rules/game_event.hpp"
#include "core/rules/life.hpp"
#include "core/rules/thing_map.hpp"
#include "platform/color.hpp"
#include "platform/node.hpp"
#include "platform/signal.hpp"
#include "platform/vec2.hpp"
#include "ui/board/actor_view.hpp"
#include "ui/board/art.hpp"
#include "ui/board/board_records.hpp"
#include "ui/board/decor_scatter.hpp"
#include "ui/board/floor_start.hpp"
#include "ui/board/timeline.hpp"
#include "ui/board/toast_strip.hpp"
#include "ui/board/wall_geometry.hpp"
#include "ui/board/wall_pieces.hpp"
#include "ui/play/hud.hpp"

namespace game {

class HudPort;
class Run;

// The board view of the play scene, 180 x 288 px under the top bar. It keeps its own picture of one run (actor
// views, per-cell times, running effects) and plays every batch of events on its own clock: work that must
// happen later goes on the timeline, and the end of every batch brings the picture back in line with the run.
class BoardRenderer : public Node {
 public:
  static constexpr int32_t CELL = 32;
  static constexpr Point VIEW = {180, static_cast<int32_t>(Hud::BOARD_BOTTOM - Hud::BOARD_TOP)};
  static constexpr int32_t VIEW_COLS = 6;
  static constexpr int32_t VIEW_ROWS = 9;
  static constexpr double GLIDE = 0.16;
  static constexpr Point ALERT_POS = {40, 6};
  static constexpr double ALERT_HOLD = 0.15;
  static constexpr double TRANS_STAGGER = 0.03;
  static constexpr double DEATH_BEAT = 1.7;
  static constexpr double FADE = 0.2;
  static constexpr float SHIELD_SHAKE_AMP = 4.0f;
  static constexpr double SHIELD_SHAKE_DUR = 0.3;
  static constexpr float MARGIN_X = 10.0f;
  static constexpr float MARGIN_TOP = 28.0f;
  static constexpr float MARGIN_BOTTOM = 54.0f;
  static constexpr double SUMMON_HOLD = 1.0;
  static constexpr double HURT_HOLD = 0.4;
  static constexpr double PHASE_BEAT = 0.5;
  static constexpr float XRAY_ALPHA = 0.4f;
  static constexpr float XRAY_REACH = 0.0f;
  static constexpr int32_t ART_TOP = 4;
  static constexpr int32_t PIP_HEAD_GAP = 3;
  static constexpr int32_t PIP_EDGE = 3;
  static constexpr int32_t PIP_W = 9;
  static constexpr int32_t SHIELD_GAP = 2;
  static constexpr Point EXPLORED_POS = {90, 56};
  static constexpr double EXPLORED_DUR = 1.2;
  static constexpr double WINDUP = 0.3;
  static constexpr std::array<Color, 3> BANG_COLORS = {Art::UI_TEXT, Art::UI_GREEN, Art::UI_GOLD_HI};
  static constexpr double BANG_HOLD = 600.0;
  static constexpr int32_t BANG_RIM = 1;
  static constexpr double WORD_READ = 0.4;
  static constexpr double CLASH_READ = 0.5;
  static constexpr std::array<std::string_view, 5> FREE_KINDS = {"rejected", "item", "cycle", "swap", "debug_edit"};
  static constexpr size_t EDIT_TOAST_MAX = 2;
  static constexpr double ZOOM_DUEL = 2.0;
  static constexpr double ZOOM_TIME = 0.25;
  static constexpr float DIM_ALPHA = 0.65f;
  static constexpr int32_t DIM_STEP = 2;
  static constexpr int32_t DIM_STEPS = 3;
  static constexpr int32_t FOCUS_GAUGE_H = 30;
  static constexpr int32_t FOCUS_TOP = 24;
  static constexpr std::array<std::string_view, 2> MEMORY_MODES = {"on", "off"};
  static constexpr double MODE_TEXT_DUR = 1.2;
  static constexpr double SHOT_CELL_TIME = 0.05;
  static constexpr double ARROW_CELL_TIME = 0.08;
  static constexpr int32_t SHOT_SIZE = 4;
  static constexpr Point NO_CELL = {-99, -99};
  static constexpr Point NO_BOSS_CELL = NO_CELL;
  static constexpr std::array<std::string_view, 3> BOSS_KINDS = Enemy::BOSS_KINDS;
  static constexpr double NECRO_HIDE = 0.15;
  static constexpr double NECRO_RING = 0.15;
  static constexpr double NECRO_APPEAR = 0.25;
  static constexpr double NECRO_TELE = 0.4;
  static constexpr double NECRO_RISE_AT = 0.45;
  static constexpr double NECRO_RISE_STEP = 0.12;
  static constexpr double NECRO_RISE_SHOW = 0.3;
  static constexpr double BOSS_CORPSE_HOLD = 0.4;
  static constexpr double WD_LOB_RELEASE = 0.3;
  static constexpr double WD_LOB_TIME = 0.35;
  static constexpr int32_t WD_LOB_ARC = 24;
  static constexpr double WD_FALL_BEAT = 0.3;
  static constexpr double WD_EDGE_BEAT = 0.3;
  static constexpr double WD_ZOOM_HOLD = 0.1;
  static constexpr std::array<Point, 2> WD_CRACK_AT = {{{4, 5}, {15, 17}}};
  // Tints above 1 brighten the sprite.
  static constexpr Color WD_BOMB_FLASH_ON = {3.0f, 0.75f, 0.6f, 1.0f};
  static constexpr Color WD_BOMB_FLASH_OFF = {2.0f, 2.0f, 2.0f, 1.0f};
  static constexpr std::array<Point, 4> WD_BOMB_JITTER = {{{1, 0}, {-1, -1}, {-1, 0}, {1, -1}}};
  static constexpr int32_t WARN_FPS = 8;
  static constexpr Color WARN_FILL = Color::hex(0xa32016);
  static constexpr float WARN_FILL_ON = 0.32f;
  static constexpr float WARN_FILL_OFF = 0.18f;
  static constexpr Color WARN_EDGE = Color::hex(0xd51a1a);
  static constexpr Color WARN_EDGE_OFF = Color::hex(0x821628);
  static constexpr Color LANE_TINT = Color::hex(0xe2ae31);
  static constexpr float LANE_FILL_ON = 0.12f;
  static constexpr float LANE_HATCH_ON = 0.42f;
  static constexpr float LANE_HATCH_OFF = 0.22f;
  static constexpr Color LANE_GLYPH_ON = Color::hex(0xf6d241);
  static constexpr Color LANE_GLYPH_OFF = Color::hex(0xe2ae31);
  static constexpr int32_t LANE_WALL_GAP = 1;
  // Long past, and the death fade's "none".
  static constexpr double PAST = ActorView::PAST;
  static constexpr double NEVER = ActorView::NEVER;

  BoardRenderer();

  // Binds a run and drops everything pending; the view is idle at once. The clock and the sequence go on.
  void bind(const Run& run, bool intro = true);
  // Lays a batch of events on the timeline; returns its length in seconds.
  double play(const Array& events);
  bool is_busy() const { return now < busy_until; }
  bool words_read() const { return now >= read_until; }
  // The cross-fade between floors is under way.
  bool fading() const { return _fade_t0 > 0.0 && now >= _fade_t0 && now < _fade_t0 + FADE; }
  // Where a timing challenge's box goes: by the hero, under it when the duel enemy stands north and the box goes
  // by the hero, else above, clear of a northern enemy's life bar.
  QteAnchor qte_anchor();
  // A banner across the board for MODE_TEXT_DUR; the empty text hides it.
  void show_banner(std::string text);
  // "elite" on an elite depth or a boss floor, else "floor" (also without a run).
  static std::string floor_music(const Run* run);

  const std::string& memory_mode() const { return memory_mode_; }
  // "on" or "off"; any other value stores "on".
  void set_memory_mode(std::string_view mode);
  const std::string& qte_box() const { return qte_box_; }
  // "hero" stays "hero"; any other value stores "above". A real change while zoomed glides the focus.
  void set_qte_box(std::string_view box);
  // The toasts visible now with their plates, as many as the zoom allows.
  std::vector<ToastStrip::Shown> shown_toasts() const { return toasts.shown(now, _toast_cap()); }

  // Scheduling for the event choreography: a step at now plus the delay (none before now), and a reading hold.
  void _at(double t_rel, std::function<void()> f);
  void _hold_read(double t);
  // Holds reading for the delay and puts the text on the strip from now plus the delay.
  void _toast(std::string text, double t_rel);
  // What waits on the timeline, for tools and tests that step the clock from one step to the next.
  const Timeline& timeline() const { return timeline_; }
  size_t _toast_cap() const { return zoom > 1.0 ? ToastStrip::ZOOMED_MAX : ToastStrip::TOAST_MAX; }
  // A sound role at the delay, and a call on the HUD at the delay (none while no HUD is set).
  void _sound_at(double t_rel, std::string_view role);
  void _hud_at(double t_rel, std::function<void(HudPort&)> call);

  // ---- Views, hits, duels and level fades: presentation only, never the run. ----

  // The view of an enemy id; made at the cell with that kind and the run enemy's pips when there is none.
  ActorView& _enemy_view(int64_t id, std::string_view kind, Point cell);
  // The hero (id 0) or an enemy's view, or none.
  ActorView* _view_of(int64_t id);
  // The cell of the enemy's view, else the hero's.
  Point _enemy_cell(int64_t id) const;
  // East mirrors the sprite (sprites face west), west unmirrors it, other directions leave it.
  static void _face(ActorView& view, int32_t dir);
  // "halbrand", "necromancer" or "warden"; "halbrand" without a run or a boss.
  std::string _boss_kind() const;
  bool _necro_fight() const;
  // The cells of an array of cells; empty for anything else.
  static std::vector<Point> _cells_of(const Value& value);
  // The event's pips when it has them, else the run enemy's, else none.
  std::vector<HeartView> _pips_for(int64_t id, const Value& pips) const;

  void _hit(const GameEvent& event, double t);
  // A slash on the cell, mirrored at random.
  void _slash(Point cell, double t);
  void _shield_break_shake(const GameEvent& event, double t);
  // A big slash of the skill starts within 0.25 s of the delay: it already marks the hit.
  bool _skill_hit_pending(double t) const;

  // Opens the duel presentation; runs as a timeline step. Missing cells are the hero's and the enemy view's.
  void _start_duel(int64_t id, std::optional<Point> hero_cell = {}, std::optional<Point> enemy_cell = {},
                   const Value& pips = {});
  void _end_duel(bool zoom_out = true);
  // Tells that dim the board around the hero.
  static bool _tell_dims(std::string_view slot);

  void _set_key_held(bool held);
  void _set_pieces(int64_t held);
  bool _medallion_floor() const;
  bool _medallion_look() const;
  // The floor's key shows as a whole medallion: the medallion look on a floor without pieces.
  bool _key_medallion() const;
  bool _medallion_shown_whole() const;
  bool _trapdoor_open() const;
  std::string_view _piece_path() const;
  // "unvisited", "visited" or "cleared" for the interior whose door is on the cell; "unvisited" for none.
  std::string door_state_at(Point cell) const;

  // 0 outside the level fade; rises to 1 at its middle and falls back to 0 at its end.
  double fade_alpha() const;
  // The level swap at the fade's peak: the floor again without the banner, the HUD and the toasts anew.
  void _swap_level();
  // The floor swap when the closing wipe has closed after a descent.
  void _swap_floor();
  double _transition_dur() const;
  void _die();
  // "debug: edit", or "debug: " and the first changes with " +%d more" past EDIT_TOAST_MAX.
  static std::string edit_toast(const Array& changes);

  // Presentation randomness (slash mirrors), never the run's generators.
  Rng looks;

  // ---- Effect makers, boss moves and screen queries. ----

  void _fx_at(std::string_view key, Point cell, double t, bool flip_h = false, bool flip_v = false);
  // Dust on the cell left, at once, by the direction of the move.
  void _dust(Point cell, int32_t dir);
  // Pictures kept on a cell until the delay: an item with its shadow, a plain sprite, a crate.
  void _ghost(std::string_view key, Point cell, double t);
  void _ghost_tile(std::string_view key, Point cell, double t);
  void _ghost_crate(Point cell, double t);
  // The dropped heart, armour or coin pops out of the cell, then sparkles.
  void _drop_pop(const GameEvent& event, double t);
  // A word over the cell; with an actor id it follows that view.
  void _float_text(Point cell, std::string text, double t, std::string font = "font_black", int64_t actor = -1);
  // The alert icon over the cell, riding on the view of the actor id when one is given.
  void _alert_icon(Point cell, double t, int64_t actor = -1);
  // A word across the middle of the board's top, in screen space.
  void _screen_word(std::string text, double t);
  Vec2 floater_pos(const Floater& floater);

  // ---- Shots, memory modes and the banner. ----

  // Shots launched after the delay, between world px of cell corners.
  void _arrow_shot(Vec2 from, Vec2 to, double t, double dur, int32_t dir);
  void _bolt_shot(Vec2 from, Vec2 to, double t, double dur);
  // A bomb lobbed from cell to cell, WD_LOB_TIME in the air on a WD_LOB_ARC arc.
  void _lob_shot(Point from, Point to, double t);
  // An arrow down a wall trap's or a volley's lane after the delay, with "dart" when asked: the time it reaches
  // the centre of the hero's cell, or -1 when he is not in the lane or no lane cell is in sight (then nothing
  // flies).
  double _arrow_lane(const std::vector<Point>& lane, int32_t dir, Point first, Point last, double t, bool sound);
  // The cell a shot at that world point is over: a lane arrow's lane cell reached, else the cell under the
  // shot's centre.
  static Point wall_shot_cell(const Shot& shot, Vec2 point);
  // Steps to the next memory mode, wrapping, and names it on the banner.
  void cycle_memory_mode();
  // The remembered cells, for the memory layer beneath the board's own drawing. Nothing while no floor is bound.
  void draw_memory(Canvas& canvas);

  // ---- Hazard warnings. ----

  void _warn_add(const std::vector<Point>& cells);
  // Marks the cells as a lane flown in the direction; its first cell is the one by the launching wall.
  void _warn_lane_add(const std::vector<Point>& cells, int32_t dir, bool fast);
  // The start of the lane that arrows really fly along: from an active first cell, through open walls only.
  static std::vector<Point> lane_cut(const Maze* maze, const std::vector<Point>& cells, int32_t dir);
  // A volley's lane record ("cells", "dir") cut on the bound floor.
  std::vector<Point> volley_cells(const Value& lane) const;
  // The direction of the run's wall trap with that lane's ends and length, else from its first cell to its
  // second, else east.
  int32_t _lane_dir(const std::vector<Point>& lane) const;
  bool warn_fast_at(Point cell) const;
  bool warn_on_at(Point cell) const;
  // Lit when the phase count since the start is odd: unlit first, 8 phases a second, 16 when fast.
  bool blink_on(double t0, bool fast) const;
  // Where a lane glyph's top-left goes in the cell: centred, or by the wall it is launched from.
  static Vec2 lane_glyph_at(Vec2 corner, int32_t dir, bool launch);

  // ---- The Warden's marks. ----

  // Copies pools, bombs and cracks from the run's Warden; shows none on any other floor.
  void _wd_sync();
  // The cells fallen at a ring's fall lose their marks; the bombs on the listed cells go.
  void _wd_fallen(const std::vector<Point>& cells, const std::vector<Point>& bombs);
  // Cell index to the least turns left of the landed bombs whose blast covers it.
  std::map<int32_t, int64_t> wd_marks() const;
  std::vector<Point> wd_bombs_shown() const;
  bool _wd_on(bool fast) const;
  // -1 off every bomb mark, else whether its blink is lit (fast at a turn or less left).
  int32_t wd_mark_on(Point cell, const std::map<int32_t, int64_t>& marks) const;
  int32_t wd_mark_on(Point cell) const { return wd_mark_on(cell, wd_marks()); }
  std::string_view wd_pool_art(Point cell) const;
  bool wd_bomb_loud(Point cell) const;
  Point wd_bomb_jitter(Point cell) const;

  // The hero falls through the Warden's broken floor and climbs back: the drop and the climb times.
  std::pair<double, double> _wd_edge_fall(Point hole, Point rim, double t);
  // The hero glides onto the hole from the delay, drops and stays hidden for the fall, then hops out to the
  // cell; the drop and the climb times.
  std::pair<double, double> _drop_through(Point hole, Point out, double t);
  // An enemy turns toward the hero's column.
  void _face_hero(ActorView& view) const;
  // The Necromancer sinks, jumps and fades in.
  void _necro_teleport(int64_t id, Point from, Point to, double t);
  double actor_alpha(const ActorView& view) const;

  RectF _local_rect(RectF world) const;
  RectF cell_screen_rect(Point cell) const;
  Vec2 cell_screen_px(Point cell) const;
  RectF hero_screen_rect();
  Vec2 hero_screen_px();
  // Empty unless the Necromancer's view is on the board.
  RectF necro_screen_rect();
  // The unit step from the hero toward the duel enemy; (0, 0) without a duel.
  Point duel_dir() const;
  // The screen y above which the duel enemy and its life bar are clear; infinite without its view.
  double _enemy_top_y();

  // ---- Set by the play scene. ----

  HudPort* hud = nullptr;
  Node* memory_layer = nullptr;
  bool reveal_all = false;
  bool paused = false;
  float margin_bottom = MARGIN_BOTTOM;
  float margin_left = MARGIN_X;
  float margin_right = MARGIN_X;
  float focus_bottom = Hud::BUTTON_ROW_TOP - Hud::BOARD_TOP;
  double bang_until = PAST;
  // The board's top-left on the screen; the board draws from there.
  Vec2 place{0.0f, Hud::BOARD_TOP};

  // 1.7 s after the moment of a death; at a descent's floor swap, just before and just after the new floor.
  Signal<> died_shown;
  Signal<> floor_binding;
  Signal<> floor_swapped;

  // ---- The picture, read by the drawing. ----

  const Run* run() const { return run_; }
  Maze maze;
  const Fog* fog = nullptr;
  const ThingMap* things = nullptr;
  int64_t depth = 0;
  bool key_held = false;
  int64_t pieces_shown = 0;

  double now = 0.0;
  double busy_until = 0.0;
  double read_until = PAST;

  ActorView hero;
  std::map<int64_t, ActorView> enemies;
  int64_t duel_id = -1;

  std::vector<Effect> _effects;
  std::vector<Floater> _floaters;
  std::vector<Ghost> _ghosts;
  std::vector<Shot> _shots;
  ToastStrip toasts;

  // Per cell index: the thing shows from, a hole shows as its crack until, a crack shows as a hole until, the
  // spike trap springs at, a Warden hole shows from.
  std::map<int32_t, double> _appear_t;
  std::map<int32_t, double> _hole_t;
  std::map<int32_t, double> _rearm_t;
  std::map<int32_t, double> _trap_t;
  std::map<int32_t, double> _wd_fall_t;
  std::pair<double, double> _fall_hide = {PAST, PAST};

  double _alert_t0 = PAST;
  double _close_t0 = PAST;
  double _open_t0 = PAST;
  double _death_t0 = NEVER;
  double _fade_t0 = PAST;
  double _mode_t0 = PAST;
  std::string _banner;
  double bang_t0 = PAST;
  int32_t bang_grade = 0;

  std::vector<Point> _warn_cells;
  double _warn_t0 = PAST;
  bool _warn_fast = false;
  std::map<int32_t, bool> _warn_lane_fast;
  std::map<int32_t, std::vector<int32_t>> _warn_lane_dirs;
  std::map<int32_t, std::vector<int32_t>> _warn_lane_wall;
  std::vector<Point> _blast_hold;
  double _blast_hold_t0 = PAST;
  bool _blast_hold_fast = false;
  std::map<int64_t, std::pair<double, double>> _fade_in;
  std::vector<Point> _wd_pools;
  // By cell index.
  std::map<int32_t, ShownBomb> _wd_bombs;
  std::map<int32_t, int64_t> _wd_cracks;
  double _wd_t0 = PAST;

  // ---- Camera, duel focus and shake. ----

  static constexpr int32_t NO_ROOM_RECORD = -2;
  static constexpr double NONE_T = PAST;

  // World px of the window's top-left, in whole pixels, zoom framing included.
  Vec2 cam;
  double zoom = 1.0;
  double dim = 0.0;
  Vec2 _cam_norm;
  Vec2 _cam_from;
  double _cam_t0 = NONE_T;
  int32_t _cam_room = NO_ROOM_RECORD;
  Point _cam_boss = NO_BOSS_CELL;
  double _zoom_a = 1.0, _zoom_b = 1.0, _zoom_t0 = NONE_T;
  double _dim_a = 0.0, _dim_b = 0.0, _dim_t0 = NONE_T;
  // The hero's cell first, then the duel enemy's.
  std::vector<Point> _spot_cells;
  int64_t _spot_enemy = -1;
  bool _spot_tell = false;
  Vec2 _focus_from;
  double _focus_t0 = NONE_T;
  double _shake_t0 = NONE_T;
  double _shake_dur = 0.0;
  float _shake_amp = 0.0f;

  // Where world (0, 0) is drawn before the zoom: the negated camera plus the shake.
  Vec2 origin() const;
  // A cell's top-left in world px moved by the origin.
  static Vec2 cell_corner(Point cell, Vec2 origin) {
    return {static_cast<float>(cell.x * CELL) + origin.x, static_cast<float>(cell.y * CELL) + origin.y};
  }
  // The world rectangle the zoomed camera frames.
  RectF focus_rect() const;
  // The boss framed with the hero: an exchange boss whose view shows and is not dying.
  ActorView* _boss_view();
  void _update_focus();
  void _update_camera();
  // Retargets zoom and dim from where their tweens are now.
  void _focus_to(double z, double d);
  void _focus_duel(int64_t id, std::optional<Point> hero_cell = {}, std::optional<Point> enemy_cell = {});
  void _focus_tell(bool on);
  // Sets the focus for the bound floor's state with no animation.
  void _snap_focus();
  Vec2 _focus_centre() const;
  double _focus_screen_y() const;
  // A shake at the delay; a weaker one never cuts a stronger one still running.
  void _shake(double t_rel, double dur, float amp);
  Vec2 _shake_offset() const;

  // ---- Floor tiles, live cell contents and decor. ----

  virtual void _draw_tile(Canvas& target, Point cell, Vec2 origin) const;
  // What the live pass shows on a cell now: empty, or a thing record ("kind" and its display keys).
  ThingSnapshot _live_snapshot(Point cell) const;
  // Rebuilds the decor when the shown maze changed since it was last built.
  void _decor_sync();
  // Where a piece of that size may lie inside the cell; kind "patch" or "floor".
  Rect decor_bounds(Point cell, std::string_view kind, Point size = {});
  virtual void _draw_decor_patch(Canvas& target, Point cell, Vec2 origin) const;
  virtual void _draw_decor_prop(Canvas& target, Point cell, Vec2 origin) const;
  // For tools that look inside: the cell's pieces, and copies of both caches.
  Dict decor(Point cell);
  Dict decor_cells();
  const DecorSalt& decor_salt() const { return _decor_salt; }

  // ---- Walls: pieces, visibility, fading, bridges and wall rows. ----

  static constexpr float WALL_FADE = 0.0f;
  static constexpr double WALL_FADE_TIME = 0.12;
  static constexpr int32_t WALL_BASE = 1;
  enum WallPick : int32_t { _WP_SKIP = 0, _WP_ALPHA, _WP_SOLID, _WP_LEDGE, _WP_FOLLOW };
  static constexpr std::array<std::string_view, 5> WALL_MODES = {"", "alpha", "solid", "ledge", "follow"};
  static constexpr std::array<std::string_view, 4> BRIDGE_ART = {"bridges.n", "bridges.e", "bridges.s", "bridges.w"};
  static constexpr std::array<Point, 4> BRIDGE_AT = {{{5, -6}, {32, 5}, {5, 32}, {-6, 5}}};

  // A segment's fade: whether it is fading out, since when and from which alpha.
  struct WallFade {
    bool target = false;
    double t0 = 0.0;
    float alpha0 = 1.0f;
  };

  bool walls_fade = true;
  bool walls_decor = true;
  std::map<WallSeg, WallFade> _wall_fade;

  // Rebuilds the segments and their draw records when the maze's shape or the decor salt changed.
  void _walls_sync();
  std::vector<WallSeg> wall_segments();
  // A remembered cell drawn by the memory pass: on the hero's trail, or any while the memory mode is "off".
  bool _mem_shown(Point cell) const;
  bool cell_on_show(Point cell) const;
  bool wall_piece_shown(const std::vector<Point>& cells, bool live) const;
  bool wall_seg_shown(WallSeg seg, bool live) const;
  // For tools that look inside: the pieces drawn in the pass, each with its "mode".
  Array wall_seg_draws(WallSeg seg, bool live);
  static std::vector<Point> wall_seg_covers(WallSeg seg);
  bool wall_fade_target(WallSeg seg, bool live = true);
  float wall_alpha(WallSeg seg) const;
  std::vector<WallPath> bridge_edges(bool live) const;
  // The same, from the cells of that rectangle of the grid only.
  std::vector<WallPath> _bridge_edges_in(bool live, Rect cells) const;
  virtual void _draw_bridges(Canvas& target, Vec2 origin, bool live) const;
  void _walls_fade_sync();
  virtual void _draw_wall_row(Canvas& target, int32_t row, Vec2 origin, bool live);

  // ---- Things, wall decorations, actors, outline and pips. ----

  static constexpr Color RUBBLE_BODY = Color::hex(0x4a5361);
  static constexpr Point DOOR_BADGE_AT = {21, 0};
  // The letters of the door badges' pixel grids and their colours.
  struct GridColor {
    char letter;
    Color color;
  };
  static constexpr std::array<GridColor, 4> GRID_COLORS = {
      {{'I', Art::UI_INK}, {'S', Art::UI_EDGE_HI}, {'M', Color::hex(0x8eb464)}, {'B', Art::UI_TEXT}}};
  static constexpr std::array<std::string_view, 7> WALL_DECOR_KINDS = {
      "torch", "sconce_gold", "sconce_silver", "magic_torch", "banner", "shield", "drain"};
  static constexpr std::array<int64_t, 7> WALL_DECOR_WEIGHTS = {3, 1, 1, 1, 2, 2, 2};
  static constexpr int64_t WALL_DECOR_ONE_IN = 6;
  static constexpr int64_t WALL_WEB_ONE_IN = 3;
  static constexpr Color OUTLINE_COLOR = Color::hex(0xd51a1a);
  // Copies drawn with exactly this tint are painted in the outline colour by the board's material.
  static constexpr Color OUTLINE_MARK = {1.0f, 0.0f, 1.0f, 0.0f};
  static constexpr std::array<Point, 4> OUTLINE_STEPS = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

  // One enemy's life bar in board px: the plates, where the bang mark's top centre goes, and each pip's art.
  struct PipLayout {
    struct Pip {
      std::string_view art;
      Point at;
    };
    Rect heart_plate;
    Rect shield_plate;
    Point bang;
    std::vector<Pip> pips;
  };

  // The frame of the hole's art that the cell always shows.
  int32_t hole_frame(Point cell) const;
  // The exit's look: a sealed or open trapdoor under the medallion look, else locked or open by the key.
  std::string_view exit_art() const;
  // The shadow, then the entry animated on the board clock when live (frame 0 otherwise), both by their offsets.
  void draw_item(Canvas& target, const ArtEntry& entry, Vec2 corner, bool live) const;
  void draw_pit(Canvas& target, Point cell, Vec2 origin, const ThingSnapshot& snapshot) const;
  void draw_flat_thing(Canvas& target, Point cell, Vec2 origin, const ThingSnapshot& snapshot, bool live) const;
  void draw_upright_thing(Canvas& target, Point cell, Vec2 origin, const ThingSnapshot& snapshot, bool live) const;
  void draw_door_badge(Canvas& target, Point cell, Vec2 origin, const ThingSnapshot& snapshot) const;

  // Cell index to the decoration hanging on its north wall, for the bound floor.
  void _wall_decor_build();
  // A cell's decoration kind; empty when it has none or lies off the grid.
  std::string_view wall_decor(Point cell);
  // Draws the decoration of the cell below a horizontal segment when the segment shows in this pass.
  void draw_wall_decor(Canvas& target, WallSeg seg, Vec2 corner, bool live, Color tint);

  // A chasing enemy, never the hero nor a fallen fighter.
  static bool outlined(const ActorView& view);
  // Shadow, outline copies when asked, then the pose, at the view's world point.
  void draw_actor(Canvas& target, const ActorView& view, Vec2 point, bool outline) const;
  PipLayout pip_layout(const ActorView& view, Vec2 px) const;
  // The layout for the view where it is drawn now.
  PipLayout _pip_layout_now(ActorView& view, Vec2 origin);
  // The life bar's rise above the cell at a zoom: 10 px from zoom 1 to 2.
  static int32_t _pip_lift(double zoom);
  void draw_bang_mark(Canvas& target, Point at) const;

  // ---- The draw pass. ----

  // One standing piece of the y-sorted layer: drawn by key, then by order (ORDER_*), both ascending.
  struct UprightItem {
    enum class Kind : int32_t { WALL_ROW, THING, GHOST, BOMB, ENEMY, HERO };
    float key = 0.0f;
    int32_t order = 0;
    Kind kind = Kind::THING;
    // The row, the cell index (of a thing or a bomb), the ghost's place in _ghosts, or the enemy's id.
    int64_t ref = 0;
    bool lit = false;
  };
  static constexpr int32_t ORDER_WALL_ROW = -1;
  static constexpr int32_t ORDER_THING = 0;
  static constexpr int32_t ORDER_ENEMY = 1;
  static constexpr int32_t ORDER_HERO = 2;
  // How far past its own square a cell's pieces may reach (bridges, wall caps and faces, the offsets of things),
  // with room to spare.
  static constexpr int32_t CULL_MARGIN = CELL;

  // The live board of one frame from the board's place: the layers, the y-sorted pieces, the dim of a duel
  // or a tell with the duelists over it, then the overlays. Nothing while no floor is bound.
  void draw(Canvas& canvas) override;
  // The rectangle of the grid whose cells the pass walks this frame: the cells that can reach the window under
  // the zoom and the shake, CULL_MARGIN included, clipped to the floor; empty when the window misses it.
  virtual Rect _cells_in_view() const;
  // A duel shown with its spotlight, a dimming tell, or a dim still fading.
  bool _spot_on() const;
  // "live" or "memory": the pass that draws an enemy's view now; empty when none does.
  std::string_view enemy_layer(const ActorView& view) const;
  // The pieces of the y-sorted layer this frame, sorted.
  const std::vector<UprightItem>& _gather_upright(bool spot);
  // The lit area of the dim in screen px; empty without a dim or a spotlight.
  RectF lit_rect() const;
  // Fills outer minus inner with up to four bands.
  static void _fill_ring(Canvas& canvas, RectF outer, RectF inner, Color colour);

  void _world_xf(Canvas& canvas) const;
  void _draw_upright_layer(Canvas& canvas, Vec2 origin);

  // The layer hooks, called in the pass's order; those whose pieces the board does not draw yet draw nothing.
  virtual void _draw_pit(Canvas& target, Point cell, Vec2 origin);
  virtual void _draw_floor_marks(Canvas& target, Point cell, Vec2 origin);
  virtual void _draw_flat_thing(Canvas& target, Point cell, Vec2 origin);
  virtual void _draw_door_badges(Canvas& target, Vec2 origin);
  virtual void _draw_hazard_marks(Canvas& target, Vec2 origin);
  virtual void _draw_upright(Canvas& target, const UprightItem& item, Vec2 origin);
  virtual void _draw_upright_thing(Canvas& target, Point cell, Vec2 origin);
  virtual void _draw_ghost_item(Canvas& target, const Ghost& ghost, Vec2 origin);
  virtual void _draw_actor(Canvas& target, ActorView& view, Vec2 origin);
  virtual void _draw_pips(Canvas& target, ActorView& view, Vec2 origin);
  virtual void _draw_bang(Canvas& target, ActorView& view, Vec2 origin);
  virtual void _draw_effects(Canvas& target, Vec2 origin, bool spot, bool lit) const;
  // In the board's plain coordinates; the world transform is back on afterwards.
  virtual void _draw_dim(Canvas& target) const;
  virtual void _draw_world_floaters(Canvas& target, Vec2 origin);
  virtual void _draw_shots(Canvas& target, Vec2 origin);
  virtual void _draw_overlays(Canvas& target);
  // A struck cell's fill and frame, and a lane cell's tint, hatch and glyphs.
  void _draw_marked_cell(Canvas& target, Vec2 corner, bool lit) const;
  void _draw_lane_cell(Canvas& target, Vec2 corner, std::span<const int32_t> dirs, bool lit,
                       std::span<const int32_t> launch) const;
  // The Warden's hazard marks: failing cracks and the blast areas of landed bombs.
  void _draw_warden_marks(Canvas& target, Vec2 origin) const;
  // Two crack pieces placed by the cell's hash, the second mirrored.
  void _draw_crack(Canvas& target, Point cell, Vec2 corner) const;
  // A landed bomb with its shadow, flashing and shaking in its last turn.
  void _draw_bomb(Canvas& target, Point cell, Vec2 origin);
  // The floaters of the world, moved by the origin, or those of the screen.
  void _draw_floaters(Canvas& target, Vec2 origin, bool screen);
  void _draw_banner(Canvas& target) const;
  // The floor wipe's chunks e seconds after it started, closing or opening.
  void _draw_wipe(Canvas& target, double e, bool closing) const;
  // An arrow turned to its direction, centred on the world point.
  void _draw_arrow(Canvas& target, Vec2 centre, int32_t dir) const;

 protected:
  void process(double dt) override;
  // Takes the outline material unless one was given.
  void entered_tree() override;

 private:
  void _bind_floor(bool intro);
  void _intro_banner();
  void _new_enemy_view(const Enemy& enemy);
  // Clears the warnings at a batch's start; the blasted cells among them keep blinking until their blast.
  void _clear_warnings(const std::vector<Point>& blasted);
  // An enemy's name in the exchange sentences: by its view's kind, else the live enemy's.
  std::string _enemy_name(int64_t id) const;
  void _hero_hit(const GameEvent& event, double t);
  void _enemy_hit(const GameEvent& event, double t);
  int64_t _focus_id() const;
  void _reconcile();
  bool _floor_is_bound() const;
  void _prune();
  int64_t _decor_level() const;
  CellSet _decor_skip(const LevelStart* start) const;
  void _draw_decor(Canvas& target, const CellDecor& laid, const DecorCatalogue& pieces, Point cell, Vec2 origin) const;
  // A prepared piece: its image, where it is cut from, and whether it is a face (its foot stays when faded).
  struct WallDraw {
    WallPiece piece;
    Texture texture;
    Rect source;
    bool face = false;
  };
  WallPick _wall_pick(WallSeg seg, const WallDraw& record, bool live) const;
  bool _wall_end_shown(const WallPiece& piece) const;
  WallPick _wall_top_pick(const WallPiece& piece) const;
  bool _wall_path_dark(const WallPath& path) const;
  bool segment_on_show(WallSeg seg) const;
  bool cells_on_show(const std::vector<Point>& cells) const;
  float _wall_follow_alpha(const WallPiece& piece) const;
  CellSet _wall_behind() const;
  bool _wall_fade_target(WallSeg seg, bool in_live_view, const CellSet& behind) const;
  void draw_wall_piece(Canvas& target, const WallDraw& record, Vec2 corner, int32_t first_row, int32_t end_row,
                       float alpha) const;
  // The ledges coming in as a wall fades, the solid pieces, and the foot row of faded faces.
  void _draw_wall_second_stage(Canvas& target, const std::vector<WallDraw>& records, Vec2 corner, float a) const;
  void _clear_wall_fades() { _wall_fade.clear(); }
  double _tween(double from, double to, double t0) const;
  Vec2 _hero_clamp(Vec2 target, Point hp) const;
  Vec2 _floor_clamp(Vec2 target) const;
  void _start_glide();
  void _write_hud_targets();

  const Run* run_ = nullptr;
  std::optional<Fog> reveal_fog_;
  int64_t bound_level_ = 0;
  std::string memory_mode_ = "on";
  std::string qte_box_ = "above";
  Timeline timeline_;

  // Each binding shows a new maze; the decor is built for one of them.
  int64_t maze_serial_ = 0;
  int64_t _decor_maze = -1;
  DecorSalt _decor_salt{};
  DecorCatalogue _decor_patch_pieces;
  DecorCatalogue _decor_prop_pieces;
  CellDecor _decor_patch;
  CellDecor _decor_prop;
  FloorStart _decor_init;

  // What the wall caches were built for: the shown maze, its shape and the decor salt.
  struct WallKey {
    int64_t serial = -1;
    std::vector<uint8_t> walls;
    std::vector<uint8_t> active;
    DecorSalt salt{};
  };
  WallKey _wall_key;
  std::vector<WallSeg> _wall_segs;
  std::map<int32_t, std::vector<WallSeg>> _wall_rows;
  std::map<WallSeg, std::vector<WallDraw>> _wall_draw;
  std::vector<WallPick> _wall_picks;
  std::vector<UprightItem> _upright;
  // The memory pass's enemies by row: drawn y and id.
  std::vector<std::vector<std::pair<int32_t, int64_t>>> _memory_rows;
  // The lane cells drawn so far in this frame's hazard marks.
  std::vector<int32_t> _lanes_drawn;
  // Built with the decor, for the same maze.
  std::map<int32_t, std::string_view> _wall_decor;
};

}  // namespace game
