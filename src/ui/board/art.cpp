/*
 * Looks up packaged art by name and draws it pixel-aligned on a canvas. A dotted path leads
 * through the manifest to an entry, whose numbers are checked once before it is cached; the entry
 * then gives the frame's rectangle and names the texture to draw from. Textures, fonts and shaders
 * are likewise read on first use and kept in one process-wide store. Failures are kept too, as
 * empty values that draw nothing, so a broken asset is neither read nor reported again until the
 * caches are cleared. Switching the data source clears them for that reason.
 */
#include "ui/board/art.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "base/error_log.hpp"
#include "base/json.hpp"
#include "base/json_readers.hpp"

namespace game {

namespace {

// What the kit has read, for the whole process.
struct Caches {
  PackagedData data = PackagedData::beside_executable();
  std::optional<ArtManifest> manifest;  // set once read, empty when it could not be parsed
  // Map nodes do not move when others are added, so the references that entry() and font() return
  // hold until clear_cache. The transparent comparison lets a string_view be looked up without
  // building a string.
  std::map<std::string, ArtEntry, std::less<>> entries;
  std::map<std::string, Texture, std::less<>> textures;
  std::map<std::string, BitmapFont, std::less<>> fonts;
  std::map<std::string, std::string, std::less<>> shaders;
};

// Built on the first call, which is also when the default data folder is determined.
Caches& caches() {
  static Caches held;
  return held;
}

// The value at a dotted path, or null at the first part that cannot be followed.
const Value* walk(std::string_view path) {
  // For "actors.goblin.idle" the rounds take "actors", "goblin" and "idle" in turn; each but the
  // last must lead to an object, and the last may be of any form.
  const Dict* at = &Art::manifest();
  const Value* value = nullptr;
  size_t start = 0;
  while (true) {
    const size_t dot = path.find('.', start);
    const std::string_view part = path.substr(start, dot == std::string_view::npos ? path.size() - start : dot - start);
    // Null here means that the part before was found but is no object, while the path still goes
    // on.
    if (!at) return nullptr;
    value = at->find(part);
    if (!value) return nullptr;
    if (dot == std::string_view::npos) return value;
    at = value->if_dict();
    start = dot + 1;
  }
}

// An entry's numbers, each within bounds generous over the packaged art: positions and sizes inside a
// texture that loads, steps and offsets as far either way, the frames of a long strip, a fast animation.
// Then no frame's rectangle overflows an int32.
constexpr int32_t MAX_FRAMES = 1024;
constexpr double MAX_FPS = 1000.0;

struct NumberBounds {
  std::string_view key;
  double low;
  double high;
};

constexpr NumberBounds NUMBER_BOUNDS[] = {{"x", 0, Image::MAX_SIDE}, {"y", 0, Image::MAX_SIDE},
                                          {"w", 0, Image::MAX_SIDE}, {"h", 0, Image::MAX_SIDE},
                                          {"frames", 1, MAX_FRAMES}, {"fps", 0, MAX_FPS}};
constexpr std::string_view POINT_KEYS[] = {"step", "offset"};

// Both ends are included. A NaN fails both comparisons and so counts as out of range.
bool within(double value, double low, double high) { return value >= low && value <= high; }

// The first key of the entry whose number lies out of its bounds, or none; a number of the wrong form
// is not out of range (it reads as its default).
std::optional<std::string_view> key_out_of_range(const ArtEntry& entry) {
  for (const NumberBounds& bounds : NUMBER_BOUNDS) {
    const std::optional<double> number = read_real(entry.get(bounds.key));
    if (number && !within(*number, bounds.low, bounds.high)) return bounds.key;
  }
  for (std::string_view key : POINT_KEYS) {
    const std::optional<Point> point = read_point(entry.get(key));
    const auto in_reach = [](int32_t value) { return within(value, -Image::MAX_SIDE, Image::MAX_SIDE); };
    if (point && !(in_reach(point->x) && in_reach(point->y))) return key;
  }
  return std::nullopt;
}

// A font record's line spacing; one out of range is reported and the default taken, as for one of the
// wrong form.
int32_t line_spacing(std::string_view font_key, const Dict& record) {
  const std::optional<int32_t> spacing = read_int32(record.get("line_spacing"));
  if (!spacing) return BitmapFont::DEFAULT_LINE_SPACING;
  if (!within(*spacing, 1, BitmapFont::MAX_LINE_SPACING)) {
    ErrorLog::report(fmt::format("Art: font {} has line_spacing {} out of range", font_key, *spacing));
    return BitmapFont::DEFAULT_LINE_SPACING;
  }
  return *spacing;
}

// A field that is absent or of the wrong form reads as the fallback, without a report.
int32_t int_field(const ArtEntry& entry, std::string_view key, int32_t fallback) {
  return read_int32(entry.get(key)).value_or(fallback);
}

Point point_field(const ArtEntry& entry, std::string_view key, Point fallback) {
  return read_point(entry.get(key)).value_or(fallback);
}

// Rounds down rather than towards zero: -0.5 becomes -1 and 0.5 becomes 0, so something moving
// across the origin does not linger there for two pixels.
float snap(float coordinate) { return std::floor(coordinate); }

RectF as_rect_f(const Rect& rect) {
  return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
          static_cast<float>(rect.h)};
}

// Fills of no area are skipped: a mirroring canvas would draw them outside the rectangle.
void fill(Canvas& target, int32_t x, int32_t y, int32_t w, int32_t h, Color color, float alpha) {
  if (w <= 0 || h <= 0) return;
  // The given alpha scales the colour's own, so a half-transparent colour at alpha 0.5 is filled
  // at a quarter.
  target.fill_rect(as_rect_f({x, y, w, h}), color.with_alpha(color.a * alpha));
}

}  // namespace

