// Builds the packaged art from its sources: art_build <sources folder> <data root>. Writes
// assets/manifest.json, the textures under assets/art/, the fonts under assets/fonts/, the sound effects
// under assets/sounds/, the music (encoded beforehand, in the sources' music/) under assets/music/ and the
// node materials' shaders under assets/shaders/.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "card_work.hpp"
#include "decor_set.hpp"
#include "font_sheet.hpp"
#include "hud_work.hpp"
#include "poison_work.hpp"
#include "sheet.hpp"
#include "sound_work.hpp"
#include "sprite_source.hpp"
#include "stone_work.hpp"

namespace game::art {
namespace {

namespace fs = std::filesystem;

// The textures of the set and the sprite file each is drawn from; "stone", "hud", the wipe, "poison" and
// "controls" are drawn by code and the decor sheets come from decor.txt, one per kind.
constexpr const char* SPRITE_SHEETS[] = {"actors", "bosses", "effects", "things", "items", "marks", "wall_decor", "hud_display"};
// The node materials' fragment shaders, packaged as they are written, and the screen transitions' looks, each
// packaged after their common prelude.
constexpr const char* SHADERS[] = {"outline"};
constexpr const char* TRANSITION_PRELUDE = "transition_prelude";
constexpr const char* TRANSITIONS[] = {"transition_stepped", "transition_dither",   "transition_pixelate",
                                       "transition_iris",    "transition_wipe",     "transition_diamonds",
                                       "transition_shutters"};

constexpr Image::Pixel TEXT{0xf4, 0xed, 0xea, 255};
constexpr Image::Pixel DIM{0x73, 0x7f, 0x90, 255};
constexpr Image::Pixel WHITE_INK{0xff, 0xff, 0xff, 255};

// Light inks, so that a tint colours them; the dim pair serves leading zeros and disabled text.
const FontStyle FONTS[] = {
    {"font_sm", "small", TEXT, false, 8},        {"font_sm_off", "small", DIM, false, 8},
    {"font_lg", "large", TEXT, false, 10},       {"font_lg_off", "large", DIM, false, 10},
    {"font_black", "small", WHITE_INK, true, 9},
};

bool read_text(const fs::path& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  text = bytes.str();
  return static_cast<bool>(file);
}

bool write_file(const fs::path& path, const std::string& bytes) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  return static_cast<bool>(file);
}

// Puts an entry at its dotted path, making the groups on the way; an entry may already hold children.
void place(Dict& manifest, const std::string& path, const Dict& entry) {
  Dict* at = &manifest;
  size_t start = 0;
  while (true) {
    const size_t dot = path.find('.', start);
    const std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (!at->find(part) || !at->find(part)->if_dict()) at->set(part, Dict{});
    Dict* next = at->find(part)->if_dict();
    if (dot == std::string::npos) {
      for (const auto& [key, value] : entry) next->set(key, value);
      return;
    }
    at = next;
    start = dot + 1;
  }
}

int fail(const std::string& what) {
  std::cerr << "art_build: " << what << "\n";
  return 1;
}

// The effects as WAV files, one per variant, and the role table: one path, or the list of variants.
bool write_sounds(const fs::path& root, Dict& manifest) {
  Dict sounds;
  for (const RoleSounds& role : sound_effects()) {
    Array paths;
    for (size_t i = 0; i < role.variants.size(); ++i) {
      const std::string suffix = role.variants.size() == 1 ? "" : "_" + std::to_string(i + 1);
      const std::string path = "assets/sounds/" + role.role + suffix + ".wav";
      if (!write_file(root / path, role.variants[i].wav_bytes())) return false;
      paths.emplace_back(path);
    }
    sounds.set(role.role, paths.size() == 1 ? paths.front() : Value(std::move(paths)));
  }
  manifest.set("sounds", std::move(sounds));
  return true;
}

bool copy_music(const fs::path& sources, const fs::path& root, Dict& manifest) {
  Dict music;
  std::string bytes;
  for (std::string_view name : MUSIC_NAMES) {
    const std::string file = std::string(name) + ".ogg";
    const std::string path = "assets/music/" + file;
    if (!read_text(sources / "music" / file, bytes) || !write_file(root / path, bytes)) return false;
    music.set(std::string(name), path);
  }
  manifest.set("music", std::move(music));
  return true;
}

bool copy_shaders(const fs::path& sources, const fs::path& root) {
  std::string text;
  for (const char* name : SHADERS) {
    const std::string file = std::string(name) + ".frag";
    if (!read_text(sources / "shaders" / file, text) || !write_file(root / "assets/shaders" / file, text)) return false;
  }
  std::string prelude;
  if (!read_text(sources / "shaders" / (std::string(TRANSITION_PRELUDE) + ".frag"), prelude)) return false;
  for (const char* name : TRANSITIONS) {
    const std::string file = std::string(name) + ".frag";
    if (!read_text(sources / "shaders" / file, text) || !write_file(root / "assets/shaders" / file, prelude + text)) {
      return false;
    }
  }
  return true;
}

int build(const fs::path& sources, const fs::path& root) {
  std::string text;
  std::string error;
  if (!read_text(sources / "palette.txt", text)) return fail("cannot read palette.txt");
  std::optional<Palette> palette = read_palette(text, error);
  if (!palette) return fail(error);

  std::vector<Sheet> sheets{Sheet::pack("stone", stone_work()), Sheet::pack("hud", hud_work()), wipe_sheet(),
                            Sheet::pack("poison", poison_work()), Sheet::pack("controls", card_work())};
  for (const char* key : SPRITE_SHEETS) {
    const std::string file = std::string(key) + ".txt";
    if (!read_text(sources / file, text)) return fail("cannot read " + file);
    std::optional<std::vector<Sprite>> sprites = read_sprites(text, *palette, error);
    if (!sprites) return fail(file + ": " + error);
    sheets.push_back(Sheet::pack(key, *sprites));
  }
  if (!read_text(sources / "decor.txt", text)) return fail("cannot read decor.txt");
  std::optional<std::vector<Sprite>> decor = read_sprites(text, *palette, error);
  if (!decor) return fail("decor.txt: " + error);
  for (Sheet& sheet : decor_sheets(*decor)) sheets.push_back(std::move(sheet));

  Dict textures;
  Dict fonts;
  Dict manifest;
  for (const Sheet& sheet : sheets) {
    const std::string path = "assets/art/" + sheet.key + ".png";
    if (!write_file(root / path, sheet.image.encode_png())) return fail("cannot write " + path);
    textures.set(sheet.key, Dict{{"path", path}});
  }
  for (const FontStyle& style : FONTS) {
    if (!read_text(sources / (style.shapes + "_glyphs.txt"), text)) return fail("cannot read " + style.shapes);
    std::optional<FontSheet> font = FontSheet::build(style, text, error);
    if (!font) return fail(style.key + ": " + error);
    const std::string image_path = "assets/fonts/" + style.key + ".png";
    const std::string glyph_path = "assets/fonts/" + style.key + ".json";
    if (!write_file(root / image_path, font->image.encode_png()) || !write_file(root / glyph_path, font->glyph_file)) {
      return fail("cannot write " + style.key);
    }
    textures.set(style.key, Dict{{"path", image_path}});
    fonts.set(style.key, Dict{{"line_spacing", style.line_spacing}, {"glyphs", glyph_path}});
  }
  manifest.set("textures", std::move(textures));
  manifest.set("fonts", std::move(fonts));
  for (const Sheet& sheet : sheets) {
    for (const auto& [path, entry] : sheet.entries) place(manifest, path, entry);
  }
  if (!write_sounds(root, manifest)) return fail("cannot write the sounds");
  if (!copy_music(sources, root, manifest)) return fail("cannot copy the music");
  if (!copy_shaders(sources, root)) return fail("cannot copy the shaders");
  if (!write_file(root / "assets/manifest.json", write_json_indented(manifest) + "\n")) {
    return fail("cannot write assets/manifest.json");
  }
  return 0;
}

}  // namespace
}  // namespace game::art

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: art_build <sources folder> <data root>\n";
    return 2;
  }
  return game::art::build(argv[1], argv[2]);
}
