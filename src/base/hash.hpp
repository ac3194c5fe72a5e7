#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

inline constexpr uint32_t FNV1A32_OFFSET = 2166136261u;
inline constexpr uint32_t FNV1A32_PRIME = 16777619u;

// One byte of FNV-1a 32 taken into a running hash.
constexpr uint32_t fnv1a32_byte(uint32_t h, char c) { return (h ^ static_cast<uint8_t>(c)) * FNV1A32_PRIME; }

// FNV-1a 32 over bytes, continuing from start (a running hash carries on from its last value). Inline: the state
// hash takes it over thousands of short pieces.
constexpr uint32_t fnv1a32(std::string_view bytes, uint32_t start = FNV1A32_OFFSET) {
  uint32_t h = start;
  for (const char c : bytes) h = fnv1a32_byte(h, c);
  return h;
}

// The game's string hash: FNV-1a 32 of the UTF-8 text.
uint32_t string_hash(std::string_view text);

// MurmurHash3's 32-bit finaliser, which spreads every input bit over the whole word.
uint32_t fmix32(uint32_t h);

// A hash as 8 lower-case hexadecimal digits.
std::string hex8(uint32_t h);

}  // namespace game
