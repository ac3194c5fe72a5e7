#include "ui/board/bitmap_font.hpp"

#include <optional>

#include "base/json.hpp"
#include "base/json_readers.hpp"

namespace game {

namespace {

// Stands for a byte that starts no valid UTF-8 sequence.
constexpr char32_t INVALID = 0xFFFD;

std::optional<Rect> read_rect(const Value& value) {
  const Array* items = read_array(value);
  if (!items || items->size() != 4) return std::nullopt;
  int32_t parts[4] = {};
  for (size_t i = 0; i < 4; ++i) {
    std::optional<int32_t> part = read_int32((*items)[i]);
    if (!part) return std::nullopt;
    parts[i] = *part;
  }
  return Rect{parts[0], parts[1], parts[2], parts[3]};
}

std::optional<Glyph> read_glyph(const Dict& record) {
  const Array* kerning = read_array(record.get("kerning"));
  std::optional<Rect> rect = read_rect(record.get("rect"));
  std::optional<Point> cropping = read_point(record.get("cropping"));
  if (!kerning || kerning->size() != 3 || !rect || !cropping) return std::nullopt;
  std::optional<int32_t> before = read_int32((*kerning)[0]);
  std::optional<int32_t> width = read_int32((*kerning)[1]);
  std::optional<int32_t> after = read_int32((*kerning)[2]);
  if (!before || !width || !after) return std::nullopt;
  return Glyph{*before, *width, *after, *rect, *cropping};
}

}  // namespace

BitmapFont BitmapFont::parse(std::string key, int32_t line_spacing, std::string_view glyph_file) {
  BitmapFont font(std::move(key), line_spacing);
  std::optional<Value> parsed = parse_json(glyph_file);
  const Dict* file = parsed ? read_dict(*parsed) : nullptr;
  const Array* glyphs = file ? read_array(file->get("glyphs")) : nullptr;
  if (!glyphs) return font;
  for (const Value& item : *glyphs) {
    const Dict* record = read_dict(item);
    if (!record) continue;
    const std::u32string character = characters(record->get_text("char"));
    std::optional<Glyph> glyph = read_glyph(*record);
    if (character.size() == 1 && glyph) font.glyphs_[character[0]] = *glyph;
  }
  return font;
}

std::u32string BitmapFont::characters(std::string_view text) {
  std::u32string out;
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool valid = length > 0 && i + length <= text.size();
    for (size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next >> 6) == 0x2;
      code = (code << 6) | (next & 0x3F);
    }
    out.push_back(valid ? code : INVALID);
    i += valid ? length : 1;
  }
  return out;
}

const Glyph* BitmapFont::find(char32_t character) const {
  auto found = glyphs_.find(character);
  if (found == glyphs_.end() && character >= U'a' && character <= U'z') found = glyphs_.find(character - U'a' + U'A');
  return found == glyphs_.end() ? nullptr : &found->second;
}

}  // namespace game