void Art::use_data(PackagedData data) {
  // Whatever is cached came from the old source and would otherwise hide the new one's files.
  clear_cache();
  caches().data = std::move(data);
}

Material Art::material(std::string_view shader) {
  Caches& held = caches();
  auto found = held.shaders.find(shader);
  if (found == held.shaders.end()) {
    const std::string path = std::string(SHADER_FOLDER) + std::string(shader) + ".frag";
    std::optional<std::string> source = held.data.read(path);
    if (!source) ErrorLog::report("Art: cannot read " + path);
    // A failed read is stored as an empty source, which is what keeps the report to one.
    found = held.shaders.emplace(std::string(shader), source.value_or("")).first;
  }
  return {std::string(shader), found->second, {}};
}

const ArtManifest& Art::manifest() {
  Caches& held = caches();
  // An unset optional means not tried yet; a set but empty manifest means tried and failed, and is
  // not read again.
  if (!held.manifest) {
    std::optional<std::string> text = held.data.read(MANIFEST_PATH);
    std::optional<Value> parsed = text ? parse_json(*text) : std::nullopt;
    const Dict* object = parsed ? read_dict(*parsed) : nullptr;
    // Copied into the cache because `object` points into `parsed`, which ends with this block.
    held.manifest = object ? *object : ArtManifest{};
    if (!object) ErrorLog::report(fmt::format("Art: cannot parse {}", MANIFEST_PATH));
  }
  return *held.manifest;
}

const ArtEntry& Art::entry(std::string_view path) {
  Caches& held = caches();
  if (auto cached = held.entries.find(path); cached != held.entries.end()) return cached->second;
  const Value* found = walk(path);
  const Dict* object = found ? found->if_dict() : nullptr;
  if (!object) {
    ErrorLog::report(fmt::format("Art: no manifest entry {}", path));
  } else if (std::optional<std::string_view> key = key_out_of_range(*object)) {
    ErrorLog::report(fmt::format("Art: manifest entry {} has {} out of range", path, *key));
    // One bad number discards the whole entry, so the drawing code never meets a rectangle that is
    // only partly valid.
    object = nullptr;
  }
  // Failures are stored as empty entries: the next call finds them above and returns without a
  // second report.
  return held.entries.emplace(std::string(path), object ? *object : ArtEntry{}).first->second;
}

bool Art::has_entry(std::string_view path) {
  Caches& held = caches();
  // An entry cached as empty had failed or was empty, so this gives the same answer as the walk
  // below.
  if (auto cached = held.entries.find(path); cached != held.entries.end()) return !cached->second.empty();
  const Value* found = walk(path);
  const Dict* object = found ? found->if_dict() : nullptr;
  // The result is not cached, so a later entry() call on a bad path still makes its report.
  return object && !object->empty() && !key_out_of_range(*object);
}

