/*
 * Offers one stream of array items two destinations. PartsArray keeps a stack of unfinished arrays
 * and hands each one to its parent on close; PartsHash keeps only a depth and writes brackets,
 * separators and quotes into a running hash. Opens and closes must pair up, as must begin_text and
 * end_text.
 */
#include "base/parts_out.hpp"

#include <utility>

namespace game {

void PartsOut::text(std::string_view text) {
  begin_text().write(text);
  end_text();
}

void PartsOut::numbers(std::span<const uint8_t> items) {
  open();
  for (const uint8_t item : items) number(item);
  close();
}

void PartsArray::open() { open_.emplace_back(); }

void PartsArray::close() {
  Array done = std::move(open_.back());
  open_.pop_back();
  if (open_.empty()) {
    array = std::move(done);
  } else {
    open_.back().emplace_back(std::move(done));
  }
}

TextOut& PartsArray::begin_text() {
  text_.text.clear();
  return text_;
}

void PartsArray::end_text() { open_.back().emplace_back(std::move(text_.text)); }

void PartsHash::next_item() {
  // The outermost array is nobody's item, so it gets no separator.
  if (depth_ < 0) return;
  bool& started = started_[static_cast<size_t>(depth_)];
  if (started) hash_.write(", ");
  started = true;
}

void PartsHash::open() {
  // The separator belongs to the enclosing array, so it is written before depth_ moves on.
  next_item();
  hash_.write("[");
  ++depth_;
  // An earlier array at this depth may have left its mark set.
  started_[static_cast<size_t>(depth_)] = false;
}

void PartsHash::close() {
  hash_.write("]");
  --depth_;
}

void PartsHash::number(int64_t n) {
  next_item();
  hash_.number(n);
}

void PartsHash::flag(bool b) {
  next_item();
  hash_.flag(b);
}

void PartsHash::point(Point p) {
  next_item();
  hash_.point(p);
}

TextOut& PartsHash::begin_text() {
  next_item();
  hash_.write("\"");
  return quoted_;
}

void PartsHash::end_text() { hash_.write("\""); }

void PartsHash::numbers(std::span<const uint8_t> items) {
  // The whole list counts as one item; byte_list writes the brackets, so depth_ stays as it is.
  next_item();
  hash_.byte_list(items);
}

}  // namespace game
