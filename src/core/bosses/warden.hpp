#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/point.hpp"
#include "base/rng.hpp"
#include "base/value.hpp"
#include "core/bosses/boss.hpp"

namespace game {

// A bomb in the hall: its cell and the turns to its blast (1 or 2).
struct WardenBomb {
  Point at;
  int64_t left = 0;
};

// Cells ordered by column, then row: the order cracks are kept, ticked and reported in.
struct ByColumn {
  bool operator()(Point a, Point b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};

// Marrogh, the Prison Warden: exchanges of blows like Halbrand's in a nine by nine hall of five rings, bombs lobbed
// at the hero, poison pools, and outer rings that crack and fall away as he loses hit points.
class Warden : public Boss {
 public:
  static constexpr int32_t SIZE = 9;
  // On descent floors only.
  static constexpr Point STAIRS = {4, 3};
  static constexpr std::array<Point, 13> PILLARS = {
      {{2, 2}, {6, 2}, {2, 6}, {6, 6}, {4, 4}, {1, 4}, {7, 4}, {4, 1}, {4, 7}, {1, 0}, {8, 1}, {7, 8}, {0, 7}}};
  // The phase-1 starts, which the first pools keep clear of.
  static constexpr Point START = {4, 8};
  static constexpr Point SPAWN = {4, 0};
  // The hero's start and his, by start phase.
  static constexpr std::array<Point, 3> HERO_START = {{{4, 8}, {3, 7}, {4, 6}}};
  static constexpr std::array<Point, 3> BOSS_START = {{{4, 0}, {5, 1}, {4, 2}}};
  static constexpr int64_t HP = 8;
  static constexpr int64_t HIT_CAP = 1;
  // His hit points when a fight starts in phase 1, 2 or 3.
  static constexpr std::array<int64_t, 3> PHASE_START = {8, 6, 3};
  // Turns from a lob to its blast, and from a ring's cracking to its fall.
  static constexpr int64_t FUSE = 2;
  static constexpr int64_t CRACK_TURNS = 3;
  // He lobs only at a hero within this Manhattan distance, twice, then rests from lobbing for two acts.
  static constexpr int64_t BOMB_RANGE = 3;
  static constexpr int64_t VOLLEY = 2;
  static constexpr int64_t BOMB_COOLDOWN = 2;
  static constexpr int64_t CRATES = 4;
  static constexpr int64_t SHOVE = 2;
  // A leap lands at least this far from the hero, by Manhattan distance and by knight moves.
  static constexpr int64_t LEAP_MIN_MANHATTAN = 3;
  static constexpr int32_t LEAP_MIN_KNIGHT = 2;
  static constexpr int64_t POOLS = 5;
  static constexpr int64_t POOL_TRIES = 400;
  static constexpr int64_t BOMB_DAMAGE = 1;
  // Armour does not stop it.
  static constexpr int64_t POISON_DAMAGE = 1;
  static constexpr int64_t EDGE_DAMAGE = 1;
  static constexpr int64_t LOST_TURNS = 1;
  // Sight steps that cover the whole hall.
  static constexpr int32_t SIGHT_ALL = 81;
  static constexpr std::string_view NAME = "Marrogh, Prison Warden";
  // The name the narration calls him by.
  static constexpr std::string_view SHORT = "Marrogh";
  // The tell slot of the edge the hero hangs from, and what put him there.
  static constexpr std::string_view SLOT_EDGE = "boss_edge";
  static constexpr std::string_view EDGE_SHOVE = "shove";
  static constexpr std::string_view EDGE_FALL = "fall";
  // Pool shapes: the tetrominoes a pool is drawn from, then the fallbacks.
  static constexpr std::array<std::array<Point, 4>, 13> TETROS = {{
      {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {{{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
      {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
      {{{0, 0}, {1, 0}, {2, 0}, {1, 1}}},
      {{{1, 0}, {0, 1}, {1, 1}, {2, 1}}},
      {{{0, 0}, {0, 1}, {0, 2}, {1, 1}}},
      {{{1, 0}, {1, 1}, {1, 2}, {0, 1}}},
      {{{0, 0}, {0, 1}, {0, 2}, {1, 2}}},
      {{{0, 0}, {1, 0}, {2, 0}, {0, 1}}},
      {{{0, 0}, {1, 0}, {1, 1}, {1, 2}}},
      {{{2, 0}, {0, 1}, {1, 1}, {2, 1}}},
      {{{1, 0}, {2, 0}, {0, 1}, {1, 1}}},
      {{{0, 0}, {0, 1}, {1, 1}, {1, 2}}},
  }};
  static constexpr std::array<std::array<Point, 2>, 2> DOMINOES = {{{{{0, 0}, {1, 0}}}, {{{0, 0}, {0, 1}}}}};
  static constexpr std::array<Point, 1> SINGLE = {{{0, 0}}};
  // His steps N, S, W, E, then SE, NE, SW, NW: tried in this order.
  static constexpr std::array<Point, 8> QUEEN = {
      {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
  // Knight moves, for the knight distances a leap keeps.
  static constexpr std::array<Point, 8> KNIGHT = {
      {{1, 2}, {2, 1}, {-1, 2}, {-2, 1}, {1, -2}, {2, -1}, {-1, -2}, {-2, -1}}};
  // The orthogonal steps N, S, W, E.
  static constexpr std::array<Point, 4> SLIDE = {{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
  // A knight distance never reached.
  static constexpr int32_t UNREACHED = 99;

  // Lays the hall out on the run for the phase given (clamped to 1..3), with its holes, pools and crates drawn
  // on rng, and makes him its boss. A descent floor has stairs.
  static Warden& build(Run& run, Rng& rng, int64_t first_id, int64_t phase, bool descent_floor = false);

  Warden() { hp = HP; }

  int64_t phase_of(int64_t value) const override;
  std::string foe() const override { return "warden"; }
  void write_signature(TextOut& out) const override;
  std::string skill_refusal(const Run& run) const override;
  bool exchange_boss() const override { return true; }
  void engage(int32_t dir) override {
    engage_dir = dir;
    engage_hp = hp;
  }
  std::vector<std::string> invariants(const Run& run) const override;

  // A positive amount strikes the body first; then his hit points follow the body's, and a new phase (with its
  // cracks, pool and crates) or his death is announced. True when he is dead.
  bool take_hit(Run& run, Array& events, int64_t amount, bool crit = false);
  // The hall's turn: rings, bombs, poison, and his own act when boss_acts. The hero's death cause ("bomb" or
  // "poison"), or empty.
  std::string end_turn(Run& run, Array& events, bool boss_acts);
  // His own move: a lob, a step toward his zone, or a step about the hall.
  void act(Run& run, Array& events);
  // A jump away from the hero; reason "hurt" or "floor". True when he leapt.
  bool leap(Run& run, Array& events, std::string_view reason);
  // After an exchange: the hero pushed away, perhaps to the rim of a hole; the cells pushed.
  int64_t shove(Run& run, Array& events);
  // Knight-move distances from the cell over the whole board, index y * 9 + x; UNREACHED where never reached.
  static std::array<int32_t, SIZE * SIZE> knight_dist(Point from);

  // ---- The hall's cells. ----

  // A cell's least distance to the border.
  static int32_t ring_of(Point cell);
  // The cells of a ring, row by row, pillars included.
  static std::vector<Point> ring_cells(int32_t ring);
  // The cells of the three by three square around the cell that lie on the board, row by row.
  static std::vector<Point> area(Point cell);
  static int64_t chebyshev(Point a, Point b);
  static bool on_board(Point cell);

  static bool is_hole(const Run& run, Point cell);
  // On the board, active and no hole.
  static bool ground(const Run& run, Point cell);
  // Ground that is not cracked.
  bool lasting(const Run& run, Point cell) const;
  static bool has_crate(const Run& run, Point cell);
  // Lasting, with nothing on it; enemies are not looked at.
  bool is_free(const Run& run, Point cell) const;
  bool is_pool(Point cell) const;
  // Lasting, and a pool or next to a lasting pool: his zone.
  bool in_zone(const Run& run, Point cell) const;
  std::vector<Point> blast_cells(const Run& run, Point cell) const;
  // The index of the bomb on the cell, or -1.
  int64_t bomb_at(Point cell) const;

  // ---- State. ----

  int32_t engage_dir = -1;
  int64_t engage_hp = 0;
  std::vector<Point> pools;
  std::vector<WardenBomb> bombs;
  std::map<Point, int64_t, ByColumn> cracks;
  std::vector<Point> new_cracks;
  // The hole whose rim the hero must catch, and why; the turn rules take both.
  Point edge_at = NO_CELL;
  std::string edge_cause;
  // World turns the hero still loses after a poor catch.
  int64_t lost_turns = 0;
  int64_t volley = 0;
  int64_t cooldown = 0;
  // A boss floor of a run rather than a fight: stairs stand in the hall.
  bool descent = false;

  // ---- The rules' own steps, open to tests. ----

  // One of the options: the first without a draw when there is at most one, else a ranged draw on the building
  // generator or, during play (no generator), a traced pick on dice. None when there is no option.
  static std::optional<size_t> _choose(Run& run, Rng* rng, std::string_view label, const Array& options);
  // A ranged draw on the building generator, or a traced roll on dice during play.
  static int64_t _draw(Run& run, Rng* rng, std::string_view label, int64_t lo, int64_t hi);
  // The dry floor from ring gone inward is one piece, with the extra cells counted as wet or blocked.
  bool _clean_connected(const Run& run, int32_t gone, std::span<const Point> extra) const;
  // The pool's cells, appended to pools; none when nothing fits.
  std::vector<Point> _add_pool(Run& run, Rng* rng, bool initial, Point hero_cell, Point boss_cell, bool fallback);
  void _add_crates(Run& run, Rng* rng, Array& events, Point hero_cell) const;
  // A cell turned into a hole; a pillar opens first.
  static void _make_hole(Run& run, Point cell);
  void _phase_rise(Run& run, Array& events, int64_t phase);
  void _tick_rings(Run& run, Array& events);
  void _fall(Run& run, Array& events, const std::vector<Point>& cells);
  // Where the hero slides off a falling cell.
  Point _slide_cell(const Run& run, Point from, Point boss_cell) const;
  // True when a blast killed the hero.
  bool _tick_bombs(Run& run, Array& events);
  // True when the poison killed the hero.
  bool _poison(Run& run, Array& events) const;
  void _commit_cracks(const Run& run);
  std::vector<Point> _zone_steps(const Run& run, Point at, const std::vector<Point>& moves) const;
  // True when a bomb was placed.
  bool _lob(Run& run, Array& events, Point at);
  bool _way_out(const Run& run, Point at, std::span<const Point> danger) const;
  void _step(Run& run, Array& events, Point to);

 private:
  bool _fits(const Run& run, std::span<const Point> cells, bool initial, Point hero_cell, Point boss_cell) const;
  bool _fits_at(const Run& run, std::span<const Point> shape, Point origin, bool initial, Point hero_cell,
                Point boss_cell, std::vector<Point>& cells) const;
};

}  // namespace game
