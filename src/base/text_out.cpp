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

// The decimal digits of n in the buffer given.
std::string_view digits_of(int64_t n, std::array<char, 24>& digits) {
  const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), n);
  return {digits.data(), static_cast<size_t>(end - digits.data())};
}

[[gnu::noinline]] uint32_t hashed_long_number(uint32_t h, int64_t n) {
  std::array<char, 24> digits;
  return fnv1a32(digits_of(n, digits), h);
}

// n's decimal digits taken into a running hash. Numbers of the hashed records have at most 8 digits but for
// hashes: their digits are gathered in a register, least significant on top, and nothing goes through memory,
// which in the browser build means no stack frame.
uint32_t hashed_number(uint32_t h, int64_t n) {
  constexpr int64_t EIGHT_DIGITS = 100'000'000;
  if (n <= -EIGHT_DIGITS || n >= EIGHT_DIGITS) return hashed_long_number(h, n);
  if (n < 0) h = fnv1a32_byte(h, '-');
  auto rest = static_cast<uint32_t>(n < 0 ? -n : n);
  uint64_t digits = 0;
  int count = 0;
  do {
    digits = digits << 8 | ('0' + rest % 10);
    rest /= 10;
    ++count;
  } while (rest != 0);
  for (; count > 0; --count, digits >>= 8) h = fnv1a32_byte(h, static_cast<char>(digits & 0xffu));
  return h;
}

}  // namespace

void TextOut::write_quoted(const char* data, size_t size) {
  const std::string_view bytes(data, size);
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
  if (uint32_t* const running = running_hash()) {
    *running = hashed_number(*running, n);
    return;
  }
  write_digits(n);
}

void TextOut::write_digits(int64_t n) {
  std::array<char, 24> digits;
  write(digits_of(n, digits));
}

void TextOut::point(Point p) {
  if (uint32_t* const running = running_hash()) {
    const uint32_t h = hashed_number(fnv1a32_byte(*running, '('), p.x);
    *running = fnv1a32_byte(hashed_number(fnv1a32(", ", h), p.y), ')');
    return;
  }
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
