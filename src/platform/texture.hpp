#pragma once

#include <cstdint>
#include <memory>

#include "platform/image.hpp"

namespace game {

// A picture that canvases draw from: an image (loaded or built at run time) or a render target that a
// canvas draws into. A cheap handle: copies share one picture. A default Texture is none.
class Texture {
 public:
  Texture() = default;

  static Texture from_image(Image image);
  // A transparent picture of that size for a canvas to draw into.
  static Texture render_target(int32_t width, int32_t height);

  explicit operator bool() const { return data_ != nullptr; }
  int32_t width() const { return data_ ? data_->width : 0; }
  int32_t height() const { return data_ ? data_->height : 0; }
  bool is_render_target() const { return data_ && data_->render_target; }
  // The pixels it was made from: empty for a render target, whose pixels live with the canvas.
  const Image& image() const;

  // Where a back end keeps its own copy of the picture (a GL texture), made on first use and released
  // with the last handle.
  std::shared_ptr<void>& device_copy() const { return data_->device_copy; }

  friend bool operator==(const Texture& a, const Texture& b) { return a.data_ == b.data_; }

 private:
  struct Data {
    Image image;
    int32_t width = 0;
    int32_t height = 0;
    bool render_target = false;
    std::shared_ptr<void> device_copy;
  };

  std::shared_ptr<Data> data_;
};

}  // namespace game
