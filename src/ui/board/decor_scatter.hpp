#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "base/point.hpp"
#include "base/rect.hpp"
#include "core/floors/maze.hpp"
#include "ui/board/decor_catalogue.hpp"

namespace game {

// [run seed, depth, level index]: every look drawn for a floor mixes it in.
using DecorSalt = std::array<int64_t, 3>;

// A piece laid on a cell: its index in the catalogue, its top-left inside the cell and its mirrors.
struct PlacedDecor {
  int32_t piece = -1;
  Point at;
  bool flip = false;
  bool flip_v = false;
  friend bool operator==(const PlacedDecor&, const PlacedDecor&) = default;
};
// Cell index to the pieces on it; cells without decor have no key.
using CellDecor = std::map<int32_t, std::vector<PlacedDecor>>;

enum class DecorKind { PATCH, PROP };

// The decor of one maze: stains and props scattered over clusters of a smooth noise field, clear of the walls'
// footprint and of the cell's centre, never repeating a neighbour's piece, plus a few pieces placed at most
// once per level. Every choice is a hash of the cell and the salt, so the same floor always looks the same.
class DecorScatter {
 public:
  static constexpr int32_t DECOR_BLOCK = 4;
  static constexpr double DECOR_QUIET = 0.4;
  static constexpr double DECOR_PATCH_PEAK = 0.62;
  static constexpr double DECOR_PROP_PEAK = 0.85;
  static constexpr int64_t DECOR_PAIR = 35;
  static constexpr int64_t DECOR_HUG = 75;
  static constexpr double DECOR_AXIS = 4.0;
  static constexpr double DECOR_OFF = 8.0;
  static constexpr int32_t DECOR_BIG = 20;
  static constexpr int64_t DECOR_UNIQUE_P = 60;
  static constexpr int32_t DECOR_UNIQUE_CLEAR = 2;

  DecorScatter(const Maze& maze, DecorSalt salt, const DecorCatalogue& patch, const DecorCatalogue& prop);

  // Scatters every active cell outside `skip`, then the unique pieces away from the spawn cells.
  void build(const CellSet& skip, const std::vector<Point>& spawns);
  const CellDecor& patches() const { return patch_; }
  const CellDecor& props() const { return prop_; }

  // A draw for a cell: a number from 0 to n - 1 (0 when n is 1 or less).
  int64_t rand(Point cell, int64_t draw_salt, int64_t n) const;
  // The noise of a block corner, from 0 to 1.
  double noise(int32_t bx, int32_t by, int32_t field) const;
  double density(Point cell, int32_t field) const;
  // Where a piece of that size may lie inside the cell, in cell-local px.
  Rect bounds(Point cell, DecorKind kind, Point size = {}) const;

 private:
  struct End {
    int32_t sign = 0;
    int32_t nearest = 0;
    int32_t farthest = 0;
  };
  struct Axis {
    double half = 0.0;
    int32_t lo = 0;
    int32_t hi = 0;
    std::vector<End> ends;
  };

  const DecorCatalogue& catalogue(DecorKind kind) const { return kind == DecorKind::PATCH ? patch_pieces_ : prop_pieces_; }
  CellDecor& placed(DecorKind kind) { return kind == DecorKind::PATCH ? patch_ : prop_; }
  static Axis _decor_ends(Rect bounds, Point size, int32_t axis);
  static double _decor_room(Rect bounds, Point size);
  Point _decor_spot(Point cell, Rect bounds, Point size, int64_t draw_salt) const;
  bool fits(Point cell, DecorKind kind, const DecorPiece& piece) const;
  int32_t _decor_fit(DecorKind kind, Point cell, int64_t pick, bool big_ok, const std::vector<int32_t>& avoid) const;
  std::vector<PlacedDecor> _decor_scatter(Point cell, DecorKind kind, bool big_ok) const;
  std::vector<int32_t> neighbour_pieces(Point cell, DecorKind kind) const;
  bool has_big(const std::vector<PlacedDecor>& pieces, DecorKind kind) const;
  void _decor_unique(const CellSet& skip, const std::vector<Point>& spawns);
  std::optional<Point> unique_cell(DecorKind kind, int32_t piece_no, const CellSet& skip,
                                   const std::vector<Point>& spawns, const CellSet& taken) const;

  const Maze& maze_;
  DecorSalt salt_;
  const DecorCatalogue& patch_pieces_;
  const DecorCatalogue& prop_pieces_;
  CellDecor patch_;
  CellDecor prop_;
};

}  // namespace game
