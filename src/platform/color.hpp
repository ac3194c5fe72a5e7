#pragma once

#include <cstdint>

namespace game {

// A colour with straight (not premultiplied) alpha. Components may exceed 1 as a tint, which brightens.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  // An opaque colour from 0xRRGGBB.
  static constexpr Color hex(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, 1.0f};
  }

  constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace game
