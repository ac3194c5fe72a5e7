#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/vec2.hpp"
#include "ui/board/art.hpp"

namespace game {

// The whole art set on one sheet at 1x, for people to look at and for the render check that compares
// the builds: every manifest entry at frame 0 (the idle poses mirrored too), every font, counters,
// tinted text and plates. Laid out once from the manifest when made.
class KitSheet {
 public:
  static constexpr int32_t WIDTH = 180;

  KitSheet();

  // The sheet is drawn from the canvas's (0, 0), WIDTH wide and this high.
  int32_t height() const { return height_; }
  void draw(Canvas& canvas) const;

  // The dotted path of every entry in the manifest, in its order, child entries after their parent.
  static std::vector<std::string> entry_paths(const ArtManifest& manifest);

 private:
  struct Placed {
    std::string path;
    Vec2 at;
    bool mirrored = false;
  };

  void lay_out_entries();

  std::vector<Placed> entries_;
  std::vector<std::string> fonts_;
  float fonts_top_ = 0.0f;
  int32_t height_ = 0;
};

}  // namespace game
