#pragma once

#include <cstdint>

#include "platform/image.hpp"
#include "platform/texture.hpp"

namespace game {

// The pictures of a warned arrow lane, built from pixels rather than drawn art: the diagonal hatch over its cells
// and the arrow glyph pointing the way arrows fly. White, for tinting.
class LaneImages {
 public:
  LaneImages() = delete;

  static constexpr int32_t HATCH_SIDE = 32;
  static constexpr int32_t HATCH_STEP = 6;
  static constexpr int32_t GLYPH_W = 11;
  static constexpr int32_t GLYPH_H = 9;

  // Stripes 2 px wide every HATCH_STEP px, running down to the left.
  static Image hatch_image();
  // The east arrow turned to the direction: GLYPH_W x GLYPH_H east and west, the other way round north and south.
  static Image glyph_image(int32_t dir);
  // Built once for the process.
  static const Texture& hatch();
  static const Texture& glyph(int32_t dir);
};

}  // namespace game
