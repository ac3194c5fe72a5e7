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

void TextHash::write(std::string_view bytes) { hash_ = fnv1a32(bytes, hash_); }

void QuotedOut::write(std::string_view bytes) {
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '"' && bytes[i] != '\\') continue;
    inner_->write(bytes.substr(start, i - start));
    inner_->write("\\");
    start = i;
  }
  inner_->write(bytes.substr(start));
}

}  // namespace game