Texture Art::texture(std::string_view key) {
  Caches& held = caches();
  if (auto cached = held.textures.find(key); cached != held.textures.end()) return cached->second;
  Texture loaded;
  const Dict* textures = manifest().get("textures").if_dict();
  const Dict* record = textures ? textures->get(key).if_dict() : nullptr;
  if (record) {
    std::optional<std::string> bytes = held.data.read(record->get_text("path"));
    std::optional<Image> image = bytes ? Image::decode(*bytes) : std::nullopt;
    if (image) loaded = Texture::from_image(std::move(*image));
  }
  // Stored even when loading failed, so a missing image is not looked for again at each draw.
  held.textures.emplace(std::string(key), loaded);
  return loaded;
}

int32_t Art::frames(const ArtEntry& entry) { return int_field(entry, "frames", 1); }

Point Art::size(const ArtEntry& entry) { return {int_field(entry, "w", 0), int_field(entry, "h", 0)}; }

Point Art::offset(const ArtEntry& entry) { return point_field(entry, "offset", {0, 0}); }

Rect Art::frame_rect(const ArtEntry& entry, int32_t frame) {
  const Point at{int_field(entry, "x", 0), int_field(entry, "y", 0)};
  const Point frame_size = size(entry);
  // Without a "step" the frames lie side by side: with x = 64 and w = 32, frame 3 starts at x =
  // 160. A step with a y part lets a strip run downwards. The frame number is not checked against
  // frames() here; anim_frame yields only valid ones.
  const Point step = point_field(entry, "step", {frame_size.x, 0});
  return {at.x + frame * step.x, at.y + frame * step.y, frame_size.x, frame_size.y};
}

int32_t Art::anim_frame(const ArtEntry& entry, double t) {
  const int32_t count = frames(entry);
  const double fps = read_real(entry.get("fps")).value_or(0.0);
  // A missing "fps" reads as 0, so an entry without one is a still image; this also keeps count
  // above zero for the remainder below.
  if (fps <= 0.0 || count <= 1) return 0;
  // A time that is no number counts as the start.
  const double seconds = std::isfinite(t) ? std::max(t, 0.0) : 0.0;
  // Clamped before converting: a huge time must not overflow the integer.
  const double f = std::min(std::floor(seconds * fps), 1e15);
  const auto whole = static_cast<int64_t>(f);
  // With 4 frames at 8 fps, t = 0.7 gives whole = 5: a loop shows frame 1, while a one-shot
  // animation holds its last frame, 3.
  if (read_bool(entry.get("loop")).value_or(false)) return static_cast<int32_t>(whole % count);
  return static_cast<int32_t>(std::min<int64_t>(whole, count - 1));
}

double Art::duration(const ArtEntry& entry) {
  const double fps = read_real(entry.get("fps")).value_or(0.0);
  // Covers one pass, whether or not the entry loops: 4 frames at 8 fps take 0.5 s.
  return fps <= 0.0 ? 0.0 : frames(entry) / fps;
}

void Art::draw(Canvas& target, const ArtEntry& entry, int32_t frame, Vec2 position, bool flip_h, Color tint,
               bool flip_v) {
  if (entry.empty()) return;
  const Texture image = texture(entry.get_text("texture"));
  if (!image) return;
  const Rect source = frame_rect(entry, frame);
  const auto w = static_cast<float>(source.w);
  const auto h = static_cast<float>(source.h);
  // A negative width or height asks the canvas to mirror; the position stays the top-left corner
  // of the covered rectangle either way.
  target.draw_texture(image, as_rect_f(source), {snap(position.x), snap(position.y), flip_h ? -w : w, flip_v ? -h : h},
                      tint);
}

