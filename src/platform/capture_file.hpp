#pragma once

#include <string>

#include "platform/image.hpp"

namespace game {

// Writes a captured image as a PNG file; false, with the reason reported, when it cannot.
bool write_capture(const Image& image, const std::string& path);

}  // namespace game
