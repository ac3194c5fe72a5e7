// The JSON reader and its writers. The input is read twice. As JSON text: a text read holds no NUL byte (the
// reader once stopped at one) and nests no deeper than JSON_MAX_DEPTH, its compact and indented forms read back
// equal, and its sorted form reads back to a value whose compact form is that same text. As the bytes of a made
// value of any kind (points, rectangles, NaN, texts that are not UTF-8): its written form reads back, and that
// value writes the same text again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.hpp"
#include "require.hpp"
#include "value_maker.hpp"

namespace {

using game::Value;
using game::fuzz::require;

int depth_of(const Value& value) {
  int deepest = 0;
  if (const game::Array* items = value.if_array()) {
    for (const Value& item : *items) deepest = std::max(deepest, depth_of(item));
    return deepest + 1;
  }
  if (const game::Dict* dict = value.if_dict()) {
    for (const auto& [key, item] : *dict) deepest = std::max(deepest, depth_of(item));
    return deepest + 1;
  }
  return 0;
}

void check_text(std::string_view text) {
  const std::optional<Value> read = game::parse_json(text);
  if (!read) return;
  require(text.find('\0') == std::string_view::npos, "a text holding a NUL byte was read");
  require(depth_of(*read) <= game::JSON_MAX_DEPTH, "a text nesting past the limit was read");
  require(game::parse_json(game::write_json(*read)) == read, "the compact form reads back different");
  require(game::parse_json(game::write_json_indented(*read)) == read, "the indented form reads back different");
  const std::string sorted = game::write_json_sorted(*read);
  const std::optional<Value> sorted_read = game::parse_json(sorted);
  require(sorted_read && game::write_json(*sorted_read) == sorted, "the sorted form does not read back in order");
}

void check_made(const Value& made) {
  const std::string written = game::write_json(made);
  const std::optional<Value> read = game::parse_json(written);
  require(read.has_value(), "a written value does not read back");
  require(game::write_json(*read) == written, "a written value reads back to another text");
  require(game::parse_json(game::write_json_indented(made)) == read, "the indented form reads back different");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  check_text(std::string_view(reinterpret_cast<const char*>(data), size));
  game::fuzz::ByteReader in(data, size);
  check_made(game::fuzz::make_value(in, {}));
  return 0;
}
