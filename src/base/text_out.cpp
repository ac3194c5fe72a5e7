#include "base/text_out.hpp"

#include <array>
#include <charconv>

#include "base/hash.hpp"

namespace game {

void TextOut::number(int64_t n) {
  std::array<char, 24> digits{};
  const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), n);
  write(std::string_view(digits.data(), static_cast<size_t>(end - digits.data())));
}

void TextOut::point(Point p) {
  write("(");
  number(p.x);
  write(", ");
  number(p.y);
  write(")");
}

void TextOut::rect(Rect r) {
  write("(");
  number(r.x);
  write(", ");
  number(r.y);
  write(", ");
  number(r.w);
  write(", ");
  number(r.h);
  write(")");
}

void TextOut::flag(bool b) { write(b ? "true" : "false"); }

void TextHash::byte_list(std::span<const uint8_t> items) {
  uint32_t h = hash_;
  const auto take = [&h](char c) {
    h ^= static_cast<uint8_t>(c);
    h *= FNV1A32_PRIME;
  };
  take('[');
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) {
      take(',');
      take(' ');
    }
    const uint8_t n = items[i];
    if (n >= 100) take(static_cast<char>('0' + n / 100));
    if (n >= 10) take(static_cast<char>('0' + n / 10 % 10));
    take(static_cast<char>('0' + n % 10));
  }
  take(']');
  hash_ = h;
}

}  // namespace game
