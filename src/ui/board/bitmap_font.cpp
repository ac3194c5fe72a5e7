#include "ui/board/bitmap_font.hpp"

#include <fmt/format.h>

#include <optional>

#include "base/error_log.hpp"
#include "base/json.hpp"
#include "base/json_readers.hpp"
#include "platform/image.hpp"

namespace game {

namespace {

// A glyph's advance parts and cropping lie within this many pixels either way: the packaged fonts' are
// a few pixels, and a text of a million such glyphs still fits an int32 advance.
constexpr int32_t MAX_GLYPH_METRIC = 256;

constexpr unsigned char CONTINUATION_LOW = 0x80;
constexpr unsigned char CONTINUATION_HIGH = 0xBF;

// What a lead byte starts, after Unicode's table of well-formed sequences: the sequence's length and
// the range of its second byte, which is narrower where overlong forms, surrogates or code points past
// U+10FFFF would begin. Later bytes are continuation bytes.
struct Lead {
  size_t length;
  unsigned char second_low;
  unsigned char second_high;
};

// One character of a text and the bytes it took.
struct Decoded {
  char32_t character;
  size_t length;
};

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

bool within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// Its image lies where a texture that loads can have it, and it moves the pen by a bounded amount.
bool in_bounds(const Glyph& glyph) {
  const auto metric = [](int32_t value) { return within(value, -MAX_GLYPH_METRIC, MAX_GLYPH_METRIC); };
  const auto texel = [](int32_t value) { return within(value, 0, Image::MAX_SIDE); };
  return metric(glyph.before) && metric(glyph.width) && metric(glyph.after) && metric(glyph.cropping.x) &&
         metric(glyph.cropping.y) && texel(glyph.rect.x) && texel(glyph.rect.y) && texel(glyph.rect.w) &&
         texel(glyph.rect.h);
}

std::optional<Lead> lead_of(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return Lead{2, 0x80, 0xBF};
  if (byte == 0xE0) return Lead{3, 0xA0, 0xBF};
  if (byte == 0xED) return Lead{3, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return Lead{3, 0x80, 0xBF};
  if (byte == 0xF0) return Lead{4, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return Lead{4, 0x80, 0xBF};
  if (byte == 0xF4) return Lead{4, 0x80, 0x8F};
  return std::nullopt;
}

// The character that starts at a byte of the text; an invalid sequence ends at the first byte that
// cannot continue it.
Decoded decode_at(std::string_view text, size_t at) {
  const auto first = static_cast<unsigned char>(text[at]);
  if (first < 0x80) return {first, 1};
  const std::optional<Lead> lead = lead_of(first);
  if (!lead) return {BitmapFont::INVALID_CHARACTER, 1};
  char32_t code = first & (0xFF >> (lead->length + 1));
  for (size_t k = 1; k < lead->length; ++k) {
    const unsigned char low = k == 1 ? lead->second_low : CONTINUATION_LOW;
    const unsigned char high = k == 1 ? lead->second_high : CONTINUATION_HIGH;
    if (at + k >= text.size()) return {BitmapFont::INVALID_CHARACTER, k};
    const auto next = static_cast<unsigned char>(text[at + k]);
    if (next < low || next > high) return {BitmapFont::INVALID_CHARACTER, k};
    code = (code << 6) | (next & 0x3F);
  }
  return {code, lead->length};
}

}  // namespace

BitmapFont BitmapFont::parse(std::string key, int32_t line_spacing, std::string_view glyph_file) {
  BitmapFont font(std::move(key), line_spacing);
  std::optional<Value> parsed = parse_json(glyph_file);
  const Dict* file = parsed ? read_dict(*parsed) : nullptr;
  const Array* glyphs = file ? read_array(file->get("glyphs")) : nullptr;
  if (!glyphs) return font;
  for (size_t i = 0; i < glyphs->size(); ++i) {
    const Dict* record = read_dict((*glyphs)[i]);
    if (!record) continue;
    const std::u32string character = characters(record->get_text("char"));
    std::optional<Glyph> glyph = read_glyph(*record);
    if (character.size() != 1 || !glyph) continue;
    if (!in_bounds(*glyph)) {
      ErrorLog::report(fmt::format("Art: glyph {} of {} has a number out of range", i, font.texture_key_));
      continue;
    }
    font.glyphs_[character[0]] = *glyph;
  }
  return font;
}

std::u32string BitmapFont::characters(std::string_view text) {
  std::u32string out;
  for (size_t at = 0; at < text.size();) {
    const Decoded next = decode_at(text, at);
    out.push_back(next.character);
    at += next.length;
  }
  return out;
}

const Glyph* BitmapFont::find(char32_t character) const {
  auto found = glyphs_.find(character);
  if (found == glyphs_.end() && character >= U'a' && character <= U'z') found = glyphs_.find(character - U'a' + U'A');
  return found == glyphs_.end() ? nullptr : &found->second;
}

}  // namespace game
