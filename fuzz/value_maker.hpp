#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/value.hpp"
#include "byte_reader.hpp"

namespace game::fuzz {

// Containers this deep hold no more containers, so a made value always fits the JSON reader's limit even once
// its points and rectangles are written as arrays.
inline constexpr int MAKER_MAX_DEPTH = 8;

// A dictionary key: an index into the pool when the byte falls inside it, else a short ASCII text (quotes,
// backslashes and control characters included), so that a written key always reads back as itself.
inline std::string make_key(ByteReader& in, std::span<const std::string_view> pool) {
  const uint8_t pick = in.byte();
  if (pick < pool.size()) return std::string(pool[pick]);
  std::string key(in.text());
  for (char& c : key) c = static_cast<char>(c & 0x7f);
  return key;
}

// Any Value from the input: a kind byte, then what that kind needs. Small numbers have kinds of their own
// because the rules' bounds sit near zero; the full-width kinds reach the extremes and every real bit pattern.
inline Value make_value(ByteReader& in, std::span<const std::string_view> keys, int depth = 0) {
  switch (in.byte() % 11) {
    case 0:
      return Value();
    case 1:
      return Value((in.byte() & 1) != 0);
    case 2:
      return Value(int64_t{static_cast<int8_t>(in.byte())});
    case 3:
      return Value(in.int64());
    case 4:
      return Value(static_cast<double>(static_cast<int16_t>(in.number<uint16_t>())) / 16.0);
    case 5:
      return Value(in.real());
    case 6:
      return Value(std::string(in.text()));
    case 7: {
      const auto x = static_cast<int32_t>(in.number<uint32_t>());
      const auto y = static_cast<int32_t>(in.number<uint32_t>());
      return Value(Point{x, y});
    }
    case 8: {
      const auto x = static_cast<int32_t>(in.number<uint32_t>());
      const auto y = static_cast<int32_t>(in.number<uint32_t>());
      const auto w = static_cast<int32_t>(in.number<uint32_t>());
      const auto h = static_cast<int32_t>(in.number<uint32_t>());
      return Value(Rect{x, y, w, h});
    }
    case 9: {
      Array items;
      const uint8_t count = depth < MAKER_MAX_DEPTH ? in.byte() % 32 : 0;
      for (uint8_t i = 0; i < count && !in.empty(); ++i) items.push_back(make_value(in, keys, depth + 1));
      return Value(std::move(items));
    }
    default: {
      Dict dict;
      const uint8_t count = depth < MAKER_MAX_DEPTH ? in.byte() % 32 : 0;
      for (uint8_t i = 0; i < count && !in.empty(); ++i) {
        std::string key = make_key(in, keys);
        dict.set(std::move(key), make_value(in, keys, depth + 1));
      }
      return Value(std::move(dict));
    }
  }
}

}  // namespace game::fuzz
