/*
 * Groups the sprites by path prefix, packs each group into a sheet of its own, then folds that
 * sheet's entries into a single one. decor_sheets packs and measures, while piece_of turns each
 * packed rectangle into a piece and adds what LOOKS says of its path. A path in LOOKS must match
 * the sprite's exactly, as nothing else links the two.
 */
#include "decor_set.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace game::art {

namespace {

constexpr std::string_view KINDS[] = {"patch", "floor"};

// The weight is written only when unique is false, so the 0 beside a unique piece never reaches
// the sheet.
struct PieceLook {
  std::string_view path;
  int64_t weight;
  bool unique;
  std::string_view kind;
};

// Common pieces weigh more; the crack is drawn only where a floor breaks, never scattered.
constexpr PieceLook LOOKS[] = {
    {"decor.patch.moss", 3, false, ""},      {"decor.patch.moss_wide", 2, false, ""},
    {"decor.patch.puddle", 1, false, ""},    {"decor.patch.soot", 2, false, ""},
    {"decor.patch.crack", 0, false, "crack"}, {"decor.patch.moss_field", 1, false, ""},
    {"decor.patch.rune", 0, true, ""},       {"decor.floor.pebbles", 3, false, ""},
    {"decor.floor.bone", 2, false, ""},      {"decor.floor.skull", 1, false, ""},
    {"decor.floor.mushrooms", 2, false, ""}, {"decor.floor.rubble", 1, false, ""},
    {"decor.floor.helmet", 0, true, ""},
};

Dict piece_of(const std::string& path, const Dict& packed) {
  Dict piece{{"x", packed.get("x")}, {"y", packed.get("y")}, {"w", packed.get("w")}, {"h", packed.get("h")}};
  const auto look = std::find_if(std::begin(LOOKS), std::end(LOOKS), [&](const PieceLook& l) { return l.path == path; });
  // A sprite with no row in LOOKS is still listed, but with its rectangle alone.
  if (look == std::end(LOOKS)) return piece;
  if (look->unique) {
    piece.set("unique", true);
  } else {
    piece.set("weight", look->weight);
  }
  if (!look->kind.empty()) piece.set("kind", std::string(look->kind));
  return piece;
}

}  // namespace

std::vector<Sheet> decor_sheets(const std::vector<Sprite>& sprites) {
  std::vector<Sheet> sheets;
  for (const std::string_view kind : KINDS) {
    const std::string prefix = "decor." + std::string(kind) + ".";
    std::vector<Sprite> own;
    std::copy_if(sprites.begin(), sprites.end(), std::back_inserter(own),
                 [&](const Sprite& sprite) { return sprite.path.starts_with(prefix); });
    if (own.empty()) continue;
    Sheet sheet = Sheet::pack("decor_" + std::string(kind), own);
    Array pieces;
    int32_t right = 0;
    int32_t bottom = 0;
    for (const auto& [path, packed] : sheet.entries) {
      pieces.emplace_back(piece_of(path, packed));
      // The entry reaches to the farthest edge of its pieces: one at x 0, 16 wide, and one at x
      // 17, 8 wide, give right 25.
      right = std::max(right, static_cast<int32_t>(packed.get("x").as_int() + packed.get("w").as_int()));
      bottom = std::max(bottom, static_cast<int32_t>(packed.get("y").as_int() + packed.get("h").as_int()));
    }
    Dict entry{{"texture", sheet.key}, {"x", 0}, {"y", 0}, {"w", right}, {"h", bottom}, {"pieces", std::move(pieces)}};
    // Must follow the loop, which reads the packed entries this replaces.
    sheet.entries = {{"decor." + std::string(kind), std::move(entry)}};
    sheets.push_back(std::move(sheet));
  }
  return sheets;
}

}  // namespace game::art
