#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/rect.hpp"
#include "ui/board/art.hpp"

namespace game {

// One piece of a decor sheet: where it lies in the texture, how often it is chosen, and its optional kind
// ("crack" names the piece the Warden's cracks are drawn with).
struct DecorPiece {
  Rect rect;
  int64_t weight = 1;
  bool unique = false;
  std::string kind;

  Point size() const { return {rect.w, rect.h}; }
};

// The pieces of one decor kind ("patch" or "floor") as its manifest entry lists them.
struct DecorCatalogue {
  std::string texture;
  bool flip_v = false;
  std::vector<DecorPiece> pieces;
  std::vector<int32_t> uniques;

  // Empty when the "decor" group lacks the kind. Items of a wrong shape are passed over.
  static DecorCatalogue of_kind(std::string_view kind);
  static DecorCatalogue from_entry(const ArtEntry& entry);
};

}  // namespace game
