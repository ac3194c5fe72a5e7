#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/point.hpp"
#include "platform/rect_f.hpp"
#include "platform/vec2.hpp"

namespace game {

// The short-lived decorations of the board, each kept until its own window has passed.

// One played animation at a cell, from t0 for its art's duration.
struct Effect {
  std::string e;  // art entry path
  Point cell;
  Vec2 pos;
  double t0 = 0.0;
  bool flip_h = false;
  bool flip_v = false;
};

// A thing's picture kept on its cell after it left the run, until the pickup is shown.
struct Ghost {
  std::string e;
  Point cell;
  double until = 0.0;
  bool tile = false;
};

// A rising sprite or text.
struct Floater {
  std::string e;
  std::string s;
  std::string font;
  Vec2 pos;
  double t0 = 0.0;
  double dur = 0.0;
  float rise = 0.0f;
  bool center = false;
  bool screen = false;
  // The id of the view it follows (0 the hero), at that view's position plus off; -1 follows none.
  int64_t actor = -1;
  Vec2 off;
};

// An arrow, a thrown item or a lobbed bomb in flight, between two world pixel points of cell corners.
struct Shot {
  Vec2 from;
  Vec2 to;
  double t0 = 0.0;
  double dur = 0.0;
  // An arrow flies in its direction; a thrown item's bolt has none and is no lob.
  int32_t dir = -1;
  bool lob = false;
  // A wall trap's or a volley's arrow, hidden over the lane cells out of sight: the lane's first cell and length.
  bool wall = false;
  Point lane0;
  int32_t n = 0;
};

// A Warden's bomb as the board shows it: the turns to its blast, the cells it will strike, and the board time
// from which it shows (later than now while it is still in the air).
struct ShownBomb {
  int64_t left = 0;
  std::vector<Point> cells;
  double t0 = -10.0;
};

}  // namespace game

namespace game {

// Where a timing challenge's box goes: the cell it points at in screen pixels, whether the box goes below it, and
// the lowest y the box may cover.
struct QteAnchor {
  RectF rect;
  bool below = false;
  double clear_y = std::numeric_limits<double>::infinity();
};

}  // namespace game
