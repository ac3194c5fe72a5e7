/*
 * Builds the shared record behind a texture handle, either around an image or as a bare size for a
 * canvas to draw into.
 */
#include "platform/texture.hpp"

#include <algorithm>
#include <utility>

namespace game {

Texture Texture::from_image(Image image) {
  Texture texture;
  texture.data_ = std::make_shared<Data>();
  // The size is read before the image is moved away.
  texture.data_->width = image.width();
  texture.data_->height = image.height();
  texture.data_->image = std::move(image);
  return texture;
}

Texture Texture::render_target(int32_t width, int32_t height) {
  Texture texture;
  texture.data_ = std::make_shared<Data>();
  texture.data_->width = std::max(width, 0);
  texture.data_->height = std::max(height, 0);
  texture.data_->render_target = true;
  return texture;
}

const Image& Texture::image() const {
  // Gives an empty handle something lasting to return a reference to.
  static const Image none;
  return data_ ? data_->image : none;
}

}  // namespace game
