#include "base/text_out.hpp"

#include <array>
#include <charconv>

#include "base/hash.hpp"

namespace game {

namespace {

// FNV-1a's low byte moves on by itself: (h ^ b) * p brings nothing of h's upper bits into the low byte. So a piece
// of n bytes taken from any running hash h ends at h * p^n plus a term set by h's low byte alone, and one multiply
// and one look-up take the whole piece. The pieces kept are ", " with an item below SMALL_ITEMS: wall bytes,
// masks and fog states.
constexpr uint32_t SMALL_ITEMS = 16;

struct ItemPiece {
  uint32_t power = 1;                   // p^n
  std::array<uint32_t, 256> term = {};  // by the running hash's low byte
};

constexpr std::array<ItemPiece, SMALL_ITEMS> item_pieces() {
  std::array<ItemPiece, SMALL_ITEMS> pieces{};
  for (uint32_t n = 0; n < SMALL_ITEMS; ++n) {
    std::array<char, 4> text = {',', ' '};
    size_t length = 2;
    if (n >= 10) text[length++] = static_cast<char>('0' + n / 10);
    text[length++] = static_cast<char>('0' + n % 10);
    const std::string_view piece(text.data(), length);
    ItemPiece& item = pieces[n];
    for (size_t i = 0; i < length; ++i) item.power *= FNV1A32_PRIME;
    for (uint32_t low = 0; low < 256; ++low) item.term[low] = fnv1a32(piece, low) - low * item.power;
  }
  return pieces;
}

constexpr std::array<ItemPiece, SMALL_ITEMS> ITEM_PIECES = item_pieces();

}  // namespace

void TextOut::write_quoted(const char* data, size_t size) {
  const std::string_view bytes(data, size);
  const auto escaped = [](char c) { return c == '"' || c == '\\'; };
  TextOut& inner = *quoted_into_;
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (!escaped(bytes[i])) continue;
    inner.write(bytes.substr(start, i - start));
    inner.write("\\");
    start = i;
  }
  inner.write(bytes.substr(start));
}

void TextOut::number(int64_t n) {
  // Most numbers of the hashed records are below 100, and digits need no escaping: a hashed text, quoted or not,
  // takes them straight in, with nothing put through memory.
  uint32_t* const running = hash_ != nullptr ? hash_ : quoted_hash_;
  if (running != nullptr && n >= 0 && n < 100) {
    uint32_t h = *running;
    if (n >= 10) h = fnv1a32_byte(h, static_cast<char>('0' + n / 10));
    *running = fnv1a32_byte(h, static_cast<char>('0' + n % 10));
    return;
  }
  write_digits(n);
}

void TextOut::write_digits(int64_t n) {
  std::array<char, 24> digits;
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
  const auto take = [&h](char c) { h = fnv1a32_byte(h, c); };
  take('[');
  for (size_t i = 0; i < items.size(); ++i) {
    const uint8_t n = items[i];
    if (i > 0 && n < SMALL_ITEMS) {
      const ItemPiece& piece = ITEM_PIECES[n];
      h = h * piece.power + piece.term[h & 0xffu];
      continue;
    }
    if (i > 0) {
      take(',');
      take(' ');
    }
    if (n >= 100) take(static_cast<char>('0' + n / 100));
    if (n >= 10) take(static_cast<char>('0' + n / 10 % 10));
    take(static_cast<char>('0' + n % 10));
  }
  take(']');
  hash_ = h;
}

}  // namespace game
