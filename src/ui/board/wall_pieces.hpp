#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/point.hpp"
#include "base/rect.hpp"
#include "core/floors/maze.hpp"
#include "ui/board/decor_scatter.hpp"
#include "ui/board/wall_geometry.hpp"

namespace game {

enum WallRole : int32_t { ROLE_MAIN = 0, ROLE_FALLBACK = 1, ROLE_LEDGE = 2, ROLE_END = 3, ROLE_RUNON = 4 };
inline constexpr std::array<std::string_view, 5> WALL_ROLES = {"main", "fallback", "ledge", "end", "runon"};

// An opening from a cell in a direction; its far side going dark shows a piece.
struct WallPath {
  Point cell;
  int32_t dir = 0;
  friend bool operator==(const WallPath&, const WallPath&) = default;
};

// One image piece a segment may draw, with the cells and segments that decide each frame whether it shows.
struct WallPiece {
  std::string entry;
  int32_t frame = 0;
  Rect region;
  Point at;
  std::vector<Point> gate;
  std::vector<Point> place;
  WallRole role = ROLE_MAIN;
  int32_t slot = -1;
  WallSeg u = WALL_NO_SEG;
  bool solid = false;
  std::vector<Point> unless;
  std::vector<Point> need;
  WallSeg side = WALL_NO_SEG;
  WallSeg d = WALL_NO_SEG;
  WallSeg other = WALL_NO_SEG;
  bool top = false;
  WallSeg up = WALL_NO_SEG;
  std::vector<WallSeg> follow;
  std::vector<WallPath> paths;
  std::vector<Point> above;
};

// Turns a maze's closed edges into wall segments and the pieces each segment may draw: its cap and face, its
// share of the posts at both ends, and the alternates that stand in when a neighbouring wall is not on show.
class WallPieces {
 public:
  WallPieces(const Maze* maze, DecorSalt salt) : maze_(maze), salt_(salt) {}

  // Row by row from -1: the horizontal segments west to east, then the vertical ones.
  std::vector<WallSeg> segments() const;
  std::vector<WallPiece> main_pieces(WallSeg seg) const;
  std::vector<WallPiece> alternates(WallSeg seg) const;
  // The variant frame of an entry for a segment: the same wall always looks the same.
  int32_t variant(WallSeg seg, std::string_view entry) const;

 private:
  struct Built {
    std::vector<WallPiece> mains;
    std::vector<WallPiece> alts;
  };
  Built build(WallSeg seg) const;
  WallPiece plain(WallSeg seg, std::string_view entry, Rect region, Point at) const;
  WallPiece slot_piece(WallSeg seg, std::string_view kind, int32_t slot, Point at, Point junction) const;
  void post(Built& out, WallSeg seg, WallArm arm, Point junction, Point at) const;

  const Maze* maze_;
  DecorSalt salt_;
};

}  // namespace game
