#pragma once

#include <string>

#include "platform/image.hpp"

namespace game {

// Writes the view as a PNG file; false, with the reason reported, when it cannot.
bool write_capture(const Image& view, const std::string& path);

}  // namespace game
