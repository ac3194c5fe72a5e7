#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace game::fuzz {

// Reads a fuzzer's input front to back. Past its end every read gives zeros, so any input decodes.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

  bool empty() const { return rest_.empty(); }

  uint8_t byte() {
    if (rest_.empty()) return 0;
    const auto value = static_cast<uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return value;
  }

  // Little-endian, as wide as the type.
  template <typename Unsigned>
  Unsigned number() {
    Unsigned value = 0;
    for (size_t i = 0; i < sizeof(Unsigned); ++i) value |= static_cast<Unsigned>(Unsigned{byte()} << (8 * i));
    return value;
  }

  int64_t int64() { return std::bit_cast<int64_t>(number<uint64_t>()); }
  // Any bit pattern: NaNs, the infinities, -0.0 and subnormals included.
  double real() { return std::bit_cast<double>(number<uint64_t>()); }

  // A length byte, then up to that many bytes.
  std::string_view text() {
    const size_t length = std::min<size_t>(byte(), rest_.size());
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return taken;
  }

  std::string_view rest() const { return rest_; }

 private:
  std::string_view rest_;
};

}  // namespace game::fuzz