void Art::draw_rows(Canvas& target, const ArtEntry& entry, int32_t frame, Vec2 position, int32_t first_row,
                    int32_t end_row, bool flip_h, Color tint) {
  if (entry.empty()) return;
  const Texture image = texture(entry.get_text("texture"));
  if (!image) return;
  const Rect whole = frame_rect(entry, frame);
  // The upper limit is kept at 0 or more because std::clamp is undefined when its limits are
  // reversed.
  const int32_t first = std::clamp(first_row, 0, std::max(whole.h, 0));
  const int32_t end = std::clamp(end_row, 0, std::max(whole.h, 0));
  if (end <= first) return;
  // The same shift goes into source and destination: rows 8 up to 20 of a frame drawn at y = 100
  // are 12 rows that land at y = 108, just where the whole frame would show them.
  const Rect band{whole.x, whole.y + first, whole.w, end - first};
  const auto w = static_cast<float>(band.w);
  target.draw_texture(
      image, as_rect_f(band),
      {snap(position.x), snap(position.y) + static_cast<float>(first), flip_h ? -w : w, static_cast<float>(band.h)},
      tint);
}

void Art::draw_cell(Canvas& target, const ArtEntry& entry, int32_t frame, Vec2 cell, bool flip_h, Color tint) {
  const Point shift = offset(entry);
  draw(target, entry, frame, {cell.x + static_cast<float>(shift.x), cell.y + static_cast<float>(shift.y)}, flip_h,
       tint);
}

void Art::draw_region(Canvas& target, std::string_view texture_key, Rect source, Vec2 position, Color tint) {
  const Texture image = texture(texture_key);
  if (!image) return;
  target.draw_texture(image, as_rect_f(source),
                      {snap(position.x), snap(position.y), static_cast<float>(source.w), static_cast<float>(source.h)},
                      tint);
}

const BitmapFont& Art::font(std::string_view key) {
  Caches& held = caches();
  if (auto cached = held.fonts.find(key); cached != held.fonts.end()) return cached->second;
  const Dict* fonts = manifest().get("fonts").if_dict();
  const Dict* record = fonts ? fonts->get(key).if_dict() : nullptr;
  // Stands when the key has no record. If only the glyph file cannot be read, the font still gets
  // the record's spacing.
  BitmapFont made(std::string(key), BitmapFont::DEFAULT_LINE_SPACING);
  if (record) {
    const int32_t spacing = line_spacing(key, *record);
    std::optional<std::string> glyphs = held.data.read(record->get_text("glyphs"));
    made = glyphs ? BitmapFont::parse(std::string(key), spacing, *glyphs) : BitmapFont(std::string(key), spacing);
  }
  return held.fonts.emplace(std::string(key), std::move(made)).first->second;
}

// Drawing and measuring share this one walk, so a text's measured width always equals the advance
// of drawing it. A null target only measures.
int32_t Art::_lay_out(Canvas* target, std::string_view font_key, std::string_view text, Vec2 position, Color tint) {
  // Glyphs without a character of their own advance this far.
  constexpr int32_t MISSING_ADVANCE = 4;
  const BitmapFont& record = font(font_key);
  // When measuring, the texture stays empty, and the test on it below also keeps the null target
  // from being used.
  const Texture image = target ? texture(font_key) : Texture();
  int32_t pen = 0;
  for (char32_t character : BitmapFont::characters(text)) {
    const Glyph* glyph = record.find(character);
    if (!glyph) {
      pen += MISSING_ADVANCE;
      continue;
    }
    // The pen moves by before + width + after; a glyph with 1, 5 and 1 advances 7 px. Cropping
    // shifts only where the image is put, not the pen.
    pen += glyph->before;
    // A glyph one pixel wide or less is a space: it advances but shows nothing.
    if (image && glyph->rect.w > 1) {
      const float x = snap(position.x + static_cast<float>(pen + glyph->cropping.x));
      const float y = snap(position.y + static_cast<float>(glyph->cropping.y));
      target->draw_texture(image, as_rect_f(glyph->rect),
                           {x, y, static_cast<float>(glyph->rect.w), static_cast<float>(glyph->rect.h)}, tint);
    }
    pen += glyph->width + glyph->after;
  }
  return pen;
}

int32_t Art::text(Canvas& target, std::string_view font_key, std::string_view text, Vec2 position, Color tint) {
  return _lay_out(&target, font_key, text, position, tint);
}

int32_t Art::text_width(std::string_view font_key, std::string_view text) {
  return _lay_out(nullptr, font_key, text, {}, WHITE);
}

