/*
 * Hashes text, mixes a hash's bits and writes it as text.
 */
#include "base/hash.hpp"

namespace game {

uint32_t string_hash(std::string_view text) { return fnv1a32(text); }

uint32_t fmix32(uint32_t h) {
  h ^= h >> 16;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  h *= 0xc2b2ae35u;
  h ^= h >> 16;
  return h;
}

std::string hex8(uint32_t h) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string text(8, '0');
  // Filled from the right, lowest four bits first: 0x2a gives "0000002a".
  for (int i = 7; i >= 0; --i) {
    text[static_cast<size_t>(i)] = DIGITS[h & 0xfu];
    h >>= 4;
  }
  return text;
}

}  // namespace game