void Art::text_centered(Canvas& target, std::string_view font_key, std::string_view text, float centre_x, float top,
                        Color tint) {
  // Halved as a float and then rounded down: a text 15 px wide centred on 100 starts at 92.
  const float half = static_cast<float>(text_width(font_key, text)) / 2.0f;
  // The qualifier is needed because the parameter `text` hides the function of that name.
  Art::text(target, font_key, text, {std::floor(centre_x - half), top}, tint);
}

void Art::digits(Canvas& target, int64_t value, int32_t count, Vec2 position) {
  if (count <= 0) return;
  // 10^18 - 1 is the widest counter an int64 holds; wider ones show leading zeros beyond it.
  int64_t largest = 1;
  // For a count of 3 this ends at 1000, so 1250 shows as 999 and a negative value as 000.
  for (int32_t i = 0; i < std::min(count, 18); ++i) largest *= 10;
  const std::string shown = fmt::format("{:0{}}", std::clamp<int64_t>(value, 0, largest - 1), count);
  // The last digit is never dimmed: "007" and "000" both get dim = 2. For all zeros the search
  // finds nothing and returns npos, which the minimum brings back to the last index.
  const size_t dim = std::min(shown.find_first_not_of('0'), shown.size() - 1);
  float x = position.x;
  for (size_t i = 0; i < shown.size(); ++i) {
    // Each digit is drawn by itself, since the two brightnesses are separate fonts, and moves x by
    // its own advance.
    x += static_cast<float>(text(target, i < dim ? "font_sm_off" : "font_sm", shown.substr(i, 1), {x, position.y}));
  }
}

void Art::draw_plate(Canvas& target, Rect rect, bool down, bool rivets, float alpha) {
  const auto [x, y, w, h] = rect;
  // The face is inset by one pixel and the four ink strips stop short of the corners, leaving the
  // corner pixels untouched so that the plate looks slightly rounded.
  fill(target, x + 1, y + 1, w - 2, h - 2, down ? UI_PLATE_DOWN : UI_PLATE, alpha);
  fill(target, x + 1, y, w - 2, 1, UI_INK, alpha);
  fill(target, x + 1, y + h - 1, w - 2, 1, UI_INK, alpha);
  fill(target, x, y + 1, 1, h - 2, UI_INK, alpha);
  fill(target, x + w - 1, y + 1, 1, h - 2, UI_INK, alpha);
  // A smaller plate has no room for both edges inside its outline and stays flat.
  if (w < 4 || h < 4) return;
  // Pressing turns the light round: the top and left edges go dark and the bottom and right ones
  // lighter.
  const Color light = down ? UI_EDGE_LO : UI_EDGE_HI;
  fill(target, x + 1, y + 1, w - 2, 1, light, alpha);
  // The side edges run between the top and bottom ones, two rows shorter than the face, so no
  // pixel is filled twice by the bevel at partial alpha.
  fill(target, x + 1, y + 2, 1, h - 4, light, alpha);
  const Color dark = down ? UI_EDGE_DOWN : UI_EDGE_LO;
  fill(target, x + 1, y + h - 2, w - 2, 1, dark, alpha);
  fill(target, x + w - 2, y + 2, 1, h - 4, dark, alpha);
  if (!rivets || w < 12 || h < 12) return;
  // Each rivet is 2 px wide, so an offset of w - 5 leaves 3 px on the right, matching the 3 px on
  // the left; the same holds vertically.
  for (const Point corner :
       {Point{x + 3, y + 3}, Point{x + w - 5, y + 3}, Point{x + 3, y + h - 5}, Point{x + w - 5, y + h - 5}}) {
    fill(target, corner.x, corner.y, 2, 2, down ? UI_RIVET_LO : UI_RIVET, alpha);
    // A bright pixel at the top left and a dark one at the bottom right go over the rivet's body
    // to round it.
    fill(target, corner.x, corner.y, 1, 1, UI_RIVET_HI, alpha);
    fill(target, corner.x + 1, corner.y + 1, 1, 1, UI_RIVET_LO, alpha);
  }
}

void Art::clear_cache() {
  // The data source stays as it is. References obtained earlier from manifest(), entry() or font()
  // dangle after this, so callers must fetch them anew.
  Caches& held = caches();
  held.manifest.reset();
  held.entries.clear();
  held.textures.clear();
  held.fonts.clear();
  held.shaders.clear();
}

}  // namespace game
